// The rules controller between the bus and the judgement component: the leg no-ball by speed
// and the free hit after it, LBW or not out on the body, bowled only at the striker's stumps,
// the fielding-done close, run-outs and the missing template.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "game/core/CoreServices.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/match/MatchModule.h"
#include "game/match/states/GameRulesController.h"
#include "game/match/states/InGameSettings.h"
#include "tests/game/ball/RulesFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using Prefab = Data::AssetInfo::LoadPrefabEvent;
using Scriptable = Data::AssetInfo::LoadScriptableObjectEvent;

// Stands in for the content reader and counts what the controller raises. A test calls Make(),
// then EnterGamePlay() before each delivery, then raises the events of play. After Make(), the
// inherited `rules` and record() refer to the controller's own component, not the one built by
// RulesTest.
class RulesControllerTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        RegisterCoreServiceClasses();
        RegisterMatchClasses();
        auto& bus = EventManager::Instance();
        // The content reader: the tuning asset and, unless a test withholds it, the template.
        bus.AddListener<Scriptable>(
            EventManager::EventDelegate<Scriptable>::Bind(token.get(), [](Scriptable& e) {
                if (e.callback)
                    e.callback(engine::Assets::Load<engine::DataAsset>(e.assetRelativePath));
            }));
        bus.AddListener<Prefab>(
            EventManager::EventDelegate<Prefab>::Bind(token.get(), [this](Prefab& e) {
                // When the template is withheld the callback still runs, with null, so the
                // controller gets an answer and can report the failure.
                if (e.callback)
                    e.callback(serveTemplate ? engine::Assets::Load<engine::ObjectTemplate>(
                                                   e.assetRelativePath)
                                             : nullptr);
            }));
        Count<FreeHitEvent>(freeHits);
        Count<NotOutEvent>(notOuts);
        Count<BallCompleted>(closes);
        // Keeps the fake flag of each event in order of arrival, so a test can check both how many
        // came and which kind.
        bus.AddListener<RunScoredEvent>(EventManager::EventDelegate<RunScoredEvent>::Bind(
            token.get(), [this](RunScoredEvent& e) { runEvents.push_back(e.isFake); }));
    }
    void TearDown() override {
        // The controller goes first, while the scene and services set up by the base fixture are
        // still there.
        controller.reset();
        RulesTest::TearDown();
    }
    template <class E>
    void Count(int& n) {
        // The counter is captured by reference and must outlive the listener, so pass fixture
        // members, not locals of a test.
        EventManager::Instance().AddListener<E>(
            EventManager::EventDelegate<E>::Bind(token.get(), [&n](E&) { ++n; }));
    }
    // The controller with its own component, fed the scene's ball, striker and stumps.
    void Make() {
        controller = std::make_unique<ControlLayer::GameRulesController>();
        controller->Initialize();
        // A failed ASSERT leaves only Make(), not the test that called it.
        ASSERT_NE(controller->gameRules(), nullptr);
        rules = controller->gameRules();
        // These events bring the component the ball, striker and stump boxes that RulesTest::SetUp
        // gave its own component by direct calls.
        EventAsync(GameBallLoaded(ball));
        EventAsync(BatsmanTransformEvent(striker->transform()));
        EventAsync(StumpIntializedEvent(
            engine::Bounds(kStumpsCentre, {0.23f, 0.7f, 0.1f}),
            engine::Bounds(kStumpsCentre + engine::Vector3(0, 0.05f, 0), {0.5f, 0.8f, 0.3f}),
            engine::Bounds(kStumpsCentre, {0.1f, 0.7f, 0.1f})));
        rules->OnBatsmenChanged(kStriker, kNonStriker);
        rules->OnBowlerChanged(kBowler);
        Frames(1);
    }
    void EnterGamePlay() {
        EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Enter));
        EventAsync(GamePlayStateEnter());
    }
    void Speed(int v) {
        EventAsync(
            InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::BowlingSpeed, v}}));
    }
    void Release() { EventAsync(Ball::BallReleaseEvent(kRelease)); }
    void Collide(BallState state, engine::GameObject* with = nullptr) {
        BallCollisionEvent e;
        e.ballState = state;
        e.colliderObject = with;
        EventAsync(e);
    }
    // Game time, then the bus's queue.
    void Run(float seconds) {
        // Frames come first, so events queued during them are delivered before Run returns.
        // Run(0.0f) advances no frame, since 0.5 is cut to 0, and only empties the queue.
        Seconds(seconds);
        EventManager::Instance().Update();
    }
    int Limit() const {
        // Gives 0 when there is no Globals, so a test that depends on the real limit must first
        // assert that Globals exists.
        auto g = Globals::Instance();
        return g ? g->noBallLimit : 0;
    }

    std::unique_ptr<ControlLayer::GameRulesController> controller;
    std::shared_ptr<int> token = std::make_shared<int>();
    // Read when the prefab is requested, so it has to be changed before the controller's
    // Initialize().
    bool serveTemplate = true;
    int freeHits = 0, notOuts = 0, closes = 0;
    std::vector<bool> runEvents;
};

TEST_F(RulesControllerTest, SpeedAboveTheLimitIsALegNoBallAndTheNextBallAFreeHit) {
    Make();
    ASSERT_TRUE(Globals::Instance());
    struct Case {
        int speed;
        BallType type;
    };
    // A ball exactly at the limit is valid; one unit more is a no-ball. The no-ball comes last so
    // that its pending free hit is still unused after the loop.
    for (const Case& c : {Case{Limit(), BallType::Valid}, Case{Limit() + 1, BallType::LegNoBall}}) {
        SCOPED_TRACE(c.speed);
        EnterGamePlay();
        // The speed is set after play is entered, because settings that arrive outside play are
        // ignored, and before the release, where the ball is judged.
        Speed(c.speed);
        Release();
        EXPECT_EQ(record().ballType, c.type);
        EXPECT_EQ(controller->ignoreWicket, c.type == BallType::LegNoBall);
    }
    EXPECT_TRUE(rules->isNextBallFreeHit);
    EnterGamePlay();
    Run(0.0f);
    EXPECT_EQ(freeHits, 1);
    EXPECT_TRUE(controller->ignoreWicket);
    EXPECT_FALSE(rules->isNextBallFreeHit) << "the free hit is used up";
    EnterGamePlay();
    Run(0.0f);
    EXPECT_EQ(freeHits, 1);
    EXPECT_FALSE(controller->ignoreWicket);
}

TEST_F(RulesControllerTest, BallOnTheBodyIsLbwNotOutOrNothingOnAFreeHit) {
    Make();
    struct Case {
        const char* what;
        bool inLine;
        bool freeHit;
        WicketType wicket;
        int notOuts;
    };
    const Case cases[] = {
        {"in line", true, false, WicketType::LBW, 0},
        {"missing", false, false, WicketType::None, 1},
        {"free hit, in line", true, true, WicketType::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notOuts = 0;
        closes = 0;
        // Entering play uses up this flag, so it must be set before EnterGamePlay() for the
        // delivery to count as a free hit.
        rules->isNextBallFreeHit = c.freeHit;
        EnterGamePlay();
        // No ball is bowled here, so the in-line verdict is set by hand instead of coming from a
        // predicted path.
        rules->IsMidWicketLBW = c.inLine;
        Collide(BallState::PlayerCollision);
        EXPECT_EQ(record().wicketInfo.wicketType, c.wicket);
        EXPECT_EQ(notOuts, c.notOuts);
        EXPECT_TRUE(rules->didBallHitPlayer);
        // 2.2 s is 132 frames, enough for the close after an LBW. In the other two rows the
        // delivery must still be open by then.
        Run(2.2f);
        EXPECT_EQ(closes, c.wicket == WicketType::LBW ? 1 : 0);
    }
}

TEST_F(RulesControllerTest, OnlyTheStrikersStumpsBowlButBothCloseTheDelivery) {
    Make();
    // The two objects are set up alike except for their names, which tell the striker's end from
    // the bowler's.
    auto* batting = engine::GameObject::Create("BattingStumps");
    auto* bowling = engine::GameObject::Create("BowlingStumps");
    for (auto* stumps : {bowling, batting}) {
        SCOPED_TRACE(stumps->name);
        closes = 0;
        EnterGamePlay();
        Bowl({0, 0, 2.5f});
        Collide(BallState::StumpCollision, stumps);
        EXPECT_EQ(record().wicketInfo.wicketType,
                  stumps == batting ? WicketType::Bowled : WicketType::None);
        Run(3.2f);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(RulesControllerTest, FieldingDoneScoresAndClosesUnlessFake) {
    Make();
    EnterGamePlay();
    FieldingDoneEvent fake;
    fake.isFake = true;
    EventAsync(fake);
    // 60 frames, longer than the 36 in which the real event below closes the delivery, so a late
    // close would show up here.
    Run(1.0f);
    EXPECT_EQ(runEvents, std::vector<bool>{true});
    EXPECT_EQ(closes, 0);
    EventAsync(FieldingDoneEvent());
    Run(0.6f);
    EXPECT_EQ(runEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(closes, 1);
}

TEST_F(RulesControllerTest, RunOutsReadsAndStatesOutsidePlayChangeNothing) {
    Make();
    EnterGamePlay();
    RunOutEvent anonymous;
    EventAsync(anonymous);
    EXPECT_EQ(record().wicketInfo.wicketType, WicketType::None) << "batsman id -1 is ignored";
    // The constructor with a callback makes a request to read settings. The 99 placed in its pair
    // would become the speed if the controller took the request for a change.
    InGameSettingsEvent read([](InGameSettingsEvent::Pairs&) {}, {InGameSettingType::BowlingSpeed});
    (*read.KeyPairs())[0].val = 99;
    EventAsync(read);
    EXPECT_EQ(controller->currentSpeedParameter, 0.0f) << "a read never sets the speed";
    EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Exit));
    Speed(99);
    EXPECT_EQ(controller->currentSpeedParameter, 0.0f);
    RunOutEvent out;
    out.batsmanId = kNonStriker;
    EventAsync(out);
    EXPECT_EQ(record().wicketInfo.wicketType, WicketType::None);
    // The same event that was ignored outside play now gives the run-out, so it was the state that
    // blocked it, not its contents.
    EnterGamePlay();
    EventAsync(out);
    EXPECT_EQ(record().wicketInfo.wicketType, WicketType::Runout);
}

TEST_F(RulesControllerTest, MissingTemplateIsLoggedAndEveryListenerStaysQuiet) {
    serveTemplate = false;
    engine::LogCapture log;
    // Built by hand because Make() asserts that the component exists.
    controller = std::make_unique<ControlLayer::GameRulesController>();
    controller->Initialize();
    EXPECT_EQ(controller->gameRules(), nullptr);
    EXPECT_TRUE(log.Contains("GameRules not instatiated as prefab not found"));
    EnterGamePlay();
    // Over the limit, then released, hit on the body and fielded: with a template these steps
    // would raise events. The counters only go up, so a sum of 0 means that each is 0.
    Speed(Limit() + 5);
    Release();
    Collide(BallState::PlayerCollision);
    EventAsync(FieldingDoneEvent());
    Run(0.1f);
    EXPECT_EQ(notOuts + closes + freeHits, 0);
}

}  // namespace
}  // namespace cricket::testing
