#pragma once
// The phone's social sign-in services on this platform: local front ends whose answers come
// from a local configuration, "social.json" in the data folder (see README). Without a profile
// there a sign-in is refused; with one, an interactive sign-in signs that profile in (or is
// cancelled when the profile says so) and a silent one succeeds only when the profile was
// signed in before. The signed-in state is kept in the data folder ("social-state.json"), like
// a phone keeps its sign-in token. Sharing, inviting and posting a photo complete on this device
// only. Achievements and scores are kept in the data folder per signed-in user.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct SocialUser {
    std::string id;
    std::string name;
    std::string pictureUrl;
    std::string email;
    // The service's secret for this account on this device, issued at its first sign-in and
    // kept with the sign-in state; the game server checks it before linking the account.
    std::string secret;
    SocialUser() = default;
    SocialUser(std::string id_, std::string name_, std::string pictureUrl_, std::string email_ = {})
        : id(std::move(id_)),
          name(std::move(name_)),
          pictureUrl(std::move(pictureUrl_)),
          email(std::move(email_)) {}
};

struct SocialFriend {
    std::string id;
    std::string name;
};

class SocialService {
public:
    // `configKey` names the service's object in the configuration file.
    SocialService(std::string name, std::string configKey);
    virtual ~SocialService() = default;
    const std::string& name() const { return name_; }

    // A local profile is configured.
    bool IsAvailable() const;
    bool IsSignedIn() const;
    // Answers at once: true when the profile is signed in afterwards.
    void SignIn(bool silent, const std::function<void(bool)>& done);
    void SignOut();
    // Signs a given profile in for this run only (tests and tools); nothing is stored. A user
    // without a secret gets one for the run.
    void SignInLocal(SocialUser user);
    const SocialUser* user() const;
    // The configured friends of the signed-in profile (none signed out).
    std::vector<SocialFriend> friends() const;

    // Achievements and leaderboard scores of the signed-in user, kept in the data folder
    // ("<service>-progress.json"). Signed out, nothing changes. False when not recorded.
    bool UnlockAchievement(const std::string& id);
    bool IncrementAchievement(const std::string& id, int steps);
    bool ReportScore(const std::string& leaderboardId, int64_t score);
    // The recorded state of the signed-in user: unlocked ids, steps and best scores.
    std::map<std::string, int64_t> achievements() const;
    std::map<std::string, int64_t> scores() const;

    // Reads the configuration and the stored sign-in again (after the data folder changed).
    void Reload();

private:
    struct Profile {
        bool present = false;
        bool cancelSignIn = false;
        SocialUser user;
        std::vector<SocialFriend> friends;
    };
    void EnsureLoaded() const;
    void StoreSignedIn(bool on) const;
    // The kept secret of the profile, issued (and stored) when there is none yet.
    std::string SecretOf(const std::string& id) const;
    std::string ProgressPath() const;
    bool Record(const char* table, const std::string& id, int64_t value, bool add, bool best);
    std::map<std::string, int64_t> Read(const char* table) const;

    std::string name_;
    std::string configKey_;
    mutable bool loaded_ = false;
    mutable std::string loadedFor_;
    mutable Profile profile_;
    mutable bool signedIn_ = false;
    bool local_ = false;
    SocialUser localUser_;
};

SocialService& PlayGames();
SocialService& Facebook();

}  // namespace platform
