#pragma once
// The device bridge, one per run: permission steps the splash waits for, the device data chain
// and the address token from the device library, every game-server HTTP request with its
// answer routine and redirect, the device and social logins, and the presence, level and
// close reports.
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/AliveToken.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class HttpRequest;
}
namespace cricket {

enum class GameMode : int;

namespace PluginManager::Social {
class UserSocialDetails;
}
namespace GameEvents {
struct ApplicationQuitEvent;
}

// Flat request records: JSON members in declaration order, every value a string or a record.
struct NativeDeviceData {
    static constexpr const char* kName = "NativeDeviceData";
    static constexpr const char* kFields[] = {"userName",       "dvId",
                                              "gpId",           "osVersion",
                                              "sdkVersion",     "deviceBrand",
                                              "manufacture",    "deviceModel",
                                              "deviceImei",     "deviceResolution",
                                              "androidId",      "longitude",
                                              "latitude",       "simSerialNumber",
                                              "simNetworkType", "networkCountry",
                                              "deviceDisplay",  "deviceHardware",
                                              "deviceProduct",  "deviceSerialNumber",
                                              "deviceType",     "deviceUser"};
    // Values of kFields, in order.
    std::vector<std::string> values = std::vector<std::string>(std::size(kFields));
    const std::string& dvId() const { return values[1]; }
    nlohmann::ordered_json ToJson() const;
    // The library's text: an object whose listed members are texts (others ignored); false
    // when it is not such an object.
    bool Read(const std::string& text);
};

struct AdditionalDeviceData {
    static constexpr const char* kName = "AdditionalDeviceData";
    static constexpr const char* kFields[] = {
        "ip",   "ua",  "lmt", "make", "os", "hwv", "language", "carrier", "connectionType",
        "accu", "type"};
    std::vector<std::string> values = std::vector<std::string>(std::size(kFields));
    bool Read(const std::string& text);
};

struct DeviceInfo {
    static constexpr const char* kName = "DeviceInfo";
    NativeDeviceData userDeviceInfo;
    std::string buildVersion;
    nlohmann::ordered_json ToJson() const;
};

struct SocialData {
    static constexpr const char* kName = "SocialData";
    std::string email, facebookId, fFirstName, fLastName, fProfilePic, googleId, gDisplayName,
        gGivenName, gProfilePic, usId, userLevel;
    std::string dvId;
    nlohmann::ordered_json ToJson() const;
};

struct InactiveUrlData {
    static constexpr const char* kName = "InactiveUrlData";
    std::string uaId, userDeviceId, mode;
    nlohmann::ordered_json ToJson() const;
};

struct ActiveUrlData {
    static constexpr const char* kName = "ActiveUrlData";
    std::string userDeviceId, networkName, mode;
    nlohmann::ordered_json ToJson() const;
};

struct ModeUrlData {
    static constexpr const char* kName = "ModeUrlData";
    std::string userDeviceId, networkName, mode, uaId;
    nlohmann::ordered_json ToJson() const;
};

struct UpdateLevelUrlData {
    static constexpr const char* kName = "UpdateLevelUrlData";
    std::string dvId, usId, gameLevel;
    nlohmann::ordered_json ToJson() const;
};

struct CloseUrlData {
    static constexpr const char* kName = "CloseUrlData";
    std::string uaId, dvId;
    nlohmann::ordered_json ToJson() const;
};

// The text of a user search (sent as plain text, not as JSON).
struct SearchUserUrlData {
    static constexpr const char* kName = "SearchUserUrlData";
    std::string userId;
};

struct SubmitUserContactDetailsUrlData {
    static constexpr const char* kName = "SubmitUserContactDetailsUrlData";
    std::string reward, emailid, phonenumber, type, rewarddate;
    nlohmann::ordered_json ToJson() const;
};

class NativeWrapper {
public:
    static constexpr const char* kLocationPermission = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* kPhoneStatePermission = "android.permission.READ_PHONE_STATE";
    static constexpr const char* key = "F1r$tL@unch";
    static constexpr int dontAskAgain = 2;

    static constexpr const char* deviceDataUrl = "/Update/Create/DeviceInformation/";
    static constexpr const char* socialDataUrl = "/Update/Create/User/";
    static constexpr const char* updateLevelUrl = "/updateLevel/";
    static constexpr const char* activeUrl = "/Active/";
    static constexpr const char* inactiveUrl = "/Inactive/";
    static constexpr const char* closeUrl = "/onlineuser/onClose/";
    static constexpr const char* modeUrl = "/modeChange/";
    static constexpr const char* searchUserDataUrl = "/getUsersData/";
    static constexpr const char* submitUserContactDetailsDataUrl = "/claimReward/";
    static constexpr const char* getLeaderboardDataUrl = "/getLeaderBoard/";
    static constexpr const char* requestContestDetailsDataUrl = "/getTournaments/";
    static constexpr const char* requestContestRewardsDataUrl = "/getPlayerRewads/";

    // Every game-server request gives up after this many seconds of wall time, so a silent
    // server never leaves a screen waiting for ever (tests shorten it).
    static inline float requestTimeoutSeconds = 15.0f;
    // The URL token is fetched again when it is this old.
    static constexpr std::chrono::hours kTokenLifetime{3};
    // A device login answered with a failure is tried again after 2, 4, 8, ... seconds of real
    // time, at most this many times.
    static constexpr int kLoginRetries = 5;
    static constexpr float kFirstRetrySeconds = 2.0f;

    // Made by the online client's start-up, or on first use by the permission pop-up.
    static NativeWrapper& Instance();
    static bool Exists();
    static void ResetForTests();
    ~NativeWrapper();

    // Permission steps.
    void TestPermissions(const std::string& permission);
    void onReceivedPermission(const std::string& permission, int value);
    bool IsFirstTimeLaunched = true;

    // Device data chain.
    void onReceiveDeviceInfo(const std::string& text);
    void onReceiveAdditionalInfo(const std::string& text);
    const NativeDeviceData& nativeDeviceData() const { return nativeDeviceData_; }
    bool HasDeviceData() const { return hasDeviceData_; }

    // Tokens. Opaque: passed on, never read or logged.
    std::string getLatestTokenID();
    std::string GenerateEncryptedScore(const std::string& gameId, const std::string& matchIdText,
                                       int score);
    // Tests: the clock the token age is measured on.
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };

    // URL composition: HTTP base + "/" + game id + path + token, then "/" + each id (token and
    // ids percent-encoded).
    std::string RequestUrl(const std::string& path, const std::vector<std::string>& ids = {});
    // Request builders (each request is in flight when returned).
    template <class Record>
    std::shared_ptr<engine::HttpRequest> HttpRequest(const Record& record,
                                                     const std::string& path) {
        return PostJson(Record::kName, record.ToJson().dump(), path, {});
    }
    std::shared_ptr<engine::HttpRequest> SearchUserHttpRequest(const std::string& text,
                                                               const std::string& path);
    std::shared_ptr<engine::HttpRequest> SubmitUserContactDetailsHttpRequest(
        const SubmitUserContactDetailsUrlData& record, const std::string& path,
        const std::string& userId, const std::string& contestId);
    std::shared_ptr<engine::HttpRequest> GetLeaderboardsHttpRequest(const std::string& userId,
                                                                    const std::string& contestId,
                                                                    const std::string& path);
    std::shared_ptr<engine::HttpRequest> RequestContestDetailsHttpRequest(const std::string& path);
    std::shared_ptr<engine::HttpRequest> ContestRewardsHttpRequest(const std::string& contestId,
                                                                   const std::string& path);
    // True when the answer moves every later request to another server and the move was made.
    // Only a host of the configured server profiles is accepted.
    bool CheckForNewIPAddress(const std::string& answerText);

    // The answer routine every request shares: waits, logs, drops errors and redirects, parses,
    // and hands a JSON value to the handler inside a guard.
    using AnswerHandler = std::function<void(const nlohmann::json&)>;
    engine::Routine AnswerRoutine(std::string name, std::shared_ptr<engine::HttpRequest> request,
                                  bool logAnswer, AnswerHandler handler);
    engine::Coroutine StartRoutine(engine::Routine routine);

    // Logins.
    void RequestHttpLogin();
    void OnFacebookLogin(bool isLoggedIn);
    GameEvents::NetworkEvents::HttpLoginStatus loginStatus() const { return loginStatus_; }
    const std::string& userActiveId() const { return uAId_; }
    // Device login failures answered since the last success (the retries' count).
    int loginFailures() const { return loginFailures_; }

    // Contest and search requests; each answer is a queued event.
    static constexpr const char* datePattern = "yyyy-MM-dd HH:mm:ss.f";
    static constexpr const char* rewardDatePattern = "yyyy-MM-dd";
    static constexpr const char* predictionFixturesPath =
        "/Pavilo/2018.1.2f1/Contest/WorldCupFixturesPrediction.json";
    // Leaderboard rows kept per group besides the asking player's own: the screens show the
    // first 25 ranks, and a huge answer must not fill the lists.
    static constexpr int kMaxLeaderboardRows = 100;
    void OnSearchUser(const std::string& userIds, GameEvents::NetworkEvents::SearchMode mode);
    void OnSubmitUserContactDetailsEvent(const std::string& rewardAmount,
                                         const std::string& emailId, const std::string& phoneNumber,
                                         const std::string& type, const std::string& rewarddate,
                                         const std::string& userID, const std::string& contestID);
    void OnGetContestLeaderboards(const std::string& userId, const std::string& contestId);
    void OnRequestForContestDetails();
    void OnRequestForContestRewards(const std::string& contestId);
    void OnRequestForMatchPredictionFixtures();
    std::shared_ptr<engine::HttpRequest> GetMatchPredictionFixturesHttpRequest();
    // The fixtures file's address: on the content server when its address is known and no game
    // server is named on the command line, else on the game server (which serves the same file).
    std::string PredictionFixturesUrl() const;
    // Answer handlers (the routines hand them the parsed answer).
    void OnFoundUsers(const nlohmann::json& answer, GameEvents::NetworkEvents::SearchMode mode);
    void OnContestDetails(const nlohmann::json& answer);
    void OnContestLeaderboards(const nlohmann::json& answer, const std::string& userId);
    void OnContestRewards(const nlohmann::json& answer);
    void OnPredictionFixtures(const nlohmann::json& answer);
    void AddContestRewardsFromJson(const nlohmann::json& array,
                                   GameEvents::NetworkEvents::ContestRewardType type);
    const std::vector<GameEvents::NetworkEvents::ContestRewards>& contestRewards() const {
        return contestRewards_;
    }

    // Presence and level reports.
    void onApplicationFocus(bool focus);
    void OnGameModeChanged(GameMode mode);
    void SetCurrentGameMode(GameMode mode);
    const std::string& currentGameMode() const { return currentGameMode_; }
    void UpdateUserXp(int xp);
    void onApplicationQuit();
    bool inactive() const { return inactive_; }

private:
    NativeWrapper();
    void Init();
    void SubscribeQuit();
    void CountPermissionStep();
    std::shared_ptr<engine::HttpRequest> PostJson(const std::string& name, const std::string& body,
                                                  const std::string& path,
                                                  const std::vector<std::string>& ids);
    std::shared_ptr<engine::HttpRequest> Send(std::shared_ptr<engine::HttpRequest> request,
                                              const std::string& path);
    engine::Routine GetEncryptedId();
    engine::Routine HttpLogin(DeviceInfo record);
    void onReceiveLogin(const std::shared_ptr<engine::HttpRequest>& request);
    void SetGuestDetails(const std::string& text);
    void LoginFailed(const std::string& why);
    engine::Routine RetryLogin(float seconds, int generation);
    void OnFBUserDetails(PluginManager::Social::UserSocialDetails* details);
    SocialData CreateSocialData(PluginManager::Social::UserSocialDetails* details);
    void SendSocialInfo(const SocialData& body);
    void SetSocialDetails(const nlohmann::json& answer);
    void setActive(bool active);
    engine::Routine CloseApplication(std::shared_ptr<engine::HttpRequest> request);
    void OnQuit(GameEvents::ApplicationQuitEvent& e);
    std::string StoredDeviceId() const;

    int isLocation_ = 0;
    int isReadPhoneState_ = 0;
    bool isLocationPermissionGranted_ = false;
    bool isReadPhonestatePermissionGranted_ = false;

    NativeDeviceData nativeDeviceData_;
    AdditionalDeviceData additionalDeviceData_;
    bool hasDeviceData_ = false;
    std::string urlEncryptedID_;
    std::chrono::system_clock::time_point lastTokenGenerationTime_{};

    GameEvents::NetworkEvents::HttpLoginStatus loginStatus_ =
        GameEvents::NetworkEvents::HttpLoginStatus::InProgress;
    std::string uAId_;
    std::string fbId_;
    int loginFailures_ = 0;
    int retryGeneration_ = 0;

    std::string currentGameMode_;
    bool inactive_ = false;

    std::vector<GameEvents::NetworkEvents::ContestRewards> contestRewards_;

    int sceneLoadedListener_ = 0;
    EventSubscriptions subscriptions_;
    // The device library answers later: an answer after the bridge went does nothing.
    AliveToken alive_;
};

// Button component of the permission pop-up: asks the bridge for the phone-state permission.
class PermissionPopup : public engine::Component {
public:
    void Start() override;
};

void RegisterOnlineClasses();

}  // namespace cricket
