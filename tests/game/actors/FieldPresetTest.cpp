// Field placings: cycling, the computer's choice, the stored choice and manual field, the
// field editor's markers and map.
#include "engine/prefs/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/content/PlayerData.h"
#include "game/match/rules/GroundData.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/PlayerManager.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;

// Checks how field placings are chosen, stored, applied and edited, mostly by sending the events
// that the controller and the player manager answer. SetUp deletes both stored keys, so a test
// begins like a first run. Start replaces the controller but leaves Prefs alone, so a second call
// plays the part of the next session. WithActors comes after Start, so that the new controller is
// there when the loaded actors are announced. Placings are fractions of the boundary radius, which
// is why many expected values are a product or quotient with it.
class PresetTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        engine::Prefs::DeleteKey(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA);
        engine::Prefs::DeleteKey(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP);
    }
    void TearDown() override {
        // A test that never called Start has no controller, hence the check. Controller and
        // manager both go before the base fixture tears down.
        if (field) field->Release();
        field.reset();
        manager.reset();
        ActorTest::TearDown();
    }
    void Start() {
        if (field) field->Release();
        field = std::make_unique<FieldPresetController>();
        field->Initialize();
    }
    void WithActors() {
        actors = ActorSpawner::CreateAll(players->transform());
        manager = std::make_unique<PlayerManager>();
        // The manager gets its actors before the event goes out, so it can already look them up
        // when listeners react.
        manager->SetActors(actors);
        EventAsync(PlayersLoaded(actors));
    }
    // Takes a pointer to the flag of one button, so a single helper can press any of them while
    // the other flags keep their defaults.
    void Press(bool FieldingPresetUIEvent::*button) {
        FieldingPresetUIEvent e;
        e.*button = true;
        EventAsync(e);
    }
    std::unique_ptr<FieldPresetController> field;
    std::unique_ptr<PlayerManager> manager;
    std::vector<IActor*> actors;
};

TEST_F(PresetTest, CyclingSkipsTheManualFieldAndTheComputerGetsPresetZeroForOthers) {
    Start();
    Caught<UpdateCurrentPresetString> names;
    // Index 9 is the last fixed preset and 10 is the manual field. Next therefore wraps from 9 to
    // 0, and previous from 0 back to 9. The shown names count from one, so index 9 reads "Preset
    // 10".
    field->ChangeFieldPresetToIndex(9);
    Press(&FieldingPresetUIEvent::nextClicked_FS);
    EXPECT_EQ(field->currentSelectedPreset, 0);
    Press(&FieldingPresetUIEvent::prevClicked_FS);
    EXPECT_EQ(field->currentSelectedPreset, 9);
    EXPECT_EQ(names.events.back().presetName, "Preset 10");
    // The manual index, one past the end and a negative index all fall back to 0. The selection
    // stood at 9 before the loop, so the first pass proves a real change.
    for (int index : {10, 11, -3}) {
        EventAsync(FieldPresetChangeEvent(index));
        EXPECT_EQ(field->currentSelectedPreset, 0) << index;
    }
    Press(&FieldingPresetUIEvent::manualClicked_FS);
    EXPECT_EQ(names.events.back().presetName, "Manual");
}

TEST_F(PresetTest, FirstStartStoresPresetZeroAsTheManualFieldAndAManualChoiceSurvives) {
    Start();
    const std::string stored =
        engine::Prefs::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA);
    EXPECT_EQ(stored, FieldPresetController::PresetText(field->presets[0]));
    // Nine fielders with two coordinates each make 18 numbers, and so 17 commas.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 17);
    EXPECT_EQ(FieldPresetController::PresetText(field->presets[10]), stored);

    Press(&FieldingPresetUIEvent::manualClicked_FS);
    // The choice is written as soon as the button is pressed, without Done, which is what the
    // second Start reads back.
    EXPECT_EQ(engine::Prefs::GetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP), 10);
    Start();
    EXPECT_EQ(field->currentSelectedPreset, 10) << "the manual field is chosen again next time";
}

TEST_F(PresetTest, StoredManualFieldsAreReadLeniently) {
    struct Case {
        const char* text;
        float x0, y0, x8, y8;
    };
    // Missing numbers stay zero, so one pair fills only fielder 0. Of twenty numbers, fielder 8
    // takes the 17th and 18th and the last two are dropped. A word that is no number leaves a zero
    // in its place and keeps what came before it.
    for (const Case& k : {Case{"0.5,-0.25", 0.5f, -0.25f, 0, 0},
                          Case{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", 1, 2, 17, 18},
                          Case{"0.1,oops,0.3", 0.1f, 0, 0, 0}}) {
        engine::LogCapture log;
        FieldPreset p = FieldPresetController::ParsePreset(k.text);
        EXPECT_FLOAT_EQ(p.fielderPosition[0].x, k.x0) << k.text;
        EXPECT_FLOAT_EQ(p.fielderPosition[0].y, k.y0) << k.text;
        EXPECT_FLOAT_EQ(p.fielderPosition[8].x, k.x8) << k.text;
        EXPECT_FLOAT_EQ(p.fielderPosition[8].y, k.y8) << k.text;
    }
}

TEST_F(PresetTest, DoneOnAFixedPresetStoresNothingAndAManualFieldIsStoredForARightHander) {
    Start();
    WithActors();
    const std::string before =
        engine::Prefs::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA);
    // Only the manual slot may be written on Done; with preset 3 selected the stored text has to
    // stay the same.
    field->ChangeFieldPresetToIndex(3);
    Press(&FieldingPresetUIEvent::doneClicked_FS);
    EXPECT_EQ(engine::Prefs::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA), before);

    // A left-hander is on strike: the field on the ground is mirrored; the stored one is not.
    manager->striker()->style = BattingStyle::LeftHand;
    Press(&FieldingPresetUIEvent::manualClicked_FS);
    IActor* f1 = manager->GetActor(CricketerType::Fielder1);
    f1->transform()->SetPosition({-12, 0, 8});  // dragged to the left-hander's off side
    Press(&FieldingPresetUIEvent::doneClicked_FS);
    // With a left-hander on strike, x is mirrored before it is stored: -12 becomes 12, and 12 / 40
    // gives 0.3.
    EXPECT_NEAR(field->presets[10].fielderPosition[0].x, 12.0f / 40.0f, 1e-6);
    // Applying the stored 0.3 again gives 0.3 * 40 = 12, mirrored back to -12, so the fielder does
    // not jump on Done.
    EXPECT_NEAR(f1->transform()->position().x, -12.0f, 1e-4) << "and stands where it was put";
    manager->striker()->style = BattingStyle::RightHand;
    // The style is looked up when positions are requested, so the same stored 0.3 now lands at
    // +12.
    EventAsync(RequestFielderPositions());
    EXPECT_NEAR(f1->transform()->position().x, 12.0f, 1e-4) << "mirrored for a right-hander";
    FieldPreset stored = FieldPresetController::ParsePreset(
        engine::Prefs::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA));
    EXPECT_NEAR(stored.fielderPosition[0].x, 0.3f, 1e-6);
}

TEST_F(PresetTest, MarkersKeepFieldersOffThePitchAndInsideTheBoundary) {
    Start();
    WithActors();
    FieldPresetStateEvent on;
    on.eventType = FieldPresetEventType::OnSateEnter;
    EventAsync(on);
    // One marker for each of the nine fielders; bowler and keeper get none.
    ASSERT_EQ(field->fieldMarkers.size(), 9u);
    ASSERT_TRUE(field->groundPlane && field->nonPlaceble);
    struct Case {
        engine::Vector3 dragged, want;
    };
    FieldMarker* m = field->fieldMarkers[0];
    engine::Transform* f = m->fielder->transform();
    // Near the pitch a fielder is pushed sideways to 2 on its own side: 1 goes to 2 and -1.5 to
    // -2, with z kept. Far out it is pulled in towards the centre, from 100 to 38.4, which is 0.96
    // of the radius of 40.
    for (const Case& k : {Case{{1, 0, 10}, {2, 0, 10}}, Case{{-1.5f, 0, 5}, {-2, 0, 5}},
                          Case{{0, 0, 10}, {0, 0, 10}}, Case{{100, 0, 0}, {38.4f, 0, 0}}}) {
        // Moves the fielder itself, as a drag would; the marker then corrects that transform in
        // place.
        f->SetPosition(k.dragged);
        m->ValidatePosition();
        EXPECT_LT(engine::Vec3::Distance(f->position(), k.want), 1e-3)
            << k.dragged.x << " -> " << f->position().x;
    }
    FieldPresetStateEvent off;
    off.eventType = FieldPresetEventType::OnStateExit;
    EventAsync(off);
    EXPECT_TRUE(field->fieldMarkers.empty());
    EXPECT_FALSE(field->groundPlane);
}

TEST_F(PresetTest, TheGroundsRadiiScaleThePlacings) {
    Start();
    auto ground = std::make_shared<GroundData>();
    ground->fourRadius = 60;
    ground->doubleRadius = 25;
    EventAsync(GroundDataEvent({0, 0, 0}, ground));
    EXPECT_FLOAT_EQ(field->boundaryLength, 60);
    EXPECT_FLOAT_EQ(field->yardLength, 25);
    Caught<ApplyFielderPositionsEvent> applied;
    EventAsync(RequestFielderPositions());
    ASSERT_EQ(applied.events.size(), 1u);
    // The radius travels with the placings, because the receiver does the scaling from fractions
    // to ground positions.
    EXPECT_FLOAT_EQ(applied.events[0].boundaryRadius, 60);
}

TEST_F(PresetTest, TheEditorsMapShowsOneDotPerPlayerColouredByRole) {
    // The UI classes are registered before the map's RectTransform and the dots' images are
    // created.
    engine::RegisterUIClasses();
    Start();
    WithActors();
    field->SetGroundRadii(50.0f, 25.0f);
    auto* mapObject = engine::GameObject::Create("MiniMap");
    auto* map = mapObject->UseTransform<engine::RectTransform>();
    map->SetSizeDelta({210, 210});
    Caught<UpdateCurrentPresetString> names;
    // Showing the map twice without hiding it in between must replace the dots, not add a second
    // set.
    for (int shown = 0; shown < 2; ++shown) {
        EventAsync(FieldStateUIEvent(FieldStateEventType::OnEnalbe, map));
        ASSERT_EQ(field->minimapDots.size(), actors.size()) << "shown " << shown + 1 << " times";
        // A frame passes before the children are counted, giving dots removed by the second
        // showing time to leave the map.
        Frames(1);
        EXPECT_EQ(map->childCount(), static_cast<int>(actors.size())) << "no dots pile up";
    }
    EXPECT_FALSE(names.events.empty());
    EXPECT_FLOAT_EQ(field->miniMapScale, 100.0f);
    // With a radius of 50 and a scale of 100, this fielder's dot belongs at (40, -20): ground x
    // becomes map x and ground z becomes map y.
    manager->GetActor(CricketerType::Fielder3)->transform()->SetPosition({20, 0, -10});
    // Called directly, so the dots follow the move without waiting for a frame.
    field->Update();
    for (size_t i = 0; i < actors.size(); ++i) {
        const auto type = static_cast<CricketerType>(actors[i]->GetActorType());
        auto* dot = field->minimapDots[i].get();
        ASSERT_TRUE(dot);
        const engine::Color c = dot->gameObject()->GetComponent<engine::Image>()->color();
        // Striker and runner share green; whoever is not bowler, batsman or keeper gets the
        // slightly transparent white.
        const engine::Color want = type == CricketerType::Bowler ? engine::Color(1, 0, 0, 1)
                                   : type == CricketerType::Batsman || type == CricketerType::Runner
                                       ? engine::Color(0, 1, 0, 1)
                                   : type == CricketerType::Keeper ? engine::Color(0, 0, 1, 1)
                                                                   : engine::Color(1, 1, 1, 0.8f);
        EXPECT_EQ(c, want) << ToString(type);
        const engine::Vector3 p = actors[i]->transform()->position();
        EXPECT_NEAR(dot->anchoredPosition().x, p.x / 50.0f * 100.0f, 1e-3f) << ToString(type);
        EXPECT_NEAR(dot->anchoredPosition().y, p.z / 50.0f * 100.0f, 1e-3f) << ToString(type);
    }
    // Hiding needs no map, so the event carries null and the controller has to clear the dots it
    // kept itself.
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnDisable, nullptr));
    Frames(1);
    EXPECT_TRUE(field->minimapDots.empty());
    EXPECT_EQ(map->childCount(), 0);
    EXPECT_FALSE(field->isMinimapVisible);
}

}  // namespace
}  // namespace cricket::testing
