/*
 * Turns a hand-written row and a list of scripted balls into a running challenge, and keeps what
 * the challenge code raises in reply. SetUp subscribes to the bus, Start builds a manager around
 * one row and opens its innings, and Play feeds it balls, while the listeners fill stars,
 * decisions and trackerUpdates for the test to compare. Start must come before Play and Tracker,
 * since both go through the manager it creates.
 */
#pragma once
// Challenges built from hand-made rows, scripted balls, and a record of what the challenge
// code raised on the bus.
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ChallengeEvents.h"
#include "game/match/rules/BallData.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengeManager.h"
#include "tests/support/GameReset.h"

namespace cricket::challengetest {

using namespace GameEvents::ChallengeEvents;
using Challenges::ChallengeManager;
using Challenges::CricketChallenge;

// One scored ball: runs off the bat, extras, kind, striker, dismissed batsman (-1 none).
struct Ball {
    int runs = 0;
    int extras = 0;
    BallType type = BallType::Valid;
    // Matches the PlayerId 1 that Row gives, so a default ball is faced by the challenge's own
    // batsman.
    int striker = 1;
    int out = -1;

    BallData Data() const {
        BallData b;
        b.wicketInfo.Reset();
        b.battingInfo.batsmanID = striker;
        b.scoreInfo.playerScored = static_cast<int16_t>(runs);
        b.scoreInfo.extrasScored = static_cast<int16_t>(extras);
        b.ballType = type;
        // Comes after the Reset above, so a ball without a dismissal carries cleared wicket data.
        if (out != -1) b.SetWicketsInfo(WicketType::Bowled, out, -1);
        return b;
    }
};
inline Ball Runs(int r) { return Ball{r}; }
inline Ball Wide() { return Ball{0, 1, BallType::Wide}; }
inline Ball Out(int striker = 1) { return Ball{0, 0, BallType::Valid, striker, striker}; }

class ChallengeTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        auto& bus = EventManager::Instance();
        bus.AddListener<StarChallengeCompletedEvent>(
            EventManager::EventDelegate<StarChallengeCompletedEvent>::Bind(
                this, [this](StarChallengeCompletedEvent& e) { stars.push_back(e.Star); }));
        bus.AddListener<ChallengeCompletedEvent>(
            EventManager::EventDelegate<ChallengeCompletedEvent>::Bind(
                this, [this](ChallengeCompletedEvent& e) {
                    decisions.push_back({e.Success, e.Stars});
                }));
        bus.AddListener<ChallengeTrackerUpdated>(
            EventManager::EventDelegate<ChallengeTrackerUpdated>::Bind(
                this, [this](ChallengeTrackerUpdated&) { ++trackerUpdates; }));
    }
    void TearDown() override { testing::ResetGameState(); }

    static ChallengeData Row(const std::string& primary, const std::string& two = "",
                             const std::string& three = "") {
        ChallengeData r;
        r.ID = 101;
        r.SeriesId = 1;
        r.PlayerId = 1;
        r.challengeType = ChallengeType::Batting;
        r.Objective = "Primary";
        r.Conditions = primary;
        r.TwoStar_Desc = "Two";
        r.TwoStar_Cond = two;
        r.ThreeStar_Desc = "Three";
        r.ThreeStar_Cond = three;
        // Starting situation: 17 of 20 overs bowled leaves 3 overs, or 18 legal balls, and player
        // 1 is already on 12, so PS=20 needs 8 more runs.
        r.M_DATA = "TS=100,WK=2,PS=12,TO=20,OB=17";
        return r;
    }
    // A manager holding a one-row file with the row as the active challenge, innings started.
    void Start(const ChallengeData& row, const std::string& saveKey = "test@key") {
        // Replaces the manager but not the recorded events, so a test that calls this in a loop
        // clears stars and decisions itself.
        auto series = std::make_shared<ChallengeSeries>();
        series->Series.emplace();
        series->Series->push_back(std::make_shared<ChallengeData>(row));
        manager = std::make_unique<ChallengeManager>();
        manager->saveSystem.Load(saveKey);
        manager->ChallengeSO = series;
        manager->seriesId = row.SeriesId;
        SetChallengeEvent set(row.ID, nullptr);
        manager->SetCurrentChallenge(set);
        // Last, because the trackers are made at the innings start from the challenge chosen
        // above.
        manager->OnTeamSessionStarted();
    }
    void Play(const std::vector<Ball>& balls) {
        for (const auto& b : balls) manager->onBallCompleted(b.Data());
    }
    // The first index counts built objectives, not stars: with an empty two-star condition, index
    // 1 is the three-star objective.
    ChallengeTracker& Tracker(size_t objective, size_t index) {
        return *(*manager->GetChallengeTrackers())[objective][index];
    }

    std::unique_ptr<ChallengeManager> manager;
    std::vector<ChallengeStar> stars;
    std::vector<std::pair<bool, int>> decisions;
    int trackerUpdates = 0;
};

}  // namespace cricket::challengetest
