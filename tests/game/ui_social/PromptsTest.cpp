// The age and gender prompt over the authored menu, and the Play Games screen against a
// scripted games-service front end.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/social/GPGSUI.h"
#include "game/ui/social/Prompts.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

// Tests the age and gender prompt and, on top of the same menu set-up, the Play Games screen. In
// the prompt, the Next button follows the age text and the two toggles, and the answers are read
// back from the prefs. For the Play Games screen, listeners stand in for the sign-in service and
// reply from the flags trying and signedIn, so a test sets these before Open(). A sign-in callback
// is kept in pendingLogin until the test calls it.
class PromptTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        auto* go = engine::UITestDriver::Find("AgeAndGenderPrompt", true);
        ASSERT_NE(go, nullptr);
        // The prompt is switched on by hand, whatever the menu would decide, and gets two frames
        // before its fields are checked.
        go->SetActive(true);
        Frame(2);
        prompt = go->GetComponent<StoringAgeAndGenderInfo>();
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(prompt->UserAge, nullptr);
        ASSERT_NE(prompt->male, nullptr);
        ASSERT_NE(prompt->female, nullptr);
        ASSERT_NE(prompt->next, nullptr);
    }
    bool NextOn() const { return prompt->next->interactable(); }
    engine::GameObject* ui = nullptr;
    StoringAgeAndGenderInfo* prompt = nullptr;
};

TEST_F(PromptTest, NextNeedsAnAgeFromOneToAHundredAndAGender) {
    // Both ends are allowed: 1 and 100 pass, 0 and 101 do not. "12a" is refused as a whole, not
    // read as 12. The valid ages stand between invalid ones, so Next is seen to turn off again
    // after it was on.
    const std::pair<const char*, bool> ages[] = {{"0", false},   {"101", false}, {"1", true},
                                                 {"100", true},  {"", false},    {"abc", false},
                                                 {"12a", false}, {"-5", false},  {"37", true}};
    // Chosen first so that in the loop the age alone decides.
    prompt->male->SetIsOn(true);
    for (auto [age, on] : ages) {
        prompt->UserAge->SetText(age);
        EXPECT_EQ(NextOn(), on) << "age '" << age << "'";
    }
}

TEST_F(PromptTest, GenderFirstWaitsForTheAgeAndClearingTheAgeTurnsNextOff) {
    prompt->female->SetIsOn(true);
    EXPECT_FALSE(NextOn());
    // The gender is stored at the toggle, before Next has been pressed or could be.
    EXPECT_EQ(engine::Prefs::GetString("Gender"), "female");
    prompt->UserAge->SetText("25");
    EXPECT_TRUE(NextOn());
    prompt->UserAge->SetText("");
    EXPECT_FALSE(NextOn());
    prompt->male->SetIsOn(true);  // the group switches "female" off: nothing changes for it
    EXPECT_EQ(engine::Prefs::GetString("Gender"), "male");
    // Changing the gender does not bring Next back while the age is empty; both conditions are
    // checked each time.
    EXPECT_FALSE(NextOn());
}

TEST_F(PromptTest, NextStoresTheAnswersAndRunsTheCallback) {
    int closed = 0;
    prompt->SetCloseCallback([&] { ++closed; });
    prompt->UserAge->SetText("42");
    prompt->male->SetIsOn(true);
    ASSERT_TRUE(NextOn());
    prompt->next->Press();
    // The age is stored as a number, next to a separate flag that says it was given.
    EXPECT_EQ(engine::Prefs::GetInt("UsersAge"), 42);
    EXPECT_EQ(engine::Prefs::GetInt("IsUserAgeSet"), 1);
    EXPECT_EQ(engine::Prefs::GetString("Gender"), "male");
    EXPECT_EQ(closed, 1);
}

TEST(AgePrompt, AnyOtherToggleStoresFemale) {
    // Built without a scene, so the toggle passed in below is not the prompt's male toggle, and
    // that alone makes it count as female.
    StoringAgeAndGenderInfo p;
    engine::Toggle other;
    // This test has no fixture to prepare the prefs, so it does so itself before the first write.
    engine::Prefs::InstallHooks();
    p.OnToggleValueChanged(&other, true);
    EXPECT_EQ(engine::Prefs::GetString("Gender"), "female");
    engine::Prefs::SetString("Gender", "male");
    // A toggle going off writes nothing. Choosing male also switches the female toggle off, and if
    // that were stored too, the result would depend on which of the two reported last.
    p.OnToggleValueChanged(&other, false);
    EXPECT_EQ(engine::Prefs::GetString("Gender"), "male");
}

// The Play Games screen over a scripted front end: it answers the state query and counts the
// sign-ins asked.
class GPGSScreenTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        namespace G = PluginEvents::Social::GPGS;
        Listen<G::IsTryingToLoggedIn>([this](G::IsTryingToLoggedIn& e) {
            // Answers at once, inside the query, with the flags as they are at that moment.
            if (e.callback) e.callback(trying, signedIn);
        });
        Listen<G::Login>([this](G::Login& e) {
            // Records whether the sign-in was silent and keeps the callback uncalled, so the
            // sign-in stays open until a test finishes it.
            logins.push_back(e.isSilentAuth);
            pendingLogin = e.callback;
        });
        Listen<G::IsLoggedIn>([this](G::IsLoggedIn& e) {
            if (e.callback) e.callback(signedIn);
        });
        Listen<G::ShowAchievements>(
            [this](G::ShowAchievements&) { shown.push_back("achievements"); });
        Listen<G::ShowLeaderBoards>(
            [this](G::ShowLeaderBoards&) { shown.push_back("leaderboards"); });
    }
    void Open() {
        Go(MenuScreenID::GPGS);
        screen = engine::FindObjectOfType<Pavilo::GPGSUI>(true);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->GpgsText, nullptr);
    }
    void Go(MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(20);
    }
    std::string Status() const { return screen->GpgsText->text(); }
    bool trying = false, signedIn = false;
    std::vector<bool> logins;
    std::function<void(bool)> pendingLogin;
    std::vector<std::string> shown;
    Pavilo::GPGSUI* screen = nullptr;
};

TEST_F(GPGSScreenTest, ASignInInProgressWaitsAndItsSuccessShowsTheSignedInText) {
    trying = true;
    Open();
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(logins.empty());
    // Both flags change before the event goes out, so a screen that asks again on receiving it
    // already finds the sign-in finished.
    trying = false;
    signedIn = true;
    PluginEvents::Base::OnUserDetailsReset reset;
    reset.altertedNetwork = PluginManager::Social::SocialNetworks::GPGS;
    reset.isLoggedIn_Alert = true;
    EventAsync(reset);
    Frame();
    EXPECT_EQ(Status(), "Google Play Games is enabled. You can disable it via Settings");
    EXPECT_TRUE(logins.empty());
}

TEST_F(GPGSScreenTest, SignedOutStartsOneInteractiveSignInAndShowsItsFailure) {
    Open();
    // One entry, false: a single sign-in was asked for, and not a silent one.
    ASSERT_EQ(logins, std::vector<bool>{false});
    ASSERT_TRUE(pendingLogin);
    // The status is read right after this call with no frame between, so the callback has to set
    // the text itself.
    pendingLogin(false);
    EXPECT_EQ(Status(), "Please check your internet Connection");
}

TEST_F(GPGSScreenTest, OnlyTheExactButtonNamesOpenTheServiceScreens) {
    signedIn = true;
    Open();
    // Makes a button with the given name and hands it straight to OnClick, which leaves the name
    // as the only thing that decides.
    auto press = [this](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(screen->transform(), false);
        auto* b = go->AddComponent<engine::Button>();
        screen->OnClick(b);
    };
    press("Achievements");
    // This spelling is the one that works: the test below finds a button of that name on the
    // screen. "Leaderboards" and the lower-case "achievements" open nothing, so four presses give
    // two entries.
    press("Leaderbords");
    press("Leaderboards");
    press("achievements");
    EXPECT_EQ(shown, (std::vector<std::string>{"achievements", "leaderboards"}));
    EXPECT_TRUE(popups.empty()) << "signed in, the service's window answers";
}

// Signed out, the service's window waits for a sign-in; the press is answered meanwhile.
TEST_F(GPGSScreenTest, AServiceWindowSignedOutTellsThePlayer) {
    Open();
    for (const char* name : {"Achievements", "Leaderbords"}) {
        SCOPED_TRACE(name);
        // Without this the second round would count the first button's message as well and the
        // size of 1 would fail.
        popups.clear();
        auto* go = Utils::FindChildGameObject(screen->transform(), name, false);
        ASSERT_NE(go, nullptr);
        screen->OnClick(go->GetComponent<engine::Button>());
        Frame(3);
        ASSERT_EQ(popups.size(), 1u);
        // The title depends on the button, the text does not.
        EXPECT_EQ(popups[0], std::string(name == std::string("Achievements") ? "ACHIEVEMENTS"
                                                                             : "LEADERBOARDS") +
                                 "|Please check your internet Connection");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"achievements", "leaderboards"}))
        << "the requests still go out";
}

}  // namespace cricket::uitest
