#pragma once
// Desktop stand-ins for the phone's social sign-in services. Nobody can sign in here: every
// query answers "not signed in" and every sign-in attempt fails with a log line.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

struct SocialUser {
    std::string id;
    std::string name;
    std::string pictureUrl;
};

class SocialService {
public:
    explicit SocialService(std::string name) : name_(std::move(name)) {}
    virtual ~SocialService() = default;
    const std::string& name() const { return name_; }
    virtual bool IsAvailable() const { return false; }
    virtual bool IsSignedIn() const { return signedIn_; }
    // Answers false at once: the service does not exist on this platform.
    virtual void SignIn(bool silent, const std::function<void(bool)>& done);
    virtual void SignOut() { signedIn_ = false; }
    // Signs a local profile in (desktop play and tests).
    void SignInLocal(SocialUser user) {
        user_ = std::move(user);
        signedIn_ = true;
    }
    const SocialUser* user() const { return signedIn_ ? &user_ : nullptr; }
    // Answers null (nobody signed in).
    virtual void GetUser(const std::function<void(const SocialUser*)>& done);

    // Achievements and leaderboard scores of the signed-in user, kept in the data folder
    // ("<service>-progress.json"). Signed out, nothing changes. False when not recorded.
    bool UnlockAchievement(const std::string& id);
    bool IncrementAchievement(const std::string& id, int steps);
    bool ReportScore(const std::string& leaderboardId, int64_t score);
    // The recorded state of the signed-in user: unlocked ids, steps and best scores.
    std::map<std::string, int64_t> achievements() const;
    std::map<std::string, int64_t> scores() const;

private:
    std::string ProgressPath() const;
    bool Record(const char* table, const std::string& id, int64_t value, bool add, bool best);
    std::map<std::string, int64_t> Read(const char* table) const;
    std::string name_;
    bool signedIn_ = false;
    SocialUser user_;
};

SocialService& PlayGames();
SocialService& Facebook();

}  // namespace platform
