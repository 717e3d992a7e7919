// The fourteen actors in their start positions, drawn by the GL renderer on a private X
// server: the batting side, the fielding side and the umpire must read as distinct figures.
#include <algorithm>
#include <filesystem>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/CommandCreator.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/PlayerManager.h"
#include "game/simulation/actors/Umpire.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

namespace fs = std::filesystem;

// Adds a real window and renderer to the actor fixture. A test calls Stage once to build the
// scene, then Shoot for each picture; Shoot saves the frame and counts the actors that can be seen
// in it.
class ActorScreen : public ActorTest {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        ActorTest::SetUp();
        engine::RenderSettings::Reset();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    void TearDown() override {
        // The field and the manager let go of the actors before the base class resets the engine
        // that owns them. Graphics is shut down last, once the objects and assets it drew are
        // gone.
        field.Release();
        manager.reset();
        ActorTest::TearDown();
        engine::Graphics::Shutdown();
    }
    engine::GameObject* Flat(const char* name, engine::Vector3 pos, engine::Vector3 scale,
                             engine::Color c) {
        auto* go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Plane, name);
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(scale);
        go->GetComponent<engine::MeshRenderer>()->material()->color = c;
        return go;
    }
    // Shirt and trousers share the main colour, and only the pattern uses the stripe colour.
    std::shared_ptr<TeamJerseyData> Team(int index, const char* pattern, engine::Color main,
                                         engine::Color stripe) {
        auto t = std::make_shared<TeamJerseyData>();
        t->teamIndex = index;
        t->jerseyMat = main;
        t->patternColor = stripe;
        t->pantColor = main;
        t->patternTex = engine::Assets::Load<engine::ImageData>(pattern);
        return t;
    }
    // Builds ground, light, wickets, actors and kits in the order they depend on each other.
    // Actors come first, then the staging data, the field, the manager, and last the records and
    // jerseys that are sent to actors the manager already holds.
    void Stage() {
        Flat("Grass", {0, 0, 0}, {12, 1, 12}, {0.18f, 0.49f, 0.2f, 1});
        // Raised 5 mm above the grass, because two planes at the same height would flicker through
        // each other.
        Flat("Pitch", {0, 0.005f, 0}, {0.3f, 1, 2.2f}, {0.78f, 0.69f, 0.48f, 1});
        auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->transform()->SetEulerAngles({50, 30, 0});
        for (float z : {-10.06f, 10.06f})
            if (auto* w =
                    engine::InstantiateTemplate("CommonResources", "CommonResources/pfWickets"))
                w->transform()->SetPosition({0, 0, z});
        actors = ActorSpawner::CreateAll(players->transform());
        auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        staging->Initialize();
        // The field is initialised before the event with the actors is raised, so it can already
        // be listening. The manager is made afterwards and gets the actors by a direct call
        // instead.
        field.Initialize();
        EventAsync(GameEvents::PlayersLoaded(actors));
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        for (IActor* a : actors) {
            auto record = std::make_shared<PlayerData>();
            // Adding the actor type keeps ids and shirt numbers apart: type 3 gets id 1003 and
            // number 10. Skin tone alternates between odd and even types.
            record->ID = 1000 + a->GetActorType();
            record->JersyNo = 7 + a->GetActorType();
            record->Batting = BattingStyle::RightHand;
            record->Bowling = BowlingStyle::RightArmPace;
            record->SkinColor = a->GetActorType() % 2 ? "8D5524" : "E0AC69";
            a->Command(ToInt(ActorCommandType::PlayerData), record);
        }
        // No kit colour is mainly green, which matters because Shoot takes clearly green pixels
        // for grass.
        manager->SetTeamJersy(
            Team(1, "Patterns/Pattern_01", {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.8f, 0.1f, 1}),
            Team(2, "Patterns/Pattern_02", {0.75f, 0.1f, 0.15f, 1}, {0.95f, 0.95f, 0.95f, 1}));
        manager->SetPlayerUtils(staging);
        manager->ActivateAIPlayers(false, false);
        if (auto* u = manager->umpire()) u->transform()->SetPosition({0, 0, -12.8f});
        // Half a second of frames lets queued events arrive and the start poses take hold before
        // the first picture.
        Frames(30);
    }
    // Writes the frame under build/<preset>/screens and checks that every actor's torso is
    // drawn over the grass.
    void Shoot(const char* file, engine::Vector3 from, engine::Vector3 at, float fov) {
        auto* go = engine::GameObject::Create("Camera");
        go->transform()->SetPosition(from);
        go->transform()->LookAt(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->fieldOfView = fov;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
        fs::create_directories(CRICKET_BINARY_DIR "/screens");
        const std::string path = std::string(CRICKET_BINARY_DIR "/screens/") + file;
        // This only asks for the picture. The next frame draws and stores it, so success can be
        // checked only after that frame has run.
        engine::Graphics::CaptureScreenshot(path);
        Frames(1);
        ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded()) << path;
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w, h, px));
        int drawn = 0;
        for (IActor* a : actors) {
            auto* c = dynamic_cast<Cricketer*>(a);
            // The torso bone is used where there is one, since the root does not follow a dive or
            // a crouch; other actors fall back to their root.
            engine::Transform* t = c && c->bodyTransform ? c->bodyTransform : a->transform();
            const engine::Vector3 s = cam->WorldToScreenPoint(t->position());
            // Actors behind the camera or outside the picture are not counted, which is why close
            // shots need a lower minimumDrawn.
            if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;
            // Something other than grass within a few pixels of the torso.
            bool seen = false;
            for (int dy = -3; dy <= 3 && !seen; ++dy)
                for (int dx = -3; dx <= 3 && !seen; ++dx) {
                    const int x = std::clamp(int(s.x) + dx, 0, w - 1);
                    const int y = std::clamp(int(s.y) + dy, 0, h - 1);
                    // Screen y counts up from the bottom while the pixel rows start at the top, so
                    // the row is flipped. With w 100, h 50, x 10 and y 0 the index is (49 * 100 +
                    // 10) * 4 = 19640, at four bytes a pixel.
                    const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                    const int r = px[i], g = px[i + 1], b = px[i + 2];
                    // Grass means green ahead of both red and blue by more than 40. The unlit
                    // grass colour, about 46, 125, 51, meets that; the blue kit, about 26, 77,
                    // 204, does not. The first pixel that is not grass ends the search.
                    seen = !(g > r + 40 && g > b + 40);
                }
            drawn += seen ? 1 : 0;
        }
        EXPECT_GE(drawn, minimumDrawn) << file;
        // The camera must be gone before the next shot adds its own, and the extra frame lets the
        // destruction take effect.
        engine::Destroy(go);
        Frames(1);
    }

    std::vector<IActor*> actors;
    FieldPresetController field;
    std::unique_ptr<PlayerManager> manager;
    // The fewest actors the next Shoot must find; tests set it before each picture to suit the
    // view.
    int minimumDrawn = 14;
};

TEST_F(ActorScreen, FourteenActorsInTheirStartPositions) {
    Stage();
    // The high, wide view takes in the whole field, so all fourteen must show. The narrow
    // broadcast view that follows is held to five.
    minimumDrawn = 14;
    Shoot("actors_field.png", {0, 34, -44}, {0, 0, 4}, 60);
    minimumDrawn = 5;
    Shoot("actors_broadcast.png", {0, 4.2f, -25}, {0, 0.8f, 4}, 32);

    // Mid-delivery from square of the pitch: the bowler in his stride, the striker driving,
    // the keeper crouched, a fielder diving.
    manager->Command(CricketerType::Bowler, ActorCommandType::PlayerState,
                     ToInt(FielderActionType::Bowling));
    manager->Command(CricketerType::Keeper, ActorCommandType::PlayerState,
                     ToInt(FielderActionType::KeeperReady));
    // The variation is sent before the state, so the catch finds it already set when it starts.
    manager->Command(CricketerType::Fielder2, ActorCommandType::AnimationVariation, 3.0f);
    manager->Command(CricketerType::Fielder2, ActorCommandType::PlayerState,
                     ToInt(FielderActionType::Catch));
    // ActorAssetsTest puts ReleaseBall at 2.1 seconds in the right-arm pace clip, and Stage made
    // the bowler right-arm pace, so the striker starts his drive only once the ball would have
    // left the hand.
    Seconds(2.15f);
    GameEvents::BatsmanActionEvent drive;
    drive.swipeDirection = SwipeDirection::Down;
    drive.battingAnimation = BattingAnimation::Down_StraightDrive;
    // The swipe and the chosen stroke go out before the batting command that plays them.
    EventAsync(drive);
    manager->Command(CricketerType::Batsman, ActorCommandType::PlayerState,
                     ToInt(BatsmanActionType::Batting));
    Seconds(0.4f);
    minimumDrawn = 4;
    Shoot("actors_delivery.png", {-16, 2.5f, 0}, {0, 1, 0}, 50);
}

// A left-handed striker plays the right-hander's drive mirrored, the bat in his other hand:
// the two pictures are mirror images of each other.
TEST_F(ActorScreen, LeftHandedStrikerPlaysTheMirroredDrive) {
    Stage();
    auto* striker = manager->striker();
    // The same striker in the same scene plays both turns, so handedness is the only thing in his
    // record that changes between them.
    for (BattingStyle style : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        const bool left = style == BattingStyle::LeftHand;
        auto record = std::make_shared<PlayerData>();
        record->ID = 2000;
        record->JersyNo = 9;
        record->Batting = style;
        record->SkinColor = "E0AC69";
        striker->Command(ToInt(ActorCommandType::PlayerData), record);
        // The new record is followed by a reset and ten frames, so that the mirror flag and the
        // bat's parent have been updated before they are checked.
        manager->ResetPlayers();
        Frames(10);
        EXPECT_EQ(striker->GetComponent<engine::Animator>()->GetBool("Mirror"), left);
        ASSERT_TRUE(striker->batObject);
        // Mirroring swaps the sides of the body, so the bat must hang from the other wrist to stay
        // in the leading grip: the right wrist for the left-hander and the left wrist for the
        // right-hander.
        EXPECT_EQ(striker->batObject->transform()->parent(),
                  left ? striker->rightWristPos : striker->leftWristPos);
        GameEvents::BatsmanActionEvent drive;
        drive.swipeDirection = SwipeDirection::Down;
        drive.battingAnimation = BattingAnimation::Down_StraightDrive;
        EventAsync(drive);
        manager->Command(CricketerType::Batsman, ActorCommandType::PlayerState,
                         ToInt(BatsmanActionType::Batting));
        Seconds(0.4f);
        // The camera is placed relative to where the striker stands after the stroke, so both
        // pictures are framed alike even if he has moved.
        const engine::Vector3 at = striker->transform()->position();
        minimumDrawn = 1;
        Shoot(left ? "actors_left_hander.png" : "actors_right_hander.png",
              at + engine::Vector3(0, 1.2f, -5), at + engine::Vector3(0, 0.9f, 0), 40);
        // Clears the stroke just played, so the second turn starts with no swipe set, as the first
        // one did.
        striker->currentSwipe = SwipeDirection::None;
    }
}

}  // namespace
}  // namespace cricket::testing
