#include "game/simulation/actors/ActorAssets.h"

#include "game/core/JsonFields.h"

namespace cricket {
namespace {

bool ReadVectors(const nlohmann::json& j, const char* key, std::vector<engine::Vector3>& out) {
    out.clear();
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& v : *it) {
        engine::Vector3 p{0, 0, 0};
        nlohmann::json holder = {{"v", v}};
        if (!JsonFields::Read(holder, "v", p)) return false;
        out.push_back(p);
    }
    return true;
}

}  // namespace

bool BowlerReleaseInfo::ReadJson(const nlohmann::json& j, std::string& error) {
    if (!ReadVectors(j, "overTheWicket", overTheWicket)) error += "overTheWicket ";
    if (!ReadVectors(j, "aroundTheWicket", aroundTheWicket)) error += "aroundTheWicket";
    return error.empty();
}

bool CatchGrid::ReadJson(const nlohmann::json& j, std::string& error) {
    catchesInfo.clear();
    auto it = j.find("catchesInfo");
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = "catchesInfo";
        return false;
    }
    for (const auto& c : *it) {
        CatchInfo info;
        if (!c.is_object() || !JsonFields::Read(c, "clipName", info.clipName) ||
            !JsonFields::Read(c, "variation", info.variation) ||
            !JsonFields::Read(c, "offset", info.offset) ||
            !JsonFields::Read(c, "duration", info.duration) ||
            !JsonFields::Read(c, "orientationOffset", info.orientationOffset) ||
            !JsonFields::Read(c, "isSpecialCatch", info.isSpecialCatch)) {
            error = "catchesInfo";
            continue;
        }
        catchesInfo.push_back(info);
    }
    return error.empty();
}

}  // namespace cricket
