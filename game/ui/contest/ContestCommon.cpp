/*
 * Free functions that keep no state of their own and serve the contest screens in three ways. The
 * object helpers accept null and pass it on, so a failed look-up by name ends as an empty text or
 * no action. The time helpers move between UTC seconds, zone-less dates and display text. The
 * prize helpers pick the tables of one reward type, read their dates in list order and turn amount
 * texts into numbers, while the check logs the entries that cannot be read.
 */
#include "game/ui/contest/ContestCommon.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/AssetTypes.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/content/TimeUtils.h"
#include "game/core/Utils.h"

namespace cricket::contest {

// A null root gives null, and TextAt, SetText and SetActive take null in turn, so callers can nest
// these calls without testing each step.
engine::GameObject* Child(engine::GameObject* root, std::string_view name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}

engine::Text* TextAt(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}

void SetText(engine::GameObject* go, const std::string& s) {
    if (auto* t = TextAt(go)) t->SetText(s);
}

std::string TextOf(engine::GameObject* go) {
    auto* t = TextAt(go);
    return t ? t->text() : std::string();
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Null data gives null. Data that carries pixels becomes a new sprite with its own texture; data
// without them is looked up by name through the resolver set on Image, and gives null while no
// resolver is set.
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<const engine::SpriteData>& d) {
    if (!d) return nullptr;
    if (d->image) {
        auto s = engine::Sprite::Create(d->name, d->width, d->height,
                                        engine::Texture2D::FromImage(*d->image));
        s->rect = engine::Rect(d->x, d->y, d->width, d->height);
        s->pivot = d->pivot;
        s->border = d->border;
        return s;
    }
    auto& resolve = engine::Image::spriteResolver();
    return resolve ? resolve(d->name) : nullptr;
}

std::string Rupees(const std::string& amount) { return std::string(kRupee) + " " + amount; }

// Fractions of a second are cut off. 86400 s is 24 hours and still reads "24 H : 00 M : 00 S";
// 90000 s is 25 hours and switches to "01 D :01 H : 00 M : 00 S".
std::string CountdownText(Seconds left) {
    const int64_t total = left.count() > 0 ? static_cast<int64_t>(left.count()) : 0;
    const int64_t hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    char buf[64];
    if (hours >= 25)
        std::snprintf(buf, sizeof buf, "%02lld D :%02lld H : %02lld M : %02lld S",
                      static_cast<long long>(hours / 24), static_cast<long long>(hours % 24),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(buf, sizeof buf, "%02lld H : %02lld M : %02lld S",
                      static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    return buf;
}

double ServerNow() {
    auto* t = TimeUtils::Instance();
    // Without a TimeUtils instance the device's own clock stands in, so the result is then only as
    // right as that clock.
    return t ? t->currentUTCTime : static_cast<double>(TimeUtils::DeviceUtcSeconds());
}

// The seconds are relabelled and not shifted by any zone, so AsUtcSeconds gets the same number
// back.
LocalDateTime AsLocal(int64_t utcSeconds) {
    return LocalDateTime(std::chrono::seconds(utcSeconds));
}

int64_t AsUtcSeconds(LocalDateTime t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::string FormatUtc(int64_t utcSeconds, std::string_view pattern) {
    using namespace std::chrono;
    const sys_seconds at{seconds(utcSeconds)};
    // floor rounds towards the past, which keeps the time of day from going negative before 1970:
    // -1 gives 31 December 1969, 23:59:59.
    const auto day = floor<days>(at);
    const year_month_day ymd{day};
    const hh_mm_ss hms{at - day};
    const int y = static_cast<int>(ymd.year()), mo = static_cast<int>(unsigned(ymd.month())),
              d = static_cast<int>(unsigned(ymd.day())), h = static_cast<int>(hms.hours().count()),
              mi = static_cast<int>(hms.minutes().count()),
              s = static_cast<int>(hms.seconds().count());
    // The general form uses a 12-hour clock: hour 0 prints as 12 AM, hour 12 as 12 PM and hour 13
    // as 1 PM.
    if (pattern == "G") {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", mo, d, y,
                      h % 12 == 0 ? 12 : h % 12, mi, s, h < 12 ? "AM" : "PM");
        return buf;
    }
    std::string out;
    char buf[16];
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of the same letter is one token, and its length is the least number of digits: day
        // 5 gives "5" for "d" and "05" for "dd".
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // -1 marks a character that is no token and is copied as it stands. Zero must stay a real
        // value, since midnight has hour, minute and second 0.
        int value = -1;
        switch (c) {
            case 'y':
                value = y;
                break;
            case 'M':
                value = mo;
                break;
            case 'd':
                value = d;
                break;
            case 'H':
                value = h;
                break;
            case 'm':
                value = mi;
                break;
            case 's':
                value = s;
                break;
            default:
                break;
        }
        if (value < 0) {
            out.append(pattern.substr(i, run));
        } else {
            std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(run), value);
            out += buf;
        }
        i += run;
    }
    return out;
}

std::optional<int64_t> ReadAmount(std::string_view text) {
    // At most 15 digits are read, so the sum below cannot overflow an int64_t. A sign, blank or
    // comma fails the digit test, so "-5" and "1,000" give none, while "007" gives 7.
    if (text.empty() || text.size() > 15) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The pointer leads into the config itself and is valid only as long as that object lives and its
// tables are not changed.
const std::vector<Contest::RewardTypeAndPrizes>* PrizeTables(const Contest* config,
                                                             ContestRewardType type) {
    if (!config) return nullptr;
    switch (type) {
        case ContestRewardType::Daily:
            return &config->DailyRewards;
        case ContestRewardType::Weekly:
            return &config->WeeklyRewards;
        case ContestRewardType::Mega:
            return &config->MegaRewards;
    }
    return nullptr;
}

const char* TablesName(ContestRewardType type) {
    switch (type) {
        case ContestRewardType::Daily:
            return "DailyRewards";
        case ContestRewardType::Weekly:
            return "WeeklyRewards";
        case ContestRewardType::Mega:
            return "MegaRewards";
    }
    return "?";
}

// The list has to be in date order, because the first later date ends the walk. With tables from
// 1, 10 and 20 May and `when` at 15 May, the one from 10 May is returned.
const Contest::RewardTypeAndPrizes* TableInEffect(
    const std::vector<Contest::RewardTypeAndPrizes>& tables, std::string_view pattern,
    LocalDateTime when, LocalDateTime now) {
    const Contest::RewardTypeAndPrizes* chosen = nullptr;
    for (const auto& t : tables) {
        LocalDateTime from;
        if (!GetDate::TryParseExact(t.RewardChangedOnDay, pattern, from)) from = now;
        if (from > when) break;
        chosen = &t;
    }
    return chosen;
}

std::optional<int64_t> PrizeOfRank(const Contest* config, ContestRewardType type, int rank,
                                   LocalDateTime now) {
    const auto* tables = PrizeTables(config, type);
    if (!tables || rank < 1) return std::nullopt;
    for (const auto& t : *tables) {
        LocalDateTime from;
        if (!GetDate::TryParseExact(t.RewardChangedOnDay, GetDate::Pattern, from)) from = now;
        if (from > now) break;
        // The first table in effect that is long enough answers, whereas TableInEffect keeps the
        // last. With tables of 3 and 10 prizes, both in effect, rank 2 is read from the first and
        // rank 5 from index 4 of the second. An unreadable entry ends the search with no prize.
        if (static_cast<size_t>(rank) <= t.WinnersPrize.size())
            return ReadAmount(t.WinnersPrize[static_cast<size_t>(rank) - 1].amountPerPerson);
    }
    return std::nullopt;
}

void CheckPrizeTables(const Contest& config) {
    for (auto type :
         {ContestRewardType::Daily, ContestRewardType::Weekly, ContestRewardType::Mega}) {
        // The pointer cannot be null here: the config is given and PrizeTables knows the three
        // types listed.
        const auto& tables = *PrizeTables(&config, type);
        for (size_t i = 0; i < tables.size(); ++i) {
            const auto& t = tables[i];
            const std::string where = std::string("Contest asset: ") + TablesName(type) +
                                      " table " + std::to_string(i + 1);
            // A date passes if either of the two patterns reads it. Table and prize numbers in the
            // log count from 1.
            LocalDateTime at;
            if (!GetDate::TryParseExact(t.RewardChangedOnDay, GetDate::Pattern, at) &&
                !GetDate::TryParseExact(t.RewardChangedOnDay, "M/d/yyyy", at))
                engine::Debug::LogWarning(where + ": date \"" + t.RewardChangedOnDay +
                                          "\" reads in no contest pattern; it counts as now");
            if (!ReadAmount(t.totalAmount))
                engine::Debug::LogWarning(where + ": total \"" + t.totalAmount +
                                          "\" is not a whole amount of 0 or more; not shown");
            for (size_t p = 0; p < t.WinnersPrize.size(); ++p)
                if (!ReadAmount(t.WinnersPrize[p].amountPerPerson))
                    engine::Debug::LogWarning(
                        where + ": prize of position " + std::to_string(p + 1) + " \"" +
                        t.WinnersPrize[p].amountPerPerson +
                        "\" is a gap or not a whole amount of 0 or more; that prize is left out");
        }
    }
}

}  // namespace cricket::contest
