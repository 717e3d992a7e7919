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

// Queues a left button event as SDL would deliver it, with x and y in window coordinates. It
// returns void because ASSERT_EQ needs that; a failure there leaves this helper but does not stop
// the calling test.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    // Ties the event to the test window; a zeroed id would belong to no window.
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
    // The listener holds clicks by reference, so the button must not be clicked after the test
    // body returns.
    UITestDriver::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frames(2);  // window mapping and focus events, layout
    Draw();
    // Rect 60..140 x 140..180 (bottom-left origin).
    EXPECT_TRUE(Near(Pixel(62, 142), {255, 0, 0})) << Pixel(62, 142);
    // The probes lie 2 pixels inside two opposite corners and 3 pixels outside the left, right and
    // top edges, so a rect shifted or resized by a few pixels fails.
    EXPECT_TRUE(Near(Pixel(138, 178), {255, 0, 0})) << Pixel(138, 178);
    EXPECT_TRUE(Near(Pixel(57, 160), {0, 0, 0})) << Pixel(57, 160);
    EXPECT_TRUE(Near(Pixel(143, 160), {0, 0, 0})) << Pixel(143, 160);
    EXPECT_TRUE(Near(Pixel(100, 183), {0, 0, 0})) << Pixel(100, 183);
    // Looks in a 50 x 20 box around the button's centre. The button is pure red, so a high green
    // value can come just from the label.
    int white = 0;
    for (int y = 150; y < 170; ++y)
        for (int x = 75; x < 125; ++x) white += Pixel(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(white, 30) << "label not drawn";

    // SDL window coordinates run from the top-left: (100, 160) is (100, 80) there.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 80);
    // The press gets a frame of its own, so the input module handles it before the release
    // arrives.
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 80);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    // Outside the rect nothing is clicked.
    PushMouse(SDL_MOUSEBUTTONDOWN, 250, 80);
    // Same height as the button but far right of its edge at 140.
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, 250, 80);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

// Back fills the canvas, and each later sibling draws over the earlier ones. The other three sit
// apart from each other, so each probe tests one feature against plain blue.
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
    // The layout gives a fill method and amount but no image type, so the type is set here before
    // anything is drawn.
    UITestDriver::Find("Bar")->GetComponent<Image>()->type = Image::Type::Filled;
    Frames(1);
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 120), {0, 0, 255})) << Pixel(150, 120);
    // Alpha 0.5 comes from the parent's group, not from the image: 255 * 0.5 is 127.5 for green
    // and for the blue left under it. The tolerance of 4 covers rounding.
    EXPECT_TRUE(Near(Pixel(50, 50), {0, 128, 127}, 4)) << Pixel(50, 50);  // half green over blue
    EXPECT_TRUE(Near(Pixel(225, 25), {255, 255, 0})) << Pixel(225, 25);   // inside the mask
    // The image spans x 100 to 400 and y 0 to 200, the mask x 200 to 250 and y 0 to 50. This point
    // is left of the mask and the next one above it, both within the image.
    EXPECT_TRUE(Near(Pixel(180, 25), {0, 0, 255})) << Pixel(180, 25);     // the image, masked off
    EXPECT_TRUE(Near(Pixel(225, 100), {0, 0, 255})) << Pixel(225, 100);
    // A quarter of 200 is 50 pixels, so x 20 is filled, while x 80 is in the bar's rect but past
    // the fill.
    EXPECT_TRUE(Near(Pixel(20, 230), {255, 255, 255})) << Pixel(20, 230);  // filled quarter
    EXPECT_TRUE(Near(Pixel(80, 230), {0, 0, 255})) << Pixel(80, 230);
    // Moving the faded panel last puts it over the mask window's image.
    UITestDriver::Find("Faded")->transform()->SetAsLastSibling();
    auto* faded = UITestDriver::Find("Faded")->GetComponent<RectTransform>();
    faded->SetAnchoredPosition({200, 0});
    Frames(1);
    Draw();
    // The panel now covers x 200 to 300. Half green over yellow leaves red at 127 and green at
    // 255; the old sibling order would show plain yellow.
    EXPECT_TRUE(Near(Pixel(225, 25), {127, 255, 0}, 4)) << Pixel(225, 25);
}

TEST_F(RenderTest, TextLinesBreakAtWordsAndMeasureWithTheFont) {
    // A width of 0 means no limit, so the text breaks at newlines alone.
    const auto one = CanvasDrawer::BreakLines("Hit the ball", 20, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(one[0].width, 60);
    // Three quarters of the measured width has room for "Hit the" but not for "ball". Taking it
    // from the measurement keeps the test free of exact glyph widths.
    const auto wrapped = CanvasDrawer::BreakLines("Hit the ball", 20, one[0].width * 0.75f);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].text, "Hit the");
    EXPECT_EQ(wrapped[1].text, "ball");
    // The empty line between the two newlines counts.
    EXPECT_EQ(CanvasDrawer::BreakLines("a\n\nb", 20, 0).size(), 3u);
    // A word longer than the line breaks inside it rather than looping.
    EXPECT_GT(CanvasDrawer::BreakLines("Supercalifragilistic", 20, 30).size(), 3u);
    // Complete tags go, but the unclosed "<" in "a<b" is plain text and stays.
    EXPECT_EQ(CanvasDrawer::StripTags("<b>4</b> runs <color=#FF0000>OUT</color> a<b"),
              "4 runs OUT a<b");
    // Layout asks the same measurer.
    const Vector2 m = Text::measurer()("Hit the ball", 20, 1.0f, 0);
    // Widths are rounded up, so the measured box is not narrower than its line.
    EXPECT_FLOAT_EQ(m.x, std::ceil(one[0].width));
    EXPECT_FLOAT_EQ(m.y, 20);
    // Two lines * size 20 * spacing 1.5 = 60; the last line takes the spacing too.
    EXPECT_FLOAT_EQ(Text::measurer()("Hit the ball", 20, 1.5f, one[0].width * 0.75f).y, 60);
}

TEST_F(RenderTest, RichTextTagsMakeStyledRuns) {
    using Run = CanvasDrawer::Run;
    const auto runs = CanvasDrawer::ParseRichText(
        "<b>4</b> runs <color=#FF000080>OUT <size=30>now</size></color> <color=green>ok</color>",
        20, false);
    // Each change of style starts a new run, and the tags themselves leave no text behind.
    ASSERT_EQ(runs.size(), 6u);
    auto expect = [&](size_t i, const char* text, bool bold, bool colored, float size) {
        SCOPED_TRACE(text);
        EXPECT_EQ(runs[i].text, text);
        EXPECT_EQ(runs[i].bold, bold);
        EXPECT_EQ(runs[i].hasColor, colored);
        EXPECT_FLOAT_EQ(runs[i].size, size);
    };
    expect(0, "4", true, false, 20);
    expect(1, " runs ", false, false, 20);
    expect(2, "OUT ", false, true, 20);
    expect(3, "now", false, true, 30);
    // The space between the two colour tags is a run of its own. Both the colour and the size of
    // 30 have ended by then, so it is back at the base style.
    expect(4, " ", false, false, 20);
    expect(5, "ok", false, true, 20);
    EXPECT_FLOAT_EQ(runs[2].color.r, 1.0f);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[2].color.a, 128 / 255.0f, 1e-4f);
    // The name "green" means half green, exactly 0.5; 128 / 255 = 0.502 would miss this tolerance.
    EXPECT_NEAR(runs[5].color.g, 0.5f, 1e-4f);
    // Unknown or malformed tags stay as text; a stray end tag is dropped.
    for (const char* literal : {"<u>x</u>", "<color=nope>x", "<size=big>x", "a < b > c"}) {
        const auto r = CanvasDrawer::ParseRichText(literal, 20, false);
        ASSERT_EQ(r.size(), 1u) << literal;
        EXPECT_EQ(r[0].text, literal);
    }
    // The dropped tags still divide the text, so "x" and "y" come back as two runs.
    EXPECT_EQ(CanvasDrawer::ParseRichText("x</b></color>y", 20, true).size(), 2u);
    std::vector<Run> none = CanvasDrawer::ParseRichText("", 20, false);
    EXPECT_TRUE(none.empty());
}

TEST_F(RenderTest, RichTextWrapsBetweenWordsAcrossRuns) {
    const auto runs = CanvasDrawer::ParseRichText("Hit <b>the</b> <size=40>ball</size>", 20, false);
    const auto one = CanvasDrawer::LayoutRichText(runs, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].size, 40) << "the largest size sets the line";
    ASSERT_EQ(one[0].pieces.size(), 4u);  // "Hit ", "the" in bold, " ", "ball" at 40
    // Five pixels short of the full line, so the last word must move down.
    const auto wrapped = CanvasDrawer::LayoutRichText(runs, one[0].width - 5);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].pieces.back().text, "the") << "no trailing space";
    // The size 40 word has left this line, so its size falls back to 20.
    EXPECT_FLOAT_EQ(wrapped[0].size, 20);
    EXPECT_EQ(wrapped[1].pieces.front().text, "ball");
    // Layout measures rich text the way it is drawn.
    const Vector2 m = Text::measurer()("Hit <b>the</b> <size=40>ball</size>", 20, 1.0f, 0);
    EXPECT_FLOAT_EQ(m.x, std::ceil(one[0].width));
    EXPECT_FLOAT_EQ(m.y, 40);
    EXPECT_EQ(
        CanvasDrawer::LayoutRichText(CanvasDrawer::ParseRichText("a\n\nb", 20, false), 0).size(),
        3u);
}

TEST_F(GLRenderTest, RichTextDrawsEachRunInItsColour) {
    const char* layout = R"({
      "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "<color=#00FF00>GGGG</color> <b>WWWW</b> <color=red>RRRR</color>",
         "fontSize": 26, "alignment": "MiddleCenter", "color": [255, 255, 255, 255]}]}]
    })";
    ASSERT_NE(ObjectBuilder::BuildAndWake(nlohmann::json::parse(layout), nullptr, nullptr),
              nullptr);
    Frames(1);
    Draw();
    // Count strongly coloured pixels by third of the picture.
    int green[3] = {}, red[3] = {}, white[3] = {};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Color32 p = Pixel(x, y);
            // At a width of 320, x 0 to 106 gives 0, 107 to 213 gives 1 and 214 to 319 gives 2.
            const int third = std::min(2, x * 3 / w_);
            // The gap between 60 and 200 leaves out the blended edges of glyphs, which are neither
            // a clear colour nor background.
            if (p.g > 200 && p.r < 60 && p.b < 60) ++green[third];
            if (p.r > 200 && p.g < 60 && p.b < 60) ++red[third];
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white[third];
        }
    // The centred line puts green at the left, white in the middle and red at the right. The zero
    // counts at the opposite ends show that no colour spreads over the whole line.
    EXPECT_GT(green[0], 40);
    EXPECT_EQ(green[2], 0);
    EXPECT_GT(red[2], 40);
    EXPECT_EQ(red[0], 0);
    EXPECT_GT(white[1], 40);
    const char* dir = std::getenv("CRICKET_SHOT_DIR");
    // The capture is written when a frame is drawn, so one more must run. The comma keeps that
    // frame under the if.
    if (dir) Graphics::CaptureScreenshot(std::string(dir) + "/rich-text.png"), Frames(1);
}
