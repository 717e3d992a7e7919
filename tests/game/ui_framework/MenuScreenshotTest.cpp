// The menu drawn in a window on a private X server: the main menu's buttons show their labels
// where the layout puts them. The image is kept under the build folder's screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/events/UIEvents.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

class MenuScreenshotTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        UIFrameworkTest::SetUp();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    void TearDown() override {
        UIFrameworkTest::TearDown();
        engine::Graphics::Shutdown();
    }
    engine::Color32 Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // Pixels inside the screen rectangle whose colour is near the given one.
    int Count(const engine::Rect& r, engine::Color32 c, int tol = 24) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                auto p = Pixel(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
                             std::abs(p.b - c.b) <= tol
                         ? 1
                         : 0;
            }
        return n;
    }
    static engine::Rect ScreenRect(engine::GameObject* go) {
        auto c = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        return engine::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    }
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> pixels_;
};

TEST_F(MenuScreenshotTest, MainMenuButtonsShowTheirLabelsWhereTheLayoutPutsThem) {
    engine::Prefs::SetInt("FirstLaunch", 2);  // past the first-launch sign-in window
    for (const char* step : {"Tuto_QuickPlayWithEnergy", "Tuto_Exhibition", "Tuto_PlayWithEnergy"})
        engine::Prefs::SetInt(step, 1);  // and the menu tutorial
    Frame();                             // the application controllers start first
    auto* ui = LoadUI("UI Prefabs/MenuUI");
    ASSERT_NE(ui, nullptr);
    Frame(40);  // the main menu opens (0.2 s) and settles
    const std::string dir = std::string(CRICKET_SCREENS_DIR);
    std::filesystem::create_directories(dir);
    const std::string shot = dir + "/menu_main.png";
    engine::Graphics::CaptureScreenshot(shot);
    Frame();
    ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded());
    ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w_, h_, pixels_));
    ASSERT_EQ(w_, 1280);
    ASSERT_EQ(h_, 720);

    const engine::Color32 cream{244, 243, 230, 255}, green{32, 112, 60, 255},
        panel{14, 42, 28, 255}, background{6, 23, 15, 255};
    struct Case {
        const char* button;
        const char* label;
        engine::Color32 face;
    };
    const Case cases[] = {{"QuickPlayWithEnergy", "Quick Match", green},
                          {"Exhibition", "Exhibition", panel},
                          {"Career", "Career", panel},
                          {"Settings", "Settings", panel},
                          {"Store", "Store", panel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* go = Utils::FindChildGameObject(ui->transform(), c.button, false);
        ASSERT_NE(go, nullptr);
        auto* label = go->GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.label);
        const engine::Rect r = ScreenRect(go);
        ASSERT_GE(r.width, 160.0f) << "buttons are at least 160 wide";
        ASSERT_GE(r.height, 56.0f);
        // The face fills the button; the label's glyphs are cream pixels in its middle band.
        EXPECT_GT(Count(r, c.face), r.width * r.height * 0.4f);
        engine::Rect middle{r.x + 8, r.y + r.height * 0.25f, r.width - 16, r.height * 0.5f};
        EXPECT_GT(Count(middle, cream), 40) << "no label pixels";
    }
    // The title bar and the background around the buttons.
    auto* title = Utils::FindChildGameObject(ui->transform(), "Title", false);
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(ScreenRect(title), cream), 80) << "no title pixels";
    // Between the title bar and Quick Match, the menu's own background.
    EXPECT_TRUE(Count({600, 150, 40, 40}, background, 6) > 1500) << "background not dark green";
}

TEST_F(MenuScreenshotTest, PromptPopUpIsCentredOverADimmedMenu) {
    Frame();  // the application controllers start, the pop-up controller among them
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(20);
    GameEvents::UIPopUP::UIPopUPEvent e(
        "QUIT", "Do you want to quit the game?", [] {}, [] {});
    EventAsync(e);
    Frame(40);
    const std::string shot = std::string(CRICKET_SCREENS_DIR) + "/popup_prompt.png";
    std::filesystem::create_directories(CRICKET_SCREENS_DIR);
    engine::Graphics::CaptureScreenshot(shot);
    Frame();
    ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w_, h_, pixels_));
    const engine::Color32 cream{244, 243, 230, 255}, dark{30, 30, 30, 255};
    // The dialog: at most 640 x 400, centred, cream with dark text.
    EXPECT_GT(Count({340, 560 - 400 + 60, 600, 40}, cream), 600 * 40 / 2);
    EXPECT_GT(Count({320, 160, 640, 400}, dark, 40), 100) << "no title or message pixels";
    // Outside it the menu shows through the dim layer: the Exhibition button's cream outline
    // and label darken but stay visible.
    int brightest = 0;
    for (int y = 128; y < 192; ++y)
        for (int x = 32; x < 320; ++x) brightest = std::max<int>(brightest, Pixel(x, y).g);
    EXPECT_LT(brightest, 243 * 0.5) << "the background is not dimmed";
    EXPECT_GT(brightest, 10) << "the menu should still show through";
    for (const char* b : {"Yes", "No"}) {
        auto* go = engine::UITestDriver::Find(b);
        ASSERT_NE(go, nullptr) << b;
        const auto r = ScreenRect(go);
        EXPECT_GT(Count({r.x + 8, r.y + r.height * 0.25f, r.width - 16, r.height * 0.5f}, cream),
                  30)
            << b << " label";
    }
}

}  // namespace cricket::uitest
