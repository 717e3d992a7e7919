/*
 * Turns clicks on named buttons and toggles into plug-in events and logs what comes back. Awake
 * resolves the panels from the paths ReadFields stored and wires the buttons and toggles below
 * this object to OnClick and OnValueChange, which act on the object's name. Opening a plug-in's
 * panel hides SelectPanel, and going back reverses that. Answers that touch the component hold a
 * weak reference to alive_ and do nothing once it has expired, while answers that only log need no
 * such check.
 */
#include "game/plugins/ads/PluginManagerTest.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::PluginManager::Ads {

using engine::Debug;
using namespace GameEvents;
namespace Base = PluginEvents::Base;
namespace FB = PluginEvents::Social::Facebook;
namespace GPGS = PluginEvents::Social::GPGS;

namespace {
// The words are capitalised, so a log line reads "FB Shared True".
const char* Word(bool b) { return b ? "True" : "False"; }
// The prefix has to end in its own space, as nothing is put between it and the word.
void LogFlag(const std::string& prefix, bool b) { Debug::Log(prefix + Word(b)); }
}  // namespace

// The fields hold child paths, not objects, so this has to run before Awake, which looks the paths
// up.
void PluginManagerTest::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "PluginManagerTest");
    r("Image", image_)("SelectPanel", select_)("AdsPanel", ads_)("FacebookPanel", facebook_)(
        "GPGSPanel", gpgs_)("FlurryPanel", flurry_);
}

void PluginManagerTest::Awake() {
    auto find = [this](const std::string& path) -> engine::GameObject* {
        // A field left empty gives a null panel without a search, and the code that uses the
        // panels checks for null.
        return path.empty() ? nullptr : Utils::FindChildGameObject(transform(), path, true);
    };
    Image = find(image_);
    SelectPanel = find(select_);
    AdsPanel = find(ads_);
    FacebookPanel = find(facebook_);
    GPGSPanel = find(gpgs_);
    FlurryPanel = find(flurry_);
    // The listeners capture references instead of raw pointers and ask for the component at each
    // call, so a click that arrives when it no longer resolves is dropped.
    engine::Ref<PluginManagerTest> self(this);
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        engine::Ref<engine::GameObject> go(b->gameObject());
        b->onClick.AddListener([self, go] {
            if (auto* s = self.get()) s->OnClick(go.get());
        });
    }
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true)) {
        engine::Ref<engine::GameObject> go(t->gameObject());
        t->onValueChanged.AddListener([self, go](bool on) {
            if (auto* s = self.get()) s->OnValueChange(go.get(), on);
        });
    }
}

// Either panel may be missing, in which case the other one is still switched.
void PluginManagerTest::ActivateAdsPanel(engine::GameObject* panel) {
    if (auto* s = SelectPanel.get()) s->SetActive(false);
    if (panel) panel->SetActive(true);
}

void PluginManagerTest::GoBack(engine::GameObject* panel) {
    if (panel) panel->SetActive(false);
    if (auto* s = SelectPanel.get()) s->SetActive(true);
}

// Only switching on counts. The lower-cased object name becomes the single network for all three
// advert kinds: a toggle called "Local" sends {"Banner":[ "local" ],"Interstitial":[ "local"
// ],"VideoAds":[ "local" ]}. The name is pasted into the JSON as it is, so toggle names must be
// free of quotes and backslashes.
void PluginManagerTest::OnValueChange(engine::GameObject* toggle, bool on) {
    if (!on || !toggle) return;
    std::string n = toggle->name;
    // tolower is undefined for negative values, so each character passes through unsigned char
    // first. The work is done on a copy, which leaves the toggle's own name unchanged.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EventSync(PluginEvents::Ads::InitAdManager("{\"Banner\":[ \"" + n +
                                               "\" ],\"Interstitial\":[ \"" + n +
                                               "\" ],\"VideoAds\":[ \"" + n + "\" ]}"));
}

// The object's name picks the action by exact, case-sensitive comparison, so the spellings below,
// such as "IsVideoAvaliable", have to match the button objects letter for letter. A name without a
// branch is logged and has no other effect.
void PluginManagerTest::OnClick(engine::GameObject* button) {
    if (!button) return;
    const std::string& name = button->name;
    Debug::Log("Clicked " + name);
    // alive_ is owned by the component alone, so this weak reference expires when the component is
    // destroyed. Callbacks that capture the raw this pointer must test it before they use any
    // member.
    std::weak_ptr<int> alive = alive_;
    if (name == "Ads") {
        EventSync(Base::InitAdNetworkPlugin());
        ActivateAdsPanel(AdsPanel.get());
    } else if (name == "Facebook") {
        Debug::Log("Facebook Clicked");
        ActivateAdsPanel(FacebookPanel.get());
        EventSync(Base::InitFacebookPlugin());
    } else if (name == "FBLogin") {
        // This callback captures nothing, so it may run after the component is gone.
        EventSync(FB::Login([](bool b) { LogFlag("Is Facebook Logged in ", b); }));
    } else if (name == "Invite") {
        EventSync(FB::Invite("Invite Request", [](bool b) { LogFlag("Is Invite Successful", b); }));
    } else if (name == "FBShare") {
        EventSync(FB::Share(kStorePage, [](bool b) { LogFlag("FB Shared ", b); }));
    } else if (name == "FBUserDetails") {
        EventSync(FB::GetUserDetails([this, alive](Social::UserSocialDetails* u) {
            if (!alive.expired()) OnFBUserDetails(u);
        }));
    } else if (name == "Gpgs") {
        ActivateAdsPanel(GPGSPanel.get());
        EventSync(Base::InitGPGSPlugin());
    } else if (name == "GPGSLogin") {
        EventSync(GPGS::Login(false, [](bool b) { LogFlag("Is GPGS Logged in ", b); }));
    } else if (name == "GPGSGetUserDetails") {
        // A null answer is logged as an empty user name.
        EventSync(GPGS::GetUserDetails([](Social::UserSocialDetails* u) {
            Debug::Log("GPGS Social User Details userName " + (u ? u->UserName : std::string()));
        }));
    } else if (name == "GPGSGetFriends") {
        EventSync(GPGS::GetFriendsList([this, alive](std::vector<std::string>* friends) {
            if (!alive.expired()) onFriendDetails(friends);
        }));
    } else if (name == "GPGSShowAchievementes") {
        EventSync(GPGS::ShowAchievements());
    } else if (name == "GPGSShowLeaderboard") {
        EventSync(GPGS::ShowLeaderBoards());
    } else if (name == "Flurry") {
        ActivateAdsPanel(FlurryPanel.get());
        EventAsync(Base::InitAnalytics());
    } else if (name == "ShowBanner") {
        EventSync(std::make_shared<ShowBannerAdEvent>());
    } else if (name == "HideBanner") {
        EventSync(std::make_shared<HideBannerAdEvent>());
    } else if (name == "ShowInterstitial") {
        EventSync(std::make_shared<ShowInterstisialAdsEvent>(
            [](bool b) { LogFlag("Interstitial shown is ", b); }));
    } else if (name == "IsInterstitialAvaliable") {
        EventSync(std::make_shared<IsInterstisialAdAvailableEvent>(
            [](bool b) { LogFlag("Is Interstitial Avaliable ", b); }));
    } else if (name == "ShowVideo") {
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>(
            [](bool b) { LogFlag("Rewarded video shown is ", b); }));
    } else if (name == "IsVideoAvaliable") {
        EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>(
            [](bool b) { LogFlag("Is Rewarded video Avaliable ", b); }));
    } else if (name == "Back") {
        // The panel to close is taken to be the button's direct parent, so a "Back" button has to
        // sit immediately under its panel. With no parent, GoBack gets null and just shows
        // SelectPanel again.
        auto* parent = button->transform()->parent();
        GoBack(parent ? parent->gameObject() : nullptr);
    } else if (name == "PrevScene") {
        // The first scene of this game is "Splash".
        engine::SceneManager::LoadScene("Splash");
    }
}

// Null means there are no details to show, and nothing is logged. The picture is requested between
// the log lines and may arrive long after the last of them.
void PluginManagerTest::OnFBUserDetails(Social::UserSocialDetails* u) {
    if (!u) return;
    Debug::Log("User Name: " + u->UserName);
    Debug::Log("User Email: " + u->UserEmail);
    LoadProfilePic(u->UserImageUrl);
    Debug::Log("User ImageURL: " + u->UserImageUrl);
}

void PluginManagerTest::onFriendDetails(std::vector<std::string>* friends) {
    if (!friends) return;
    for (const auto& name : *friends) Debug::Log("Friend name is " + name);
}

// With an empty address or no downloader installed, the current picture stays as it is.
void PluginManagerTest::LoadProfilePic(const std::string& url) {
    auto& download = Social::UserSocialDetails::Downloader();
    if (url.empty() || !download) return;
    std::weak_ptr<int> alive = alive_;
    download(url, [this, alive](std::shared_ptr<engine::Sprite> picture) {
        // The alive test comes first because Image below is reached through this. A null picture
        // also leaves the old one in place.
        if (alive.expired() || !picture) return;
        // Image is resolved when the picture arrives, not when the download starts, since the
        // object may have gone in between.
        auto* go = Image.get();
        auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!img) return;
        img->SetSprite(std::move(picture));
        // Plain opaque white leaves the sprite's own colours untinted, whatever tint the
        // placeholder had.
        img->SetColor(engine::Color{1, 1, 1, 1});
    });
}

}  // namespace cricket::PluginManager::Ads
