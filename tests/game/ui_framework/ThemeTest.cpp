// Colour themes painting a layout's groups from the equipped theme.
#include <gtest/gtest.h>

#include "game/events/ProfileEvents.h"
#include "game/ui/framework/ThemeManager.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using GameLogic::ThemeManager;

// Builds a small layout with a ThemeManager and checks the colours it paints on an image and a
// button. The fixture plays the profile: it answers each question about the equipped theme with
// the value of equipped. The manager asks when it is enabled, so a test sets equipped first and
// then activates the root. A change of theme while it is enabled arrives as an event and is
// painted without a frame.
class ThemeTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        Listen<GetUserEquippedThemeEvent>([this](GetUserEquippedThemeEvent& e) {
            // Reads the member at the time of the question, so a test can change the answer
            // between two activations.
            if (e.callback) e.callback(equipped);
        });
        root = engine::GameObject::Create("Layout");
        root->UseTransform<engine::RectTransform>();
        // Kept inactive so that setting up paints nothing; each test picks the moment of the first
        // paint.
        root->SetActive(false);
        bar = MakeImageObject("TitleBar");
        gone = MakeImageObject("Gone");
        button = MakeButton(root->transform(), "QuickPlay");
        manager = std::make_shared<ThemeManager>();
        manager->ReadFields(nlohmann::json::parse(R"({
          "imageThemeGroupList": [{"imagesToColor": ["Gone", "TitleBar"]}],
          "buttonThemeGroupList": [{"buttonsToColor": ["QuickPlay"]}]})"));
        root->AddComponent(manager);
    }
    engine::Image* MakeImageObject(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>()->SetParent(root->transform(), false);
        return go->AddComponent<engine::Image>();
    }
    static engine::Color C(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    // One step of an 8-bit channel is 1/255, about 0.0039, so a tolerance of 0.001 still tells
    // neighbouring values apart. Alpha is not compared.
    static void ExpectColor(engine::Color a, engine::Color b) {
        EXPECT_NEAR(a.r, b.r, 1e-3f);
        EXPECT_NEAR(a.g, b.g, 1e-3f);
        EXPECT_NEAR(a.b, b.b, 1e-3f);
    }
    int equipped = -1;
    engine::GameObject* root = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* gone = nullptr;
    engine::Button* button = nullptr;
    std::shared_ptr<ThemeManager> manager;
};

TEST_F(ThemeTest, UnsetThemeReadsAsTheDefaultAndEquipRepaintsAtOnce) {
    engine::DestroyImmediate(gone->gameObject());  // a destroyed element is skipped
    root->SetActive(true);
    // The profile answered -1, which the manager turns into theme 200.
    EXPECT_EQ(manager->currentlyEquippedThemeID, 200);
    ExpectColor(bar->color(), C(14, 42, 28));
    ExpectColor(button->colors().normalColor, C(32, 112, 60));
    EventAsync(SetUserEquippedThemeEvent(201));
    ExpectColor(bar->color(), C(16, 28, 58));
    ExpectColor(button->colors().normalColor, C(36, 72, 150));
}

TEST_F(ThemeTest, DisabledManagerWaitsAndAsksAgainWhenEnabled) {
    root->SetActive(true);
    root->SetActive(false);
    EventAsync(SetUserEquippedThemeEvent(201));
    ExpectColor(bar->color(), C(14, 42, 28));
    // The event sent while disabled left no trace, so the new theme has to come from the answer
    // given on enabling.
    equipped = 201;
    root->SetActive(true);
    ExpectColor(bar->color(), C(16, 28, 58));
}

TEST_F(ThemeTest, MissingThemeKeepsTheColoursAndSaysSo) {
    equipped = 999;
    // A colour that is neither white nor part of a theme, so the repaint below shows up.
    bar->SetColor(C(1, 2, 3));
    engine::LogCapture log;
    root->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ThemeManager - Theme file not loaded"));
    ExpectColor(bar->color(), engine::Color::white());  // the group's own colour, repainted
}

}  // namespace cricket::uitest
