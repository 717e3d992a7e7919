#pragma once
// A small match set-up for the innings engine: two fictional elevens answered by a test double
// of the team data queries, and a double of the sessions controller that feeds deliveries in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "game/match/innings/SessionManager.h"

namespace cricket::test {

using namespace GameEvents::Data::TeamInfo;
using GameEvents::Data::PlayerDataList;
using PlayerQuery = GameEvents::Data::PlayerInfo::GetPlayerData;

// Answers the team queries the engine queues, from fixture players.
class FakeTeamData {
public:
    FakeTeamData();
    ~FakeTeamData();

    std::map<int, std::vector<PlayerDataPtr>> teams;  // team id -> players in batting order
    PlayerDataPtr Find(int id) const;

    void OnTeamPlayers(GetTeamPlayersData& e);
    void OnTeamIds(GetTeamPlayerIDs& e);
    void OnName(GetTeamName& e);
    void OnShortName(GetTeamShortName& e);
    void OnJersey(GetTeamJerseyData& e);
    void OnFlag(GetFlagData& e);
    void OnPlayers(PlayerQuery& e);
};

// Stands in for the sessions controller: takes deliveries, scores them, starts innings.
class FakeController {
public:
    explicit FakeController(SessionManager* m);
    ~FakeController();
    SessionManager* manager;
    int sessionsCompleted = 0;
    bool startNextInnings = true;  // as the game mode does after an innings
    int playerOuts = 0, oversCompleted = 0, hattricks = 0, teamCelebrations = 0,
        batsmanCelebrations = 0;
    int autoCompleted = 0, initDone = 0;
    std::vector<bool> overMaidens;

    void OnBallCompleted(BallCompleted& e);
    void OnProcess(ProcessBallDataEvent& e);
    void OnSetBattingTeam(SetBattingTeam& e);
    void OnPlayerOut(PlayerOut&) { ++playerOuts; }
    void OnOver(OverCompletedEvent& e) {
        ++oversCompleted;
        overMaidens.push_back(e.isMaidenOver);
    }
    void OnHattrick(HattrickEvent&) { ++hattricks; }
    void OnTeamCelebration(BattingTeamScoreCelebration&) { ++teamCelebrations; }
    void OnBatsmanCelebration(BatsmanCelebration&) { ++batsmanCelebrations; }
    void OnAutoDone(OnAutoSessionCompleted&) { ++autoCompleted; }
    void OnInitDone(SessionManagerInitDone&) { ++initDone; }
};

// A delivery as the judgement would hand it over.
struct Ball {
    int runs = 0;
    int extras = 0;
    BallType type = BallType::Valid;
    ByesType byes = ByesType::None;
    WicketType wicket = WicketType::None;
    int out = -1;  // -1: the striker when there is a wicket
    int catcher = -1;
};
inline Ball Runs(int r) { return Ball{r}; }
inline Ball Wide(int byes = 0) {
    return Ball{0, 1 + byes, BallType::Wide, byes ? ByesType::Bye : ByesType::None};
}
inline Ball NoBall(int r) { return Ball{r, 1, BallType::LegNoBall}; }
inline Ball Byes(int e, ByesType kind = ByesType::Bye) { return Ball{0, e, BallType::Valid, kind}; }
inline Ball Out(WicketType w, int out = -1, int catcher = -1) {
    return Ball{0, 0, BallType::Valid, ByesType::None, w, out, catcher};
}

class InningsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a manager for teams 1 and 2 and drains until its innings exist.
    void MakeMatch(int overs = 20, bool userBats = true);
    void Drain() { EventManager::Instance().Update(); }
    // Scores one delivery through the normal path (BallCompleted, then processing).
    void Play(const Ball& b);
    void PlayAll(const std::vector<Ball>& balls) {
        for (const auto& b : balls) Play(b);
    }
    std::shared_ptr<BallData> MakeBall(const Ball& b) const;

    std::unique_ptr<FakeTeamData> data;
    std::unique_ptr<SessionManager> manager;
    std::unique_ptr<FakeController> controller;
    engine::LogCapture log;
};

}  // namespace cricket::test
