// State behaviours: the entry report, sub-state events, the simple states, the ball-data state
// with its revive offer and the UI state's screen checks.
#include "FlowFixture.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/BallDataGameState.h"

namespace cricket::flowtest {
namespace {

using GameEvents::UI::InGame::UIInGameEvent;

// A command list without entries, for tests that watch only the behaviours of the states.
json Staging() { return {{"_type", "CommandCreator"}, {"stateInfo", json::array()}}; }

// Runs one state at a time. A test builds a small machine whose "Start" leads to the state under
// test, so the first Frame enters it; later frames show whether it waits or moves on to "E". Tests
// that loop over cases must drop the host, the object and the bus listeners before the next Start.
class StatesTest : public FlowFixture {
protected:
    // Looks in the machine of the latest Start and gives null when no behaviour of type T is
    // there. Asking for GameState also finds the states derived from it.
    template <class T>
    T* Get() const {
        auto list = animator->GetBehaviours<T>();
        return list.empty() ? nullptr : list.front();
    }
    // Declining is expressed by leaving the "Revive" parameter out, so Answer(false) also serves
    // as the plain closing of any screen.
    void Answer(bool revive) {
        UIInGameEvent e;
        if (revive) e.AddParamter("Revive", true);
        EventAsync(e);
    }
    // The event is delivered at once. Tests call this before the frame that enters the ball-data
    // state, so that state has to be listening before it is entered.
    void CompleteBall(WicketType wicket) {
        auto b = std::make_shared<BallData>();
        b->Reset();
        b->SetWicketsInfo(wicket, -1, -1);
        EventAsync(BallCompleted(b));
    }
    // Needs calling again after each release of the bus. The counter is not reset here; looping
    // tests set it to zero themselves.
    void CountProcessing() {
        EventManager::Instance().AddListener(static_cast<StatesTest*>(this),
                                             &StatesTest::OnProcess);
    }
    int processed = 0;

public:
    void OnProcess(ProcessBallDataEvent&) { ++processed; }
};

TEST_F(StatesTest, AStateEnteredTwiceInARowIsReportedOnce) {
    // S loops to itself: its entry code runs again, the host hears it once.
    json loop = State("S", Behaviour("GameState", "UI"), "S");
    Start(Machine(json::array({State("Start", nullptr, "S"), loop})), Staging());
    Frame();
    host->CompleteCurrentState();
    Frame();
    Drain();
    // The first pair comes from entering S out of the initial None. The loop from S to S must add
    // neither a leave nor an entry.
    EXPECT_EQ(stateEvents, (std::vector<std::string>{"-None", "+UI"}));
}

TEST_F(StatesTest, AttachingAMachineStartsANewMatchForTheEntryReport) {
    // The last state reported in one match has the same name as the first of the next.
    json doc = Machine(
        json::array({State("Start", nullptr, "S"), State("S", Behaviour("GameState", "UI"), "")}));
    Start(doc, Staging());
    Frame();
    Drain();
    ASSERT_EQ(stateEvents.size(), 2u);
    // The host goes first, then its object, then the bus listeners, so the second Start begins
    // with nothing left of the first match.
    host.reset();
    engine::World::Instance().DestroyImmediate(object);
    object = nullptr;
    stateEvents.clear();
    EventManager::Instance().Release();
    Start(doc, Staging());
    Frame();
    Drain();
    EXPECT_EQ(stateEvents, (std::vector<std::string>{"-None", "+UI"}));
}

TEST_F(StatesTest, SubStateEventIsOneObjectHeardWithTheValuesItHoldsAtTheDrain) {
    Start(Machine(json::array(
              {State("Start", nullptr, "S"), State("S", Behaviour("GameState", "UI"), "")})),
          Staging());
    Frame();
    auto* s = Get<GameState>();
    ASSERT_TRUE(s);
    s->ChangeSubState(2);
    s->ChangeSubState(3);
    Drain();
    // Two changes queue two deliveries of the same object, and by the drain it holds 3. Hence
    // "16:3" twice rather than "16:2" and then "16:3". The number before the colon is the state,
    // the one after it the sub-state.
    EXPECT_EQ(subStates, (std::vector<std::string>{"16:3", "16:3"}));
    s->AddSubStateKeyPair(1, 10);
    // Added directly to get a second pair with key 1, which AddSubStateKeyPair would have merged.
    // The next call must then overwrite both pairs with 12 instead of appending a third.
    s->subStateEvent()->keyPairs->emplace_back(1, 11);
    s->AddSubStateKeyPair(1, 12);
    ASSERT_EQ(s->subStateEvent()->keyPairs->size(), 2u);
    for (const auto& p : *s->subStateEvent()->keyPairs) EXPECT_EQ(std::any_cast<int>(p.value), 12);
    s->ClearSubStateParameters();
    EXPECT_TRUE(s->subStateEvent()->keyPairs->empty());
}

TEST_F(StatesTest, SimpleStatesEndThemselvesOrWaitAsTheirSettingsSay) {
    // endsAtOnce means the state completes without outside help; reported means that its entry is
    // announced to the host.
    struct Case {
        const char* type;
        json extra;
        bool endsAtOnce;
        bool reported;
    };
    for (const Case& c : {Case{"UmpireGameState", {{"showUmpire", false}}, true, true},
                          Case{"UmpireGameState", {{"showUmpire", true}}, false, true},
                          Case{"EmptyGameState", json::object(), true, true},
                          Case{"FielderCelebrationState", json::object(), false, true},
                          Case{"OverEconomyGameState", json::object(), false, true},
                          Case{"BatsmanMilestoneGameState", json::object(), false, false}}) {
        SCOPED_TRACE(std::string(c.type) + c.extra.dump());
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        EventManager::Instance().Release();
        stateEvents.clear();
        Start(Machine(json::array({State("Start", nullptr, "S"),
                                   State("S", Behaviour(c.type, "Umpire", c.extra), "E"),
                                   State("E", nullptr, "")})),
              Staging());
        Frame();
        // Holds even for states that end at once, because the transition is taken only in the
        // following frame.
        ASSERT_TRUE(In("S"));
        Drain();
        EXPECT_EQ(!stateEvents.empty(), c.reported);
        if (!c.endsAtOnce) Get<GameState>()->EndState();  // a milestone state cannot
        Frame();
        // The milestone state is the exception: EndState was called on it above and it must still
        // be in S.
        EXPECT_EQ(In("E"), std::string(c.type) != "BatsmanMilestoneGameState");
    }
}

TEST_F(StatesTest, UmpireWithSignalEndsWhenTheSignalIsOver) {
    Start(Machine(json::array(
              {State("Start", nullptr, "S"),
               State("S", Behaviour("UmpireGameState", "Umpire", {{"showUmpire", true}}), "E"),
               State("E", nullptr, "")})),
          Staging());
    // Several frames pass to show that the state waits for the signal and does not merely take one
    // frame longer.
    Frames(3);
    ASSERT_TRUE(In("S"));
    EventAsync(UmpireQuitEvent());
    Frame();
    EXPECT_TRUE(In("E"));
}

TEST_F(StatesTest, BatsmanExitEndsAtOnceWhenNobodyIsOut) {
    Start(Machine(json::array({State("Start", nullptr, "S"),
                               State("S", Behaviour("BatsmanExitState", "BatsmanExit"), "E"),
                               State("E", nullptr, "")})),
          Staging());
    bool outKnown = false;
    // Its address serves only as a unique key under which the listener is registered.
    auto token = std::make_shared<int>();
    EventManager::Instance().AddListener<GetLastBatsmanGotOutInfoEvent>(
        EventManager::EventDelegate<GetLastBatsmanGotOutInfoEvent>::Bind(
            token.get(), [&](GetLastBatsmanGotOutInfoEvent& e) {
                // outKnown stays false, so the query is answered with a null batsman, meaning that
                // nobody is out.
                e.callback(outKnown ? std::make_shared<BatsmanInfo>() : nullptr, nullptr);
            }));
    Frame();    // enters S, queues the query
    Frames(2);  // answered: nobody out, so S completes
    EXPECT_TRUE(In("E"));
}

TEST_F(StatesTest, AutoSessionAsksForTheSimulationAndEndsWithIt) {
    Start(
        Machine(json::array(
            {State("Start", nullptr, "S"),
             State("S", Behaviour("AutoSessionState", "AutoSession", {{"delayPerBall", 0.5}}), "E"),
             State("E", nullptr, "")})),
        Staging());
    float delay = 0;
    auto token = std::make_shared<int>();
    // Catches the request that the state raises and keeps its delay, which must equal the 0.5
    // given in the state's settings.
    EventManager::Instance().AddListener<AutoSession::ProcessAutoSession>(
        EventManager::EventDelegate<AutoSession::ProcessAutoSession>::Bind(
            token.get(), [&](AutoSession::ProcessAutoSession& e) { delay = e.DelayPerBall; }));
    Frames(3);
    EXPECT_FLOAT_EQ(delay, 0.5f);
    ASSERT_TRUE(In("S"));
    // Queued, unlike the umpire's quit event, so it gets two frames: one to be delivered and one
    // for the transition.
    EventSync(AutoSession::OnAutoSessionCompleted());
    Frames(2);
    EXPECT_TRUE(In("E"));
}

TEST_F(StatesTest, InitialStateReadsWhetherTheMatchIsResumed) {
    for (int saved : {1, 0}) {
        SCOPED_TRACE(saved);
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        EventManager::Instance().Release();
        auto token = std::make_shared<int>();
        EventManager::Instance().AddListener<GameSettingsEvent>(
            EventManager::EventDelegate<GameSettingsEvent>::Bind(
                token.get(), [saved](GameSettingsEvent& e) {
                    // The same event type also carries changes to the settings, and only reads are
                    // to be answered.
                    if (!e.IsGetEvent()) return;
                    // The reader sends the keys it wants. The matching value is filled in place
                    // and the whole list goes back through the callback.
                    for (auto& p : *e.KeyPairs())
                        if (p.key == GameSettingType::IsSavedSession) p.val = saved;
                    e.Callback()(*e.KeyPairs());
                }));
        // The listener has to be registered before this call, since the saved-match flag is read
        // while the machine is attached. No frame is run before the check.
        Start(Machine(json::array({State("Start", nullptr, "I"),
                                   State("I", Behaviour("InitialIngameState", "Initial"), "")})),
              Staging());
        EXPECT_EQ(host->GetHKIsSavedGame(), saved == 1) << "read when the machine is attached";
    }
}

TEST_F(StatesTest, MiniMapTapOpensTheFieldEditorAndDoneReturnsToPlay) {
    json toEditor = {
        {"to", "F"},
        {"conditions", json::array({{{"parameter", "IsCompleted"}, {"mode", "If"}},
                                    {{"parameter", "FieldingPreset"}, {"mode", "If"}}})}};
    json gamePlay = State("G", Behaviour("GamePlayGameState", "GamePlay"), "E");
    // Placed ahead of the plain transition to E. After a tap both IsCompleted and FieldingPreset
    // are set, so both transitions match and their order decides; behind the plain one, the editor
    // would never open.
    gamePlay["transitions"].insert(gamePlay["transitions"].begin(), toEditor);
    Start(Machine(json::array({State("Start", nullptr, "G"), gamePlay,
                               State("F", Behaviour("FieldingPresetsState", "FieldingPreset"), "G"),
                               State("E", nullptr, "")})),
          Staging());
    std::vector<FieldPresetEventType> editor;
    auto token = std::make_shared<int>();
    EventManager::Instance().AddListener<FieldPresetStateEvent>(
        EventManager::EventDelegate<FieldPresetStateEvent>::Bind(
            token.get(), [&](FieldPresetStateEvent& e) { editor.push_back(e.eventType); }));
    Frame();
    ASSERT_TRUE(In("G"));
    FieldingPresetUIEvent tap;
    tap.miniMapClicked_GS = true;
    EventAsync(tap);
    Frame();
    ASSERT_TRUE(In("F")) << "both triggers set: the editor, not the next state";
    EXPECT_EQ(editor, (std::vector<FieldPresetEventType>{FieldPresetEventType::OnSateEnter}));
    FieldingPresetUIEvent done;
    done.doneClicked_FS = true;
    EventAsync(done);
    Frame();
    EXPECT_TRUE(In("G")) << "the delivery starts afresh";
    EXPECT_EQ(editor, (std::vector<FieldPresetEventType>{FieldPresetEventType::OnSateEnter,
                                                         FieldPresetEventType::OnStateExit}));
    // Sent while G is active again. If the editor state still listened, this second "done" would
    // disturb the delivery in progress.
    EventAsync(done);  // the editor's events no longer reach it
    Frame();
    EXPECT_TRUE(In("G"));
}

// Ball-data state: who is offered a revive and when the ball is handed on.
json BallDataMachine(bool canShowRevive) {
    return Machine(json::array({State("Start", nullptr, "B"),
                                State("B",
                                      Behaviour("BallDataGameState", "ProcessBallData",
                                                {{"canShowRevive", canShowRevive}}),
                                      "E"),
                                State("E", nullptr, "B")}));
}

TEST_F(StatesTest, BallDataOffersAReviveOnlyToTheUsersDismissedBatsman) {
    // processedAtEntry is 0 in two different situations: the offer holds the ball back until it is
    // answered, and a tutorial ball is not handed on at all.
    struct Case {
        const char* name;
        bool canShowRevive, userBatting, tutorial;
        WicketType wicket;
        bool offer;  // sub-state 0 announced
        int processedAtEntry;
    };
    const Case cases[] = {
        {"user bowls and takes a wicket", true, false, false, WicketType::Bowled, false, 1},
        {"user batting, no wicket", true, true, false, WicketType::None, false, 1},
        {"user's batsman out", true, true, false, WicketType::Caught, true, 0},
        {"revive switched off", false, true, false, WicketType::Caught, false, 1},
        {"tutorial ball", true, true, true, WicketType::None, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        EventManager::Instance().Release();
        subStates.clear();
        processed = 0;
        Start(BallDataMachine(c.canShowRevive), Staging());
        CountProcessing();
        // Set after Start, which creates the host, and before the frame that enters B, where the
        // state decides on the offer.
        host->SetHKIsUserBatting(c.userBatting);
        host->SetHKIsInTutorial(c.tutorial);
        CompleteBall(c.wicket);
        Frame();  // enters B
        ASSERT_TRUE(In("B"));
        Drain();
        EXPECT_EQ(processed, c.processedAtEntry);
        // "14:0" is sub-state 0 of the ball-data state, the announcement of the offer. The
        // emptiness test comes first because the other cases may announce nothing.
        EXPECT_EQ(!subStates.empty() && subStates[0] == "14:0", c.offer);
        if (!c.offer) {
            // Without an offer the state still holds on for a few frames. Four leave it in B, and
            // the fifth takes the transition.
            Frames(4);
            EXPECT_TRUE(In("B")) << "completed in the fourth frame after entry";
            Frame();
            EXPECT_TRUE(In("E")) << "and left at the next transition check";
        } else {
            // Twice the five frames that suffice without an offer, so the state is shown to be
            // held by the open question and not by its usual delay.
            Frames(10);
            EXPECT_TRUE(In("B")) << "waits for the answer";
        }
    }
}

TEST_F(StatesTest, ReviveAnswerUndoesTheWicketAndCancelScoresIt) {
    for (bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revive" : "cancel");
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        EventManager::Instance().Release();
        processed = 0;
        Start(BallDataMachine(true), Staging());
        CountProcessing();
        host->SetHKIsUserBatting(true);
        CompleteBall(WicketType::Stumped);
        Frame();
        auto* state = Get<BallDataGameState>();
        // The offer has to be open before the answer is sent, otherwise the answer would be
        // ignored as in the next test.
        ASSERT_TRUE(state && state->isReviveScreenRequired());
        Answer(revive);
        Drain();
        // A revive turns the wicket type to None and the ball is never handed on for scoring. A
        // cancel leaves the wicket standing and hands the ball on once.
        EXPECT_EQ(processed, revive ? 0 : 1);
        EXPECT_EQ(state->ballData()->wicketInfo.wicketType,
                  revive ? WicketType::None : WicketType::Stumped);
        // A second screen event for the same ball is not an answer.
        Answer(false);
        Drain();
        // The first answer closed the offer, so the count must not move; a second processing would
        // score the same ball twice.
        EXPECT_EQ(processed, revive ? 0 : 1);
        Frames(5);
        EXPECT_TRUE(In("E"));
    }
}

TEST_F(StatesTest, ScreenEventsWithoutAnOpenOfferDoNotScoreTheBallAgain) {
    Start(BallDataMachine(true), Staging());
    CountProcessing();
    // No wicket means no offer, so the ball is handed on at entry and the count is already 1 when
    // the answers arrive.
    CompleteBall(WicketType::None);
    Frame();
    Drain();
    ASSERT_EQ(processed, 1);
    Answer(false);
    Answer(true);
    Drain();
    EXPECT_EQ(processed, 1);
}

// UI state: which screens the last ball calls for.
TEST_F(StatesTest, UIStateShowsTheScreensTheParametersCallFor) {
    // The flags describe the last ball and the match, the two choices are settings of the state,
    // and shown lists the announced sub-states in order.
    struct Case {
        const char* name;
        bool match, session, out, over, userBatting, challenge;
        bool batsmanChoice, bowlerChoice;
        std::vector<std::string> shown;  // sub-states, answering each
    };
    // A finished match hides everything else, and a finished innings hides all but the match
    // result. Otherwise a wicket asks for a batsman (3) only when the user bats, an over end asks
    // for a bowler (4) only when the user bowls, and a challenge (5) follows. With wicket, over
    // and challenge while the user bowls, that gives 4 and then 5.
    const Case cases[] = {
        {"match over: only the result", true, true, true, true, true, true, true, true, {"16:1"}},
        {"innings over: only the innings end",
         false,
         true,
         true,
         true,
         true,
         false,
         true,
         true,
         {"16:2"}},
        {"wicket while the user bats",
         false,
         false,
         true,
         false,
         true,
         false,
         true,
         true,
         {"16:3"}},
        {"wicket while the user bowls", false, false, true, false, false, false, true, true, {}},
        {"over end while the user bats", false, false, false, true, true, false, true, true, {}},
        {"over end while the user bowls",
         false,
         false,
         false,
         true,
         false,
         false,
         true,
         true,
         {"16:4"}},
        {"choice screens off", false, false, true, true, false, false, false, false, {}},
        {"wicket, over and challenge",
         false,
         false,
         true,
         true,
         false,
         true,
         true,
         true,
         {"16:4", "16:5"}},
        {"nothing to show", false, false, false, false, true, false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        EventManager::Instance().Release();
        subStates.clear();
        Start(Machine(json::array({State("Start", nullptr, "U"),
                                   State("U",
                                         Behaviour("UIGameState", "UI",
                                                   {{"canShowBatsmanSelection", c.batsmanChoice},
                                                    {"canShowBowlingSelection", c.bowlerChoice}}),
                                         "E"),
                                   State("E", nullptr, "")})),
              Staging());
        // All flags are set before the frame that enters U, because the first screen is chosen on
        // entry.
        host->SetHKMatchComplete(c.match);
        host->SetHKSessionComplete(c.session);
        host->SetHKPlayerOut(c.out);
        host->SetHKOverComplete(c.over);
        host->SetHKIsUserBatting(c.userBatting);
        host->SetHKChallengeInfo(c.challenge);
        host->SetForceMatch(true);
        Frame();  // enters U
        Drain();
        // It was set to true just before, so entering the UI state must have cleared it.
        EXPECT_FALSE(host->GetHKForceMatchComplete());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            ASSERT_TRUE(In("U"));
            // Exactly one more than the screens already answered: the next screen may be announced
            // only after the current one is closed.
            ASSERT_EQ(subStates.size(), i + 1);
            EXPECT_EQ(subStates[i], c.shown[i]);
            Answer(false);
            Drain();
        }
        // Also catches a surplus screen announced after the last expected answer, and covers the
        // cases with no screens, where the loop never runs.
        EXPECT_EQ(subStates, c.shown);
        // One frame is enough to leave, whether the last screen has just been answered or none was
        // called for.
        Frame();
        EXPECT_TRUE(In("E"));
    }
}

}  // namespace
}  // namespace cricket::flowtest
