/*
 * Runs the game's HTTP side: permission questions, device login, social login, presence and level
 * reports, and contest requests. Creating the bridge starts a chain in which each answer starts
 * the next step: device data, additional data, URL token, login. Request URLs are built by
 * RequestUrl with the current token and go out through Send. Most answers come back through
 * AnswerRoutine, which handles errors and server redirects before a handler sees the JSON; the
 * device login has its own path because its failures change the login status. The user-active id
 * taken from the answers is shared by the presence reports, which stay off while it is empty.
 */
#include "game/online/NativeWrapper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "game/base/MatchConsts.h"
#include "game/base/ProfileConsts.h"
#include "game/core/AppGlobals.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/online/LocalBot.h"
#include "game/online/NetworkController.h"
#include "game/online/SocialUserController.h"
#include "game/online/WebsocketController.h"
#include "game/plugins/PluginEvents.h"
#include "platform/device/DeviceLibrary.h"
#include "platform/social/SocialServices.h"

namespace cricket {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;
using namespace GameEvents::NetworkEvents;
using GameEvents::GetUserStatsEvent;
using GameEvents::UserProfileEvent;

namespace {

// The social login's header carrying the social service's secret for the account.
constexpr const char* kSocialTokenHeader = "X-Social-Token";

// Never destroyed at exit: the bridge's destructor reaches the bus, the routine scheduler and the
// scene manager, which may be gone by then. Tests reset it while they still live.
std::unique_ptr<NativeWrapper>& Slot() {
    static auto* s = new std::unique_ptr<NativeWrapper>();
    return *s;
}

platform::DeviceLibrary& Device() {
    auto& d = platform::DeviceLibrary::Instance();
    // Set on each access, so the library follows the current value of dataDir.
    d.SetDataFolder(engine::Paths::dataDir);
    return d;
}

// Percent-encodes everything but the unreserved characters, so an id cannot add a segment.
std::string EncodeSegment(const std::string& s) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The loop variable is unsigned because isalnum is undefined for negative values, which bytes
    // from 0x80 up could be as plain char.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Fills values with one text per name, in the order of fields; an absent or null member gives "".
// Text that is not a JSON object, or a member that is not a string, gives false. In the latter
// case values is already partly filled, so callers read into a local record and drop it on
// failure.
bool ReadFlat(const std::string& text, const char* const* fields, size_t count,
              std::vector<std::string>& values) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    values.assign(count, std::string());
    for (size_t i = 0; i < count; ++i) {
        auto it = j.find(fields[i]);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_string()) return false;
        values[i] = it->get<std::string>();
    }
    return true;
}

// "result" as an integer (0 when absent or not a number).
int Result(const json& j) {
    auto it = j.find("result");
    if (it == j.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        // Fewer than nine digits keeps stoi within the int range. "1" reads as 1, while "-1", "1x"
        // and longer numbers give 0.
        if (!s.empty() && std::all_of(s.begin(), s.end(), ::isdigit) && s.size() < 9)
            return std::stoi(s);
    }
    return 0;
}

// A text member ("" when absent); a member of another kind is a malformed answer.
std::string Text(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    throw std::runtime_error(std::string("\"") + name + "\" is not a text");
}

// Unlike Text, a missing member throws here. stoi itself throws when there is no number or it is
// too large, and the count of used characters catches a tail: "12x" stops after 2 of 3 characters.
// Callers need to run under Guarded.
int Integer(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) throw std::runtime_error(std::string("\"") + name + "\" is missing");
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        size_t used = 0;
        int v = std::stoi(s, &used);
        if (used != s.size())
            throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
        return v;
    }
    throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
}

// Turns an exception into its message; an empty result stands for success.
std::string Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// ---- Records -------------------------------------------------------------------------------

ojson NativeDeviceData::ToJson() const {
    ojson j = ojson::object();
    // The ordered JSON type keeps the order of kFields in the output. values needs a slot for each
    // field, which a successful Read provides.
    for (size_t i = 0; i < std::size(kFields); ++i) j[kFields[i]] = values[i];
    return j;
}

bool NativeDeviceData::Read(const std::string& text) {
    return ReadFlat(text, kFields, std::size(kFields), values);
}

bool AdditionalDeviceData::Read(const std::string& text) {
    return ReadFlat(text, kFields, std::size(kFields), values);
}

ojson DeviceInfo::ToJson() const {
    return ojson{{"userDeviceInfo", userDeviceInfo.ToJson()},
                 {"gameInformation", ojson{{"buildVersion", buildVersion}}}};
}

ojson SocialData::ToJson() const {
    ojson info = ojson::object();
    info["email"] = email;
    info["facebookId"] = facebookId;
    info["fFirstName"] = fFirstName;
    info["fLastName"] = fLastName;
    info["fProfilePic"] = fProfilePic;
    info["googleId"] = googleId;
    info["gDisplayName"] = gDisplayName;
    info["gGivenName"] = gGivenName;
    info["gProfilePic"] = gProfilePic;
    info["usId"] = usId;
    info["userLevel"] = userLevel;
    // The device id travels in an object of its own, beside the social record.
    return ojson{{"userSocialinfo", info}, {"userDeviceInfo", ojson{{"dvId", dvId}}}};
}

ojson InactiveUrlData::ToJson() const {
    return ojson{{"uaId", uaId}, {"userDeviceId", userDeviceId}, {"mode", mode}};
}
ojson ActiveUrlData::ToJson() const {
    return ojson{{"userDeviceId", userDeviceId}, {"networkName", networkName}, {"mode", mode}};
}
ojson ModeUrlData::ToJson() const {
    return ojson{{"userDeviceId", userDeviceId},
                 {"networkName", networkName},
                 {"mode", mode},
                 {"uaId", uaId}};
}
ojson UpdateLevelUrlData::ToJson() const {
    return ojson{{"dvId", dvId}, {"usId", usId}, {"gameLevel", gameLevel}};
}
ojson CloseUrlData::ToJson() const { return ojson{{"uaId", uaId}, {"dvId", dvId}}; }
ojson SubmitUserContactDetailsUrlData::ToJson() const {
    return ojson{{"reward", reward},
                 {"emailid", emailid},
                 {"phonenumber", phonenumber},
                 {"type", type},
                 {"rewarddate", rewarddate}};
}

// ---- Creation ------------------------------------------------------------------------------

NativeWrapper& NativeWrapper::Instance() {
    if (!Slot()) {
        // The slot is filled before Init runs, so that code reached from Init can call Instance
        // again and get this object instead of starting a second creation.
        Slot().reset(new NativeWrapper());
        Slot()->Init();
    }
    return *Slot();
}

// Asks without creating, unlike Instance.
bool NativeWrapper::Exists() { return static_cast<bool>(Slot()); }
void NativeWrapper::ResetForTests() { Slot().reset(); }

NativeWrapper::NativeWrapper() = default;

NativeWrapper::~NativeWrapper() {
    // The routines and the scene listener hold a raw this, so both must be gone before the members
    // are.
    engine::RoutineScheduler::Instance().StopAll(this);
    if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
}

void NativeWrapper::Init() {
    uAId_.clear();
    SubscribeQuit();
    // The bus drops every listener when a scene ends: the close report's listener comes back
    // with every scene.
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene*, engine::LoadSceneMode) { SubscribeQuit(); });

    // A failure in the settings or the device library is logged and does not leave Instance. The
    // quit listener is already in place by then and stays.
    std::string failure = Guarded([&] {
        engine::Debug::Log("isFirstTimeLaunch " +
                           std::string(IsFirstTimeLaunched ? "True" : "False"));
        isLocation_ = SaveManager::GetInt(kLocationPermission, 0);
        isReadPhoneState_ = SaveManager::GetInt(kPhoneStatePermission, 0);
        // The stored value is 0 until the first launch has written 1. This has to come before
        // TestPermissions, which reads IsFirstTimeLaunched.
        if (SaveManager::GetInt(key, 0) == 0) {
            SaveManager::SetInt(key, 1);
            IsFirstTimeLaunched = true;
        } else {
            IsFirstTimeLaunched = false;
        }
        engine::Debug::Log("TestPermissions");
        TestPermissions(kLocationPermission);
        engine::Debug::Log("Getting getDeviceData");
        // The request does not wait for the permission answer. Its own answer may arrive after the
        // bridge is gone, hence the weak token in the callback.
        Device().GetDeviceData(
            [this, alive = alive_.weak()](const std::string& text) {
                if (alive.expired()) return;
                engine::Debug::Log("Success DeviceInfo: " + std::to_string(text.size()) + " bytes");
                onReceiveDeviceInfo(text);
            },
            [](const std::string& text) { engine::Debug::Log("Error DeviceInfo: " + text); });
    });
    if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
}

void NativeWrapper::SubscribeQuit() { subscriptions_.Add(this, &NativeWrapper::OnQuit); }

void NativeWrapper::OnQuit(GameEvents::ApplicationQuitEvent&) { onApplicationQuit(); }

// ---- Permissions ---------------------------------------------------------------------------

void NativeWrapper::CountPermissionStep() {
    // Without a GameManager the step is not counted.
    if (auto* gm = GameManager::Instance()) gm->permissionCounter += 1;
}

// Tests one permission. The counter goes back to 0 first, so it counts the steps since the latest
// test. A permission that needs no question is counted at once; otherwise the answer reaches
// onReceivedPermission, which stores it.
void NativeWrapper::TestPermissions(const std::string& permission) {
    if (auto* gm = GameManager::Instance()) gm->permissionCounter = 0;
    isReadPhoneState_ = SaveManager::GetInt(kPhoneStatePermission, 0);
    auto& device = Device();
    auto answer = [this, permission](platform::PermissionAnswer a) {
        onReceivedPermission(permission, static_cast<int>(a));
    };
    if (permission == kLocationPermission) {
        isLocationPermissionGranted_ = device.HasPermission(permission);
        // On the first launch the question is put even when the permission is already held. On
        // later launches a held permission ends the step here, as does a stored dontAskAgain on
        // any launch.
        if ((isLocationPermissionGranted_ && !IsFirstTimeLaunched) || isLocation_ == dontAskAgain) {
            CountPermissionStep();
            engine::Debug::Log("Test Permission Done");
            return;
        }
        device.RequestPermission(permission, answer);
    } else if (permission == kPhoneStatePermission) {
        isReadPhonestatePermissionGranted_ = device.HasPermission(permission);
        // No first-launch exception here: a permission already held is enough.
        if (isReadPhonestatePermissionGranted_ || isReadPhoneState_ == dontAskAgain) {
            // Nothing to ask: the step is done, or the splash would wait for an answer that
            // never comes.
            CountPermissionStep();
            engine::Debug::Log("Test Permission Done");
            return;
        }
        device.RequestPermission(permission, answer);
    }
    engine::Debug::Log("Test Permission Done");
}

void NativeWrapper::onReceivedPermission(const std::string& permission, int value) {
    engine::Debug::Log("OnReceivedPermission " + permission + " value " + std::to_string(value));
    if (permission == kLocationPermission) {
        isLocation_ = value;
        // Stored under the permission's own name, the key that Init and TestPermissions read back.
        SaveManager::SetInt(permission, value);
    } else if (permission == kPhoneStatePermission) {
        isReadPhoneState_ = value;
        SaveManager::SetInt(permission, value);
    }
    if (value != dontAskAgain) CountPermissionStep();
}

// ---- Device data chain and tokens ----------------------------------------------------------

void NativeWrapper::onReceiveDeviceInfo(const std::string& text) {
    // Read into a local record, so an unreadable answer keeps the earlier data. It also ends the
    // chain: no additional data is asked for and no login follows.
    NativeDeviceData record;
    if (!record.Read(text)) {
        engine::Debug::LogWarning("Didn't receive device info");
        return;
    }
    nativeDeviceData_ = record;
    // RequestHttpLogin does nothing until this is set.
    hasDeviceData_ = true;
    // The record is personal data: its size and the device id only.
    engine::Debug::Log("Received - deviceData - " + std::to_string(text.size()) + " bytes, dvId " +
                       record.dvId());
    std::string failure = Guarded([&] {
        engine::Debug::Log("Getting getDeviceAdditionalInfo");
        Device().GetDeviceAdditionalInfo(
            [this, alive = alive_.weak()](const std::string& t) {
                if (alive.expired()) return;
                engine::Debug::Log("Success AdditionalDeviceInfo: " + std::to_string(t.size()) +
                                   " bytes");
                onReceiveAdditionalInfo(t);
            },
            [](const std::string& t) { engine::Debug::Log("Error AdditionalDeviceInfo: " + t); });
    });
    if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
}

// The additional record is not part of the login body, but its arrival is what starts the token
// and login step, so an unreadable one leaves the device without a login.
void NativeWrapper::onReceiveAdditionalInfo(const std::string& text) {
    AdditionalDeviceData record;
    if (!record.Read(text)) {
        engine::Debug::LogWarning("Didn't receive addition info");
        return;
    }
    additionalDeviceData_ = record;
    engine::Debug::Log("Received - additionalDeviceData - " + std::to_string(text.size()) +
                       " bytes");
    StartRoutine(GetEncryptedId());
}

// Last step of the start-up chain, one real-time second after the additional data. A failed token
// fetch is logged and the login still goes ahead with whatever token is held.
engine::Routine NativeWrapper::GetEncryptedId() {
    co_await engine::WaitForSecondsRealtime(1.0f);
    lastTokenGenerationTime_ = now();
    std::string failure = Guarded([&] {
        engine::Debug::Log("Getting getEncryptedData");
        urlEncryptedID_ = Device().GetEncryptedData();
    });
    if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
    // Saved for StoredDeviceId, which the focus reports use.
    SaveManager::SetString("deviceID", nativeDeviceData_.dvId());
    RequestHttpLogin();
}

// Returns the held token and fetches a new one once kTokenLifetime has passed. The time is stamped
// before the fetch, so when the fetch throws, the old token stays in use for another lifetime
// instead of the library being asked at each request.
std::string NativeWrapper::getLatestTokenID() {
    if (now() - lastTokenGenerationTime_ >= kTokenLifetime) {
        lastTokenGenerationTime_ = now();
        std::string failure = Guarded([&] { urlEncryptedID_ = Device().GetEncryptedData(); });
        if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
    }
    return urlEncryptedID_;
}

// Asks the library anew on each call, with no caching and no Guarded, so an exception from the
// device library reaches the caller. The log line names the inputs, not the token.
std::string NativeWrapper::GenerateEncryptedScore(const std::string& gameId,
                                                  const std::string& matchIdText, int score) {
    engine::Debug::Log("Score token for score " + std::to_string(score) + " match " + matchIdText +
                       " game " + gameId);
    return Device().GetEncryptedData(gameId, matchIdText, score);
}

// Read from the save, so an id from an earlier run is there even before this run's device record
// has arrived.
std::string NativeWrapper::StoredDeviceId() const { return SaveManager::GetString("deviceID", ""); }

// ---- Requests ------------------------------------------------------------------------------

std::string NativeWrapper::RequestUrl(const std::string& path,
                                      const std::vector<std::string>& ids) {
    auto globals = AppGlobals::Instance();
    // The token follows the path directly, so the path must bring its own slashes. With path "/x/"
    // and the id "a/b" the URL is the base, the game id, "/x/", the token and then "/a%2Fb". Base
    // and token are looked up for each request, so a changed server or a renewed token applies
    // from the next one on.
    std::string url = (globals ? globals->GetHttpPath() : std::string("http://127.0.0.1:0")) + "/" +
                      (globals ? globals->gameId : std::string("Pavilo")) + path +
                      EncodeSegment(getLatestTokenID());
    for (const auto& id : ids) url += "/" + EncodeSegment(id);
    return url;
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::Send(
    std::shared_ptr<engine::HttpRequest> request, const std::string& path) {
    auto globals = AppGlobals::Instance();
    // The URL up to the path: never the token.
    engine::Debug::Log("Url - " + (globals ? globals->GetHttpPath() + "/" + globals->gameId : "") +
                       path);
    // Must be set before the request starts. The request that Send returns is the handle on which
    // the routines wait.
    request->SetTimeout(requestTimeoutSeconds);
    return request->Send();
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::PostJson(const std::string& name,
                                                             const std::string& body,
                                                             const std::string& path,
                                                             const std::vector<std::string>& ids) {
    // The body is sent as given, and the ids go into the URL after the token.
    auto request = engine::HttpRequest::Post(RequestUrl(path, ids), body, "application/json");
    auto sent = Send(request, path);
    // Bodies carry device and social records: their size only.
    engine::Debug::Log(name + " - " + std::to_string(body.size()) + " bytes");
    return sent;
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::SearchUserHttpRequest(const std::string& text,
                                                                          const std::string& path) {
    // The search text is the whole body, as plain text without a JSON wrapper.
    return Send(engine::HttpRequest::Post(RequestUrl(path), text, "text/plain"), path);
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::SubmitUserContactDetailsHttpRequest(
    const SubmitUserContactDetailsUrlData& record, const std::string& path,
    const std::string& userId, const std::string& contestId) {
    const std::string body = record.ToJson().dump();
    // The user and the contest are named by the URL, in this order; the record holds just the
    // contact details.
    auto request =
        engine::HttpRequest::Post(RequestUrl(path, {userId, contestId}), body, "application/json");
    auto sent = Send(request, path);
    engine::Debug::Log("data for submit user details: " + std::to_string(body.size()) + " bytes");
    return sent;
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::GetLeaderboardsHttpRequest(
    const std::string& userId, const std::string& contestId, const std::string& path) {
    // The ids are told apart by position: user first, contest second.
    return Send(engine::HttpRequest::Get(RequestUrl(path, {userId, contestId})), path);
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::RequestContestDetailsHttpRequest(
    const std::string& path) {
    return Send(engine::HttpRequest::Get(RequestUrl(path)), path);
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::ContestRewardsHttpRequest(
    const std::string& contestId, const std::string& path) {
    return Send(engine::HttpRequest::Get(RequestUrl(path, {contestId})), path);
}

// True means that the answer was a redirect and the new server address is already set, so the
// caller must not read it as a normal answer. A redirect is an object with the integer "reason" 4
// and a "host" of the form address:port. Whatever does not fit gives false and leaves the address
// alone.
bool NativeWrapper::CheckForNewIPAddress(const std::string& text) {
    if (text.empty()) return false;
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    try {
        auto reason = j.find("reason");
        int r = 0;
        // A "reason" sent as text is not converted; r stays 0 and the answer counts as no
        // redirect.
        if (reason != j.end() && reason->is_number_integer()) r = reason->get<int>();
        if (r != 4) return false;
        auto hostIt = j.find("host");
        std::string host = hostIt != j.end() && hostIt->is_string()
                               ? Trim(hostIt->get<std::string>())
                               : std::string();
        if (host.empty()) return false;
        size_t colon = host.find(':');
        // Exactly one colon is accepted, so a missing port or an IPv6 address is turned down.
        if (colon == std::string::npos || host.find(':', colon + 1) != std::string::npos)
            return false;
        const std::string address = host.substr(0, colon), port = host.substr(colon + 1);
        auto globals = AppGlobals::Instance();
        if (!globals) return false;
        // The length and digit tests come first so that stoi gets at most 99999 and cannot throw.
        // The range test then refuses 0 and 65536.
        const bool portOk = !port.empty() && port.size() <= 5 &&
                            std::all_of(port.begin(), port.end(), ::isdigit) &&
                            std::stoi(port) >= 1 && std::stoi(port) <= 65535;
        // An answer can move the client just among the configured servers; another address is
        // logged and refused.
        if (!portOk || !globals->IsConfiguredHost(address)) {
            engine::Debug::LogWarning("Redirect to " + address +
                                      " refused: not a configured game server");
            return false;
        }
        globals->UpdateIPAddress(address, port);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Exception - ") + e.what());
        return false;
    }
}

engine::Coroutine NativeWrapper::StartRoutine(engine::Routine routine) {
    // Owned by the bridge, not by a scene object: the routine survives scene loads.
    return engine::RoutineScheduler::Instance().Start(std::move(routine), this);
}

// The common path of an answer: wait, then transport error, redirect, parsing, and last the
// handler. The parameters are taken by value because the routine goes on after its caller has
// returned, and references would dangle at the first wait.
engine::Routine NativeWrapper::AnswerRoutine(std::string name,
                                             std::shared_ptr<engine::HttpRequest> request,
                                             bool logAnswer, AnswerHandler handler) {
    // A null request ends the routine before the wait.
    if (!request) co_return;
    co_await engine::WaitForAsync(request);
    const std::string answer = request->text();
    if (logAnswer)
        engine::Debug::Log(name + " - Returned token: " + std::to_string(answer.size()) + " bytes");
    if (!request->error().empty()) {
        engine::Debug::LogWarning(name + " - Server error: " + request->error());
        co_return;
    }
    // The request that met the redirect is not repeated here; the new address serves later ones.
    if (CheckForNewIPAddress(answer)) {
        engine::Debug::Log(name + " - IP ADdress Updated: ");
        co_return;
    }
    json j = json::parse(answer, nullptr, false);
    // A text that is not JSON is dropped without a log line. JSON of another shape goes through,
    // so handlers test for an object themselves.
    if (j.is_discarded()) co_return;
    // Reports whose answer is of no interest, such as UpdateUserXp, pass an empty handler.
    if (!handler) co_return;
    // Handlers may throw, since Text and Integer do on malformed members.
    std::string failure = Guarded([&] { handler(j); });
    if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
}

// ---- Device login --------------------------------------------------------------------------

void NativeWrapper::RequestHttpLogin() {
    if (!hasDeviceData_) return;
    loginStatus_ = HttpLoginStatus::InProgress;
    ++retryGeneration_;  // a retry still waiting is overtaken by this login
    DeviceInfo record;
    record.userDeviceInfo = nativeDeviceData_;
    record.buildVersion = engine::Application::version;
    // The record is moved into the routine, which outlives this call.
    StartRoutine(HttpLogin(std::move(record)));
}

// Does not use AnswerRoutine, because the error and redirect cases here must also reset
// loginStatus_.
engine::Routine NativeWrapper::HttpLogin(DeviceInfo record) {
    auto request = HttpRequest(record, deviceDataUrl);
    co_await engine::WaitForAsync(request);
    onReceiveLogin(request);
}

// A transport error or a redirect puts the status back to LoggedOut without the failure count and
// timed retry of LoginFailed. Those apply to answers that SetGuestDetails turns down.
void NativeWrapper::onReceiveLogin(const std::shared_ptr<engine::HttpRequest>& request) {
    if (!request) return;
    const std::string answer = request->text();
    engine::Debug::Log(std::string(DeviceInfo::kName) +
                       " - Returned token: " + std::to_string(answer.size()) + " bytes");
    if (!request->error().empty()) {
        engine::Debug::LogWarning(std::string(DeviceInfo::kName) +
                                  " - Server error: " + request->error());
        loginStatus_ = HttpLoginStatus::LoggedOut;
        return;
    }
    if (CheckForNewIPAddress(answer)) {
        engine::Debug::Log(std::string(DeviceInfo::kName) + " - IP ADdress Updated: ");
        loginStatus_ = HttpLoginStatus::LoggedOut;
        return;
    }
    SetGuestDetails(answer);
}

void NativeWrapper::LoginFailed(const std::string& why) {
    // A refused login is a failure: logged out, said so, and tried again after a while.
    loginStatus_ = HttpLoginStatus::LoggedOut;
    // Counts refusals in a row; a successful login sets it back to 0.
    ++loginFailures_;
    engine::Debug::LogWarning("DeviceInfo - login refused: " + why);
    EventSync(DeviceLoginEvent(false));
    // After kLoginRetries refusals in a row no further retry is scheduled.
    if (loginFailures_ <= kLoginRetries) {
        // The wait doubles with each refusal. If kFirstRetrySeconds were 2, the waits would be 2,
        // 4 and 8 seconds, since the exponent starts at 0.
        const float wait = kFirstRetrySeconds * std::pow(2.0f, float(loginFailures_ - 1));
        StartRoutine(RetryLogin(wait, retryGeneration_));
    }
}

// The generation is the one current when the retry was scheduled. If it was 3 and another login
// has since raised it to 4, this routine ends without sending.
engine::Routine NativeWrapper::RetryLogin(float seconds, int generation) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // A login started meanwhile (a mode choice) makes this retry moot.
    if (generation != retryGeneration_ || loginStatus_ != HttpLoginStatus::LoggedOut) co_return;
    RequestHttpLogin();
}

void NativeWrapper::SetGuestDetails(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        LoginFailed("the answer is not a JSON object");
        return;
    }
    // Result gives 0 for a missing or unreadable value, so such an answer is refused like an
    // explicit refusal.
    if (Result(j) != 1) {
        LoginFailed("result " + std::to_string(Result(j)));
        return;
    }
    std::string guestId, uaId;
    // Both texts are read before any state changes, so a malformed answer leaves the held id and
    // the saved guest untouched.
    std::string failure = Guarded([&] {
        guestId = Text(j, "userName");
        uaId = Text(j, "uaId");
    });
    // The user name is required, the user-active id is not. Without the latter the login stands,
    // but focus and mode reports are not sent.
    if (!failure.empty() || guestId.empty()) {
        LoginFailed(failure.empty() ? "no user name" : failure);
        return;
    }
    // Set before the events go out, so a listener sees the finished login. An exception in the
    // steps below is logged and does not undo it.
    loginStatus_ = HttpLoginStatus::LoggedIn;
    loginFailures_ = 0;
    failure = Guarded([&] {
        EventSync(DeviceLoginEvent(true));
        uAId_ = uaId;
        SaveManager::SetString("userGuestId", guestId);
        engine::Debug::Log("DeviceInfo - logged in as " + guestId);
        EventAsync(DeviceLoginDetailsEvent(guestId, SaveManager::GetInt("userLevel", 1)));
        // A saved social id means that an earlier social login was completed, so it is renewed if
        // the plugin still reports one.
        if (!SaveManager::GetString("userSocialId", "").empty()) {
            PluginEvents::Social::Facebook::IsLoggedIn ask;
            bool loggedIn = false;
            ask.callback = [&loggedIn](bool v) { loggedIn = v; };
            // loggedIn is a local variable read on the next line, so the callback has to answer
            // within this call.
            EventAsync(ask);
            if (loggedIn) OnFacebookLogin(true);
        }
    });
    if (!failure.empty()) engine::Debug::LogError("Exception - " + failure);
}

// ---- Social login --------------------------------------------------------------------------

void NativeWrapper::OnFacebookLogin(bool isLoggedIn) {
    if (!isLoggedIn) {
        const std::string guest = SaveManager::GetString("userGuestId", "");
        engine::Debug::Log("Logout - " + guest);
        SaveManager::SetString("userSocialId", "");
        SaveManager::SetString("userLevelSocialId", "");
        EventAsync(DeviceLoginDetailsEvent(guest, SaveManager::GetInt("userLevel", 1)));
        return;
    }
    EventSync(PluginEvents::Social::Facebook::GetUserDetails(
        [this](PluginManager::Social::UserSocialDetails* details) { OnFBUserDetails(details); }));
}

void NativeWrapper::OnFBUserDetails(PluginManager::Social::UserSocialDetails* details) {
    // Without details nothing is sent and the guest login stays in force.
    if (!details) return;
    SendSocialInfo(CreateSocialData(details));
}

// The names and picture go into the Facebook fields; the fields not set here keep their defaults
// and are still sent.
SocialData NativeWrapper::CreateSocialData(PluginManager::Social::UserSocialDetails* details) {
    SocialData body;
    body.dvId = nativeDeviceData_.dvId();
    body.email = details->UserEmail;
    body.facebookId = details->SocialID;
    body.fFirstName = details->UserName;
    body.fProfilePic = details->UserImageUrl;
    int xp = 0;
    GetUserStatsEvent stats;
    stats.GetParamaters(
        [&xp](GetUserStatsEvent::Pairs& p) {
            // Experience is the one statistic asked for, so the first pair is it. With no pair, xp
            // stays 0.
            if (!p.empty()) xp = p[0].val;
        },
        {UserStats::Experience});
    EventAsync(stats);
    // The member is called userLevel, yet it carries experience points.
    body.userLevel = std::to_string(xp);
    return body;
}

void NativeWrapper::SendSocialInfo(const SocialData& body) {
    // Kept until the answer arrives, because SetSocialDetails saves it along with the id that the
    // server assigns.
    fbId_ = body.facebookId;
    // The account's secret travels as a header, never in the record or the log.
    const std::string text = body.ToJson().dump();
    auto request = engine::HttpRequest::Post(RequestUrl(socialDataUrl), text, "application/json");
    const auto* signedIn = platform::Facebook().user();
    // The secret is attached just when the signed-in account is the one in the record. The header
    // has to be set before Send, which is why this request is built here and not by PostJson.
    if (signedIn && signedIn->id == fbId_ && !signedIn->secret.empty())
        request->SetRequestHeader(kSocialTokenHeader, signedIn->secret);
    auto sent = Send(request, socialDataUrl);
    engine::Debug::Log(std::string(SocialData::kName) + " - " + std::to_string(text.size()) +
                       " bytes");
    StartRoutine(AnswerRoutine(SocialData::kName, sent, true,
                               [this](const json& j) { SetSocialDetails(j); }));
}

void NativeWrapper::SetSocialDetails(const json& j) {
    if (!j.is_object() || Result(j) != 1) return;
    // Both members are read before the first save; if either throws, the saved ids stay as they
    // were.
    const std::string socialId = Text(j, "SocialId");
    const int level = Integer(j, "userLevel");
    // Two different ids: the server's, which UpdateUserXp sends, and the Facebook id, whose
    // presence tells the next device login to renew the social one.
    SaveManager::SetString("userLevelSocialId", socialId);
    SaveManager::SetString("userSocialId", fbId_);
    EventAsync(SocialLoginDetailsEvent(fbId_, level));
    // The server's userLevel is passed on as Experience, matching what CreateSocialData put into
    // that member.
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Experience), level, true, 0.0f));
}

// ---- Presence and level reports ------------------------------------------------------------

void NativeWrapper::onApplicationFocus(bool focus) {
    if (!focus) {
        if (uAId_.empty()) return;
        inactive_ = true;
        setActive(false);
    } else {
        if (!inactive_) return;
        inactive_ = false;
        setActive(true);
    }
}

// The inactive report names the session by its user-active id. The active report carries no such
// id, and its answer can bring a new one, which later reports then use.
void NativeWrapper::setActive(bool active) {
    std::shared_ptr<engine::HttpRequest> request;
    std::string name;
    if (active) {
        ActiveUrlData body{StoredDeviceId(), "", currentGameMode_};
        request = HttpRequest(body, activeUrl);
        name = ActiveUrlData::kName;
    } else {
        InactiveUrlData body{uAId_, StoredDeviceId(), currentGameMode_};
        request = HttpRequest(body, inactiveUrl);
        name = InactiveUrlData::kName;
    }
    StartRoutine(AnswerRoutine(name, request, false, [this](const json& j) {
        // Read whatever "result" says, but an answer without an id keeps the one we have.
        if (!j.is_object()) return;
        std::string id = Text(j, "uaId");
        if (!id.empty()) uAId_ = id;
    }));
}

void NativeWrapper::SetCurrentGameMode(GameMode mode) {
    // No mode is reported as "Menu"; the other modes use their own names.
    currentGameMode_ = mode == GameMode::None ? std::string("Menu") : std::string(ToString(mode));
}

void NativeWrapper::OnGameModeChanged(GameMode mode) {
    // Remembered even when no report can go out yet, so that the next focus report carries the
    // right mode.
    SetCurrentGameMode(mode);
    if (uAId_.empty()) return;
    ModeUrlData body{nativeDeviceData_.dvId(), "", currentGameMode_, uAId_};
    StartRoutine(
        AnswerRoutine(ModeUrlData::kName, HttpRequest(body, modeUrl), true, [this](const json& j) {
            if (!j.is_object() || Result(j) != 1) return;
            std::string id = Text(j, "uaId");
            // An answer without an id keeps the present one.
            if (!id.empty()) uAId_ = id;
        }));
}

// For guests nothing is sent: the social id is empty until a social login succeeds and again after
// a logout.
void NativeWrapper::UpdateUserXp(int xp) {
    const std::string socialLevelId = SaveManager::GetString("userLevelSocialId", "");
    if (socialLevelId.empty()) return;
    UpdateLevelUrlData body{nativeDeviceData_.dvId(), socialLevelId, std::to_string(xp)};
    StartRoutine(
        AnswerRoutine(UpdateLevelUrlData::kName, HttpRequest(body, updateLevelUrl), true, {}));
}

void NativeWrapper::onApplicationQuit() {
    engine::Debug::Log("onApplicationQuit");
    CloseUrlData body{uAId_, nativeDeviceData_.dvId()};
    // The request is created before the routine starts, since arguments are evaluated first; the
    // routine itself adds just the log lines.
    StartRoutine(CloseApplication(HttpRequest(body, closeUrl)));
}

// Waits a single frame rather than for the answer, as the application is closing. An error is
// therefore logged only if the request has finished by then.
engine::Routine NativeWrapper::CloseApplication(std::shared_ptr<engine::HttpRequest> request) {
    co_await engine::NextFrame{};
    engine::Debug::Log(std::string(CloseUrlData::kName) + " - Data sent");
    if (request && request->isDone() && !request->error().empty())
        engine::Debug::LogWarning(std::string(CloseUrlData::kName) + " - Server error : \n" +
                                  request->error());
}

// ---- Components ----------------------------------------------------------------------------

void PermissionPopup::Start() {
    // A popup object without a button gets no listener. The click asks for the phone state
    // permission; the location permission was already tested when the bridge was created.
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.AddListener([] {
            NativeWrapper::Instance().TestPermissions(NativeWrapper::kPhoneStatePermission);
        });
}

// The strings are the names by which scene and template data refer to these classes, so renaming
// one means changing that data too. It has to run before objects that use them are built.
void RegisterOnlineClasses() {
    engine::ComponentRegistry::Register<PermissionPopup>("PermissionPopup");
    engine::ComponentRegistry::Register<Network::LocalBot>("Network.LocalBot");
    RegisterController<NetworkController>("NetworkController");
    RegisterController<WebsocketController>("WebsocketController");
    RegisterController<SocialUserController>("SocialUserController");
}

}  // namespace cricket
