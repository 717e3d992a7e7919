// The field's presentation controllers: skill labels, mini-map markers, the catch game's start
// and the celebrations.
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/content/PlayerData.h"
#include "game/core/InMatchWidgets.h"
#include "game/match/innings/MatchRecords.h"
#include "game/simulation/GratificationController.h"
#include "game/simulation/MiniCatchController.h"
#include "game/simulation/MiniMapController.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/SkillController.h"
#include "game/simulation/actors/IActor.h"
#include "game/ui/hud/HudModule.h"
#include "game/ui/hud/MatchOverlays.h"
#include "tests/game/replay/ReplayFixture.h"

namespace cricket::flowtest {
namespace {

// Gives a GameObject a transform and a settable type, and ignores commands. A controller under
// test can therefore tell one of these actors from another by type, position or pointer.
class FakeActor : public IActor {
public:
    int type = 0;
    void Initialize() override {}
    int GetActorType() const override { return type; }
    void SetPlayerType(int t) override { type = t; }
    void EnableShadows(bool) override {}
    void Command(int, const std::any&) override {}
    void Execute(const IGameCommand&) override {}
};

// Records what it is told instead of drawing it. The value starts at -1, so a label that was never
// updated can't pass for one showing a rating.
class FakeSkillLabel : public engine::Component, public ISkillLabel {
public:
    engine::Transform* head = nullptr;
    int value = -1;
    void SetHeadTransform(engine::Transform* h) override { head = h; }
    void UpdateValue(int v) override { value = v; }
};

// The stored callback doubles as the running flag: the state reads 1 while one is held. Nothing in
// here clears it, so a test ends the game by setting callback to null.
class FakeCatchGame : public engine::Component, public IMiniCatchGame {
public:
    std::function<void(bool)> callback;
    int starts = 0;
    void StartGame(std::function<void(bool)> onResult) override {
        // A start during a running game is dropped whole: the first callback stays in place, the
        // refused one is discarded, and starts does not go up.
        if (callback) return;
        callback = std::move(onResult);
        ++starts;
    }
    int CatchGameState() const override { return callback ? 1 : 0; }
};

// Each test gets the project's resource folder, the component types its templates name and an
// answer to prefab requests. The resource path and the player readers outlive a single test, so
// both are saved in SetUp and put back in TearDown.
class PresentationTest : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        savedResources = engine::Paths::resources;
        engine::Paths::resources = testing::ProjectResources();
        engine::Assets::Reset();
        engine::RegisterUIClasses();
        engine::RegisterRenderClasses();
        engine::ComponentRegistry::Register<FakeSkillLabel>("TestSkillLabel");
        engine::ComponentRegistry::Register<FakeCatchGame>("TestCatchGame");
        // The screens' templates are stood in for; the rest come from the project's data.
        stand_ins["CommonResources/SkillCanvas"] = Template("SkillCanvas", "TestSkillLabel");
        stand_ins["MiniGames/pfMiniCatchGame"] = Template("pfMiniCatchGame", "TestCatchGame");
        // Answers the controllers' prefab requests within the event itself. The table is searched
        // when the event arrives, not when the listener is added, so a test that changes stand_ins
        // before initializing its controller changes what that controller receives.
        Listen<Data::AssetInfo::LoadPrefabEvent>([this](Data::AssetInfo::LoadPrefabEvent& e) {
            if (!e.callback) return;
            auto it = stand_ins.find(e.assetRelativePath);
            e.callback(it != stand_ins.end()
                           ? it->second
                           : engine::Assets::Load<engine::ObjectTemplate>(e.assetRelativePath));
        });
        // Readers() gives access to shared state, and tests replace activePlayers in it with their
        // own lambdas. Without this copy, those made-up players would leak into whatever test runs
        // next.
        savedReaders = PlayerController::Readers();
    }
    void TearDown() override {
        PlayerController::Readers() = savedReaders;
        ReplayFixture::TearDown();
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
    }
    // Builds a one-object template in memory. The nested braces make "components" an array holding
    // a single object, which is why the mini-map test can reach root["components"][0] and add a
    // size to it.
    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name,
                                                            const std::string& component) {
        auto t = std::make_shared<engine::ObjectTemplate>();
        t->name = name;
        t->root = {{"name", name}, {"components", {{{"type", component}}}}};
        return t;
    }
    // All of these objects share the name "Actor", so tests must keep the returned pointer rather
    // than look one up by name.
    FakeActor* Actor(CricketerType type, engine::Vector3 at = {0, 0, 0}) {
        auto* go = engine::GameObject::Create("Actor");
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<FakeActor>();
        a->type = ToInt(type);
        return a;
    }
    static std::shared_ptr<PlayerData> Player(float batting, float bowling) {
        auto p = std::make_shared<PlayerData>();
        p->BattingRating = batting;
        p->BowlingRating = bowling;
        return p;
    }
    // Sends the main state and the sub state in one event. As elsewhere in these tests, the caller
    // checks results right after EventAsync, so it relies on the handlers having run by the time
    // it returns.
    void SubState(InGameStateType main, GamePlayStateType sub) {
        FSMSubStateEvent e(ToInt(main));
        e.subState = ToInt(sub);
        EventAsync(e);
    }

    std::map<std::string, std::shared_ptr<engine::ObjectTemplate>> stand_ins;
    std::string savedResources;
    PlayerControllerReaders savedReaders;
};

// The reader returns striker, runner and bowler in that order. The first two show their batting
// rating and the third his bowling rating: 84.9 gives 84, 61.2 gives 61 and 72.7 gives 72.
// Rounding would give 85 and 73, and reading the wrong rating would give 10, 20 or 5.
TEST_F(PresentationTest, SkillLabelsShowTruncatedRatingsPerRole) {
    SkillController skills;
    skills.Initialize();
    auto* bowler = Actor(CricketerType::Bowler);
    auto* striker = Actor(CricketerType::Batsman);
    auto* runner = Actor(CricketerType::Runner);
    EventAsync(PlayersLoaded({bowler, striker, runner, Actor(CricketerType::Keeper)}));
    PlayerController::Readers().activePlayers = [](const GameLogic::MatchData&) {
        return PlayerControllerReaders::ActivePlayers{Player(84.9f, 10), Player(61.2f, 20),
                                                      Player(5, 72.7f)};
    };
    // The map keeps just the latest value per role, so the vector is needed as well to expose the
    // order and any repeated announcement.
    std::map<CricketerType, int> announced;
    std::vector<CricketerType> order;
    Listen<SkillUpdateEvent>([&](SkillUpdateEvent& e) {
        announced[e.cricketerType] = e.skillValue;
        order.push_back(e.cricketerType);
    });
    MatchDataAfterBallCompleteEvent data;
    data.matchData = std::make_shared<GameLogic::MatchData>();
    EventAsync(data);
    // Comparing the whole list also proves that the keeper, though loaded with the others, gets no
    // announcement.
    EXPECT_EQ(order, (std::vector<CricketerType>{CricketerType::Batsman, CricketerType::Runner,
                                                 CricketerType::Bowler}));
    EXPECT_EQ(announced[CricketerType::Batsman], 84);
    EXPECT_EQ(announced[CricketerType::Runner], 61);
    EXPECT_EQ(announced[CricketerType::Bowler], 72);
    auto* label = engine::GameObject::Find("Batsman_Skill_UI");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<FakeSkillLabel>()->value, 84);
    EXPECT_EQ(label->GetComponent<FakeSkillLabel>()->head, striker->transform());
    ASSERT_TRUE(engine::GameObject::Find("Runner_Skill_UI"));
    EXPECT_EQ(engine::GameObject::Find("Runner_Skill_UI")->GetComponent<FakeSkillLabel>()->value,
              61);

    // Shown at the marker and tap steps, hidden from the run-up and outside the delivery.
    struct Step {
        InGameStateType main;
        GamePlayStateType sub;
        bool shown;
    };
    // The rows run in order on one label, so each starts from the visibility the previous one
    // left. The last row repeats a sub state that shows the label during play and changes just the
    // main state, so a controller that looked at the sub state alone would fail it.
    for (const Step& s : {Step{InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement, true},
                          Step{InGameStateType::GamePlay, GamePlayStateType::BowlerRun, false},
                          Step{InGameStateType::GamePlay, GamePlayStateType::Bowling, false},
                          Step{InGameStateType::GamePlay, GamePlayStateType::TapToContinue, true},
                          Step{InGameStateType::GamePlay, GamePlayStateType::Batting, true},
                          Step{InGameStateType::Replay, GamePlayStateType::TapToContinue, false}}) {
        SubState(s.main, s.sub);
        EXPECT_EQ(label->activeSelf(), s.shown) << ToInt(s.main) << ":" << ToInt(s.sub);
    }
    skills.Release();
}

TEST_F(PresentationTest, TheHudsSkillLabelFollowsTheStrikerWithHisRating) {
    RegisterHudUIClasses();
    // With the table empty, the prefab listener falls through to the project's data, so this test
    // exercises the real label template instead of the fake one.
    stand_ins.clear();
    SkillController skills;
    skills.Initialize();
    auto* striker = Actor(CricketerType::Batsman);
    EventAsync(PlayersLoaded({striker}));
    PlayerController::Readers().activePlayers = [](const GameLogic::MatchData&) {
        // The runner and bowler are null and only the striker has an actor, so the controller has
        // to cope with missing players and still update the label it can fill.
        return PlayerControllerReaders::ActivePlayers{Player(84.9f, 10), nullptr, nullptr};
    };
    MatchDataAfterBallCompleteEvent data;
    data.matchData = std::make_shared<GameLogic::MatchData>();
    EventAsync(data);
    auto* label = skills.batsmanSkillCanvas.get();
    ASSERT_TRUE(label);
    auto* ui = label->GetComponent<Presentation::SkillUI>();
    ASSERT_TRUE(ui && ui->skill_Txt);
    EXPECT_EQ(ui->headTrans, striker->transform());
    EXPECT_EQ(ui->skill_Txt->text(), "Skill : 84%");
    skills.Release();
}

// Markers are expected in the order of the actor list, so the indices below follow from how it is
// built: nine fielders at the origin take 0 to 8, the tracked fielder is 9, then keeper 10, bowler
// 11, batsman 12, runner 13 and umpire 14, making 15.
TEST_F(PresentationTest, MiniMapMarkersFollowTheActorsOnceTheGroundIsKnown) {
    ControlLayer::MiniMapController map;
    map.Initialize();
    std::vector<IActor*> actors;
    for (int i = 0; i < 9; ++i) actors.push_back(Actor(CricketerType::Fielder1));
    auto* fielder = Actor(CricketerType::Fielder1, {0, 0, 40});
    actors.push_back(fielder);
    actors.push_back(Actor(CricketerType::Keeper));
    actors.push_back(Actor(CricketerType::Bowler));
    actors.push_back(Actor(CricketerType::Batsman));
    actors.push_back(Actor(CricketerType::Runner));
    actors.push_back(Actor(CricketerType::Umpire));
    EventAsync(PlayersLoaded(actors));
    auto t = Template("MiniGround", "RectTransform");
    t->root["components"][0]["sizeDelta"] = {210, 210};
    auto* ground = engine::Instantiate(*t);
    MiniMapEvent init;
    init.eventType = MinimapEventType::Initialize;
    // The cast gives null if the template did not produce a RectTransform, hence the assertion
    // before the event is sent.
    init.miniMapTransfrom = dynamic_cast<engine::RectTransform*>(ground->transform());
    ASSERT_TRUE(init.miniMapTransfrom);
    EventAsync(init);
    ASSERT_EQ(map.markers.size(), 15u);
    auto colour = [&](size_t i) { return map.markers[i]->GetComponent<engine::Image>()->color(); };
    // Fielders and the umpire share translucent white, the keeper is blue, the bowler red, and
    // both batsmen green.
    EXPECT_EQ(colour(9), engine::Color(1, 1, 1, 0.8f));
    EXPECT_EQ(colour(10), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(colour(11), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colour(12), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(colour(13), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(colour(14), engine::Color(1, 1, 1, 0.8f));

    // No boundary radius yet: nothing to scale by, so nothing is drawn.
    map.Update();
    EXPECT_FALSE(map.markers[9]->gameObject()->activeSelf());
    auto g = std::make_shared<GroundData>();
    g->fourRadius = 80;
    EventAsync(GroundDataEvent({0, 0, 0}, g));
    map.Update();
    EXPECT_TRUE(map.markers[9]->gameObject()->activeSelf());
    // World z becomes map y. The fielder stands 40 out of a radius of 80, which is half way, and
    // lands at 50, so the boundary sits at 100 map units, a little inside the 105 that is half the
    // map's width.
    EXPECT_LT(glm::distance(map.markers[9]->localPosition(), engine::Vector3(0, 50, 0)), 1e-3f);

    MiniMapEvent off;
    off.eventType = MinimapEventType::OnDisable;
    EventAsync(off);
    fielder->transform()->SetPosition({40, 0, 0});
    map.Update();
    // The fielder has moved, but while the map is disabled Update must leave the marker at its old
    // place.
    EXPECT_LT(glm::distance(map.markers[9]->localPosition(), engine::Vector3(0, 50, 0)), 1e-3f);
    off.eventType = MinimapEventType::OnEnable;
    EventAsync(off);
    map.Update();
    // World x maps straight to map x at the same scale, so 40 again gives 50. The new position is
    // picked up by the first Update after enabling.
    EXPECT_LT(glm::distance(map.markers[9]->localPosition(), engine::Vector3(50, 0, 0)), 1e-3f);
    map.Release();
}

TEST_F(PresentationTest, CatchGameStartsOncePerRunningGameUntilReleased) {
    ControlLayer::MiniCatchController catcher;
    catcher.Initialize();
    auto* go = engine::GameObject::Find("MiniCatchGame");
    ASSERT_TRUE(go);
    auto* game = go->GetComponent<FakeCatchGame>();
    int first = 0, second = 0;
    EventAsync(FielderAboutToCatch());  // no callback: nothing to start
    EXPECT_EQ(game->starts, 0);
    EventAsync(FielderAboutToCatch([&](bool) { ++first; }));
    // This arrives while the first game is still running, so it must neither count as a start nor
    // replace the first callback, as the counters below confirm.
    EventAsync(FielderAboutToCatch([&](bool) { ++second; }));
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(catcher.GetMiniGameState(), 1);
    game->callback(true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Ends the running game. If the callback were left set, the fake itself would refuse the last
    // request and the final check would pass even if Release had not stopped the controller
    // listening.
    game->callback = nullptr;
    catcher.Release();
    EventAsync(FielderAboutToCatch([&](bool) { ++second; }));
    EXPECT_EQ(game->starts, 1);
}

TEST_F(PresentationTest, CaptionsForWicketsAndBoundaries) {
    ControlLayer::GratificationController celebrations;
    celebrations.Initialize();
    std::vector<std::pair<std::string, int>> captions;
    Listen<GratificationEvent>(
        [&](GratificationEvent& e) { captions.emplace_back(e.text, e.type); });
    for (WicketType w : {WicketType::Caught, WicketType::Bowled, WicketType::LBW,
                         WicketType::Runout, WicketType::Stumped}) {
        WicketFallEvent e;
        e.wicketType = w;
        EventAsync(e);
    }
    for (int score : {4, 6}) {
        Ball::BallCrossedBoundary e;
        e.score = score;
        EventAsync(e);
    }
    // Two runs must produce no caption. The comparison below covers the full list, so an extra
    // entry for them would fail it.
    RunScoredEvent runs;
    runs.runScored = 2;
    EventAsync(runs);
    using C = std::pair<std::string, int>;
    // Wicket captions carry type 0, while boundary captions carry the score both as text and as
    // type.
    EXPECT_EQ(captions, (std::vector<C>{{"CAUGHT", 0},
                                        {"BOWLED", 0},
                                        {"LBW", 0},
                                        {"RUNOUT", 0},
                                        {"STUMPED", 0},
                                        {"4", 4},
                                        {"6", 6}}));
    celebrations.Release();
}

TEST_F(PresentationTest, SixTrailShowsHalfASecondAfterThePredictionUntilTheBallCompletes) {
    ControlLayer::GratificationController celebrations;
    celebrations.Initialize();
    ASSERT_TRUE(celebrations.hitVFX_ParticleSystem) << "the hit effect comes from the data";
    CricketBall* ball = MakeBall();
    EventAsync(GameBallLoaded(ball));
    auto* trail = celebrations.ballTrail.get();
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform()->parent(), ball->transform());
    EXPECT_FALSE(trail->activeSelf());

    struct Case {
        ShotPredictionType predicted;
        BallState state;
        bool trail;
    };
    // The first three rows each miss one condition: the prediction is not a six, or the ball was
    // thrown rather than hit. The row that shows the trail has to come last, because the trail
    // stays on until the ball completes and would break the hidden check of any row after it.
    for (const Case& c : {Case{ShotPredictionType::InnerCircle, BallState::BatHit, false},
                          Case{ShotPredictionType::Four, BallState::BatHit, false},
                          Case{ShotPredictionType::Six, BallState::Throw, false},
                          Case{ShotPredictionType::Six, BallState::BatHit, true}}) {
        FieldingStartedEvent e;
        e.predictedShotType = c.predicted;
        e.ballState = c.state;
        EventAsync(e);
        // The trail must still be hidden after nine ticks and settled after eleven. The tenth is
        // left unchecked, so the test does not depend on which side of the exact half second it
        // falls.
        Ticks(9);
        EXPECT_FALSE(trail->activeSelf());
        Ticks(2);
        EXPECT_EQ(trail->activeSelf(), c.trail) << ToInt(c.predicted);
    }
    EventAsync(BallCompleted());
    EXPECT_FALSE(trail->activeSelf());

    BatHitEvent hit;
    // The ball is moved before the event goes out and the test puts no position in the event, so
    // the effect has to take its place from the ball loaded earlier.
    ball->transform()->SetPosition({0.2f, 1, 9});
    EventAsync(hit);
    EXPECT_EQ(celebrations.hitVFX_OBJ->transform()->position(), engine::Vector3(0.2f, 1, 9));
    EXPECT_TRUE(celebrations.hitVFX_ParticleSystem->isEmitting());
    celebrations.Release();
}

}  // namespace
}  // namespace cricket::flowtest
