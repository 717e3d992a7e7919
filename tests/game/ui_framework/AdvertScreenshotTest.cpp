// The stand-in adverts and the plug-in test scene drawn in a window on a private X server: a
// rewarded video and an interstitial cover the screen with their panel, the banner strip sits
// at the bottom centre, and the test scene's panels answer their buttons. Images under screens/.
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/EventUtils.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/plugins/PluginProxies.h"
#include "game/plugins/ads/AdManager.h"
#include "game/plugins/ads/AdvertsRunner.h"
#include "platform/ads/StandInAds.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"
#include "tests/game/ui_framework/WindowShotFixture.h"

namespace cricket::uitest {

using platform::ads::StandInAds;

// StandInAds and AdManager are reached through static calls and outlive a test, so the fixture
// resets both before and after it; otherwise an advert left playing could carry over into the next
// test.
class AdvertScreenshotTest : public WindowShot<UIFrameworkTest> {
protected:
    void SetUp() override {
        WindowShot<UIFrameworkTest>::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be
        // checked again here before going on.
        if (IsSkipped()) return;
        StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
    }
    void TearDown() override {
        proxy.DeInit();
        StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
        WindowShot<UIFrameworkTest>::TearDown();
    }
    // y counts up from the bottom edge while the buffer's rows run down from the top, four bytes
    // to a pixel: y = 0 reads row h_ - 1. x must lie in 0..w_-1 and y in 0..h_-1.
    engine::Color32 Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(this->h_ - 1 - y) * this->w_ + x) * 4;
        const auto& px = this->pixels_;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // Compares red, green and blue separately and ignores alpha; the limit is inclusive. With the
    // default of 24, an expected red of 34 accepts 10 to 58.
    static bool Near(engine::Color32 p, engine::Color32 c, int tol = 24) {
        return std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
               std::abs(p.b - c.b) <= tol;
    }
    AdNetworkProxyController proxy;
};

TEST_F(AdvertScreenshotTest, AVideoCoversTheMenuAndTheBannerSitsAtTheBottom) {
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    ASSERT_TRUE(PluginManager::Ads::AdvertsRunner::Configure("local"));
    proxy.Init();
    EventAsync(PluginEvents::Ads::InitAdManager(R"({"Banner": ["AdMob"], "VideoAds": ["AdMob"],
                                                    "Interstitial": ["Inmobi"]})"));
    EventAsync(GameEvents::ShowBannerAdEvent{});
    Frame(200);  // past the loads (a few seconds of the frame clock)
    ASSERT_FALSE(StandInAds::Instance().banners().empty());
    Shot("advert_banner.png");
    EXPECT_TRUE(Near(Pixel(640, 22), {232, 232, 232, 255}, 30))
        << "banner strip at the bottom centre";

    bool rewarded = false;
    EventAsync(GameEvents::ShowRewardVideoAdsEvent([&](bool r) { rewarded = r; }));
    // Three frames bring the panel up while the video is still running. The 400 frames further
    // down let it play out without a click on Close, which is what earns the reward.
    Frame(3);
    ASSERT_TRUE(StandInAds::Instance().playing());
    Shot("advert_rewarded_video.png");
    EXPECT_TRUE(Near(Pixel(640, 200), {34, 52, 96, 255})) << "the advert's panel in the middle";
    EXPECT_TRUE(Near(Pixel(40, 360), {10, 12, 24, 255}, 30)) << "the menu dimmed behind it";
    Frame(400);
    EXPECT_FALSE(StandInAds::Instance().playing());
    EXPECT_TRUE(rewarded);

    bool closed = false;
    EventAsync(GameEvents::ShowInterstisialAdsEvent([&](bool c) { closed = c; }));
    Frame(3);
    ASSERT_TRUE(StandInAds::Instance().playing());
    Shot("advert_interstitial.png");
    // Closing a video early earns nothing; closing an interstitial is its normal end.
    ASSERT_TRUE(engine::UITestDriver::Click("Close"));
    Frame(2);
    EXPECT_TRUE(closed);
}

TEST_F(AdvertScreenshotTest, PluginTestSceneSwitchesPanels) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PluginTest"));
    Frame(5);
    Shot("plugin_test_select.png");
    ASSERT_TRUE(engine::UITestDriver::Click("Ads"));
    Frame(5);
    Shot("plugin_test_adverts.png");
    // The pointer is kept across the click on Back, so the later check looks at this same panel
    // object.
    auto* ads = engine::UITestDriver::Find("AdsPanel");
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->activeInHierarchy());
    ASSERT_TRUE(engine::UITestDriver::Click("Back"));
    Frame(2);
    EXPECT_FALSE(ads->activeInHierarchy());
    EXPECT_TRUE(engine::UITestDriver::Find("SelectPanel")->activeInHierarchy());

    // The Facebook details: the answered picture shows on the scene's image.
    PluginManager::Social::UserSocialDetails me;
    me.UserName = "Ilsa Varn";
    me.UserImageUrl = "http://127.0.0.1:9/picture/fb-7";
    // The listener hands out the address of the local me, so the details have to be requested
    // while this test body is still running.
    Listen<PluginEvents::Social::Facebook::GetUserDetails>(
        [&me](PluginEvents::Social::Facebook::GetUserDetails& e) { e.callback(&me); });
    // auto copies the function out of the reference that Downloader() returns, so saved still
    // holds the previous one after the assignment below replaces it.
    auto saved = PluginManager::Social::UserSocialDetails::Downloader();
    PluginManager::Social::UserSocialDetails::Downloader() = [](const std::string& url, auto done) {
        // A made-up portrait: a cream face on a teal ground.
        auto t = engine::Texture2D::Create(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // A disc of radius 18 around (32, 36), edge excluded: (32, 53) gives 289 < 324 and
                // is face, (32, 54) gives 324 and is ground.
                const bool face = (x - 32) * (x - 32) + (y - 36) * (y - 36) < 18 * 18;
                // Shoulders: rows 0 to 13, columns 7 to 57.
                const bool body = y < 14 && std::abs(x - 32) < 26;
                t->SetPixel(x, y,
                            face || body ? engine::Color(0.96f, 0.86f, 0.72f, 1)
                                         : engine::Color(0.1f, 0.5f, 0.55f, 1));
            }
        t->Apply();
        // The URL goes in as the sprite's name, which the last check compares to prove that the
        // scene shows this picture.
        auto sprite = engine::Sprite::Create(url, 64, 64, t);
        sprite->pivot = {0.0f, 0.0f};
        done(sprite);
    };
    ASSERT_TRUE(engine::UITestDriver::Click("Facebook"));
    Frame(2);
    ASSERT_TRUE(engine::UITestDriver::Click("FBUserDetails"));
    Frame(5);
    Shot("plugin_test_picture.png");
    PluginManager::Social::UserSocialDetails::Downloader() = saved;
    auto* image = engine::UITestDriver::Find("ProfileImage")->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, me.UserImageUrl);
}

}  // namespace cricket::uitest
