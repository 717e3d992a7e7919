#pragma once
// What the game server keeps across restarts, in one SQLite file of its data folder (WAL):
// devices and their guest ids, accounts (guest or social) with name, experience and picture,
// and who played with whom. Every statement is prepared with bound values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace cricket::server {

class GameStore {
public:
    struct User {
        std::string userId;  // guest id, or the social network's id after a social login
        std::string socialId;
        std::string name;
        int64_t xp = 0;
        std::string url;
    };
    struct DeviceLogin {
        std::string guestId;
        std::string uaId;
    };
    struct SocialLogin {
        std::string socialId;
        int64_t xp = 0;
    };

    GameStore();
    ~GameStore();
    GameStore(const GameStore&) = delete;
    GameStore& operator=(const GameStore&) = delete;

    // Creates the folder and the database when missing; false with `error` set on failure.
    bool Open(const std::string& dataDir, std::string* error);
    void Close();

    // The device's guest id (made at its first login) and a fresh user-active id.
    std::optional<DeviceLogin> LoginDevice(const std::string& dvId);
    // Links the social id to a device that logged in before. A new account starts with the
    // experience the client reports and keeps the hash of the social service's secret; a known
    // one keeps its own experience and is linked only with that secret (an account kept without
    // one, only while no other device holds it). A guest id is never taken as a social id.
    // Refused: nullopt with the reason in `refused` (never the secret).
    std::optional<SocialLogin> LoginSocial(const std::string& dvId, const std::string& socialUser,
                                           const std::string& secret, const std::string& name,
                                           const std::string& url, int64_t reportedXp,
                                           std::string* refused = nullptr);
    // True when `userId` is the device's guest id or the social account it logged in with.
    bool DeviceOwnsUser(const std::string& dvId, const std::string& userId);
    // The device's current user-active id; a new one when `renew`.
    std::optional<std::string> ActiveId(const std::string& dvId, bool renew);
    bool SetMode(const std::string& dvId, const std::string& mode, bool active);

    std::optional<User> FindUser(const std::string& userId);
    std::optional<User> FindBySocialId(const std::string& socialId);
    bool SetExperience(const std::string& userId, int64_t xp);
    bool SetProfile(const std::string& userId, const std::string& name, int64_t xp,
                    const std::string& url);
    bool AddPlayedWith(const std::string& a, const std::string& b);
    std::vector<std::string> PlayedWith(const std::string& userId);
    int64_t UserCount();

    // The deterministic guest id of a device: "G" + 10 hex digits of a hash of its id.
    static std::string GuestIdOf(const std::string& dvId, int attempt = 0);
    // SHA-256 (hex) of a social secret salted with its account; empty for an empty secret.
    static std::string SecretHash(const std::string& socialUser, const std::string& secret);

private:
    struct Statement;
    std::string NewActiveId();

    sqlite3* db_ = nullptr;
    uint64_t counter_ = 0;
};

}  // namespace cricket::server
