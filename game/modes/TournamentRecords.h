#pragma once
// The records of a running tournament: fixtures, results, table rows and pool tables, with the
// text forms the stored progress is made of. A reader takes exactly its own form and answers
// false on anything else, leaving the record as it was.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cricket {

// Strict decimal readers: the whole text, nothing more, inside the type's range.
bool ParseInt(const std::string& text, int& out);
bool ParseShort(const std::string& text, int16_t& out);

// One fixture.
class LeagueInfo {
public:
    int16_t team1 = 0;
    int16_t team2 = 0;
    bool isComplete = false;

    LeagueInfo() = default;
    LeagueInfo(int16_t t1, int16_t t2) : team1(t1), team2(t2) {}
    bool Involves(int16_t team) const { return team1 == team || team2 == team; }

    // "team1,team2,complete" with complete 1 or 0.
    std::string ToString() const;
    bool FromString(const std::string& text);
};

// One side of a result.
class TeamMatchResult {
public:
    int16_t teamId = 0;
    int score = 0;
    int wicketsFell = 0;
    int ballPlayed = 0;
    bool isChasing = false;
};

class MatchResult {
public:
    const TeamMatchResult& WinnerTeam() const { return winnerTeam; }
    const TeamMatchResult& LooserTeam() const { return looserTeam; }
    void SetWinnerDetails(int16_t team, int score, int wickets, int balls, bool chasing);
    void SetLooserDetails(int16_t team, int score, int wickets, int balls, bool chasing);
    bool IsTie() const { return winnerTeam.score == looserTeam.score; }

    // Ten fields joined by "@": the winner's id, runs, wickets, balls and chasing flag, then
    // the loser's.
    std::string ToString() const;
    bool FromString(const std::string& text);

    TeamMatchResult winnerTeam;
    TeamMatchResult looserTeam;
};

// One team's row of a points table.
class TeamStats {
public:
    int matchesPlayed = 0;
    int matchesWon = 0;
    int matchesLost = 0;
    int matchesTie = 0;
    int points = 0;
    float average = 0.0f;
    int RewardsCoins = 0;

    // played@won@lost@tied@points@average, the average with three decimals.
    std::string ToString() const;
    bool FromString(const std::string& text);
};

// A group's points table: rows in table order.
class PoolTableGroup {
public:
    std::string groupName;
    std::vector<std::pair<int16_t, TeamStats>> pool;

    TeamStats* Find(int16_t team);
    const TeamStats* Find(int16_t team) const;
    // The first `count` teams in table order; 0 takes none, a negative count all.
    std::vector<int16_t> PickTopTeam(int count) const;

    // The group name, then ",team,row" for every row in table order.
    std::string ToString() const;
    bool FromString(const std::string& text);
};

}  // namespace cricket
