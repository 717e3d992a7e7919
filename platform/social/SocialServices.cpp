/*
 * Each service takes its profile from a shared configuration file and keeps its sign-in flag and
 * per-user secrets in a shared state file, while achievements and scores go to a progress file of
 * its own. Public calls go through EnsureLoaded, which reads the files on first use and again when
 * the data folder changes. A local sign-in lives only in memory and takes precedence over the
 * profile. File updates read the whole document, change one part and write it all back, so the
 * entries of the other service survive.
 */
#include "platform/social/SocialServices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/log/Debug.h"
#include "engine/scene/ObjectBuilder.h"

namespace platform {

namespace {

constexpr const char* kConfigFile = "social.json";
constexpr const char* kStateFile = "social-state.json";
constexpr size_t kMaxFriends = 500;

// An empty result means there is no data folder; ReadObject then gives an empty object and
// WriteObject returns false.
std::string DataPath(const char* file) {
    if (engine::Paths::dataDir.empty()) return {};
    return (std::filesystem::path(engine::Paths::dataDir) / file).string();
}

// A JSON object file; a missing, unreadable or malformed one reads as an empty object.
nlohmann::json ReadObject(const std::string& path, const std::string& owner) {
    if (path.empty()) return nlohmann::json::object();
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    // With exceptions turned off, a parse error gives a discarded value, which is not an object
    // and so takes the same branch as a wrong top-level type.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogWarning(owner + ": " + path + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return doc;
}

// Written whole to a temporary file, then renamed over the old one.
bool WriteObject(const std::string& path, const nlohmann::json& doc, const std::string& owner) {
    if (path.empty()) return false;
    const std::string tmp = path + ".tmp";
    {
        // The stream must be closed before the rename, hence the block around it.
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(1);
        if (!out) {
            engine::Debug::LogWarning(owner + ": cannot write " + tmp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) engine::Debug::LogWarning(owner + ": cannot replace " + path + ": " + ec.message());
    return !ec;
}

// A missing key and a value that is not a string both read as empty, so callers need only one
// test.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// 32 random bytes in hex.
std::string NewSecret() {
    std::random_device rd;
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        // Each 32-bit draw yields eight digits, lowest four bits first; eight draws make 64
        // digits.
        uint32_t v = rd();
        for (int b = 0; b < 8; ++b, v >>= 4) out += kHex[v & 0xf];
    }
    return out;
}

}  // namespace

SocialService::SocialService(std::string name, std::string configKey)
    : name_(std::move(name)), configKey_(std::move(configKey)) {}

// Rebuilds the profile and sign-in state from the files unless they were already read for the
// current data folder. A local sign-in is not touched here; only Reload and SignOut end it.
void SocialService::EnsureLoaded() const {
    if (loaded_ && loadedFor_ == engine::Paths::dataDir) return;
    loaded_ = true;
    loadedFor_ = engine::Paths::dataDir;
    profile_ = Profile{};
    signedIn_ = false;
    const auto config = ReadObject(DataPath(kConfigFile), name_);
    auto it = config.find(configKey_);
    if (it != config.end() && it->is_object()) {
        Profile p;
        p.user.id = Text(*it, "id");
        p.user.name = Text(*it, "name");
        p.user.email = Text(*it, "email");
        p.user.pictureUrl = Text(*it, "picture");
        p.cancelSignIn = Text(*it, "signIn") == "cancel";
        auto f = it->find("friends");
        if (f != it->end() && f->is_array()) {
            for (const auto& e : *f) {
                // The limit counts accepted friends, so entries without an id do not use it up.
                if (p.friends.size() >= kMaxFriends) break;
                if (e.is_object() && !Text(e, "id").empty())
                    p.friends.push_back({Text(e, "id"), Text(e, "name")});
            }
        }
        p.present = !p.user.id.empty();
        if (!p.present)
            engine::Debug::LogWarning(name_ + ": the local profile in " + kConfigFile +
                                      " has no id; ignored");
        profile_ = std::move(p);
    }
    const auto state = ReadObject(DataPath(kStateFile), name_);
    auto s = state.find(configKey_);
    // A stored sign-in counts only while the profile exists: once the profile is gone from the
    // configuration the user reads as signed out, although the stored flag remains.
    signedIn_ = profile_.present && s != state.end() && s->is_boolean() && s->get<bool>();
    if (signedIn_) profile_.user.secret = SecretOf(profile_.user.id);
}

// Finds the secret for this service and user id, or makes and stores one. It sits under "secrets",
// then the service key, then the id, apart from the sign-in flag, so signing out and in again
// gives the same secret. With no data folder nothing is stored, and each call makes a new one.
std::string SocialService::SecretOf(const std::string& id) const {
    const std::string path = DataPath(kStateFile);
    auto state = ReadObject(path, name_);
    // Indexing creates a null member when the key is absent; the type test then turns that, or any
    // other non-object, into an empty object that can be filled.
    auto& secrets = state["secrets"];
    if (!secrets.is_object()) secrets = nlohmann::json::object();
    auto& mine = secrets[configKey_];
    if (!mine.is_object()) mine = nlohmann::json::object();
    std::string secret = Text(mine, id.c_str());
    if (secret.empty()) {
        secret = NewSecret();
        mine[id] = secret;
        if (!path.empty()) WriteObject(path, state, name_);
    }
    return secret;
}

void SocialService::Reload() {
    loaded_ = false;
    local_ = false;
    EnsureLoaded();
}

void SocialService::StoreSignedIn(bool on) const {
    const std::string path = DataPath(kStateFile);
    if (path.empty()) return;
    auto state = ReadObject(path, name_);
    state[configKey_] = on;
    WriteObject(path, state, name_);
}

bool SocialService::IsAvailable() const {
    EnsureLoaded();
    return profile_.present;
}

bool SocialService::IsSignedIn() const {
    EnsureLoaded();
    return local_ || signedIn_;
}

// A silent request succeeds only if someone is signed in already; otherwise it changes nothing.
// The callback runs before this returns, on success and on refusal alike, and receives the
// resulting state.
void SocialService::SignIn(bool silent, const std::function<void(bool)>& done) {
    EnsureLoaded();
    if (!IsSignedIn()) {
        if (!profile_.present) {
            engine::Debug::Log(name_ + ": no local profile in " + std::string(kConfigFile) +
                               "; sign-in refused");
        } else if (silent) {
            engine::Debug::Log(name_ + ": silent sign-in needs an earlier sign-in");
        } else if (profile_.cancelSignIn) {
            engine::Debug::Log(name_ + ": sign-in cancelled by the local profile");
        } else {
            signedIn_ = true;
            // The flag is written before SecretOf runs. Both read the state file afresh, so the
            // second write keeps what the first one stored.
            StoreSignedIn(true);
            profile_.user.secret = SecretOf(profile_.user.id);
            engine::Debug::Log(name_ + ": signed in as the local profile " + profile_.user.id);
        }
    }
    if (done) done(IsSignedIn());
}

void SocialService::SignOut() {
    EnsureLoaded();
    // Remembered before the flags are cleared: ending a purely local sign-in must not rewrite the
    // state file.
    const bool stored = signedIn_;
    local_ = false;
    signedIn_ = false;
    if (stored) StoreSignedIn(false);
}

// Nothing is saved for this user, so without a secret of its own it gets a new one on each call.
void SocialService::SignInLocal(SocialUser user) {
    EnsureLoaded();
    localUser_ = std::move(user);
    if (localUser_.secret.empty()) localUser_.secret = NewSecret();
    local_ = true;
}

// The pointer refers to a member of this service, so what it shows can change with a later sign-in
// or reload; it is null when nobody is signed in.
const SocialUser* SocialService::user() const {
    EnsureLoaded();
    if (local_) return &localUser_;
    return signedIn_ ? &profile_.user : nullptr;
}

std::vector<SocialFriend> SocialService::friends() const {
    EnsureLoaded();
    // A local user has no friends list, even when the profile underneath is signed in.
    if (local_ || !signedIn_) return {};
    return profile_.friends;
}

// The name becomes a file name: "Play Games" gives "play-games-progress.json".
std::string SocialService::ProgressPath() const {
    std::string file = name_;
    std::replace(file.begin(), file.end(), ' ', '-');
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (std::filesystem::path(engine::Paths::dataDir) / (file + "-progress.json")).string();
}

// Updates one number under user id, table and item id, and returns false when nobody is signed in,
// the item id is empty, or there is no data folder. With 5 stored and 3 passed, add gives 8, best
// keeps 5, and neither gives 3; add wins if both are set.
bool SocialService::Record(const char* table, const std::string& id, int64_t value, bool add,
                           bool best) {
    const SocialUser* u = user();
    if (!u || id.empty() || engine::Paths::dataDir.empty()) return false;
    const std::string path = ProgressPath();
    auto doc = ReadObject(path, name_);
    // A user without an id shares the "local" entry; Read must use the same key to find it.
    auto& entry = doc[u->id.empty() ? "local" : u->id];
    if (!entry.is_object()) entry = nlohmann::json::object();
    auto& t = entry[table];
    if (!t.is_object()) t = nlohmann::json::object();
    const int64_t old = t.contains(id) && t[id].is_number_integer() ? t[id].get<int64_t>() : 0;
    t[id] = add ? old + value : best ? std::max(old, value) : value;
    return WriteObject(path, doc, name_);
}

std::map<std::string, int64_t> SocialService::Read(const char* table) const {
    std::map<std::string, int64_t> out;
    const SocialUser* u = user();
    if (!u || engine::Paths::dataDir.empty()) return out;
    const auto doc = ReadObject(ProgressPath(), name_);
    const auto e = doc.find(u->id.empty() ? "local" : u->id);
    if (e == doc.end() || !e->is_object() || !e->contains(table) || !(*e)[table].is_object())
        return out;
    // Values that are not integers are left out rather than failing the whole table.
    for (auto& [k, v] : (*e)[table].items())
        if (v.is_number_integer()) out[k] = v.get<int64_t>();
    return out;
}

bool SocialService::UnlockAchievement(const std::string& id) {
    // Keeping the larger value means an unlock never lowers a count: an achievement already
    // incremented to 4 stays at 4.
    return Record("achievements", id, 1, false, true);
}

bool SocialService::IncrementAchievement(const std::string& id, int steps) {
    return Record("achievements", id, steps, true, false);
}

bool SocialService::ReportScore(const std::string& id, int64_t score) {
    return Record("scores", id, score, false, true);
}

std::map<std::string, int64_t> SocialService::achievements() const { return Read("achievements"); }

std::map<std::string, int64_t> SocialService::scores() const { return Read("scores"); }

// The first text names the service in log messages and its progress file; the second is its key in
// the two shared files, so changing either cuts the service off from data already stored.
SocialService& PlayGames() {
    static SocialService s("Play Games", "playGames");
    return s;
}

SocialService& Facebook() {
    static SocialService s("Facebook", "facebook");
    return s;
}

}  // namespace platform
