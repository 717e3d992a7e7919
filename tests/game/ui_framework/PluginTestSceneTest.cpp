// The plug-in test scene pressed button by button, with this fixture answering each request as
// the plug-in front ends would: every answer reaches the log, the panels switch, the Facebook
// picture lands on the scene's image and the advert network toggles send their priority text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITestDriver.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
namespace FB = PluginEvents::Social::Facebook;
namespace GPGS = PluginEvents::Social::GPGS;
using PluginManager::Social::UserSocialDetails;

// Drives the PluginTest scene through real button clicks while the fixture plays the part of the
// plug-in front ends. SetUp registers a listener for each request the scene can send; the
// listeners note the request in `asked` and, where the event carries a callback, answer it with a
// fixed value. Press clears `asked` and the log, clicks, and steps the frames that carry the
// requests through, so the checks after it see that one click only. The picture downloader is a
// shared hook, swapped in SetUp and put back in TearDown. Both tests load the scene themselves and
// step three frames before touching it.
class PluginTestSceneTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The old downloader has to be saved before the next assignment, because Downloader()
        // gives access to the one shared slot and TearDown has nothing else to restore from.
        savedDownloader = UserSocialDetails::Downloader();
        // Stands in for the network: it calls `done` before returning, so the picture arrives
        // during the request itself. The sprite is named after its address and given a pivot of
        // (0, 0), which lets the test recognise this very sprite on the scene's image later.
        UserSocialDetails::Downloader() = [this](const std::string& url, auto done) {
            downloads.push_back(url);
            auto picture = engine::Texture2D::Create(6, 4);
            auto sprite = engine::Sprite::Create(url, 6, 4, picture);
            sprite->pivot = {0.0f, 0.0f};
            done(sprite);
        };
        // The front ends' answers.
        Listen<FB::Login>([this](FB::Login& e) { Answer("FB.Login", e.callback, true); });
        // Answered by hand rather than through Answer, because the message text is recorded as
        // well. The false reply has to come back in the log as "Is Invite SuccessfulFalse".
        Listen<FB::Invite>([this](FB::Invite& e) {
            asked.push_back("FB.Invite " + e.message);
            e.callback(false);
        });
        Listen<FB::Share>([this](FB::Share& e) { Answer("FB.Share", e.shareCallback, true); });
        // The callback gets a pointer, so the details live in the member `me`, which outlasts the
        // call. The Google Play handler below fills the same object but sets only the name, so the
        // email and picture address from an earlier Facebook answer stay in it.
        Listen<FB::GetUserDetails>([this](FB::GetUserDetails& e) {
            asked.push_back("FB.GetUserDetails");
            me.UserName = "Ilsa Varn";
            me.UserEmail = "ilsa@example.invalid";
            me.UserImageUrl = "http://127.0.0.1:9/picture/fb-7";
            e.callback(&me);
        });
        Listen<GPGS::Login>([this](GPGS::Login& e) { Answer("GPGS.Login", e.callback, true); });
        Listen<GPGS::GetUserDetails>([this](GPGS::GetUserDetails& e) {
            asked.push_back("GPGS.GetUserDetails");
            me.UserName = "Odo Brack";
            e.callback(&me);
        });
        Listen<GPGS::GetFriendsList>([this](GPGS::GetFriendsList& e) {
            asked.push_back("GPGS.GetFriendsList");
            // This list lives only until the handler returns, so the receiver must read the names
            // inside the callback.
            std::vector<std::string> friends{"Tam Orrin", "Bel Quist"};
            e.callback(&friends);
        });
        Listen<GPGS::ShowAchievements>([this](auto&) { asked.push_back("ShowAchievements"); });
        Listen<GPGS::ShowLeaderBoards>([this](auto&) { asked.push_back("ShowLeaderBoards"); });
        Listen<ShowBannerAdEvent>([this](auto&) { asked.push_back("ShowBanner"); });
        Listen<HideBannerAdEvent>([this](auto&) { asked.push_back("HideBanner"); });
        // The yes/no answers are deliberately mixed: showing an interstitial gives false while
        // asking for one gives true, and the video pair is the other way round. A scene that
        // logged a constant, or swapped two callbacks, would fail on one of them.
        Listen<ShowInterstisialAdsEvent>(
            [this](ShowInterstisialAdsEvent& e) { Answer("ShowInterstitial", e.callback, false); });
        Listen<IsInterstisialAdAvailableEvent>([this](IsInterstisialAdAvailableEvent& e) {
            Answer("IsInterstitial", e.callback, true);
        });
        Listen<ShowRewardVideoAdsEvent>(
            [this](ShowRewardVideoAdsEvent& e) { Answer("ShowVideo", e.Callback, true); });
        Listen<IsRewardVideoAdAvailableEvent>(
            [this](IsRewardVideoAdAvailableEvent& e) { Answer("IsVideo", e.callback, false); });
        Listen<PluginEvents::Base::InitAdNetworkPlugin>(
            [this](auto&) { asked.push_back("InitAds"); });
        Listen<PluginEvents::Base::InitFacebookPlugin>(
            [this](auto&) { asked.push_back("InitFB"); });
        Listen<PluginEvents::Base::InitGPGSPlugin>([this](auto&) { asked.push_back("InitGPGS"); });
        Listen<PluginEvents::Base::InitAnalytics>(
            [this](auto&) { asked.push_back("InitAnalytics"); });
        // The JSON is kept in the record so that the toggle test can compare the whole priority
        // text, not just the fact that a request came.
        Listen<PluginEvents::Ads::InitAdManager>([this](PluginEvents::Ads::InitAdManager& e) {
            asked.push_back("InitAdManager " + e.adnetworksJson);
        });
    }
    void TearDown() override {
        // The installed downloader captures `this`, so it must be gone before the fixture is
        // destroyed; otherwise a later picture request would call into a dead object.
        UserSocialDetails::Downloader() = savedDownloader;
        UIFrameworkTest::TearDown();
    }
    // A template because the events declare their own callback types. The request is recorded
    // before the callback runs, so anything the answer triggers is listed after it, and a request
    // without a callback is still recorded.
    template <class F>
    void Answer(const std::string& what, const F& callback, bool flag) {
        asked.push_back(what);
        if (callback) callback(flag);
    }
    // A panel that cannot be found counts as hidden, and so does one whose parent is inactive. A
    // wrong panel name therefore shows up only in the cases that expect that panel to be open.
    bool Shown(const char* panel) {
        auto* go = engine::UITestDriver::Find(panel, true);
        return go && go->activeInHierarchy();
    }
    void Press(const std::string& name) {
        asked.clear();
        log.Clear();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(engine::UITestDriver::Click(name)) << name;
        Frame(2);  // the queued requests reach their answerers
        EXPECT_TRUE(log.Contains("Clicked " + name)) << name;
    }

    engine::LogCapture log;
    std::vector<std::string> asked;
    std::vector<std::string> downloads;
    UserSocialDetails me;
    UserSocialDetails::PictureDownloader savedDownloader;
};

TEST_F(PluginTestSceneTest, EveryButtonGivesItsAnswer) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PluginTest"));
    Frame(3);
    struct Case {
        const char* button;
        std::vector<std::string> requests;  // what reached the front ends, in order
        std::vector<std::string> lines;     // the answers logged
        const char* panelAfter;             // the panel shown afterwards
    };
    // The cases are one continuous walk, not independent checks: a button can be pressed only on
    // the panel the previous case left open, and "Back" returns to SelectPanel before the next
    // section is entered. Insert new cases inside the section of their panel.
    const std::vector<Case> cases = {
        {"Ads", {"InitAds"}, {}, "AdsPanel"},
        {"RequestBanner", {}, {}, "AdsPanel"},
        {"RequestInterstitial", {}, {}, "AdsPanel"},
        {"RequestVideo", {}, {}, "AdsPanel"},
        {"ShowBanner", {"ShowBanner"}, {}, "AdsPanel"},
        {"HideBanner", {"HideBanner"}, {}, "AdsPanel"},
        {"ShowInterstitial", {"ShowInterstitial"}, {"Interstitial shown is False"}, "AdsPanel"},
        {"IsInterstitialAvaliable",
         {"IsInterstitial"},
         {"Is Interstitial Avaliable True"},
         "AdsPanel"},
        {"ShowVideo", {"ShowVideo"}, {"Rewarded video shown is True"}, "AdsPanel"},
        {"IsVideoAvaliable", {"IsVideo"}, {"Is Rewarded video Avaliable False"}, "AdsPanel"},
        {"Back", {}, {}, "SelectPanel"},
        {"Facebook", {"InitFB"}, {"Facebook Clicked"}, "FacebookPanel"},
        {"FBLogin", {"FB.Login"}, {"Is Facebook Logged in True"}, "FacebookPanel"},
        {"Invite", {"FB.Invite Invite Request"}, {"Is Invite SuccessfulFalse"}, "FacebookPanel"},
        {"FBShare", {"FB.Share"}, {"FB Shared True"}, "FacebookPanel"},
        {"FBUserDetails",
         {"FB.GetUserDetails"},
         {"User Name: Ilsa Varn", "User Email: ilsa@example.invalid",
          "User ImageURL: http://127.0.0.1:9/picture/fb-7"},
         "FacebookPanel"},
        {"Back", {}, {}, "SelectPanel"},
        {"Gpgs", {"InitGPGS"}, {}, "GPGSPanel"},
        {"GPGSLogin", {"GPGS.Login"}, {"Is GPGS Logged in True"}, "GPGSPanel"},
        {"GPGSGetUserDetails",
         {"GPGS.GetUserDetails"},
         {"GPGS Social User Details userName Odo Brack"},
         "GPGSPanel"},
        {"GPGSShowAchievementes", {"ShowAchievements"}, {}, "GPGSPanel"},
        {"GPGSShowLeaderboard", {"ShowLeaderBoards"}, {}, "GPGSPanel"},
        {"GPGSGetFriends",
         {"GPGS.GetFriendsList"},
         {"Friend name is Tam Orrin", "Friend name is Bel Quist"},
         "GPGSPanel"},
        {"GPGSloadFriends", {}, {}, "GPGSPanel"},
        {"GPGSQuickMatch", {}, {}, "GPGSPanel"},
        {"GPGSCreateinvitationScreen", {}, {}, "GPGSPanel"},
        {"Back", {}, {}, "SelectPanel"},
        {"Flurry", {"InitAnalytics"}, {}, "FlurryPanel"},
        {"InitFlurrySession", {}, {}, "FlurryPanel"},
        {"StartSession", {}, {}, "FlurryPanel"},
        {"Back", {}, {}, "SelectPanel"},
    };
    const char* panels[] = {"SelectPanel", "AdsPanel", "FacebookPanel", "GPGSPanel", "FlurryPanel"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        // The requests must match exactly, so an empty list means that the click sent nothing the
        // fixture listens for. The log lines below need only be present among others.
        EXPECT_EQ(asked, c.requests);
        for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
        for (const char* p : panels) EXPECT_EQ(Shown(p), std::string(p) == c.panelAfter) << p;
    }

    // The Facebook picture was fetched from the answered address and shown whole.
    EXPECT_EQ(downloads, std::vector<std::string>{"http://127.0.0.1:9/picture/fb-7"});
    auto* image = engine::UITestDriver::Find("ProfileImage", true)->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "http://127.0.0.1:9/picture/fb-7");
    EXPECT_FLOAT_EQ(image->sprite()->pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(image->sprite()->pivot.y, 0.0f);
}

TEST_F(PluginTestSceneTest, AnAdvertNetworkToggleSendsItsPriorityOnlyWhenSwitchedOn) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PluginTest"));
    Frame(3);
    Press("Ads");
    auto* admob = engine::UITestDriver::Find("AdMob")->GetComponent<engine::Toggle>();
    ASSERT_NE(admob, nullptr);
    // Switched off first so that the next call is a real change whatever state the scene starts
    // in. `asked` is then cleared, which also drops the InitAds request left by pressing "Ads".
    admob->SetIsOn(false);
    asked.clear();
    admob->SetIsOn(true);
    Frame(2);
    // One switch-on must give exactly one request, naming the network for all three advert kinds.
    EXPECT_EQ(asked, std::vector<std::string>{
                         "InitAdManager {\"Banner\":[ \"admob\" ],\"Interstitial\":[ \"admob\" "
                         "],\"VideoAds\":[ \"admob\" ]}"});
    asked.clear();
    admob->SetIsOn(false);
    Frame(2);
    EXPECT_TRUE(asked.empty()) << "switching off sends nothing";
}

}  // namespace cricket::uitest
