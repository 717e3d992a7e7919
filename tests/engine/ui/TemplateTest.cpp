/*
 * Builds UI trees from JSON, runs a frame or more where layout matters, and then checks what a
 * player would meet: rects in pixels, the topmost hit and the clicks that arrive. Whole screens go
 * through ObjectBuilder::BuildAndWake with no parent, while UISystem::Instantiate puts a template
 * under a canvas that already exists. Expected numbers rest on the 1280x720 screen and the reset
 * engine that the UITest fixture provides. The world-space test also installs a camera projection,
 * state held by Canvas, and clears it at its end.
 */
#include "UIFixture.h"
#include "engine/scene/ObjectBuilder.h"

using namespace engine;

namespace {

// The reference resolution equals the test screen, so the canvas scale is 1 and sizes here are
// pixels. Play and Back list no RectTransform and no size: the first is supplied by the builder
// and the second comes from the layout group. Label is not a raycast target and Back is not
// interactable, and the click checks depend on both.
const char* kScreen = R"({
  "name": "MenuCanvas",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 2},
    {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0},
    {"type": "GraphicRaycaster"}
  ],
  "children": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
    {"name": "Background", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": [20, 40, 60, 255]}]},
    {"name": "Buttons", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "anchoredPosition": [0, 40], "sizeDelta": [400, 60]},
      {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}],
     "children": [
      {"name": "Play", "components": [{"type": "Image"}, {"type": "Button",
        "colors": {"pressedColor": "#808080FF", "fadeDuration": 0}}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform", "stretch": true},
         {"type": "Text", "text": "PLAY", "fontSize": 28, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"name": "Back", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}]}
  ]
})";

TEST_F(UITest, ScreenFromJsonIsClickedByName) {
    GameObject* screen =
        ObjectBuilder::BuildAndWake(nlohmann::json::parse(kScreen), nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    auto* canvas = screen->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 2);
    // The template gives Play no RectTransform entry, so this cast succeeds only if the builder
    // chose that transform by itself.
    EXPECT_NE(dynamic_cast<RectTransform*>(UITestDriver::Find("Play")->transform()), nullptr);
    auto* bg = UITestDriver::Find("Background")->GetComponent<Image>();
    // JSON colours run from 0 to 255 and are stored from 0 to 1, so green 40 becomes about 0.157.
    EXPECT_NEAR(bg->color().g, 40 / 255.0f, 1e-5f);
    ExpectRect(ScreenRect(bg->rectTransform()), 0, 0, 1280, 720);

    // The buttons share the row: 2 x 190 + 20 = 400.
    auto* play = UITestDriver::Find("Play")->GetComponent<Button>();
    // The 400 wide row is centred on x 640, so it starts at 640 - 200 = 440, and its bottom pivot
    // sits 40 above the screen edge. Play is the first child and takes the left 190 pixels at the
    // full height of 60.
    ExpectRect(ScreenRect(play->rectTransform()), 440, 40, 190, 60);

    int plays = 0, backs = 0;
    play->onClick.AddListener([&] { ++plays; });
    UITestDriver::Find("Back")->GetComponent<Button>()->onClick.AddListener([&] { ++backs; });
    EXPECT_TRUE(UITestDriver::Click("Play"));
    EXPECT_TRUE(UITestDriver::Tap("Label"));  // the label passes the tap to its button
    // Tap returns true although Back is not interactable, so its result does not tell whether
    // onClick fired. The counters below do: one click and one tap through Label give 2 plays, and
    // Back stays at 0.
    EXPECT_TRUE(UITestDriver::Tap("Back"));
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(backs, 0);

    // The capture has to exist before the failing clicks, or their messages would be missed.
    // Background is found but has no Button, so Click refuses it as well.
    LogCapture log;
    EXPECT_FALSE(UITestDriver::Click("NoSuchButton"));
    EXPECT_FALSE(UITestDriver::Click("Background"));
    EXPECT_TRUE(log.Contains("NoSuchButton"));

    // A pop-up template instantiated under the canvas goes last and is on top.
    nlohmann::json popup = {
        {"name", "PopUp"},
        {"components", {{{"type", "Image"}}, {{"type", "CanvasGroup"}}}},
        {"children",
         {{{"name", "Ok"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}};
    GameObject* p = UISystem::Instantiate(popup, canvas->transform());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    Frames(1);
    // Neither PopUp nor Ok states a position, so both are centred on (640, 360). The child is
    // above its parent and is hit first.
    EXPECT_EQ(Top({640, 360}), "Ok");
    // A hidden pop-up no longer hides what is below it.
    p->SetActive(false);
    EXPECT_EQ(Top(UITestDriver::ScreenCenter(play->gameObject())), "Play");
}

TEST_F(UITest, WidgetWithoutARectTransformGetsOneWhereItStands) {
    Canvas* canvas = MakeCanvas();
    // In these initialiser lists a brace group made only of pairs that begin with a string becomes
    // an object, and other groups become arrays. The extra pair of braces around the Image entry
    // is what makes components an array.
    nlohmann::json j = {{"name", "Badge"},
                        {"transform", {{"position", {10, 20, 0}}}},
                        {"components", {{{"type", "Image"}}}}};
    GameObject* go = UISystem::Instantiate(j, canvas->transform());
    Frames(1);
    auto* rt = RectTransform::Of(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
    // The plain position (10, 20) becomes an offset from the canvas centre and the size is the
    // default 100 x 100. That gives x = 640 + 10 - 50 = 600 and y = 360 + 20 - 50 = 330, with the
    // centre at (650, 380).
    ExpectRect(ScreenRect(rt), 600, 330, 100, 100);
    EXPECT_EQ(Top({650, 380}), "Badge");
}

TEST_F(UITest, WorldSpaceCanvasUsesTheCameraProjection) {
    nlohmann::json label = {{"name", "SkillLabel"},
                            {"transform", {{"scale", {0.00025, 0.00025, 0.00025}}}},
                            {"components",
                             {{{"type", "RectTransform"}, {"sizeDelta", {400, 100}}},
                              {{"type", "Canvas"}, {"renderMode", "WorldSpace"}},
                              {{"type", "GraphicRaycaster"}}}},
                            {"children",
                             {{{"name", "Skill"},
                               {"components",
                                {{{"type", "RectTransform"}, {"stretch", true}},
                                 {{"type", "Text"}, {"text", "x2"}}}}}}}};
    GameObject* go = ObjectBuilder::BuildAndWake(label, nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    // The depth of 5 matters, because the projection below divides by z.
    go->transform()->SetPosition({0, 1.8f, 5});
    // No projection installed: nothing is hit, the draw item has no screen rect.
    EXPECT_EQ(Top({640, 360}), "-");
    // A simple pinhole camera at the origin looking along +z.
    auto& proj = Canvas::projection();
    // The two functions must be inverses of each other, or drawing and hit testing would disagree.
    // The point (0, 1.8, 5) maps to y = 360 + 0.36 * 600 = 576, and the ray for (640, 576) has
    // direction (0, 0.36, 1), which reaches the same point at z = 5.
    proj.worldToScreenPoint = [](Vector3 w) {
        return Vector3(640 + w.x / w.z * 600, 360 + w.y / w.z * 600, w.z);
    };
    proj.screenPointToRay = [](Vector2 s) {
        return Ray({0, 0, 0}, {(s.x - 640) / 600, (s.y - 360) / 600, 1});
    };
    Vector2 head =
        RectTransformUtility::WorldToScreenPoint(go->transform(), go->transform()->position());
    EXPECT_NEAR(head.x, 640, 1e-3f);
    EXPECT_NEAR(head.y, 360 + 1.8f / 5 * 600, 1e-3f);
    EXPECT_EQ(Top(head), "Skill");
    auto lists = UISystem::CollectDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].items.size(), 1u);
    // 400 x 0.00025 = 0.1 m wide at 5 m: 12 pixels.
    EXPECT_NEAR(lists[0].items[0].screenRect.width, 12, 1e-2f);
    // The projection was changed through a reference into Canvas, so it would outlive this test if
    // it were not emptied.
    proj = {};
}

}  // namespace

namespace {
// No canvas is made and no frame runs, so the type and fill amount must already be set when
// BuildAndWake returns.
TEST_F(UITest, FilledImageFromATemplate) {
    auto j = nlohmann::json::parse(R"({"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]})");
    GameObject* go = ObjectBuilder::BuildAndWake(j, nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    auto* img = go->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
}
}  // namespace
