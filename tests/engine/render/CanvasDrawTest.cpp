// Canvases drawn over the 3D view, and pointer input from SDL reaching their controls.
#include <SDL.h>

#include "engine/render/CanvasDrawer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/UITestDriver.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
// A 320 x 240 overlay canvas: a red button 80 x 40 centred at (100, 160), labelled in white.
const char* kButtonScreen = R"({
  "name": "Canvas",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchoredPosition": [-60, 40], "sizeDelta": [80, 40]},
      {"type": "Image", "color": [255, 0, 0, 255]},
      {"type": "Button", "colors": {"fadeDuration": 0}}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "stretch": true},
       {"type": "Text", "text": "PLAY", "fontSize": 20, "alignment": "MiddleCenter", "color": [255, 255, 255, 255],
        "raycastTarget": false}]}]}]
})";

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(Graphics::window()->handle());
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}
}  // namespace

TEST_F(GLRenderTest, ButtonTemplateIsDrawnAtItsRectAndAnSdlClickReachesItsListeners) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    GameObject* screen =
        ObjectBuilder::BuildAndWake(nlohmann::json::parse(kButtonScreen), nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    int clicks = 0;
    UITestDriver::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frames(2);  // window mapping and focus events, layout
    Draw();
    // Rect 60..140 x 140..180 (bottom-left origin).
    EXPECT_TRUE(Near(Pixel(62, 142), {255, 0, 0})) << Pixel(62, 142);
    EXPECT_TRUE(Near(Pixel(138, 178), {255, 0, 0})) << Pixel(138, 178);
    EXPECT_TRUE(Near(Pixel(57, 160), {0, 0, 0})) << Pixel(57, 160);
    EXPECT_TRUE(Near(Pixel(143, 160), {0, 0, 0})) << Pixel(143, 160);
    EXPECT_TRUE(Near(Pixel(100, 183), {0, 0, 0})) << Pixel(100, 183);
    int white = 0;
    for (int y = 150; y < 170; ++y)
        for (int x = 75; x < 125; ++x) white += Pixel(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(white, 30) << "label not drawn";

    // SDL window coordinates run from the top-left: (100, 160) is (100, 80) there.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 80);
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 80);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    // Outside the rect nothing is clicked.
    PushMouse(SDL_MOUSEBUTTONDOWN, 250, 80);
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, 250, 80);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GLRenderTest, CanvasHonoursSiblingOrderGroupAlphaMasksAndFills) {
    const char* layout = R"({
      "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [
        {"name": "Back", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": [0, 0, 255, 255]}]},
        {"name": "Faded", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
          {"type": "CanvasGroup", "alpha": 0.5}],
         "children": [{"name": "Green", "components": [
           {"type": "RectTransform", "stretch": true}, {"type": "Image", "color": [0, 255, 0, 255]}]}]},
        {"name": "Window", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [200, 0], "sizeDelta": [50, 50]},
          {"type": "RectMask2D"}],
         "children": [{"name": "Big", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [-100, 0], "sizeDelta": [300, 200]},
           {"type": "Image", "color": [255, 255, 0, 255]}]}]},
        {"name": "Bar", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "anchoredPosition": [0, 0], "sizeDelta": [200, 20]},
          {"type": "Image", "color": [255, 255, 255, 255], "fillMethod": "Horizontal", "fillAmount": 0.25}]}]
    })";
    GameObject* root = ObjectBuilder::BuildAndWake(nlohmann::json::parse(layout), nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    UITestDriver::Find("Bar")->GetComponent<Image>()->type = Image::Type::Filled;
    Frames(1);
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 120), {0, 0, 255})) << Pixel(150, 120);
    EXPECT_TRUE(Near(Pixel(50, 50), {0, 128, 127}, 4)) << Pixel(50, 50);  // half green over blue
    EXPECT_TRUE(Near(Pixel(225, 25), {255, 255, 0})) << Pixel(225, 25);   // inside the mask
    EXPECT_TRUE(Near(Pixel(180, 25), {0, 0, 255})) << Pixel(180, 25);     // the image, masked off
    EXPECT_TRUE(Near(Pixel(225, 100), {0, 0, 255})) << Pixel(225, 100);
    EXPECT_TRUE(Near(Pixel(20, 230), {255, 255, 255})) << Pixel(20, 230);  // filled quarter
    EXPECT_TRUE(Near(Pixel(80, 230), {0, 0, 255})) << Pixel(80, 230);
    // Moving the faded panel last puts it over the mask window's image.
    UITestDriver::Find("Faded")->transform()->SetAsLastSibling();
    auto* faded = UITestDriver::Find("Faded")->GetComponent<RectTransform>();
    faded->SetAnchoredPosition({200, 0});
    Frames(1);
    Draw();
    EXPECT_TRUE(Near(Pixel(225, 25), {127, 255, 0}, 4)) << Pixel(225, 25);
}

TEST_F(RenderTest, TextLinesBreakAtWordsAndMeasureWithTheFont) {
    const auto one = CanvasDrawer::BreakLines("Hit the ball", 20, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(one[0].width, 60);
    const auto wrapped = CanvasDrawer::BreakLines("Hit the ball", 20, one[0].width * 0.75f);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].text, "Hit the");
    EXPECT_EQ(wrapped[1].text, "ball");
    EXPECT_EQ(CanvasDrawer::BreakLines("a\n\nb", 20, 0).size(), 3u);
    // A word longer than the line breaks inside it rather than looping.
    EXPECT_GT(CanvasDrawer::BreakLines("Supercalifragilistic", 20, 30).size(), 3u);
    EXPECT_EQ(CanvasDrawer::StripTags("<b>4</b> runs <color=#FF0000>OUT</color> a<b"),
              "4 runs OUT a<b");
    // Layout asks the same measurer.
    const Vector2 m = Text::measurer()("Hit the ball", 20, 1.0f, 0);
    EXPECT_FLOAT_EQ(m.x, std::ceil(one[0].width));
    EXPECT_FLOAT_EQ(m.y, 20);
    EXPECT_FLOAT_EQ(Text::measurer()("Hit the ball", 20, 1.5f, one[0].width * 0.75f).y, 60);
}
