/*
 * Connects plug-in events from the bus to the advert manager and to two social manager components
 * that work on the local platform services. Each social front end creates a game object carrying
 * its manager component and looks that component up again for each request, which is dropped if
 * there is none. The managers read the sign-in state from the platform service instead of keeping
 * their own flag, cache the user's details until log-out, and answer through callbacks, some of
 * them from coroutines that wait a frame or wait for sign-in. Sign-in and log-out are announced
 * with an OnUserDetailsReset event.
 */
#include "game/plugins/PluginProxies.h"

#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/ads/AdManager.h"
#include "game/plugins/ads/AdvertsRunner.h"
#include "platform/social/SocialServices.h"

namespace cricket {

using PluginManager::Social::MorvaneFacebookManager;
using PluginManager::Social::MorvaneGPGSManager;
using PluginManager::Social::SocialNetworks;
using PluginManager::Social::UserSocialDetails;

namespace {

const char* Flag(bool b) { return b ? "True" : "False"; }

// Both managers call this after a successful sign-in and at log-out; a failed sign-in announces
// nothing.
void AnnounceUserChange(SocialNetworks network, bool loggedIn) {
    PluginEvents::Base::OnUserDetailsReset e;
    e.altertedNetwork = network;
    e.isLoggedIn_Alert = loggedIn;
    EventAsync(e);
}

// The local services answer on this device only: the player is told so.
void SayDoneLocally(const std::string& title, const std::string& what) {
    EventSync(std::make_shared<GameEvents::UIPopUP::UIPopUPEvent>(
        title, what + " on this device only: there is no social network on this platform.", nullptr,
        true));
}

// Picture addresses of the local profiles: a path is served by the game server.
std::string ResolvePicture(const std::string& address) {
    // Only addresses starting with a slash get the server's address in front; others, and the
    // empty one, come back unchanged. Without AppGlobals the bare path is returned.
    if (address.empty() || address[0] != '/') return address;
    auto globals = AppGlobals::Instance();
    return globals ? globals->GetHttpPath() + address : address;
}

// The game server's picture of a user (as the friends list shows it).
std::string ServerPictureOf(const std::string& id) {
    std::string encoded;
    static const char* kHex = "0123456789ABCDEF";
    // The unsigned type matters: as a signed char, a byte above 127 would be negative, which
    // isalnum does not accept and which would index kHex out of range.
    for (unsigned char c : id) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // The high four bits give the first digit and the low four the second. A slash is
            // 0x2F, so 2 and 15 give "%2F", and the id "a/b" becomes "a%2Fb", which stays a single
            // path segment.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return ResolvePicture("/picture/" + encoded);
}

// The component is added before the object is handed back, so the front end's manager() finds it
// as soon as the result is stored.
template <class M>
engine::Ref<engine::GameObject> MakeManagerObject(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<M>();
    return go;
}

}  // namespace

// ---- Adverts --------------------------------------------------------------------------------

void AdNetworkProxyController::Init() {
    // Points at a shared instance that this class does not own. The pointer also serves as the
    // running flag: the listeners below do nothing while it is null.
    adManager = &PluginManager::Ads::AdManager::Instance();
    PluginManager::Ads::AdvertsRunner::Ensure();
    RegisterAdNetworkEvents();
}

void AdNetworkProxyController::DeInit() {
    // Only the pointer is dropped; the shared manager itself is not shut down here.
    adManager = nullptr;
    UnRegisterAdNetworkEvents();
}

void AdNetworkProxyController::RegisterAdNetworkEvents() {
    using namespace GameEvents;
    using PluginEvents::Ads::InitAdManager;
    // The bus dropped every listener at the scene change; subscribing again is harmless.
    subscriptions_.Clear();
    // The listeners capture a raw this, so the subscriptions must not outlive this object.
    subscriptions_.Add(
        EventManager::EventDelegate<InitAdManager>::Bind(this, [this](InitAdManager& e) {
            if (!adManager) return;
            engine::Debug::LogError("onInitMager jason " + e.adnetworksJson);
            adManager->Init(e.adnetworksJson);
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<ShowBannerAdEvent>::Bind(this, [this](ShowBannerAdEvent&) {
            if (adManager) adManager->ShowBanner();
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<HideBannerAdEvent>::Bind(this, [this](HideBannerAdEvent&) {
            if (adManager) adManager->HideBanner();
        }));
    subscriptions_.Add(EventManager::EventDelegate<IsInterstisialAdAvailableEvent>::Bind(
        this, [this](IsInterstisialAdAvailableEvent& e) {
            // While stopped, the callback is not called at all, so the asker gets no answer
            // instead of a "no".
            if (adManager) adManager->IsInterstitialAvailable(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<ShowInterstisialAdsEvent>::Bind(
        this, [this](ShowInterstisialAdsEvent& e) {
            if (adManager) adManager->ShowInterstitial(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<IsRewardVideoAdAvailableEvent>::Bind(
        this, [this](IsRewardVideoAdAvailableEvent& e) {
            if (adManager) adManager->IsVideoAdAvailable(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<ShowRewardVideoAdsEvent>::Bind(
        this, [this](ShowRewardVideoAdsEvent& e) {
            if (adManager) adManager->ShowVideoAd(e.Callback);
        }));
}

void AdNetworkProxyController::UnRegisterAdNetworkEvents() { subscriptions_.Clear(); }

// ---- Facebook manager -----------------------------------------------------------------------

namespace PluginManager::Social {

void MorvaneFacebookManager::Awake() {
    // Keeps the object through scene changes, so the front end's reference to it and the cached
    // user details carry over.
    engine::DontDestroyOnLoad(gameObject());
    engine::Debug::Log(std::string("FB.Init completed: Is user logged in? ") +
                       Flag(platform::Facebook().IsSignedIn()));
}

bool MorvaneFacebookManager::IsLoggedIn() const { return platform::Facebook().IsSignedIn(); }

// One login routine runs at a time. A call made while one is pending only replaces the stored
// callback, so the last one stored gets the answer. Share and Invite pass null because they watch
// IsLoggedIn themselves.
void MorvaneFacebookManager::CallFBLogin(std::function<void(bool)> callback) {
    engine::Debug::Log("Inside CallFBLOGIN ");
    onResult = std::move(callback);
    if (loginPending_) return;
    loginPending_ = true;
    StartCoroutine(LoginRoutine());
}

// The login dialog answers on the next frame.
engine::Routine MorvaneFacebookManager::LoginRoutine() {
    co_await engine::NextFrame{};
    // Cleared before the answer is delivered, so a callback that asks for another login can start
    // a new routine.
    loginPending_ = false;
    // No result callback is passed: OnLoginAnswer reads the outcome from IsLoggedIn, which relies
    // on the sign-in being settled when this call returns.
    platform::Facebook().SignIn(false, nullptr);
    OnLoginAnswer();
}

void MorvaneFacebookManager::OnLoginAnswer() {
    if (IsLoggedIn()) {
        AnnounceUserChange(SocialNetworks::Facebook, true);
        engine::Debug::Log("Login was successful!");
    } else {
        engine::Debug::Log("Login cancelled by Player");
    }
    if (onResult) {
        // The slot is emptied before the call. If the callback starts another login, the new
        // callback stored in onResult is then not wiped out afterwards.
        auto cb = std::move(onResult);
        onResult = nullptr;
        cb(IsLoggedIn());
    }
}

// Dropping the cached details makes the next getUserSocialDetails read the profile afresh. The
// change is announced even if nobody was signed in.
void MorvaneFacebookManager::LogOut() {
    if (IsLoggedIn()) platform::Facebook().SignOut();
    userDetails.reset();
    AnnounceUserChange(SocialNetworks::Facebook, false);
}

std::string MorvaneFacebookManager::GetFBId() const {
    const auto* u = platform::Facebook().user();
    // Both the sign-in state and the user pointer are checked; if either is missing the id is an
    // empty string.
    return IsLoggedIn() && u ? u->id : std::string();
}

// Works for other people's ids as well, as the friends list needs, but gives an empty string
// unless the local user is signed in.
std::string MorvaneFacebookManager::GetImageUrlByID(const std::string& id) const {
    return IsLoggedIn() ? ServerPictureOf(id) : std::string();
}

// Prefers the profile's own picture, falls back to the server's picture for the user's id, and is
// empty when signed out.
std::string MorvaneFacebookManager::GetImageURl() const {
    if (!IsLoggedIn()) return {};
    const auto* u = platform::Facebook().user();
    if (u && !u->pictureUrl.empty()) return ResolvePicture(u->pictureUrl);
    return GetImageUrlByID(GetFBId());
}

// Answers from the cache when it holds a name. Otherwise it starts a new record, fills in the
// network, id and picture, and queues the callback; GetUserDetails then supplies name and email
// through OnMe, which answers the queue. A record with an empty name does not count as cached, so
// the next request reads the profile again.
void MorvaneFacebookManager::getUserSocialDetails(
    const PluginEvents::UserDetailsCallback& callback) {
    if (!callback) return;
    if (userDetails && !userDetails->UserName.empty()) {
        // The receiver gets a plain pointer to a record held by userDetails. Log-out or a later
        // rebuild lets go of that record, so the pointer should not be kept.
        callback(userDetails.get());
        return;
    }
    userDetails = std::make_shared<UserSocialDetails>();
    // Has to be queued before GetUserDetails is called, because OnMe runs inside that call and
    // empties the queue.
    onUserSocialDetails.push_back(callback);
    userDetails->socialDetailsNetwork = SocialNetworks::Facebook;
    userDetails->SocialID = GetFBId();
    userDetails->SetUserImageUrl(GetImageURl());
    GetUserDetails([this](const std::string& name, const std::string& email, const std::string& g) {
        OnMe(name, email, g);
    });
}

void MorvaneFacebookManager::GetUserDetails(
    std::function<void(const std::string&, const std::string&, const std::string&)> receiver) {
    onLocalUserDetails = std::move(receiver);
    // When signed out the receiver is still called, with empty strings. The third value is empty
    // in either case.
    const auto* u = IsLoggedIn() ? platform::Facebook().user() : nullptr;
    if (onLocalUserDetails)
        onLocalUserDetails(u ? u->name : std::string(), u ? u->email : std::string(), "");
}

void MorvaneFacebookManager::OnMe(const std::string& name, const std::string& email,
                                  const std::string&) {
    // OnMe only completes a record that getUserSocialDetails began; after a log-out there is none
    // to fill.
    if (!userDetails) return;
    userDetails->UserName = name;
    userDetails->UserEmail = email;
    // The queue is moved out before any callback runs. A callback may ask for the details again
    // and add to onUserSocialDetails, which would invalidate a loop running over that same vector.
    // The clear is there because a moved-from vector has no guaranteed content.
    auto waiting = std::move(onUserSocialDetails);
    onUserSocialDetails.clear();
    for (auto& cb : waiting)
        if (cb) cb(userDetails.get());
}

// The list is built once and kept in FriendsData, which answers later calls. Receivers get a
// pointer into that kept list, not a copy of their own.
void MorvaneFacebookManager::GetFBFriendsList(FriendsCallback callback) {
    onFriendsList = std::move(callback);
    if (FriendsData) {
        if (onFriendsList) onFriendsList(FriendsData.get());
        return;
    }
    if (!IsLoggedIn()) {
        engine::Debug::Log("Null Response");
        // Null means the user is not signed in; a signed-in user without friends gets an empty
        // list instead.
        if (onFriendsList) onFriendsList(nullptr);
        return;
    }
    auto list = std::make_shared<std::vector<FBFriendDetails>>();
    for (const auto& f : platform::Facebook().friends()) {
        FBFriendDetails d(f.id, f.name);
        d.ImageUrl = GetImageUrlByID(f.id);
        list->push_back(std::move(d));
    }
    engine::Debug::Log("Success Response:\n" + std::to_string(list->size()) + " friends");
    FriendsData = std::move(list);
    if (onFriendsList) onFriendsList(FriendsData.get());
}

// The link name and description are not used. The work is done in a coroutine because it may have
// to wait for a login.
void MorvaneFacebookManager::Share(const std::string& uri, const std::string& feedLink,
                                   const std::string&, const std::string&,
                                   const std::string& imageURL,
                                   std::function<void(bool)> shareCallback) {
    StartCoroutine(ShareRoutine(uri, feedLink, imageURL, std::move(shareCallback)));
}

// The strings are taken by value so that the coroutine owns its copies: it can still be waiting
// after the event that supplied them is gone.
engine::Routine MorvaneFacebookManager::ShareRoutine(std::string uri, std::string feedLink,
                                                     std::string, std::function<void(bool)> cb) {
    engine::Debug::Log(std::string("FBISLoggedIN ") + Flag(IsLoggedIn()));
    // The login's own result is not used; the loop checks the state once a frame and goes on only
    // when the user is signed in.
    if (!IsLoggedIn()) CallFBLogin(nullptr);
    while (!IsLoggedIn()) co_await engine::NextFrame{};
    if (cb) onShare = std::move(cb);
    engine::Debug::Log("Success Response:\nshared " + (uri.empty() ? feedLink : uri));
    SayDoneLocally("SHARED", "Shared");
    if (onShare) onShare(true);
}

engine::Routine MorvaneFacebookManager::Invite(std::string address,
                                               std::function<void(bool)> callback) {
    if (!IsLoggedIn()) CallFBLogin(nullptr);
    while (!IsLoggedIn()) co_await engine::NextFrame{};
    // Stored only after the wait. Until then each invitation keeps its callback in its own
    // coroutine, so two that wait for the same login do not overwrite each other.
    onInvite = std::move(callback);
    engine::Debug::Log("Invitation sent with " + address);
    SayDoneLocally("INVITED", "The invitation was made");
    if (onInvite) {
        // Moved out and cleared first, so a callback that leads to another invitation finds the
        // slot free.
        auto cb = std::move(onInvite);
        onInvite = nullptr;
        cb(true);
    }
}

void MorvaneFacebookManager::PostImageData(const std::shared_ptr<engine::Texture2D>& texture,
                                           const std::string& message,
                                           std::function<void(bool)> callback) {
    onImageResult = std::move(callback);
    // The null test must come first, as it guards the call on the texture. The encoded picture is
    // only checked for being non-empty, so a missing texture and one that cannot be encoded both
    // report false.
    const bool ok = texture && !texture->EncodeToPNG().empty();
    if (ok) {
        engine::Debug::Log("Photo posted: " + message);
        SayDoneLocally("PHOTO POSTED", "The photo was posted");
    } else {
        engine::Debug::LogError("Error Response:\nno picture to post");
    }
    if (onImageResult) onImageResult(ok);
}

// ---- Play Games manager ---------------------------------------------------------------------

void MorvaneGPGSManager::Awake() { engine::DontDestroyOnLoad(gameObject()); }

bool MorvaneGPGSManager::isLoggedIn() const { return platform::PlayGames().IsSignedIn(); }

// The flag is raised before the coroutine starts, so a query made right after this call already
// sees an attempt under way. Unlike the Facebook login, each call starts a routine of its own with
// its own callback.
void MorvaneGPGSManager::SignIn(bool isSilentAuth, std::function<void(bool)> callback) {
    isTryingToLoggingIn = true;
    StartCoroutine(SignInRoutine(isSilentAuth, std::move(callback)));
}

// The service answers on the next frame.
engine::Routine MorvaneGPGSManager::SignInRoutine(bool silent, std::function<void(bool)> callback) {
    co_await engine::NextFrame{};
    bool ok = false;
    // The lambda writes to a local variable, so the service has to answer before this call
    // returns; with no answer by then, ok stays false and the attempt counts as failed.
    platform::PlayGames().SignIn(silent, [&ok](bool r) { ok = r; });
    // Lowered before the callback and the announcement, so code that reacts to them no longer sees
    // an attempt in progress.
    isTryingToLoggingIn = false;
    if (ok) {
        engine::Debug::Log("You've successfully logged in");
        // The caller hears first and the announcement follows, the reverse of the order in the
        // Facebook login.
        if (callback) callback(true);
        AnnounceUserChange(SocialNetworks::GPGS, true);
    } else {
        engine::Debug::Log("Login failed for some reason");
        if (callback) callback(false);
    }
}

void MorvaneGPGSManager::SignOut() {
    platform::PlayGames().SignOut();
    userDetails.reset();
    AnnounceUserChange(SocialNetworks::GPGS, false);
}

// An address held in userMailid takes precedence over the one in the service's profile. Signed
// out, the result is empty even if userMailid is set.
std::string MorvaneGPGSManager::GetUserEmail() const {
    if (!isLoggedIn()) return {};
    if (!userMailid.empty()) return userMailid;
    const auto* u = platform::PlayGames().user();
    return u ? u->email : std::string();
}

void MorvaneGPGSManager::getUserSocialDetails(const PluginEvents::UserDetailsCallback& callback) {
    if (!callback) return;
    // The cache counts only when both name and email are filled in, so a profile without an email
    // is rebuilt at each request. Facebook's version asks for the name alone.
    if (!userDetails || userDetails->UserName.empty() || userDetails->UserEmail.empty()) {
        const auto* u = isLoggedIn() ? platform::PlayGames().user() : nullptr;
        // When signed out the receiver gets a record, not null: it is marked as GPGS and its id,
        // name and email are empty.
        userDetails = std::make_shared<UserSocialDetails>();
        userDetails->socialDetailsNetwork = SocialNetworks::GPGS;
        userDetails->SocialID = u ? u->id : std::string();
        userDetails->UserName = u ? u->name : std::string();
        userDetails->UserEmail = GetUserEmail();
        userDetails->SetUserImageUrl(u ? ResolvePicture(u->pictureUrl) : std::string());
    }
    callback(userDetails.get());
}

void MorvaneGPGSManager::GetFriendsList(
    const std::function<void(std::vector<std::string>*)>& callback) {
    engine::Debug::Log("Google FriendsList... ");
    std::vector<std::string> ids;
    for (const auto& f : platform::PlayGames().friends()) {
        engine::Debug::Log("Google FriendsList Adding : " + f.id);
        ids.push_back(f.id);
    }
    // The list is a local variable, so the pointer is good only during the callback; a receiver
    // that needs the ids later must copy them.
    if (callback) callback(&ids);
}

// Serves both the achievements and the leaderboards window. It asks for a sign-in if needed, waits
// frame by frame until the user is signed in, and only then reads the records, so they belong to
// the signed-in state.
engine::Routine MorvaneGPGSManager::ShowRoutine(bool achievements) {
    if (!isLoggedIn()) SignIn(false, nullptr);
    while (!isLoggedIn()) co_await engine::NextFrame{};
    auto& service = platform::PlayGames();
    const auto recorded = achievements ? service.achievements() : service.scores();
    std::string text;
    // The line break goes in front of each entry but the first, so the text neither starts nor
    // ends with one. Achievements a with 3 and b with 5 give "a : steps 3", a line break and "b :
    // steps 5"; as scores the first would read "a : 3".
    for (const auto& [id, value] : recorded)
        text += (text.empty() ? "" : "\n") + id + (achievements ? " : steps " : " : ") +
                std::to_string(value);
    if (text.empty()) text = achievements ? "No achievement unlocked yet." : "No score posted yet.";
    EventSync(std::make_shared<GameEvents::UIPopUP::UIPopUPEvent>(
        achievements ? "ACHIEVEMENTS" : "LEADERBOARDS", text, nullptr, true));
}

// Not a coroutine itself: it passes on the routine made by ShowRoutine, which the front end hands
// to StartCoroutine.
engine::Routine MorvaneGPGSManager::ShowAchievementsRoutine() { return ShowRoutine(true); }
engine::Routine MorvaneGPGSManager::ShowLeaderBoardsRoutine() { return ShowRoutine(false); }

engine::Routine MorvaneGPGSManager::UnlockRoutine(std::string id) {
    const bool sent = isLoggedIn();
    // The service is called only when signed in, and before the wait; just the log line comes a
    // frame later. Signed out, nothing is sent and no login is started.
    const bool ok = sent && platform::PlayGames().UnlockAchievement(id);
    co_await engine::NextFrame{};
    if (ok) engine::Debug::Log("posted");
}

engine::Routine MorvaneGPGSManager::IncrementRoutine(std::string id, int count) {
    const bool ok = isLoggedIn() && platform::PlayGames().IncrementAchievement(id, count);
    co_await engine::NextFrame{};
    if (ok) engine::Debug::Log("posted");
}

engine::Routine MorvaneGPGSManager::ScoreRoutine(std::string id, int64_t score) {
    // Unlike the two routines above, this one ends at once when signed out, and it logs a refused
    // score as well as an accepted one.
    if (!isLoggedIn()) co_return;
    const bool ok = platform::PlayGames().ReportScore(id, score);
    co_await engine::NextFrame{};
    engine::Debug::Log(std::string(ok ? "posted score " : "failed to posted score ") +
                       std::to_string(score) + " for, " + id);
}

}  // namespace PluginManager::Social

// ---- Facebook front end ---------------------------------------------------------------------

FacebookProxyController::~FacebookProxyController() { subscriptions_.Clear(); }

// Null when there is no object or it lacks the component, so callers have to test the result.
// Looking it up each time avoids holding a component pointer that could outlive its object.
MorvaneFacebookManager* FacebookProxyController::manager() const {
    auto* go = object_.get();
    return go ? go->GetComponent<MorvaneFacebookManager>() : nullptr;
}

void FacebookProxyController::Init() {
    engine::Debug::Log("Intit Facebook Proxy");
    // An existing object is reused, so a repeated Init keeps the manager with its cached details
    // and any waiting callbacks.
    if (!object_.get())
        object_ = MakeManagerObject<MorvaneFacebookManager>("MorvaneFacebookManager");
    RegisterEvents();
}

void FacebookProxyController::DeInit() {
    if (auto* go = object_.get()) engine::Destroy(go);
    // Cleared so that manager() returns null from here on and a later Init creates a new object.
    object_ = nullptr;
    UnRegisterEvents();
}

// A missing manager counts as signed out, which lets PluginManagerController move on to Play
// Games.
bool FacebookProxyController::IsLoggedIn() const { return manager() && manager()->IsLoggedIn(); }

void FacebookProxyController::onGetUserDetails(const PluginEvents::UserDetailsCallback& callback) {
    if (auto* m = manager()) m->getUserSocialDetails(callback);
}

void FacebookProxyController::RegisterEvents() {
    namespace FB = PluginEvents::Social::Facebook;
    auto& s = subscriptions_;
    // The manager is looked up when the event arrives, not when subscribing, so a listener stays
    // valid if the object has been replaced in between.
    s.Add(EventManager::EventDelegate<FB::Login>::Bind(this, [this](FB::Login& e) {
        if (auto* m = manager()) m->CallFBLogin(e.callback);
    }));
    s.Add(EventManager::EventDelegate<FB::LogOut>::Bind(this, [this](FB::LogOut&) {
        if (auto* m = manager()) m->LogOut();
    }));
    s.Add(EventManager::EventDelegate<FB::IsLoggedIn>::Bind(this, [this](FB::IsLoggedIn& e) {
        // Answers only if a manager exists; otherwise the callback is not called, not even with
        // false.
        if (manager() && e.callback) e.callback(IsLoggedIn());
    }));
    s.Add(EventManager::EventDelegate<FB::GetUserDetails>::Bind(
        this, [this](FB::GetUserDetails& e) { onGetUserDetails(e.callback); }));
    s.Add(
        EventManager::EventDelegate<FB::GetFriendsList>::Bind(this, [this](FB::GetFriendsList& e) {
            if (auto* m = manager()) m->GetFBFriendsList(e.callback);
        }));
    s.Add(EventManager::EventDelegate<FB::Share>::Bind(this, [this](FB::Share& e) {
        if (auto* m = manager())
            m->Share(e.uri, e.feedLink, e.feedLinkName, e.feedLinkDescription, e.imageURL,
                     e.shareCallback);
    }));
    s.Add(EventManager::EventDelegate<FB::Invite>::Bind(this, [this](FB::Invite& e) {
        // The coroutine is started on the manager component, whose members it uses, and not on
        // this front end, which is no component.
        if (auto* m = manager()) m->StartCoroutine(m->Invite(e.message, e.callback));
    }));
    s.Add(EventManager::EventDelegate<FB::PostImageData>::Bind(this, [this](FB::PostImageData& e) {
        if (auto* m = manager()) m->PostImageData(e.imageData, e.message, e.callback);
    }));
    s.Add(EventManager::EventDelegate<FB::GetImageURLById>::Bind(
        this, [this](FB::GetImageURLById& e) {
            if (auto* m = manager(); m && e.callback) e.callback(m->GetImageUrlByID(e.id));
        }));
}

// ---- Play Games front end -------------------------------------------------------------------

GPGSProxyController::~GPGSProxyController() { subscriptions_.Clear(); }

MorvaneGPGSManager* GPGSProxyController::manager() const {
    auto* go = object_.get();
    return go ? go->GetComponent<MorvaneGPGSManager>() : nullptr;
}

void GPGSProxyController::Init() {
    // Reuses the object on a repeated Init, so a sign-in attempt under way is not cut off by a new
    // manager.
    if (!object_.get()) object_ = MakeManagerObject<MorvaneGPGSManager>("MorvaneGPGSManager");
    RegisterEvents();
}

void GPGSProxyController::DeInit() {
    if (auto* go = object_.get()) engine::Destroy(go);
    object_ = nullptr;
    UnRegisterEvents();
}

bool GPGSProxyController::IsLoggedIn() const { return manager() && manager()->isLoggedIn(); }

void GPGSProxyController::onGetUserDetails(const PluginEvents::UserDetailsCallback& callback) {
    if (auto* m = manager()) m->getUserSocialDetails(callback);
}

void GPGSProxyController::RegisterEvents() {
    namespace G = PluginEvents::Social::GPGS;
    auto& s = subscriptions_;
    s.Add(EventManager::EventDelegate<G::Login>::Bind(this, [this](G::Login& e) {
        auto* m = manager();
        if (!m) return;
        engine::Debug::Log(std::string("OnGpgsLogin isSilent Auth ") + Flag(e.isSilentAuth) +
                           " CallbackName " + (e.callback ? "callback" : "null"));
        // A request made while signed in starts no new sign-in, and its callback is not called.
        if (m->isLoggedIn()) return;
        m->SignIn(e.isSilentAuth, e.callback);
    }));
    s.Add(EventManager::EventDelegate<G::LogOut>::Bind(this, [this](G::LogOut&) {
        engine::Debug::Log("GPGS onLogOut -- 1");
        auto* m = manager();
        if (!m) return;
        engine::Debug::Log("GPGS onLogOut -- 2");
        m->SignOut();
    }));
    s.Add(EventManager::EventDelegate<G::IsLoggedIn>::Bind(this, [this](G::IsLoggedIn& e) {
        if (manager() && e.callback) e.callback(IsLoggedIn());
    }));
    s.Add(EventManager::EventDelegate<G::IsTryingToLoggedIn>::Bind(
        this, [this](G::IsTryingToLoggedIn& e) {
            if (auto* m = manager(); m && e.callback)
                e.callback(m->IsTryingToLogging(), m->isLoggedIn());
        }));
    s.Add(EventManager::EventDelegate<G::GetUserDetails>::Bind(
        this, [this](G::GetUserDetails& e) { onGetUserDetails(e.callback); }));
    s.Add(EventManager::EventDelegate<G::GetFriendsList>::Bind(this, [this](G::GetFriendsList& e) {
        if (auto* m = manager()) m->GetFriendsList(e.callback);
    }));
    s.Add(
        EventManager::EventDelegate<G::ShowAchievements>::Bind(this, [this](G::ShowAchievements&) {
            if (auto* m = manager()) m->StartCoroutine(m->ShowAchievementsRoutine());
        }));
    s.Add(EventManager::EventDelegate<G::UnlockAchievement>::Bind(
        this, [this](G::UnlockAchievement& e) {
            // The routine takes the id by value, so it stays valid after the event object is gone.
            if (auto* m = manager()) m->StartCoroutine(m->UnlockRoutine(e.achievementId));
        }));
    s.Add(EventManager::EventDelegate<G::IncrementAchievement>::Bind(
        this, [this](G::IncrementAchievement& e) {
            if (auto* m = manager())
                m->StartCoroutine(m->IncrementRoutine(e.achievementId, e.count));
        }));
    s.Add(
        EventManager::EventDelegate<G::ShowLeaderBoards>::Bind(this, [this](G::ShowLeaderBoards&) {
            if (auto* m = manager()) m->StartCoroutine(m->ShowLeaderBoardsRoutine());
        }));
    s.Add(EventManager::EventDelegate<G::PostToLeaderBoards>::Bind(
        this, [this](G::PostToLeaderBoards& e) {
            if (auto* m = manager()) m->StartCoroutine(m->ScoreRoutine(e.leaderboardId, e.score));
        }));
}

// The strings are the names the components are registered under and do not follow the C++ class
// names, so renaming a class leaves them as they are.
void RegisterSocialFrontEndClasses() {
    engine::ComponentRegistry::Register<MorvaneFacebookManager>(
        "PluginManager.Social.Facebook.MorvaneFacebookManager");
    engine::ComponentRegistry::Register<MorvaneGPGSManager>(
        "PluginManager.Social.MorvaneGPGSManager");
}

}  // namespace cricket
