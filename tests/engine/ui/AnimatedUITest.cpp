/*
 * Runs an animation clip over UI components through an Animator and checks the values halfway and
 * after the end. The clip is parsed from JSON, its curves find their targets by object path and
 * property name, and each frame writes the sampled values into the group, rects and image.
 * Unscaled time lets it advance while the game's time scale is 0.
 */
#include <nlohmann/json.hpp>

#include "UIFixture.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

// A screen that fades in, slides its panel from the right and colours its badge while the
// match is paused (time scale 0), as the screens' open animations do.
const char* kOpen = R"({
  "type": "AnimatorController", "name": "Screen",
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Open", "states": [
    {"name": "Open", "clip": {"length": 0.5, "curves": [
      {"property": "CanvasGroup.alpha", "keys": [[0, 0], [0.5, 1]]},
      {"path": "Panel", "property": "RectTransform.anchoredPosition", "keys": [[0, [400, 0]], [0.5, [0, 0]]]},
      {"path": "Panel", "property": "RectTransform.sizeDelta.y", "keys": [[0, 50], [0.5, 150]]},
      {"path": "Panel/Badge", "property": "Graphic.color", "keys": [[0, [1, 0, 0, 1]], [0.5, [0, 0, 1, 1]]]},
      {"path": "Panel/Badge", "property": "Image.fillAmount", "keys": [[0, 0], [0.5, 1]]}]}}]}}]})";

TEST_F(UITest, ScreenClipAnimatesRectGroupAndGraphicWhilePaused) {
    engine::RegisterAnimClasses();
    auto* canvas = MakeCanvas();
    auto* screen = MakeRect(canvas->transform(), "Screen", {0, 0}, {1280, 720});
    auto* group = screen->gameObject()->AddComponent<engine::CanvasGroup>();
    // The clip's paths start at the animator's object, so these names and this nesting must match
    // "Panel" and "Panel/Badge".
    auto* panel = MakeRect(screen, "Panel", {0, 0}, {300, 100});
    auto* badge = MakeImage(panel, "Badge", {0, 0}, {20, 20});

    std::string error;
    auto ctrl = engine::AnimatorController::FromJson(nlohmann::json::parse(kOpen), &error);
    ASSERT_TRUE(ctrl) << error;
    auto* animator = screen->gameObject()->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(ctrl);

    engine::Time::timeScale = 0.0f;
    Frames(15);  // 0.25 s of unscaled time at 60 frames a second
    // The time scale is global, so it goes back to 1 for whatever runs next.
    engine::Time::timeScale = 1.0f;
    const float t = 0.5f;
    EXPECT_NEAR(group->alpha, t, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition().x, 400.0f * (1 - t), 1e-2f);
    EXPECT_NEAR(panel->sizeDelta().x, 300.0f, 1e-3f) << "the other channel keeps its value";
    EXPECT_NEAR(panel->sizeDelta().y, 50.0f + 100.0f * t, 1e-2f);
    EXPECT_NEAR(badge->color().r, 1 - t, 1e-3f);
    EXPECT_NEAR(badge->color().b, t, 1e-3f);
    EXPECT_NEAR(badge->fillAmount(), t, 1e-3f);
    // 45 frames make 0.75 s, past the 0.5 s clip, so the last keys must hold. The panel is then
    // 300 x 150 around the screen's centre (640, 360).
    Frames(30);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    ExpectRect(ScreenRect(panel), 640 - 150, 360 - 75, 300, 150);
}

}  // namespace
