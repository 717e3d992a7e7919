// The shared pop-up from its authored template: buttons by type, the back key, the countdown.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/UIPopups.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPDeviceBackButton;
using GameEvents::UIPopUP::UIPopUPEvent;

// Sends pop-up requests as events and checks the panels that the game's own pop-up controller
// builds from them. SetUp steps one frame so that the controller exists before the first request,
// then records in `backFlags` each flag event the pop-ups send about the device back key. Tests
// call Show, find the resulting panels in the scene with Open, and act on them by button, by key
// or by letting frames pass.
class PopupTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        Frame();  // the game manager starts and builds the application controllers
        // The controller is found by type among those the game manager holds. The pointer is
        // borrowed, so it is good only as long as the manager keeps its controllers.
        for (auto& c : gm->appControllers)
            if (auto* p = dynamic_cast<UIPopUpController*>(c.get())) controller = p;
        ASSERT_NE(controller, nullptr);
        Listen<UIPopUPDeviceBackButton>([this](UIPopUPDeviceBackButton& e) {
            backFlags.push_back(e.considerUIPopUpDeviceBackBtn);
        });
    }
    void Show(UIPopupType type, std::function<void()> yes, std::function<void()> no,
              std::function<void()> close, float time = 0, bool stop = true) {
        UIPopUPEvent e;
        e.title = "T";
        e.message = "M";
        e.type = type;
        e.yesEvent = std::move(yes);
        e.noEvent = std::move(no);
        e.cancelEvent = std::move(close);
        e.timeToClose = time;
        e.stopUIScreenManagerOnEscape = stop;
        // Some tests look at the panels or flags straight after Show, without a frame between, so
        // they depend on the request being handled before this call returns.
        EventAsync(e);
    }
    static std::vector<UIPopupPanel*> Open() {
        return engine::FindObjectsOfType<UIPopupPanel>(false);
    }
    static engine::GameObject* Part(UIPopupPanel* p, const char* name) {
        return Utils::FindChildGameObject(p->transform(), name, true);
    }
    UIPopUpController* controller = nullptr;
    std::vector<bool> backFlags;
};

TEST_F(PopupTest, ButtonsFollowTheType) {
    struct Case {
        UIPopupType type;
        bool yes, no, close;
    };
    const Case cases[] = {{UIPopupType::Info, false, false, true},
                          {UIPopupType::Prompt, true, true, false},
                          {UIPopupType::Timed, false, false, false},
                          {UIPopupType::Static, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Show(c.type, nullptr, nullptr, nullptr, 5);
        Frame();
        auto open = Open();
        ASSERT_EQ(open.size(), 1u);
        auto* p = open.front();
        EXPECT_EQ(p->title()->text(), "T");
        EXPECT_EQ(p->message()->text(), "M");
        EXPECT_EQ(p->yesButton()->gameObject()->activeSelf(), c.yes);
        EXPECT_EQ(p->noButton()->gameObject()->activeSelf(), c.no);
        EXPECT_EQ(p->closeButton()->gameObject()->activeSelf(), c.close);
        // No picture: the icon and its frame are hidden.
        EXPECT_FALSE(Part(p, "imageContainer")->activeSelf());
        // Removes the panel and steps a frame, so that the next case again finds exactly one open.
        p->DestroyPopup();
        Frame();
    }
}

TEST_F(PopupTest, InfoCloseRunsItsActionOnceAndGoesAfterTheCloseAnimation) {
    int closed = 0;
    Show(UIPopupType::Info, nullptr, nullptr, [&] { ++closed; });
    Frame(20);
    ASSERT_EQ(Open().size(), 1u);
    // The action runs within the press, but the panel stays until its close animation has played.
    // The count is checked again after it is gone, to catch an action that runs a second time on
    // removal.
    Open().front()->closeButton()->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Open().size(), 1u) << "removed before its close animation";
    Frame(30);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(closed, 1);
    // Opening sends false, which takes the back key from the screen manager, and closing sends
    // true, which gives it back.
    EXPECT_EQ(backFlags, (std::vector<bool>{false, true}));
}

TEST_F(PopupTest, BackKeyAnswersNoOnAPromptAndClosesEveryOpenCopy) {
    int yes = 0, no = 0, closed = 0;
    Show(
        UIPopupType::Prompt, [&] { ++yes; }, [&] { ++no; }, nullptr);
    Show(UIPopupType::Info, nullptr, nullptr, [&] { ++closed; });
    Frame(20);
    EXPECT_EQ(Open().size(), 2u);
    // One press reaches both panels: the prompt runs its no action, the info pop-up its close
    // action.
    BackKey();
    Frame(30);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Open().empty());
}

TEST_F(PopupTest, TimedPopUpCountsDownAndClosesItself) {
    Show(UIPopupType::Timed, nullptr, nullptr, nullptr, 3.0f);
    Frame(2);
    ASSERT_EQ(Open().size(), 1u);
    auto* line = Open().front()->timeLeft();
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->text(), "This pop-up will be closed automatically in 03 secs.");
    Frame(60);
    EXPECT_EQ(line->text(), "This pop-up will be closed automatically in 02 secs.");
    Frame(150);
    EXPECT_TRUE(Open().empty());
    // 4.6 gives "05", so a started second is not cut off, and the number is padded to two digits.
    EXPECT_EQ(UIPopupPanel::CountdownText(4.6f),
              "This pop-up will be closed automatically in 05 secs.");
}

TEST_F(PopupTest, EveryRequestThatKeepsTheKeyClearsTheScreenManagersFlag) {
    // Three requests give two flags: the first two send false each, even though the key is already
    // taken, and the third, with `stop` false, sends none. All three panels stay open side by
    // side.
    for (bool stop : {true, true, false})
        Show(UIPopupType::Static, nullptr, nullptr, nullptr, 0, stop);
    EXPECT_EQ(backFlags, (std::vector<bool>{false, false}));
    EXPECT_EQ(Open().size(), 3u);
}

TEST_F(PopupTest, MissingTemplateShowsNothingAndSaysSo) {
    engine::Paths::resources = (dir / "empty").string();
    // Without this, a template loaded earlier could still be served from the cache and the empty
    // resource folder would go unnoticed.
    engine::Assets::ClearCache();
    engine::LogCapture log;
    Show(UIPopupType::Info, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(log.Contains("UIPopUpManager - PopUp template not loaded !!"));
}

}  // namespace cricket::uitest
