#include "platform/social/SocialServices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/scene/ObjectBuilder.h"

namespace platform {

void SocialService::SignIn(bool silent, const std::function<void(bool)>& done) {
    engine::Debug::Log(name_ + ": not available on this platform (" +
                       (silent ? "silent" : "interactive") + " sign-in refused)");
    if (done) done(false);
}

void SocialService::GetUser(const std::function<void(const SocialUser*)>& done) {
    if (done) done(user());
}

std::string SocialService::ProgressPath() const {
    std::string file = name_;
    std::replace(file.begin(), file.end(), ' ', '-');
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (std::filesystem::path(engine::Paths::dataDir) / (file + "-progress.json")).string();
}

namespace {
// The whole progress file; an unreadable one reads as empty (and is replaced at the next write).
nlohmann::json ReadProgress(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogWarning("progress file " + path + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return doc;
}
}  // namespace

bool SocialService::Record(const char* table, const std::string& id, int64_t value, bool add,
                           bool best) {
    if (!signedIn_ || id.empty() || engine::Paths::dataDir.empty()) return false;
    const std::string path = ProgressPath();
    auto doc = ReadProgress(path);
    auto& user = doc[user_.id.empty() ? "local" : user_.id];
    if (!user.is_object()) user = nlohmann::json::object();
    auto& t = user[table];
    if (!t.is_object()) t = nlohmann::json::object();
    const int64_t old = t.contains(id) && t[id].is_number_integer() ? t[id].get<int64_t>() : 0;
    t[id] = add ? old + value : best ? std::max(old, value) : value;
    // Written whole to a temporary file, then renamed over the old one.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(1);
        if (!out) {
            engine::Debug::LogWarning(name_ + ": cannot write " + tmp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) engine::Debug::LogWarning(name_ + ": cannot replace " + path + ": " + ec.message());
    return !ec;
}

std::map<std::string, int64_t> SocialService::Read(const char* table) const {
    std::map<std::string, int64_t> out;
    if (!signedIn_ || engine::Paths::dataDir.empty()) return out;
    const auto doc = ReadProgress(ProgressPath());
    const auto u = doc.find(user_.id.empty() ? "local" : user_.id);
    if (u == doc.end() || !u->is_object() || !u->contains(table)) return out;
    for (auto& [k, v] : (*u)[table].items())
        if (v.is_number_integer()) out[k] = v.get<int64_t>();
    return out;
}

bool SocialService::UnlockAchievement(const std::string& id) {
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

SocialService& PlayGames() {
    static SocialService s("Play Games");
    return s;
}

SocialService& Facebook() {
    static SocialService s("Facebook");
    return s;
}

}  // namespace platform
