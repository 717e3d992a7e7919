/*
 * Turns catalogue JSON into lists of shared records and decides which JSON asset counts as a
 * catalogue. Reading is tolerant per entry: a record that throws is skipped, while a list of the
 * wrong type makes the whole read report failure. The lookups share one test on the "_type"
 * member, so a bundle asset and the built-in copy are judged alike; they find or check the asset
 * and leave its parsing to the caller.
 */
#include "game/content/GameContent.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {
namespace {

template <class T>
void ReadList(engine::FieldReader& r, const char* name,
              std::optional<std::vector<std::shared_ptr<T>>>& out) {
    // An absent member returns before `out` is touched, so "no list" stays distinct from an empty
    // array, which gives a present but empty list.
    const auto* v = r.Find(name);
    if (!v) return;
    if (!v->is_array()) return r.Bad(name);
    std::vector<std::shared_ptr<T>> list;
    list.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        try {
            list.push_back(std::make_shared<T>(T::FromJson((*v)[i])));
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("GameContent - ") + name + " entry " +
                                      std::to_string(i) + " left out: " + e.what());
        }
    }
    // Indices close up over skipped entries: when the second of three throws, the third ends at
    // index 1.
    out = std::move(list);
}

}  // namespace

bool GameContent::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    // All three lists are tried before the result is asked for, so on false the well-formed ones
    // are already filled.
    ReadList(r, "PlayerInfo", PlayerInfo);
    ReadList(r, "TeamInfo", TeamInfo);
    ReadList(r, "TournamentInfo", TournamentInfo);
    error = r.Errors();
    return r.ok();
}

bool GameContent::IsGameContent(const nlohmann::json& j) {
    if (!j.is_object()) return false;
    auto t = j.find("_type");
    return t != j.end() && t->is_string() && *t == kTypeName;
}

std::shared_ptr<engine::JsonAsset> GameContent::FindInBundle(const std::string& bundleName,
                                                             const std::string& who, bool& broken) {
    broken = false;
    std::vector<std::shared_ptr<engine::JsonAsset>> found;
    for (const auto& a : engine::Assets::LoadAll<engine::JsonAsset>(bundleName))
        if (a && IsGameContent(a->json)) found.push_back(a);
    if (found.size() > 1)
        engine::Debug::LogError(who +
                                " - Typeof 'GameContent' is having multiple copies in asset "
                                "bundle !! Loading with first copy");
    if (!found.empty()) return found.front();
    // Reached only when no loaded asset passed the test. The names tell a bundle without a
    // catalogue (null, `broken` false) from one whose catalogue is unusable (null, `broken` true).
    auto names = engine::Assets::BundleAssetNames(bundleName);
    if (std::find(names.begin(), names.end(), kTypeName) != names.end()) {
        broken = true;
        engine::Debug::LogError(who + " - 'GameContent' in bundle " + bundleName +
                                " is not a GameContent asset: reading the built-in copy");
    }
    return nullptr;
}

bool GameContent::CheckBuiltIn(const engine::JsonAsset* asset, const std::string& who) {
    if (asset && IsGameContent(asset->json)) return true;
    engine::Debug::LogError(who + " - '" + BuiltInFile() +
                            (asset ? "' is not a GameContent asset" : "' could not be loaded"));
    return false;
}

std::string GameContent::BuiltInFile() {
    return engine::Assets::FindResourceFile("GameData/GameContent", {".json"})
        .value_or("GameData/GameContent");
}

}  // namespace cricket
