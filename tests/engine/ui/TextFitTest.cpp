// Best-fit text sizes with the toolkit's own measurer (half the font size per character,
// 1.15 font sizes per line).
#include "UIFixture.h"
#include "engine/ui/Graphic.h"

namespace {

struct FitCase {
    const char* name;
    const char* text;
    float width, height;
    bool wrap;
    int minSize, maxSize;
    int expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class BestFit : public UITest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BestFit, LargestSizeThatFits) {
    const auto& c = GetParam();
    engine::Text::measurer() = nullptr;
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect(canvas->transform(), "Label", {0, 0}, {c.width, c.height});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetText(c.text);
    text->SetFontSize(14);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = c.minSize;
    text->resizeTextMaxSize = c.maxSize;
    text->horizontalOverflow = c.wrap ? engine::Text::HorizontalWrapMode::Wrap
                                      : engine::Text::HorizontalWrapMode::Overflow;
    Frames(1);
    EXPECT_EQ(text->BestFitSize({c.width, c.height}), c.expected);
    // The drawn size is the fitted one; without best fit it is the font size.
    auto lists = engine::UISystem::CollectDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].items.size(), 1u);
    EXPECT_EQ(lists[0].items[0].fontSize, c.expected);
    text->resizeTextForBestFit = false;
    EXPECT_EQ(engine::UISystem::CollectDrawLists()[0].items[0].fontSize, 14);
}

INSTANTIATE_TEST_SUITE_P(
    Text, BestFit,
    ::testing::Values(
        // Ten characters in 100 wide: 5 px per character at size 20.
        FitCase{"WidthLimits", "ABCDEFGHIJ", 100, 100, false, 10, 40, 20},
        // One line 1.15 sizes high in 23: size 20.
        FitCase{"HeightLimits", "AB", 300, 23, false, 10, 40, 20},
        FitCase{"MaximumCaps", "A", 300, 300, false, 10, 40, 40},
        FitCase{"NothingFitsGivesTheMinimum", "ABCDEFGHIJKLMNOPQRST", 20, 10, false, 12, 40, 12},
        // Wrapped: twenty characters on two lines of ten in 100 x 50 at size 20 (46 high);
        // size 21 would need three lines.
        FitCase{"WrappedLinesCount", "ABCDEFGHIJKLMNOPQRST", 100, 50, true, 10, 40, 20},
        FitCase{"MinAboveMaxUsesTheMaximum", "A", 300, 300, false, 30, 20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, BestFitFollowsTheTextAndTheRect) {
    engine::Text::measurer() = nullptr;
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect(canvas->transform(), "Label", {0, 0}, {100, 100});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 60;
    text->SetText("ABCDEFGHIJ");
    EXPECT_EQ(text->BestFitSize({100, 100}), 20);
    text->SetText("ABCDE");
    EXPECT_EQ(text->BestFitSize({100, 100}), 40);
    EXPECT_EQ(text->BestFitSize({50, 100}), 20);
}

}  // namespace
