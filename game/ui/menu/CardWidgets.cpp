/*
 * Fills the labels of a room card and keeps a series card's countdown and button in step with the
 * clock. Room values go into child labels looked up by name at the time of the call, so a card
 * that lacks a label skips it. For the countdown, SetData turns two date texts into local times,
 * and CalculateDateDiff compares them with Clock() and applies the result of StateAt to the label
 * and button. SetData does not redraw by itself; the repeating refresh that runs while the card is
 * enabled does.
 */
#include "game/ui/menu/CardWidgets.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/TimeUtils.h"
#include "game/core/Utils.h"

namespace cricket {

namespace {
// Prefers a text on the named object itself and falls back to one nested below it; null when there
// is neither.
engine::Text* TextBelow(engine::Transform* t, const char* name) {
    auto* go = Utils::FindChildGameObject(t, name, true);
    if (!go) return nullptr;
    if (auto* text = go->GetComponent<engine::Text>()) return text;
    return go->GetComponentInChildren<engine::Text>(true);
}
}  // namespace

namespace Presentation {

void RoomInfo::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "RoomInfo", engine::FieldReader::Style::Layout);
    r("betAmount", betAmount)("rewardAmount", rewardAmount)("overs", overs)("level", level);
}

void RoomInfo::Start() {
    // SetRoomInfo stores what it is given, so a card filled before Start is redrawn with its own
    // values, not the defaults.
    SetRoomInfo(betAmount, rewardAmount, overs);
    if (auto* go = Utils::FindChildGameObject(transform(), "Play", true))
        playBtn = go->GetComponent<engine::Button>();
}

void RoomInfo::SetRoomInfo(int bet, int reward, int overs_) {
    betAmount = bet;
    rewardAmount = reward;
    overs = overs_;
    if (auto* t = TextBelow(transform(), "Overs"))
        t->SetText(std::to_string(overs) + " OVERS MATCH");
    if (auto* t = TextBelow(transform(), "CoinsValue"))
        t->SetText(std::to_string(rewardAmount) + " COINS");
    if (auto* t = TextBelow(transform(), "EntryFee"))
        t->SetText("ENTRY FEE : " + std::to_string(betAmount) + " COINS");
}

void RoomInfo::SetPlayerOnline(int count) {
    if (auto* t = TextBelow(transform(), "OnlinePlayers"))
        t->SetText("PLAYERS ONLINE : " + std::to_string(count));
}

}  // namespace Presentation

std::function<std::time_t()>& DateCountDown::Clock() {
    // The server clock once it has answered, the device clock until then.
    static std::function<std::time_t()> clock = [] {
        if (auto* t = TimeUtils::Existing(); t && t->isTimeReceived)
            return static_cast<std::time_t>(t->currentUTCTime);
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
    return clock;
}

std::optional<std::time_t> DateCountDown::ParseLocal(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c == 'T') c = ' ';
    // A format counts only if it uses up the whole text: "2024-05-01 18:30" fails the first for
    // want of seconds and is taken by the second; "2024-05-01" reaches the third and means
    // midnight.
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm tm{};
        std::istringstream in(s);
        in >> std::get_time(&tm, format);
        if (in.fail()) continue;
        in >> std::ws;
        if (!in.eof()) continue;
        // Lets mktime decide whether daylight saving applies on that date; the 0 left by tm{}
        // would claim standard time and shift summer dates.
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        if (t == static_cast<std::time_t>(-1)) return std::nullopt;
        return t;
    }
    return std::nullopt;
}

bool DateCountDown::IsTimeOfDay(const std::string& text) {
    for (const char* format : {"%H:%M:%S", "%H:%M"}) {
        std::tm tm{};
        std::istringstream in(text);
        in >> std::get_time(&tm, format);
        if (in.fail()) continue;
        in >> std::ws;
        if (in.eof()) return true;
    }
    return false;
}

std::optional<std::time_t> DateCountDown::ParseLocalOn(const std::string& text, std::time_t now) {
    if (!IsTimeOfDay(text)) return ParseLocal(text);
    std::tm day{};
    if (!localtime_r(&now, &day)) return std::nullopt;
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &day);
    // Only the local day of now is used: on 2024-05-01 the text "18:30" is parsed as "2024-05-01
    // 18:30".
    return ParseLocal(std::string(date) + " " + text);
}

// Both ends are inclusive: at t == end the card shows 00:00:00 and can still be pressed.
DateCountDown::State DateCountDown::StateAt(std::time_t t, std::time_t start, std::time_t end) {
    if (t < start) return {"Coming Soon", false};
    if (t > end) return {"Event Ended", false};
    const long long r = static_cast<long long>(end - t);
    // Rounded down: 180000 seconds left show as 02 days, 86399 as 23:59:59.
    const long long days = r / 86400;
    char buf[64];
    // From one whole day left the days are shown; below that the time to the second.
    if (days >= 1) {
        std::snprintf(buf, sizeof buf, "Expires in %02lld days ", days);
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", r / 3600, (r / 60) % 60, r % 60);
    }
    return {buf, true};
}

void DateCountDown::Awake() {
    engine::UIBehaviour::Awake();
    // Found afresh on every copy: a card cloned from the template must not drive the template's.
    daysCountDown = gameObject()->GetComponentInChildren<engine::Text>(true);
    seriesButton = gameObject()->GetComponentInParent<engine::Button>();
}

void DateCountDown::OnEnable() {
    // Draws at once, as the timer's first tick comes a second later.
    CalculateDateDiff();
    InvokeRepeating("CalculateDateDiff", 1.0f, 1.0f, [this] { CalculateDateDiff(); });
}

void DateCountDown::OnDisable() { CancelInvoke("CalculateDateDiff"); }

void DateCountDown::SetData(const std::string& startText, const std::string& endText) {
    const std::time_t now = Clock()();
    // A full date clears the daily text, so a reused card stops re-dating its former series.
    dailyStart_ = IsTimeOfDay(startText) ? startText : std::string();
    dailyEnd_ = IsTimeOfDay(endText) ? endText : std::string();
    if (auto s = ParseLocalOn(startText, now)) startingDate = *s;
    if (auto e = ParseLocalOn(endText, now)) endingDate = *e;
}

void DateCountDown::CalculateDateDiff() {
    const std::time_t now = Clock()();
    // A daily series moves on to the new day at midnight while the card stays open.
    if (!dailyStart_.empty()) {
        if (auto s = ParseLocalOn(dailyStart_, now)) startingDate = *s;
    }
    if (!dailyEnd_.empty()) {
        if (auto e = ParseLocalOn(dailyEnd_, now)) endingDate = *e;
    }
    const State s = StateAt(now, startingDate, endingDate);
    if (daysCountDown) daysCountDown->SetText(s.text);
    if (seriesButton) seriesButton->SetInteractable(s.interactable);
}

}  // namespace cricket
