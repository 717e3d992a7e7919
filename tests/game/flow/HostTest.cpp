// The state host: entry and exit events with their staging, the state timer, the parameters
// set from match events and the in-match settings.
#include <limits>

#include "FlowFixture.h"
#include "game/match/rules/BallData.h"

namespace cricket::flowtest {
namespace {

using GameEvents::UI::InGame::UIInGameEvent;

// Start -> A (TeamIntro, 1 s) -> B (BatsmanIntro) -> C (GamePlay-less Umpire) ...
json ThreeStates() {
    // The states form a loop after Start: A, B, C and back to A. Each leaves only on IsCompleted,
    // so a test decides when a state ends unless staging gives it a duration.
    return Machine(json::array({State("Start", nullptr, "A"),
                                State("A", Behaviour("GameState", "TeamIntro"), "B"),
                                State("B", Behaviour("GameState", "BatsmanIntro"), "C"),
                                State("C", Behaviour("GameState", "Celebrations"), "A")}));
}

// Gives rows to TeamIntro and Celebrations but none to BatsmanIntro, so B has neither a timer nor
// commands. The default of -1 leaves C untimed as well. The single camera row is what the entry of
// A must deliver.
json Staging(float introDuration = 1.0f, float celebrationDuration = -1.0f) {
    return {
        {"_type", "CommandCreator"},
        {"stateInfo",
         json::array({{{"State", "TeamIntro"}, {"Duration", introDuration}},
                      {{"State", "Celebrations"}, {"Duration", celebrationDuration}}})},
        {"cameraInfo",
         json::array(
             {{{"State", "TeamIntro"}, {"Operation", "Enter"}, {"CameraType", "AutoCamera"}}})}};
}

TEST_F(FlowFixture, FirstChangeExitsNoneThenEntersWithTheStagingCommands) {
    Start(ThreeStates(), Staging());
    Frame();  // the machine leaves its entry state and enters A
    ASSERT_TRUE(In("A"));
    EXPECT_EQ(host->CurrentState(), InGameStateType::TeamIntro);
    // The setting is read before Drain on purpose. Code that asks for the current state between
    // the change and the next drain already gets the new one, while the state events still lag
    // behind.
    EXPECT_EQ(host->settings().GetParameter(InGameSettingType::CurrentGameState),
              ToInt(InGameStateType::TeamIntro))
        << "the current state is written at once, before any drain";
    EXPECT_TRUE(stateEvents.empty()) << "the state events are queued";
    Drain();
    // No state was current before A, so the first exit is reported for None. Exit comes before
    // entry.
    EXPECT_EQ(stateEvents, (std::vector<std::string>{"-None", "+TeamIntro"}));
    EXPECT_EQ(lastCommands[ToInt(GameCommandType::Camera)].size(), 1u);
    EXPECT_TRUE(host->timerRunning());
}

TEST_F(FlowFixture, StateTimerRunsOnScaledTimeAndCompletesItsState) {
    Start(ThreeStates(), Staging(1.0f));
    Frame();
    ASSERT_TRUE(In("A"));
    // Sixty frames would be two seconds at normal speed, twice the duration of A, but each has a
    // delta of 0.
    engine::Time::timeScale = 0.0f;
    Frames(60);
    EXPECT_TRUE(In("A")) << "a paused game keeps the timer still";
    engine::Time::timeScale = 1.0f;
    // 29 frames of 1/30 s make about 0.97 s, just short of the 1 s duration. Three more pass it
    // with room for float rounding.
    Frames(29);
    EXPECT_TRUE(In("A"));
    Frames(3);
    EXPECT_TRUE(In("B"));
    // The change to B queued its events during the last Evaluate steps, so a drain makes sure they
    // have been delivered.
    Drain();
    EXPECT_EQ(stateEvents,
              (std::vector<std::string>{"-None", "+TeamIntro", "-TeamIntro", "+BatsmanIntro"}));
}

TEST_F(FlowFixture, TimerOfAStateLeftEarlyDoesNotCompleteTheNextState) {
    Start(ThreeStates(), Staging(1.0f));
    Frame();
    ASSERT_TRUE(In("A"));
    // About 0.17 s of the 1 s timer is used when A is ended by hand.
    Frames(5);
    host->CompleteCurrentState();  // A ends early by other means
    Frame();
    ASSERT_TRUE(In("B"));
    EXPECT_FALSE(host->timerRunning());
    // Two seconds is far longer than what was left of A's timer. If that timer had survived the
    // change, it would have completed B here.
    Frames(60);
    EXPECT_TRUE(In("B")) << "B has no duration and stays until completed";
    // A later state with a duration starts a timer of its own.
    host->CompleteCurrentState();
    Frame();
    ASSERT_TRUE(In("C"));
    host->CompleteCurrentState();
    Frame();
    ASSERT_TRUE(In("A"));
    // Coming back to A through C starts a fresh timer, so cancelling the first one does not
    // disable the state's duration for good.
    EXPECT_TRUE(host->timerRunning());
}

TEST_F(FlowFixture, WithoutStagingNoStateEventsAndNoTimer) {
    // No staging argument means the request goes unanswered. The machine still changes state; what
    // is lost is the events and the timer, and the log says why.
    Start(ThreeStates());
    Frame();
    ASSERT_TRUE(In("A"));
    Drain();
    EXPECT_TRUE(stateEvents.empty());
    EXPECT_FALSE(host->timerRunning());
    EXPECT_TRUE(log.Contains("staging data"));
}

TEST_F(FlowFixture, StatesWithoutStagingRowsStillReportTheirChanges) {
    Start(ThreeStates(), Staging());
    Frame();
    host->CompleteCurrentState();
    Frame();
    Drain();
    // Two changes with an exit and an entry each: None, TeamIntro, TeamIntro, BatsmanIntro. Index
    // 3 is thus the entry of B, and lastCommands belongs to it.
    ASSERT_EQ(stateEvents.size(), 4u);
    EXPECT_EQ(stateEvents[3], "+BatsmanIntro");
    for (const auto& list : lastCommands) EXPECT_TRUE(list.empty());
}

TEST_F(FlowFixture, WithoutAMachineEveryWriteIsIgnoredAndReadsAreFalse) {
    // Made directly instead of through Start, so no animator is ever attached. Setters must do
    // nothing and getters answer false or 0.
    host = std::make_unique<InGameManager>();
    host->SetHKPlayerOut(true);
    host->SetHKScore(6);
    host->CompleteCurrentState();
    EXPECT_FALSE(host->GetHKPlayerOut());
    EXPECT_EQ(host->GetHKScore(), 0);
    host->OnClick(1, 2, 3);  // no current state: nothing happens
}

std::shared_ptr<BallCompleted> Ball(int runs) {
    auto b = std::make_shared<BallData>();
    b->Reset();
    // All the runs go in the first argument with no byes, so the host sees them as scored off the
    // bat.
    b->SetScoreInfo(runs, 0, ByesType::None);
    return std::make_shared<BallCompleted>(b);
}

TEST_F(FlowFixture, BoundariesInARowCountFromTwoAndRestartAfterTaunting) {
    json staging = Staging();
    // The row has no Duration, so P is untimed and stays until the test completes it.
    staging["stateInfo"].push_back({{"State", "UI"}});
    Start(Machine(json::array({State("Start", nullptr, "P"),
                               State("P", Behaviour("GameState", "UI"), "T"),
                               State("T", Behaviour("BatsmanTaunting", "BatsmanTaunting"), "P")})),
          staging);
    // EventAsync has run the host's handler by the time it returns, so the parameter read on the
    // next line already includes this ball.
    auto play = [&](int runs) {
        EventAsync(Ball(runs));
        return host->GetHKConsecutiveBoundary();
    };
    Frame();
    ASSERT_TRUE(In("P"));
    std::vector<int> seen;
    // Alternates 4 and 6 to show that both count alike. The host's count starts at 2, so the first
    // boundary gives 2 + 1 = 3 and the sixth gives 8.
    for (int i = 0; i < 6; ++i) seen.push_back(play(i % 2 ? 6 : 4));
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(play(3), 0) << "fewer than 4 off the bat breaks the run";
    // After the break the count goes on from 0, not from the initial 2, so one boundary gives 1.
    EXPECT_EQ(play(4), 1);
    host->CompleteCurrentState();
    Frame();  // entering T restarts the count; the parameter keeps its value
    ASSERT_TRUE(In("T"));
    EXPECT_EQ(host->GetHKConsecutiveBoundary(), 1);
    // The hidden count was set to 0 on entering T, so this boundary gives 1. Had it carried on
    // from before, the answer would be 2.
    EXPECT_EQ(play(6), 1);
    // A new innings sets the count to 2 (not 0) without writing the parameter.
    OnTeamSessionStartedEvent started;
    started.isUserTeamBatting = true;
    EventAsync(started);
    EXPECT_TRUE(host->GetHKIsUserBatting());
    EXPECT_EQ(host->GetHKConsecutiveBoundary(), 1);
    // The new innings put the count back to 2, hence 2 + 1 = 3, although the parameter still read
    // 1 just before.
    EXPECT_EQ(play(4), 3);
}

TEST_F(FlowFixture, MatchEventsSetTheParametersTheTransitionsRead) {
    Start(ThreeStates(), Staging());
    struct Case {
        int overCount;
        bool economy;
    };
    // Overs 5 and 10 ask for the economy statistics, 3 and 7 do not. The cases with true come
    // first, so a value left over from them would show in the later ones.
    for (Case c : {Case{5, true}, Case{10, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE(c.overCount);
        // Clears the per-ball flags, so OverComplete has to be set anew by each event.
        host->RaiseGamePlayStateEvent();
        OverCompletedEvent over(false, c.overCount, false);
        EventAsync(over);
        EXPECT_TRUE(host->GetHKOverComplete());
        EXPECT_EQ(host->GetHKOverEconomyStats(), c.economy);
    }
    // Each event is sent on its own and the flags are checked together afterwards, which also
    // shows that a later event does not clear an earlier one's flag.
    EventAsync(PlayerOut());
    EventAsync(BatsmanCelebration());
    EventAsync(BattingTeamScoreCelebration());
    EventAsync(InGameEvents::OnTeamSessionComplete());
    EventAsync(MatchCompletedEvent());
    EventAsync(NotOutEvent());
    EventAsync(AutoSession::StartAutoSessionEvent());
    WicketFallEvent wicket;
    wicket.wicketType = WicketType::Caught;
    EventAsync(wicket);
    ExtraBallEvent extra;
    extra.ballType = BallType::Wide;
    EventAsync(extra);
    Ball::BallCrossedBoundary four;
    four.score = 4;
    EventAsync(four);
    EventAsync(Ball::FirstBounceWarningEvent());
    EXPECT_TRUE(host->GetHKPlayerOut() && host->GetHKBatsmanCelebration() &&
                host->GetHKBattingTeamScoreCelebration() && host->GetHKSessionComplete() &&
                host->GetHKMatchComplete() && host->GetHKNotOut() && host->GetHKIsAutoSession());
    EXPECT_EQ(host->GetHKWicketType(), ToInt(WicketType::Caught));
    EXPECT_EQ(host->GetHKExtras(), ToInt(BallType::Wide));
    EXPECT_EQ(host->GetHKScore(), 4);
    EXPECT_EQ(host->GetHKSpecial(), 2);

    // A revive clears only the wicket.
    UIInGameEvent revive;
    // The host looks for this key in the event's parameters. WicketType returns to 0, while
    // PlayerOut stays set until the next GamePlay entry.
    revive.AddParamter("Revive", true);
    EventAsync(revive);
    EXPECT_EQ(host->GetHKWicketType(), 0);
    EXPECT_TRUE(host->GetHKPlayerOut());

    // The GamePlay entry clears the per-ball bools; the user's side and forced end stay.
    host->SetHKIsUserBatting(true);
    // Set before the entry is raised, so the last two checks show that the value survives it.
    // GetHKForceMatchComplete reads what this writes.
    host->SetForceMatch(true);
    host->RaiseGamePlayStateEvent();
    EXPECT_FALSE(host->GetHKPlayerOut() || host->GetHKOverComplete() ||
                 host->GetHKOverEconomyStats() || host->GetHKBatsmanCelebration() ||
                 host->GetHKBattingTeamScoreCelebration() || host->GetHKSessionComplete() ||
                 host->GetHKMatchComplete() || host->GetHKNotOut() || host->GetHKIsAutoSession());
    EXPECT_TRUE(host->GetHKIsUserBatting());
    EXPECT_TRUE(host->GetHKForceMatchComplete());
}

TEST_F(FlowFixture, TutorialFlagLastsUntilTheGamePlayEntryAfterItsCompletion) {
    Start(ThreeStates(), Staging());
    EventAsync(BattingTutorialStateEvent(BattingTutorialState::START));
    EXPECT_TRUE(host->GetHKIsInTutorial());
    host->RaiseGamePlayStateEvent();
    EXPECT_TRUE(host->GetHKIsInTutorial()) << "not completed yet";
    // Completion does not touch the parameter; it only lets the next GamePlay entry clear it.
    // Transitions read during the rest of the ball therefore still see the tutorial.
    EventAsync(BattingTutorialStateEvent(BattingTutorialState::COMPLETED));
    EXPECT_TRUE(host->GetHKIsInTutorial()) << "stays through the rest of that ball";
    host->RaiseGamePlayStateEvent();
    EXPECT_FALSE(host->GetHKIsInTutorial());
    // The bowling tutorial follows the same rule: started and completed within one ball, its flag
    // is gone after one entry.
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::START));
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::COMPLETED));
    host->RaiseGamePlayStateEvent();
    EXPECT_FALSE(host->GetHKIsInTutorial());
}

TEST_F(FlowFixture, GamePlayEntryClearsTheIntsAndQueuesOneReusedEvent) {
    // G carries GamePlayGameState, the behaviour whose entry does the clearing and queues the
    // event. U only gives the machine somewhere to go, so G can be entered twice.
    Start(Machine(json::array({State("Start", nullptr, "G"),
                               State("G", Behaviour("GamePlayGameState", "GamePlay"), "U"),
                               State("U", Behaviour("GameState", "UI"), "G")})),
          Staging());
    // Keeps addresses rather than copies, because the test is about whether the same event object
    // is sent each time.
    std::vector<const GamePlayStateEnter*> entries;
    auto token = std::make_shared<int>();
    EventManager::Instance().AddListener<GamePlayStateEnter>(
        EventManager::EventDelegate<GamePlayStateEnter>::Bind(
            token.get(), [&](GamePlayStateEnter& e) { entries.push_back(&e); }));
    // All four are written above 0 before the first frame, so the sum below can only be 0 if the
    // entry cleared each of them. SetHKExttra writes the value that GetHKExtras reads.
    host->SetHKScore(6);
    host->SetHKExttra(1);
    host->SetHKWicketType(2);
    host->SetHKSpecial(2);
    Frame();
    ASSERT_TRUE(In("G"));
    EXPECT_EQ(
        host->GetHKScore() + host->GetHKExtras() + host->GetHKWicketType() + host->GetHKSpecial(),
        0);
    host->CompleteCurrentState();
    // The first frame changes state, and the second drains what that change queued. Without it the
    // second entry's event would still be waiting when the count is checked.
    Frames(2);
    host->CompleteCurrentState();
    Frames(2);
    ASSERT_EQ(entries.size(), 2u);
    // One object serves both entries. A listener that keeps the pointer will see later contents,
    // so it has to copy what it needs.
    EXPECT_EQ(entries[0], entries[1]);
    EXPECT_EQ(entries[0]->playerUtils, host->GetDefaultUtils());
}

TEST(InGameSettingsTest, SlotsAreReadAndWrittenAndOutsideKeysAnswerMinusOne) {
    // This test does not use the fixture, so it releases the shared bus itself, both before and at
    // the end.
    EventManager::Instance().Release();
    InGameSettings settings;
    // The middle pair has a key outside the slots. It must be dropped without stopping the pair
    // after it, which the read of 16 below proves.
    InGameSettingsEvent write({{InGameSettingType::BowlingSpeed, 80},
                               {static_cast<InGameSettingType>(9), 5},
                               {InGameSettingType::CurrentGameState, 16}});
    EventAsync(write);
    EXPECT_EQ(settings.GetParameter(InGameSettingType::BowlingSpeed), 80);
    EXPECT_EQ(settings.GetParameter(static_cast<InGameSettingType>(9)), -1);
    EXPECT_EQ(settings.GetParameter(static_cast<InGameSettingType>(-1)), -1);
    std::vector<int> answered;
    // The form with a callback is a query: the host side fills in a value for each key and calls
    // back with the pairs in the order asked.
    InGameSettingsEvent read(
        [&](InGameSettingsEvent::Pairs& pairs) {
            for (auto& p : pairs) answered.push_back(p.val);
        },
        {InGameSettingType::CurrentGameState, static_cast<InGameSettingType>(7),
         InGameSettingType::BowlerSide});
    EventAsync(read);
    // Slot 7 is inside the range but was never written, so it answers 0, as BowlerSide does. Only
    // keys outside the range answer -1.
    EXPECT_EQ(answered, (std::vector<int>{16, 0, 0}));
    EventManager::Instance().Release();
}

}  // namespace
}  // namespace cricket::flowtest
