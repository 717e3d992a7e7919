// Editing in an input field: caret, selection, keys and clicks.
#include <sstream>

#include "UIFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"

using engine::Input;
using engine::InputField;
using engine::KeyCode;

namespace {

// One scripted edit: the field starts with start, the steps run, and text, caret and anchor are
// the expected end state. Equal caret and anchor mean nothing is selected.
struct EditCase {
    const char* name;
    const char* start;
    // Steps separated by "|": "t:xyz" types, "k:Left" presses a key for one frame,
    // "shift+"/"shift-" and "ctrl+"/"ctrl-" hold and release the modifier.
    const char* steps;
    const char* text;
    int caret;
    // The fixed end of a selection, while the caret is the end that moves. Shift+Home on "Drive"
    // gives caret 0 and anchor 5.
    int anchor;
    // Zero sets no limit: the rows that leave it out still accept typed text.
    int limit = 0;
    InputField::ContentType type = InputField::ContentType::Standard;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on failure, instead
// of the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

KeyCode KeyNamed(const std::string& n) {
    static const std::pair<const char*, KeyCode> keys[] = {{"Left", KeyCode::LeftArrow},
                                                           {"Right", KeyCode::RightArrow},
                                                           {"Home", KeyCode::Home},
                                                           {"End", KeyCode::End},
                                                           {"Delete", KeyCode::Delete},
                                                           {"Backspace", KeyCode::Backspace},
                                                           {"A", KeyCode::A},
                                                           {"Return", KeyCode::Return}};
    for (auto& [name, k] : keys)
        if (n == name) return k;
    // FAIL() needs a function returning void, so the unknown name is recorded as a non-fatal
    // failure and the script goes on with None.
    ADD_FAILURE() << "no key " << n;
    return KeyCode::None;
}

class InputFieldEditing : public UITest, public ::testing::WithParamInterface<EditCase> {
protected:
    // Builds a 200x40 field in the middle of the 1280x720 screen, so it spans x 540 to 740 around
    // y 360, which the tap points rely on. It also sets label, which the drawing test uses to find
    // the text's draw item.
    InputField* MakeField() {
        auto* canvas = MakeCanvas();
        MakeEventSystem();
        auto* go = MakeImage(canvas->transform(), "Name", {0, 0}, {200, 40})->gameObject();
        auto* field = go->AddComponent<InputField>();
        label = MakeRect(go->transform(), "Text", {0, 0}, {200, 40})
                    ->gameObject()
                    ->AddComponent<engine::Text>();
        label->SetFontSize(20);
        field->SetTextComponent(label);
        return field;
    }
    // Plays the steps in order against whichever field has focus, so the caller must focus one
    // first.
    void Run(const std::string& steps) {
        std::stringstream ss(steps);
        std::string step;
        while (std::getline(ss, step, '|')) {
            if (step.rfind("t:", 0) == 0) {
                Input::QueueText(step.substr(2));
                Frames(1);
            } else if (step.rfind("k:", 0) == 0) {
                const KeyCode k = KeyNamed(step.substr(2));
                // Press and release each get their own frame, so repeating a key, as in
                // "k:Left|k:Left", gives two separate presses.
                Input::QueueKey(k, true);
                Frames(1);
                Input::QueueKey(k, false);
                Frames(1);
            } else if (step == "shift+" || step == "shift-") {
                // Modifier steps only queue the change and run no frame. It is taken in by the
                // frame of the step that follows, together with that step's key or text.
                Input::QueueKey(KeyCode::LeftShift, step == "shift+");
            } else if (step == "ctrl+" || step == "ctrl-") {
                Input::QueueKey(KeyCode::LeftControl, step == "ctrl+");
            }
        }
        // Lets a modifier change at the very end of a script, such as a closing "shift-", be
        // processed before the results are read.
        Frames(1);
    }

    engine::Text* label = nullptr;
};

TEST_P(InputFieldEditing, Script) {
    const auto& c = GetParam();
    engine::Text::measurer() = nullptr;
    InputField* field = MakeField();
    field->contentType = c.type;
    field->SetCharacterLimit(c.limit);
    field->SetText(c.start);
    Frames(1);
    // The longest start text has seven characters, so at ten pixels each it ends at 610, well
    // short of the tap.
    engine::UITestDriver::TapAt({740, 360});  // right of the text: the caret goes to the end
    ASSERT_TRUE(field->isFocused());
    Run(c.steps);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->caretPosition(), c.caret);
    EXPECT_EQ(field->selectionAnchorPosition(), c.anchor);
}

// The less obvious rows: with limit 5, "Bowl" has room for one more character, so only the x of
// "xyz" goes in. In "42" the minus is refused at the end but accepted after Home, giving "-42".
// "Ösel" loses its l to Backspace, then Right steps over the whole Ö to caret 1 and Delete takes
// the s. After Return the typed x is ignored and the caret stays at 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputFieldEditing,
    ::testing::Values(
        EditCase{"TypesAtTheCaret", "Kim", "k:Left|k:Left|t:a", "Kaim", 2, 2},
        EditCase{"ShiftSelectsAndTypingReplaces", "Batsman",
                 "k:Home|shift+|k:Right|k:Right|k:Right|shift-|t:X", "Xsman", 1, 1},
        EditCase{"BackspaceErasesTheSelection", "Wicket", "shift+|k:Left|k:Left|shift-|k:Backspace",
                 "Wick", 4, 4},
        EditCase{"TypedBackspaceErasesBeforeTheCaret", "Wicket", "k:Left|t:\b", "Wickt", 4, 4},
        EditCase{"DeleteErasesAfterTheCaret", "Over", "k:Home|k:Delete", "ver", 0, 0},
        EditCase{"CtrlASelectsAllAndTypingReplaces", "Run out", "ctrl+|k:A|ctrl-|t:Z", "Z", 1, 1},
        EditCase{"CtrlAThenLeftCollapsesToTheStart", "Spin", "ctrl+|k:A|ctrl-|k:Left", "Spin", 0,
                 0},
        EditCase{"ShiftHomeSelectsBackToTheStart", "Drive", "shift+|k:Home|shift-", "Drive", 0, 5},
        EditCase{"CaretStopsAtTheEnds", "ab", "k:Right|k:Right|t:c|k:Home|k:Left|t:z", "zabc", 1,
                 1},
        EditCase{"LimitHoldsWhenInsertingInside", "Bowl", "k:Home|t:xyz", "xBowl", 1, 1, 5},
        EditCase{"MinusOnlyLeadsANumber", "42", "t:-|k:Home|t:-", "-42", 1, 1, 0,
                 InputField::ContentType::IntegerNumber},
        EditCase{"CodePointsNotBytes", "Ösel", "k:Backspace|k:Home|k:Right|k:Delete", "Öe", 1, 1},
        EditCase{"ReturnEndsTheEdit", "Cover", "k:Left|k:Return|t:x", "Cover", 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares the fixture but runs without a parameter, so GetParam() must not be called here.
TEST_F(InputFieldEditing, ClickPlacesTheCaretAndTheFocusedTextDrawsIt) {
    engine::Text::measurer() = nullptr;  // ten pixels per character at size 20
    InputField* field = MakeField();
    field->SetText("abcdef");
    Frames(1);
    // The text starts at the field's left edge (540); 31 px in is nearest the third boundary.
    engine::UITestDriver::TapAt({571, 360});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 3);
    // Collects the draw lists afresh on each call and returns a copy of the label's item, so every
    // check sees the current state.
    auto textItem = [&] {
        for (auto& list : engine::UISystem::CollectDrawLists())
            for (auto& item : list.items)
                if (item.graphic == label) return item;
        ADD_FAILURE() << "no text drawn";
        return engine::UIDrawItem{};
    };
    EXPECT_EQ(textItem().caret, 3);
    Frames(31);  // the caret blinks off after half a second...
    // A caret of -1 in the draw item means that none is drawn; the field's own caret position is a
    // separate value.
    EXPECT_EQ(textItem().caret, -1);
    Frames(30);  // ...and on again
    EXPECT_EQ(textItem().caret, 3);
    Input::QueueKey(KeyCode::LeftShift, true);
    Input::QueueKey(KeyCode::End, true);
    Frames(1);
    EXPECT_EQ(field->selectedText(), "def");
    auto item = textItem();
    // The end is exclusive: characters 3, 4 and 5 are "def".
    EXPECT_EQ(item.selectionStart, 3);
    EXPECT_EQ(item.selectionEnd, 6);
    // A focused field with onFocusSelectAll selects everything when clicked into.
    field->DeactivateInputField();
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    field->onFocusSelectAll = true;
    engine::UITestDriver::TapAt({571, 360});
    EXPECT_EQ(field->selectedText(), "abcdef");
    EXPECT_EQ(textItem().caret >= 0 || textItem().selectionEnd == 6, true);
    // No frame runs after this call, so focus and the drawn selection must both be gone at once.
    field->DeactivateInputField();
    EXPECT_EQ(InputField::focused(), nullptr);
    EXPECT_EQ(textItem().selectionEnd, 0);
}

}  // namespace
