// The main menu's profile badge over the real plug-in layer: whose name and picture it shows
// for each sign-in state and network choice, and the picture that arrives after its download.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "game/plugins/PluginManagerController.h"
#include "game/ui/menu/ProfileAndRewards.h"
#include "platform/social/SocialServices.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using PluginManager::Social::UserSocialDetails;

// Runs the menu's badge against the real plug-in controller, with users signed in locally at the
// two platform services. A test sets the sign-in state, has the badge ask again directly or
// through a log-out event, runs frames for the answer, and reads the name and picture. The
// services and the picture downloader are reached through global accessors, so SetUp and TearDown
// reset them around each test.
class ProfileBadgeTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The services are shared by the tests, so a user left signed in would otherwise show up
        // in the next one.
        SignOutAll();
        engine::Prefs::SetInt("FirstLaunch", 2);
        plugins = std::make_unique<PluginManagerController>();
        plugins->Initialize();
        Frame();  // the front ends are made from the queued init requests
    }
    void TearDown() override {
        // A test may have installed a lambda that refers to its own locals, which are gone by now.
        // The plug-ins are then destroyed before the base fixture is taken down.
        UserSocialDetails::Downloader() = nullptr;
        plugins.reset();
        SignOutAll();
        MenuTest::TearDown();
    }
    static void SignOutAll() {
        platform::Facebook().SignOut();
        platform::PlayGames().SignOut();
    }
    Presentation::PlayerProfileMiniUI* LoadMenu() {
        LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        auto* badge = Find<Presentation::PlayerProfileMiniUI>("PlayerBadge");
        // An ASSERT cannot be used in a function that returns a value, so the callers check the
        // pointer again before using it.
        EXPECT_NE(badge, nullptr) << "the main menu carries the badge";
        return badge;
    }
    std::string Name() {
        auto* go = engine::UITestDriver::Find("UserName", true);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<missing>";
    }
    engine::Image* Picture() { return Find<engine::Image>("UserImage"); }

    std::unique_ptr<PluginManagerController> plugins;
};

TEST_F(ProfileBadgeTest, ShowsTheUserOfANetworkItConsidersElseItsDefaults) {
    // Bit masks: 2 for Facebook, 4 for Play Games, 6 for both, and 0 leaves no network to
    // consider.
    const int fb = 1 << 1, gpgs = 1 << 2;
    // Two things decide the name: which service answers, Facebook first if it is signed in, and
    // whether that service's bit is set. With both signed in and only the Play Games bit set,
    // Facebook still answers and does not count, so the badge shows "Guest" and does not fall
    // through to Play Games.
    struct Case {
        const char* what;
        bool facebook, playGames;
        int bits;
        const char* name;
    } cases[] = {
        {"nobody signed in", false, false, fb | gpgs, "Guest"},
        {"Facebook counts", true, false, fb | gpgs, "Ann Facebook"},
        {"Play Games when Facebook is out", false, true, fb | gpgs, "Ann PlayGames"},
        {"Facebook is answered first", true, true, fb | gpgs, "Ann Facebook"},
        {"only Play Games counts, Facebook answers", true, true, gpgs, "Guest"},
        {"only Play Games counts and answers", false, true, gpgs, "Ann PlayGames"},
        {"no network counts", true, false, 0, "Guest"},
    };
    auto* badge = LoadMenu();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->defaultUserName, "Guest") << "the default comes from the layout";
    EXPECT_EQ(Name(), "Guest");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous row's users, since signing in at one service does not sign out the
        // other.
        SignOutAll();
        if (c.facebook) platform::Facebook().SignInLocal({"f1", "Ann Facebook", ""});
        if (c.playGames) platform::PlayGames().SignInLocal({"g1", "Ann PlayGames", ""});
        badge->selectNetworksToBeConsidered = c.bits;
        badge->getUserDetails();
        Frame();
        EXPECT_EQ(Name(), c.name);
        // The picture object stays active in every row, including those that end with the default
        // user.
        EXPECT_TRUE(Picture()->gameObject()->activeSelf());
    }
}

// Both users are signed in before the menu loads, so its first drawing shows Facebook and one
// log-out still leaves a user to fall back to.
TEST_F(ProfileBadgeTest, SignOutOnTheProfileScreenRedrawsTheBadge) {
    platform::Facebook().SignInLocal({"f1", "Ann Facebook", ""});
    platform::PlayGames().SignInLocal({"g1", "Ann PlayGames", ""});
    LoadMenu();
    Frame();
    ASSERT_EQ(Name(), "Ann Facebook");

    EventAsync(
        UIScreenEvent(static_cast<int>(MenuScreenID::PlayerProfile), UIScreenEventType::Switch));
    Frame(20);
    ASSERT_TRUE(engine::UITestDriver::Click("FBLogOut"));
    Frame(20);
    EXPECT_FALSE(platform::Facebook().IsSignedIn());
    EXPECT_EQ(Name(), "Ann PlayGames") << "the sign-out announcement asks again";
    auto* main = Find<MenuUIScreen>("MainMenu");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->gameObject()->activeInHierarchy()) << "back at the main menu";

    // Signing out at the service changes the state, and the event sent by hand makes the badge ask
    // again. With both services out it returns to its default name.
    platform::PlayGames().SignOut();
    EventAsync(PluginEvents::Social::Facebook::LogOut());
    Frame(2);
    EXPECT_EQ(Name(), "Guest");
}

TEST_F(ProfileBadgeTest, PictureReplacesTheDefaultWhenItsDownloadEnds) {
    std::function<void(std::shared_ptr<engine::Sprite>)> finish;
    int downloads = 0;
    // Stores the completion callback without calling it, so the test decides when the download
    // ends and can look at the badge before and after.
    UserSocialDetails::Downloader() = [&](const std::string& url, auto done) {
        EXPECT_EQ(url, "https://pictures.example/ann.png");
        ++downloads;
        finish = std::move(done);
    };
    auto* badge = LoadMenu();
    ASSERT_NE(badge, nullptr);
    auto fallback = engine::Sprite::Create("Fallback", 64, 64);
    badge->defaultUserImage = fallback;

    platform::Facebook().SignInLocal({"f1", "Ann Facebook", "https://pictures.example/ann.png"});
    badge->getUserDetails();
    Frame();
    EXPECT_EQ(Picture()->sprite(), fallback) << "the default while the picture downloads";
    badge->getUserDetails();  // a second ask joins the running download
    Frame();
    EXPECT_EQ(downloads, 1);
    // Calling an empty std::function would throw, so the callback must have been captured first.
    ASSERT_TRUE(finish);
    auto picture = engine::Sprite::Create("Ann", 64, 64);
    // No frame runs before the next check: the picture has to change within the callback itself.
    finish(picture);
    EXPECT_EQ(Picture()->sprite(), picture);

    // A record with no picture at all keeps the default.
    platform::Facebook().SignOut();
    // Facebook had to be signed out first, because it would answer ahead of Play Games.
    platform::PlayGames().SignInLocal({"g1", "Ann PlayGames", ""});
    badge->getUserDetails();
    Frame();
    EXPECT_EQ(Name(), "Ann PlayGames");
    EXPECT_EQ(Picture()->sprite(), fallback);
}

}  // namespace cricket::uitest
