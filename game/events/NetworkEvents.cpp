/*
 * Turns text into typed fixture and leaderboard records during construction. Number text that
 * fails to parse throws std::invalid_argument, so no half-built record survives, while an
 * unreadable fixture date just leaves the date at its initial value. A fixture also asks for its
 * team indices through queries whose callbacks write into it.
 */
#include "game/events/NetworkEvents.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "game/events/DataQueryEvents.h"

namespace cricket::GameEvents::NetworkEvents {

namespace {

// The whole text must be consumed: -12 passes, while +12, a leading space and 12a fail. out may
// change even on failure, as 12a stores 12.
bool ReadInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Exactly "dd/MM/yyyy HH:mm" (two-digit fields, four-digit year), as UTC seconds.
bool ParseFixtureDate(std::string_view t, Timestamp& out) {
    // The size test comes first so that the fixed indices stay in range.
    if (t.size() != 16 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':') return false;
    auto digits = [&](size_t at, size_t n, int& v) {
        v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            v = v * 10 + (t[i] - '0');
        }
        return true;
    };
    int d = 0, mo = 0, y = 0, h = 0, mi = 0;
    if (!digits(0, 2, d) || !digits(3, 2, mo) || !digits(6, 4, y) || !digits(11, 2, h) ||
        !digits(14, 2, mi))
        return false;
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                             day{static_cast<unsigned>(d)}};
    // ok() rejects days the calendar lacks, such as 31 April.
    if (!ymd.ok() || h > 23 || mi > 59) return false;
    // One day after the epoch at 01:30 gives 86400 + 3600 + 1800 = 91800.
    out = duration_cast<seconds>(sys_days{ymd}.time_since_epoch()).count() + h * 3600 + mi * 60;
    return true;
}

}  // namespace

PredictionFixture::PredictionFixture(const std::string& matchIdText, std::string roundNumber_,
                                     const std::string& dateText, std::string team1,
                                     std::string team2)
    : roundNumber(std::move(roundNumber_)) {
    if (!ReadInt(matchIdText, matchId))
        throw std::invalid_argument("fixture match id is not a number: " + matchIdText);
    Timestamp parsed = 0;
    if (ParseFixtureDate(dateText, parsed)) {
        date = parsed;
        engine::Debug::Log("EndTime (success): " + dateText);
    }
    teamNames = {std::move(team1), std::move(team2)};
    teamId = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        // The callback captures this, so it must run before the fixture is moved or destroyed. An
        // unanswered query leaves -1.
        Data::TeamInfo::GetTeamIndexByName query(teamNames[i],
                                                 [this, i](int index) { teamId[i] = index; });
        EventManager::Instance().TriggerEvent(query);
    }
}

LeaderboardData::LeaderboardData(int rank_, const std::string& scoreText, std::string name_,
                                 std::string userid_, std::string url_)
    : rank(rank_), name(std::move(name_)), userid(std::move(userid_)), url(std::move(url_)) {
    if (!ReadInt(scoreText, score))
        throw std::invalid_argument("leaderboard score is not a number: " + scoreText);
}

}  // namespace cricket::GameEvents::NetworkEvents
