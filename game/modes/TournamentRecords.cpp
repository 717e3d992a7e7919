/*
 * Turns tournament records into delimited text and back. Each level has its own separator: a table
 * row joins its numbers with "@", so a pool table can join its name, ids and whole rows with ",".
 * Each FromString splits the text, checks the number of pieces before indexing them, parses into a
 * local object and assigns that to *this as its last step, so a refused text changes nothing. The
 * small parsers below treat their out parameters the same way.
 */
#include "game/modes/TournamentRecords.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/core/Utils.h"

namespace cricket {

// from_chars stops at the first character it cannot use, so the comparison with the end of the
// text is what refuses "12x". A number too large for int comes back as an error code.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty() || text[0] == '+') return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Reads through int so the range can be checked before narrowing: "40000" is refused here, where a
// bare cast would give -25536.
bool ParseShort(const std::string& text, int16_t& out) {
    int v = 0;
    if (!ParseInt(text, v) || v < INT16_MIN || v > INT16_MAX) return false;
    out = static_cast<int16_t>(v);
    return true;
}

namespace {

bool ParseFlag(const std::string& text, bool& out) {
    if (text != "0" && text != "1") return false;
    out = text == "1";
    return true;
}

bool ParseAverage(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan" and turns "1e999" into infinity, so a finite result has to be
    // checked for separately.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

std::string Average(float v) {
    // The longest finite float takes a sign, 39 digits, a point, three decimals and the
    // terminator, 45 bytes together.
    char buf[48];
    // Infinity and NaN are written as zero, because ParseAverage would refuse their text and the
    // whole row with it.
    std::snprintf(buf, sizeof buf, "%.3f", std::isfinite(v) ? static_cast<double>(v) : 0.0);
    std::string s = buf;
    // A small negative such as -0.0004 rounds to "-0.000"; dropping the sign gives zero a single
    // spelling.
    return s == "-0.000" ? "0.000" : s;
}

// Takes the five pieces p[at] to p[at + 4] without a bounds check, so the caller must have checked
// the size of p first.
bool ReadSide(const std::vector<std::string>& p, size_t at, TeamMatchResult& side) {
    TeamMatchResult s;
    if (!ParseShort(p[at], s.teamId) || !ParseInt(p[at + 1], s.score) ||
        !ParseInt(p[at + 2], s.wicketsFell) || !ParseInt(p[at + 3], s.ballPlayed) ||
        !ParseFlag(p[at + 4], s.isChasing))
        return false;
    side = s;
    return true;
}

std::string WriteSide(const TeamMatchResult& s) {
    return std::to_string(s.teamId) + "@" + std::to_string(s.score) + "@" +
           std::to_string(s.wicketsFell) + "@" + std::to_string(s.ballPlayed) + "@" +
           (s.isChasing ? "1" : "0");
}

}  // namespace

// ---- Fixture --------------------------------------------------------------------------------

std::string LeagueInfo::ToString() const {
    return std::to_string(team1) + "," + std::to_string(team2) + "," + (isComplete ? "1" : "0");
}

bool LeagueInfo::FromString(const std::string& text) {
    const auto p = Utils::Split(text, ',');
    LeagueInfo f;
    if (p.size() != 3 || !ParseShort(p[0], f.team1) || !ParseShort(p[1], f.team2) ||
        !ParseFlag(p[2], f.isComplete))
        return false;
    *this = f;
    return true;
}

// ---- Result ---------------------------------------------------------------------------------

void MatchResult::SetWinnerDetails(int16_t team, int score, int wickets, int balls, bool chasing) {
    winnerTeam = {team, score, wickets, balls, chasing};
}

void MatchResult::SetLooserDetails(int16_t team, int score, int wickets, int balls, bool chasing) {
    looserTeam = {team, score, wickets, balls, chasing};
}

std::string MatchResult::ToString() const {
    return WriteSide(winnerTeam) + "@" + WriteSide(looserTeam);
}

bool MatchResult::FromString(const std::string& text) {
    const auto p = Utils::Split(text, '@');
    MatchResult r;
    // The size test comes first and short-circuits, which keeps both ReadSide calls, at offsets 0
    // and 5, inside the ten pieces.
    if (p.size() != 10 || !ReadSide(p, 0, r.winnerTeam) || !ReadSide(p, 5, r.looserTeam))
        return false;
    *this = r;
    return true;
}

// ---- Table row ------------------------------------------------------------------------------

std::string TeamStats::ToString() const {
    return std::to_string(matchesPlayed) + "@" + std::to_string(matchesWon) + "@" +
           std::to_string(matchesLost) + "@" + std::to_string(matchesTie) + "@" +
           std::to_string(points) + "@" + Average(average);
}

// RewardsCoins has no place in the text, so a successful read leaves it at 0.
bool TeamStats::FromString(const std::string& text) {
    const auto p = Utils::Split(text, '@');
    TeamStats s;
    if (p.size() != 6 || !ParseInt(p[0], s.matchesPlayed) || !ParseInt(p[1], s.matchesWon) ||
        !ParseInt(p[2], s.matchesLost) || !ParseInt(p[3], s.matchesTie) ||
        !ParseInt(p[4], s.points) || !ParseAverage(p[5], s.average))
        return false;
    *this = s;
    return true;
}

// ---- Pool table -----------------------------------------------------------------------------

TeamStats* PoolTableGroup::Find(int16_t team) {
    // The pointer leads into the pool vector, so adding or removing rows can invalidate it.
    for (auto& [id, row] : pool)
        if (id == team) return &row;
    return nullptr;
}

const TeamStats* PoolTableGroup::Find(int16_t team) const {
    return const_cast<PoolTableGroup*>(this)->Find(team);
}

std::vector<int16_t> PoolTableGroup::PickTopTeam(int count) const {
    std::vector<int16_t> out;
    for (const auto& [id, row] : pool) {
        // A count larger than the pool simply returns every team, since the loop runs out of rows
        // first.
        if (count >= 0 && static_cast<int>(out.size()) >= count) break;
        out.push_back(id);
    }
    return out;
}

std::string PoolTableGroup::ToString() const {
    std::string out = groupName;
    for (const auto& [id, row] : pool) out += "," + std::to_string(id) + "," + row.ToString();
    return out;
}

bool PoolTableGroup::FromString(const std::string& text) {
    const auto p = Utils::Split(text, ',');
    if (p.size() < 3 || p.size() % 2 == 0 || p[0].empty()) return false;
    PoolTableGroup g;
    g.groupName = p[0];
    for (size_t i = 1; i + 1 < p.size(); i += 2) {
        int16_t id = 0;
        TeamStats row;
        // A team listed twice refuses the whole table, since Find would reach just the first of
        // its rows.
        if (!ParseShort(p[i], id) || !row.FromString(p[i + 1]) || g.Find(id)) return false;
        g.pool.emplace_back(id, row);
    }
    *this = std::move(g);
    return true;
}

}  // namespace cricket
