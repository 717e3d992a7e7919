// The social screens drawn in a window on a private X server, kept under the build folder's
// screens/ for a person to look at.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/social/GPGSUI.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using namespace GameEvents::NetworkEvents;

class SocialShotTest : public WindowShot<SocialTest> {
protected:
    void SetUp() override {
        WindowShot<SocialTest>::SetUp();
        if (IsSkipped()) return;
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        Frame();
        ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
        Frame(5);
    }
    void Go(MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(40);
    }
};

TEST_F(SocialShotTest, InvitationPopUpOverTheMenu) {
    auto e = std::make_shared<GameRequestFromFriend>();
    e->friendID = "G00000000bb";
    e->friendName = "Guest Bea";
    e->bet = 100;
    EventSync(e);
    Frame(30);
    Shot("social_invitation.png");
    auto* panel = engine::UITestDriver::Find("FriendPopUpInvite");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(SocialShotTest, AgeAndGenderPrompt) {
    auto* prompt = engine::UITestDriver::Find("AgeAndGenderPrompt", true);
    ASSERT_NE(prompt, nullptr);
    prompt->SetActive(true);
    Frame(3);
    engine::UITestDriver::Find("UsersAge")->GetComponent<engine::InputField>()->SetText("27");
    engine::UITestDriver::Find("female")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(10);
    Shot("social_age_prompt.png");
    EXPECT_TRUE(engine::UITestDriver::Find("Next")->GetComponent<engine::Button>()->interactable());
}

TEST_F(SocialShotTest, PlayGamesScreenSignedIn) {
    namespace G = PluginEvents::Social::GPGS;
    Listen<G::IsTryingToLoggedIn>([](G::IsTryingToLoggedIn& q) {
        if (q.callback) q.callback(false, true);
    });
    Go(MenuScreenID::GPGS);
    Shot("social_play_games.png");
    auto* s = engine::FindObjectOfType<Pavilo::GPGSUI>(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GpgsText->text(), "Google Play Games is enabled. You can disable it via Settings");
}

}  // namespace cricket::uitest
