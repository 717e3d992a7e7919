// The player manager: staging, the per-ball reset, the field and the team kits.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/content/TeamDataContainer.h"
#include "game/core/CommandCreator.h"
#include "game/events/DataQueryEvents.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/JersyCreation.h"
#include "game/simulation/actors/KitTexture.h"
#include "game/simulation/actors/PlayerManager.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;

// Checks how the player manager places, dresses and commands a full set of actors. SetUp spawns
// them, hands them to a new manager, loads the staging data and adds a listener that answers
// game-mode queries from the mode field, so a test picks the mode by setting that field before the
// call that asks. Kit tests judge the result by reading pixels from the body texture. The listener
// captures the fixture, so TearDown removes it before anything else. The last test runs on the
// base fixture instead and recolours a kit through a component of its own.
class ManagerTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        actors = ActorSpawner::CreateAll(players->transform());
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        staging->Initialize();
        // Answers the game-mode question like the settings would.
        settings = EventManager::EventDelegate<GameSettingsEvent>::Bind(
            this, [this](GameSettingsEvent& e) {
                if (!e.IsGetEvent()) return;
                // The answers are written into the event's own list, which then goes to the
                // callback. Keys other than the game mode return as they came.
                for (auto& p : *e.KeyPairs())
                    if (p.key == GameSettingType::GameMode) p.val = ToInt(mode);
                e.Callback()(*e.KeyPairs());
            });
        EventManager::Instance().AddListener(settings);
    }
    void TearDown() override {
        EventManager::Instance().RemoveListener(settings);
        manager.reset();
        ActorTest::TearDown();
    }
    std::shared_ptr<TeamJerseyData> Team(engine::Color main) {
        auto t = std::make_shared<TeamJerseyData>();
        // Main and pattern colour are the same on purpose: a sampled torso pixel shows the team's
        // colour whichever of the two keys it matched.
        t->jerseyMat = main;
        t->patternColor = main;
        t->patternTex = engine::Assets::Load<engine::ImageData>("Patterns/Pattern_01");
        return t;
    }
    engine::Color Torso(CricketerType t, int x = 16, int y = 10) {
        // The body belongs to Cricketer, not to the actor interface. The cast result is used
        // unchecked, so only types that are Cricketers may be passed in.
        auto* c = dynamic_cast<Cricketer*>(manager->GetActor(t));
        auto* r = c->body->GetComponent<engine::MeshRenderer>();
        return r->sharedMaterial()->mainTexture->GetPixel(x, y);
    }

    std::vector<IActor*> actors;
    std::unique_ptr<PlayerManager> manager;
    std::shared_ptr<CommandCreator> staging;
    GameMode mode = GameMode::QuickPlay;
    // An empty handler gives the member a value until SetUp binds the real one. RemoveListener
    // needs the very delegate that was added, so it is kept here.
    EventManager::EventDelegate<GameSettingsEvent> settings =
        EventManager::EventDelegate<GameSettingsEvent>::Bind(this, [](GameSettingsEvent&) {});
};

TEST_F(ManagerTest, ResetDuringBatsmanIntroLeavesTheBatsmenWhereTheIntroPutThem) {
    // Set before SetPlayerUtils, because that call already resets the players and looks at the
    // current state.
    manager->currentState = InGameStateType::BatsmanIntro;
    manager->SetPlayerUtils(staging);
    EXPECT_EQ(manager->GetActor(CricketerType::Batsman)->transform()->position(),
              engine::Vector3(-100, 0, -100));
    EXPECT_EQ(manager->GetActor(CricketerType::Runner)->transform()->position(),
              engine::Vector3(-100, 0, -100));
    // The keeper has moved, which proves that a reset did take place and passed over just the two
    // batsmen.
    EXPECT_NE(manager->GetActor(CricketerType::Keeper)->transform()->position(),
              engine::Vector3(-100, 0, -100));
    manager->currentState = InGameStateType::GamePlay;
    // Outside the intro the same reset does place the batsman, at the staged spot for a
    // right-hander.
    manager->ResetPlayers();
    EXPECT_EQ(manager->GetActor(CricketerType::Batsman)->transform()->position(),
              staging->GetBatsmanPosition(BattingStyle::RightHand));
}

TEST_F(ManagerTest, ALeftHandedStrikerMirrorsTheField) {
    auto preset = std::make_shared<FieldPreset>();
    // Fielder 0 stands at 0.1 and fielder 8 at 0.9 of the radius sideways. Each x differs, so a
    // mix-up of fielders would show.
    for (int i = 0; i < 9; ++i) preset->fielderPosition[i] = {0.1f * (i + 1), -0.5f};
    ApplyFielderPositionsEvent e(preset, 40);
    for (BattingStyle style : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        // The style is set before the event goes out, since the manager mirrors by the striker's
        // style at that moment.
        manager->striker()->style = style;
        EventAsync(e);
        const float m = style == BattingStyle::LeftHand ? -1.0f : 1.0f;
        for (int i = 0; i < 9; ++i) {
            // Relies on the nine fielder types having consecutive numbers from Fielder1 on. For i
            // = 2 the expected x is 40 * 0.3 = 12, or -12 for the left-hander; z is -0.5 * 40 =
            // -20 for both.
            const engine::Vector3 p =
                manager->GetActor(ToInt(CricketerType::Fielder1) + i)->transform()->position();
            EXPECT_NEAR(p.x, m * 40 * 0.1f * (i + 1), 1e-4);
            EXPECT_NEAR(p.z, -20, 1e-4);
        }
    }
}

TEST_F(ManagerTest, KitsSwapEveryInningsAndTestMatchesKeepWhiteWithoutNumbers) {
    manager->SetTeamJersy(Team({0, 0, 1, 1}), Team({1, 0, 0, 1}));
    EXPECT_LT(Torso(CricketerType::Batsman).r, 0.1f);
    EXPECT_GT(Torso(CricketerType::Batsman).b, 0.9f) << "the batting side in blue";
    EXPECT_GT(Torso(CricketerType::Fielder5).r, 0.9f) << "the fielding side in red";
    EXPECT_GT(Torso(CricketerType::Keeper).r, 0.9f);
    // Same arguments in the same order, yet the kits change sides: the manager itself remembers
    // that it has dressed the teams before.
    manager->SetTeamJersy(Team({0, 0, 1, 1}), Team({1, 0, 0, 1}));
    EXPECT_GT(Torso(CricketerType::Batsman).r, 0.9f) << "second innings: the sides swap kits";
    EXPECT_GT(Torso(CricketerType::Fielder5).b, 0.9f);

    // Starts over with a fresh manager, whose memory of earlier innings is gone. The fixture is
    // left set up again, so the framework's own TearDown at the end still has its match.
    ManagerTest::TearDown();
    ManagerTest::SetUp();
    // SetUp does not touch the mode, and the listener reads it only when asked, so setting it here
    // is early enough.
    mode = GameMode::TestMatch;
    // Sampled before the call, because the test compares the torso with its own earlier look and
    // not with a fixed colour.
    auto white = Torso(CricketerType::Fielder5);
    manager->SetTeamJersy(Team({0, 0, 1, 1}), Team({1, 0, 0, 1}));
    EXPECT_EQ(Torso(CricketerType::Fielder5), white) << "no kit is built";
    for (IActor* a : actors)
        if (auto* c = dynamic_cast<Cricketer*>(a)) {
            // Actors that are not Cricketers fail the cast and are skipped; on the rest the number
            // plate has to be switched off.
            EXPECT_FALSE(c->numPlate1->activeSelf()) << c->gameObject()->name;
        }
}

TEST_F(ManagerTest, TheCataloguesTeamColoursReachBothSidesKits) {
    TeamDataContainer teams;
    teams.ReadLocal();
    // The catalogue answers kit requests by event, so it has to be listening before kitOf is used.
    teams.RegisterListners();
    auto kitOf = [](int team) {
        std::shared_ptr<TeamJerseyData> kit;
        // The callback writes into a local variable, so the answer must come before EventAsync
        // returns. If nobody answers, the kit stays null and the assertion below stops the test.
        EventAsync(Data::TeamInfo::GetTeamJerseyData(
            team, [&](std::shared_ptr<TeamJerseyData> d) { kit = std::move(d); }));
        return kit;
    };
    auto batting = kitOf(1), bowling = kitOf(2);
    ASSERT_TRUE(batting && bowling);
    ASSERT_TRUE(batting->patternTex && bowling->patternTex) << "the teams' patterns load";
    // Read before any kit is built, since afterwards the body shows the team's colour and the base
    // shade can no longer be sampled.
    const engine::Color white = Torso(CricketerType::Batsman);
    manager->SetTeamJersy(batting, bowling);
    // Somewhere on each torso the kit takes the team's main colour over the white base.
    auto wears = [&](CricketerType t, const engine::Color& main) {
        auto* c = dynamic_cast<Cricketer*>(manager->GetActor(t));
        const auto tex =
            c->body->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture;
        int matching = 0;
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) {
                const engine::Color p = tex->GetPixel(x, y);
                // A kit pixel is the base shade multiplied by the team colour, channel by channel.
                // A base of 0.9 and a colour of 0.5 give 0.45, so values between 0.43 and 0.47
                // match.
                if (std::fabs(p.r - main.r * white.r) < 0.02f &&
                    std::fabs(p.g - main.g * white.g) < 0.02f &&
                    std::fabs(p.b - main.b * white.b) < 0.02f)
                    ++matching;
            }
        // More than a tenth of the texture has to match, so a few stray pixels are not enough. A
        // 64 by 64 texture gives 4096 / 10 = 409, so at least 410 are needed.
        return matching > tex->width() * tex->height() / 10;
    };
    EXPECT_TRUE(wears(CricketerType::Batsman, batting->jerseyMat));
    EXPECT_TRUE(wears(CricketerType::Runner, batting->jerseyMat));
    EXPECT_TRUE(wears(CricketerType::Fielder3, bowling->jerseyMat));
    EXPECT_TRUE(wears(CricketerType::Keeper, bowling->jerseyMat));
    EXPECT_FALSE(wears(CricketerType::Fielder3, batting->jerseyMat)) << "two different kits";
    manager->SetTeamJersy(batting, bowling);
    EXPECT_TRUE(wears(CricketerType::Batsman, bowling->jerseyMat)) << "the sides swap kits";
    // The catalogue is a local object, so it stops listening before it goes out of scope.
    teams.DeRegisterListners();
}

TEST_F(ManagerTest, KeyColoursMatchWithinHalfAChannelExclusive) {
    auto base = engine::Texture2D::Create(3, 1);
    // On a white base a recoloured pixel equals the kit colour exactly, so the results can be
    // compared without a tolerance.
    base->Fill(engine::Color::white());
    auto keys = engine::Texture2D::Create(3, 1);
    // Green is 0.3 away from red, which is within half a channel, so this pixel counts as pattern.
    keys->SetPixel(0, 0, {1, 0.3f, 0, 1});  // near the pattern key red
    // Exactly 0.5 away from white in green. The limit is exclusive, so this is no match.
    keys->SetPixel(1, 0, {1, 0.5f, 1, 1});  // half a channel from the ignore key white
    keys->SetPixel(2, 0, {1, 0.5f, 0, 1});  // half a channel from red, near yellow
    // The four colours differ from each other and from white, so each result tells which one was
    // used. Main is green and pattern is blue; the last two must not turn up at all.
    auto kit = PlayerManager::CreateJersy(base, keys, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1},
                                          {0, 1, 1, 1});
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->GetPixel(0, 0), engine::Color(0, 0, 1, 1)) << "takes the pattern colour";
    EXPECT_EQ(kit->GetPixel(1, 0), engine::Color(1, 1, 1, 1))
        << "not the ignore key, and no other key: the base stays";
    EXPECT_EQ(kit->GetPixel(2, 0), engine::Color(0, 1, 0, 1))
        << "not red (0.5 is not within), but yellow: the main colour";
    auto other = engine::Texture2D::Create(2, 2);
    EXPECT_FALSE(PlayerManager::CreateJersy(base, other, {}, {}, {}, {}))
        << "a pattern of another size gives no kit";
    // Without a pattern there is nothing to recolour, and the base texture itself comes back, not
    // a copy.
    EXPECT_EQ(PlayerManager::CreateJersy(base, nullptr, {}, {}, {}, {}), base);
}

TEST_F(ManagerTest, AnEnteringBatsmanHidesTheOther) {
    // Gives the manager its staging data first; the later resets take the batsmen's places from
    // it.
    manager->SetPlayerUtils(staging);
    manager->striker()->playerID = 11;
    manager->nonStriker()->playerID = 12;
    manager->OnBatsmanEnter(11);
    EXPECT_EQ(manager->nonStriker()->transform()->position(), engine::Vector3(0, 0, -1000));
    // Brings the hidden batsman back, so the next case starts with both in view.
    manager->ResetPlayers();
    manager->OnBatsmanEnter(12);
    EXPECT_EQ(manager->striker()->transform()->position(), engine::Vector3(0, 0, -1000));
    manager->ResetPlayers();
    // An id that belongs to neither batsman must not send the striker away.
    manager->OnBatsmanEnter(99);
    EXPECT_NE(manager->striker()->transform()->position(), engine::Vector3(0, 0, -1000));
}

TEST_F(ManagerTest, StagedListsGoToTheirActors) {
    auto cmd = staging->GetStateCommand(InGameStateType::TeamIntro);
    ASSERT_TRUE(cmd);
    // Two of the entering lists are played by hand, one after the other. Each call also passes the
    // state, which the manager keeps as its current one.
    manager->OnGameStateChanged(InGameStateType::TeamIntro, cmd->commandsWhileEntering[1]);
    manager->OnGameStateChanged(InGameStateType::TeamIntro, cmd->commandsWhileEntering[3]);
    EXPECT_EQ(manager->GetActor(CricketerType::Umpire)->transform()->position(),
              engine::Vector3(0, 0, -12.5f));
    EXPECT_EQ(manager->currentState, InGameStateType::TeamIntro);
    // The batsman has left the place where he still stood in the intro test, so the lists reached
    // him as well as the umpire.
    EXPECT_NE(manager->GetActor(CricketerType::Batsman)->transform()->position(),
              engine::Vector3(-100, 0, -100));
}

TEST_F(ActorTest, JerseyRecolouringBuildsFromTheCapturedBaseOnEachKeyRelease) {
    // The hooks go in before any key is queued, so that the queued keys reach Input when a frame
    // runs.
    engine::InstallInputHooks();
    auto* root = engine::GameObject::Create("Kit");
    auto* shirt = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, "Shirt",
                                                      root->transform());
    auto* trousers = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, "Trousers",
                                                         root->transform());
    auto base = engine::Texture2D::Create(2, 1);
    base->Fill(engine::Color::white());
    // The base texture has to be on the shirt before the first frame, because that is when the
    // component captures it.
    shirt->GetComponent<engine::MeshRenderer>()->material()->mainTexture = base;
    auto* kit = root->AddComponent<JersyCreation>();
    // Renderers are given by the names of the child objects, so these must match the names used
    // above.
    kit->ReadFields({{"meshRenderer", "Shirt"},
                     {"pantRenderer", "Trousers"},
                     {"mainColor", {0, 0, 1, 1}},
                     {"patterColor", {1, 0, 0, 1}}});
    // One pixel in the main key and one in the pattern key, the same size as the base, so that
    // each rule shows in a pixel of its own.
    kit->pattern = engine::Texture2D::Create(2, 1);
    kit->pattern->SetPixel(0, 0, engine::Color::yellow());
    kit->pattern->SetPixel(1, 0, engine::Color::red());
    Frames(1);
    ASSERT_EQ(kit->jersyTex, base);
    auto release = [&] {
        // Press and release are a frame apart so that each is seen as its own change; the kit is
        // built on the release.
        engine::Input::QueueKey(engine::KeyCode::Space, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Space, false);
        Frames(1);
    };
    release();
    auto* shirtMat = shirt->GetComponent<engine::MeshRenderer>()->material();
    auto* pantMat = trousers->GetComponent<engine::MeshRenderer>()->material();
    // Kept so that the second release can be shown to make a new texture rather than repaint this
    // one.
    const auto first = shirtMat->mainTexture;
    ASSERT_TRUE(first && first != base);
    EXPECT_EQ(first->GetPixel(0, 0), engine::Color(0, 0, 1, 1)) << "main key: main colour";
    EXPECT_EQ(first->GetPixel(1, 0), engine::Color(1, 0, 0, 1)) << "pattern key: pattern colour";
    // The trousers use the same pattern with the two colours exchanged, so the main-key pixel that
    // is blue on the shirt is red here.
    EXPECT_EQ(pantMat->mainTexture->GetPixel(0, 0), engine::Color(1, 0, 0, 1)) << "colours swapped";
    release();
    EXPECT_NE(shirtMat->mainTexture, first) << "a fresh texture";
    EXPECT_EQ(shirtMat->mainTexture->GetPixel(0, 0), engine::Color(0, 0, 1, 1))
        << "built from the white base again, not from the recoloured one";
}

}  // namespace
}  // namespace cricket::testing
