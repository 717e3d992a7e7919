/*
 * Refills the player's energy over real time and reports each change to the profile. A stored time
 * stamp marks the start of the current period; CheckForEnergyRegen compares it with Now(), adds
 * the energy earned and moves the stamp forward. Update runs that check about once a second while
 * energy is below the limit, and the constructor runs it once for the time spent away. Time stamps
 * are seconds since 1970 in UTC, saved as text by FormatTimeStamp and read back by ParseTimeStamp.
 */
#include "game/content/EnergyManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/content/TimeUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

using engine::Debug;

namespace {
EnergyManager::Clock& ClockOverride() {
    static EnergyManager::Clock clock;
    return clock;
}
}  // namespace

// An empty clock removes the override, and Now() goes back to the game clock or the device clock.
void EnergyManager::SetClock(Clock clock) { ClockOverride() = std::move(clock); }

std::optional<double> EnergyManager::Now() {
    if (ClockOverride()) return ClockOverride()();
    // Until the game clock has a time (no server answered yet), energy follows the device's
    // UTC clock, as the clock itself does when the network is unreachable.
    TimeUtils* t = TimeUtils::Instance();
    if (!t || !t->isTimeReceived) return static_cast<double>(TimeUtils::DeviceUtcSeconds());
    return t->currentUTCTime;
}

int EnergyManager::Limit() {
    auto g = Globals::Instance();
    return g ? g->energyLimit : 0;
}

float EnergyManager::RegenMinutes() {
    auto g = Globals::Instance();
    return g ? g->energyRegenTime : 0.0f;
}

std::string EnergyManager::FormatTimeStamp(double seconds) {
    using namespace std::chrono;
    const auto millis = static_cast<int64_t>(std::floor(seconds * 1000.0));
    // Rounds down for times before 1970 too, so the fraction is never negative: -1500 ms gives -2
    // s and 500 ms, where plain division would give -1 s and -500 ms.
    const int64_t whole = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
    const int fraction = static_cast<int>(millis - whole * 1000);
    const sys_seconds t{std::chrono::seconds(whole)};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<std::chrono::seconds> hms{t - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    std::string out = buf;
    // Milliseconds are written only when they are not zero. With a four-digit year the text
    // therefore has 19 or 23 characters, the two lengths ParseTimeStamp accepts.
    if (fraction > 0) {
        std::snprintf(buf, sizeof buf, ".%03d", fraction);
        out += buf;
    }
    return out;
}

std::optional<double> EnergyManager::ParseTimeStamp(const std::string& text) {
    // Exactly MM/dd/yyyy HH:mm:ss, or that and .fff.
    static constexpr const char* kShape = "00/00/0000 00:00:00.000";
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '0' in the shape stands for any digit, and every other character must match exactly.
        // The number reader below relies on this and does no checks of its own.
        const bool digit = kShape[i] == '0';
        if (digit != (text[i] >= '0' && text[i] <= '9')) return std::nullopt;
        if (!digit && text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = 0; i < n; ++i) v = v * 10 + (text[at + i] - '0');
        return v;
    };
    using namespace std::chrono;
    const year_month_day ymd{year(num(6, 4)), month(static_cast<unsigned>(num(0, 2))),
                             day(static_cast<unsigned>(num(3, 2)))};
    const int h = num(11, 2), m = num(14, 2), s = num(17, 2);
    // The calendar check rejects dates such as 02/30, which have the right shape but do not exist.
    if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    // Days since 1970 become seconds, and the time of day is added: 01/02/1970 00:01:05 gives
    // 86400 + 65 = 86465.
    const int64_t whole =
        sys_days(ymd).time_since_epoch().count() * 86400LL + h * 3600 + m * 60 + s;
    const int millis = text.size() == 23 ? num(20, 3) : 0;
    return static_cast<double>(whole) + millis / 1000.0;
}

// The stamp and the energy must both be set before the check, which measures from the one and adds
// to the other.
EnergyManager::EnergyManager(int energyLeft) {
    LoadTimeStampFromPrefs();
    remainingEnergy_ = energyLeft;
    if (Now()) CheckForEnergyRegen();
}

void EnergyManager::LoadTimeStampFromPrefs() {
    const std::string text = SaveManager::GetString(kTimeStampKey, "");
    startPending_ = false;
    if (text.empty()) {
        // With no saved stamp the period counts from kEarliest.
        energyRegenTimeStamp_ = static_cast<double>(kEarliest);
        return;
    }
    if (auto t = ParseTimeStamp(text)) {
        energyRegenTimeStamp_ = *t;
        return;
    }
    // Not the format this game writes: no free refill, the period starts now.
    Debug::LogWarning("EnergyManager : unreadable EnergyTimeStamp \"" + text +
                      "\", the period starts now");
    // Set before the attempt, so that if there is no time yet, CheckForEnergyRegen tries again
    // later.
    startPending_ = true;
    StartPeriodNow();
}

bool EnergyManager::StartPeriodNow() {
    auto now = Now();
    if (!now) return false;
    energyRegenTimeStamp_ = *now;
    startPending_ = false;
    SaveCurrentTimeStamp();
    return true;
}

void EnergyManager::SaveCurrentTimeStamp() {
    SaveManager::SetString(kTimeStampKey, FormatTimeStamp(energyRegenTimeStamp_));
}

// The result is in minutes, the unit of the regeneration period. Without a time it is 0, so
// nothing falls due.
double EnergyManager::TimeSinceLastRegen() const {
    auto now = Now();
    if (!now) return 0.0;
    return (*now - energyRegenTimeStamp_) / 60.0;
}

// Minutes left until the next refill: 4 minutes into a period of 10 gives 6. The value drops below
// zero once a refill is overdue.
double EnergyManager::GetTimeToRegen() const { return RegenMinutes() - TimeSinceLastRegen(); }

void EnergyManager::CheckForEnergyRegen() {
    if (startPending_ && !StartPeriodNow()) return;
    auto now = Now();
    if (!now) return;
    const float period = RegenMinutes();
    // Written as a negated test so that a NaN period is refused as well, not just zero or a
    // negative one.
    if (!(period > 0.0f)) {
        if (!warnedNoRegen_)
            Debug::LogWarning("EnergyManager : energyRegenTime is not above 0, no regeneration");
        warnedNoRegen_ = true;
        return;
    }
    const double minutes = TimeSinceLastRegen();
    if (minutes < 0.0) {
        // The clock went back behind the period start: start the period again from now.
        StartPeriodNow();
        return;
    }
    // Strictly more than one period must have passed; exactly one is not enough yet.
    if (!(minutes > period)) return;
    int amount = 0;
    // A start before kYear2000 is no real period start, so the energy is filled to the limit
    // instead of counting periods.
    if (energyRegenTimeStamp_ < static_cast<double>(kYear2000))
        amount = Limit();
    else
        amount = static_cast<int>(static_cast<float>(minutes) / period);
    // The stamp is moved and saved before the energy is added, so the same periods are not counted
    // again at the next check.
    energyRegenTimeStamp_ = *now;
    SaveCurrentTimeStamp();
    AddEnergy(amount);
}

// Unscaled time keeps the check running when the game's time scale is changed. At full energy the
// stamp is left alone and grows old, which is why ConsumeEnergy starts a new period when it spends
// from full.
void EnergyManager::Update() {
    if (!Now()) return;
    secondTimer_ += engine::Time::unscaledDeltaTime;
    if (secondTimer_ >= 1.0f) {
        secondTimer_ = 0.0f;
        if (remainingEnergy_ < Limit()) CheckForEnergyRegen();
    }
}

// The sum is cut to the limit: 4 plus 3 at a limit of 5 gives 5. The report goes out even if the
// value did not change.
void EnergyManager::AddEnergy(int amount) {
    remainingEnergy_ += amount;
    if (remainingEnergy_ > Limit()) remainingEnergy_ = Limit();
    Report();
}

// With too little energy nothing is spent or reported and the caller gets no sign of it, so it has
// to check the amount beforehand.
void EnergyManager::ConsumeEnergy(int amount) {
    if (remainingEnergy_ < amount) return;
    // The first point spent at full energy starts a new period, stored at once.
    if (remainingEnergy_ == Limit()) StartPeriodNow();
    remainingEnergy_ -= amount;
    Report();
}

// Sends the new total, not the difference, which is why replaceExistingValue is set. One event
// object is created on first use and reused afterwards.
void EnergyManager::Report() {
    if (!profileEvent_) profileEvent_ = std::make_shared<GameEvents::UserProfileEvent>();
    profileEvent_->keyIndex = static_cast<int>(UserStats::Energy);
    profileEvent_->value = remainingEnergy_;
    profileEvent_->replaceExistingValue = true;
    EventAsync(profileEvent_);
}

}  // namespace cricket
