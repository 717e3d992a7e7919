#include "game/content/TeamData.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace cricket {

namespace {

template <class T>
void Get(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            field = it->get<bool>();
        else if (it->is_number())
            field = it->get<double>() != 0.0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (it->is_number_integer()) field = static_cast<T>(it->get<int>());
    } else {
        if (it->is_number()) field = static_cast<T>(it->get<double>());
    }
}

}  // namespace

TeamData TeamData::FromJson(const nlohmann::json& j) {
    TeamData t;
    if (!j.is_object()) return t;
    Get(j, "TeamIndex", t.TeamIndex);
    Get(j, "TeamName", t.TeamName);
    Get(j, "TeamNameShort", t.TeamNameShort);
    Get(j, "PlayerIDs", t.PlayerIDs);
    Get(j, "FlagSheetPath", t.FlagSheetPath);
    Get(j, "FlagName", t.FlagName);
    Get(j, "FlagNameSmall", t.FlagNameSmall);
    Get(j, "JerseyMat", t.JerseyMat);
    Get(j, "PantColor", t.PantColor);
    Get(j, "PadsColor", t.PadsColor);
    Get(j, "PatternColor", t.PatternColor);
    Get(j, "PatternTexName", t.PatternTexName);
    Get(j, "NationTexName", t.NationTexName);
    Get(j, "International", t.International);
    Get(j, "AsiaCup", t.AsiaCup);
    Get(j, "IPL", t.IPL);
    Get(j, "BigBash", t.BigBash);
    Get(j, "StarEleven", t.StarEleven);
    return t;
}

TournamentData TournamentData::FromJson(const nlohmann::json& j) {
    TournamentData t;
    if (!j.is_object()) return t;
    Get(j, "ID", t.ID);
    Get(j, "Title", t.Title);
    Get(j, "ResourcesPath", t.ResourcesPath);
    Get(j, "IgnoreTeamIfMyTeam", t.IgnoreTeamIfMyTeam);
    Get(j, "Groups", t.Groups);
    Get(j, "Teams", t.Teams);
    Get(j, "MetaData", t.MetaData);
    Get(j, "LeaugesType", t.LeaugesType);
    Get(j, "QuarterFinals", t.QuarterFinals);
    Get(j, "QuartersMatches", t.QuartersMatches);
    Get(j, "SemiFinals", t.SemiFinals);
    Get(j, "SemisMatches", t.SemisMatches);
    return t;
}

std::string GroupInfo::ToString() const {
    std::string out = name;
    for (int16_t i : teamIndices) out += "," + std::to_string(i);
    return out;
}

void GroupInfo::FromString(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 3) return;
    name = parts[0];
    teamIndices.assign(parts.size() - 1, 0);
    for (size_t i = 1; i < parts.size(); ++i) {
        int16_t v = 0;
        const std::string& p = parts[i];
        auto res = std::from_chars(p.data(), p.data() + p.size(), v);
        if (res.ec != std::errc() || res.ptr != p.data() + p.size()) {
            engine::Debug::LogError("Error while loading Tournament");
            return;
        }
        teamIndices[i - 1] = v;
    }
}

}  // namespace cricket
