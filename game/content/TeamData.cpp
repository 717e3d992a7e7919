/*
 * Turns JSON records into teams and tournaments, converts a pool group to and from comma-joined
 * text, and picks a kit that stands out from the opponent's. Both FromJson readers start from a
 * default object, gather failed members in one reader and log them together at the end, so a bad
 * member costs only itself. KitAgainst judges its shirt choices with KitColourDistance.
 */
#include "game/content/TeamData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace cricket {

namespace {

// A 16-bit member, read as an int and refused outside the 16-bit range.
void ReadShort(const nlohmann::json& j, engine::FieldReader& r, const char* name, int16_t& out) {
    // Starting from the current value keeps the default of an absent member. The separate reader
    // lets a failed read and a value such as 40000, which fits an int but not 16 bits, end as the
    // same entry in `r`.
    int v = out;
    if (!engine::FieldReader(j)(name, v).ok() || v < std::numeric_limits<int16_t>::min() ||
        v > std::numeric_limits<int16_t>::max())
        return r.Bad(name);
    out = static_cast<int16_t>(v);
}

void Report(const engine::FieldReader& r, const std::string& owner) {
    if (!r.ok()) engine::Debug::LogWarning(engine::FieldsNotRead(owner, r.Errors()));
}

}  // namespace

TeamData TeamData::FromJson(const nlohmann::json& j) {
    TeamData t;
    if (!j.is_object()) return t;
    engine::FieldReader r(j);
    r("TeamIndex", t.TeamIndex)("TeamName", t.TeamName)("TeamNameShort", t.TeamNameShort);
    r("PlayerIDs", t.PlayerIDs)("FlagSheetPath", t.FlagSheetPath)("FlagName", t.FlagName);
    r("FlagNameSmall", t.FlagNameSmall)("JerseyMat", t.JerseyMat)("PantColor", t.PantColor);
    r("PadsColor", t.PadsColor)("PatternColor", t.PatternColor);
    r("PatternTexName", t.PatternTexName)("NationTexName", t.NationTexName);
    r("International", t.International)("AsiaCup", t.AsiaCup)("IPL", t.IPL);
    r("BigBash", t.BigBash)("StarEleven", t.StarEleven);
    // Comes after the reads so that the warning carries the index just read.
    Report(r, "TeamData " + std::to_string(t.TeamIndex));
    return t;
}

TournamentData TournamentData::FromJson(const nlohmann::json& j) {
    TournamentData t;
    if (!j.is_object()) return t;
    engine::FieldReader r(j);
    ReadShort(j, r, "ID", t.ID);
    r("Title", t.Title)("ResourcesPath", t.ResourcesPath);
    ReadShort(j, r, "IgnoreTeamIfMyTeam", t.IgnoreTeamIfMyTeam);
    ReadShort(j, r, "Groups", t.Groups);
    r("Teams", t.Teams)("MetaData", t.MetaData)("LeaugesType", t.LeaugesType);
    r("QuarterFinals", t.QuarterFinals);
    ReadShort(j, r, "QuartersMatches", t.QuartersMatches);
    r("SemiFinals", t.SemiFinals);
    ReadShort(j, r, "SemisMatches", t.SemisMatches);
    Report(r, "TournamentData " + std::to_string(t.ID));
    return t;
}

std::string GroupInfo::ToString() const {
    std::string out = name;
    for (int16_t i : teamIndices) out += "," + std::to_string(i);
    return out;
}

// Takes the form ToString writes: "A,3,7" gives the name A and the indices 3 and 7. Text of fewer
// than three parts leaves the group as it was.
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
        // The whole part must be a number within 16 bits; "7x" or an empty part ends the read.
        if (res.ec != std::errc() || res.ptr != p.data() + p.size()) {
            engine::Debug::LogError("Error while loading Tournament");
            return;
        }
        teamIndices[i - 1] = v;
    }
}

float KitColourDistance(const engine::Color& a, const engine::Color& b) {
    // Red-weighted distance: closer to what the eye sees than plain RGB.
    const float mean = (a.r + b.r) * 0.5f;
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // With channels in 0..1 black against white has a mean of 0.5, so the sum is 2.5 + 4 + 2.5 = 9
    // and the distance 3. Alpha plays no part.
    return std::sqrt((2.0f + mean) * dr * dr + 4.0f * dg * dg + (3.0f - mean) * db * db);
}

TeamJerseyData KitAgainst(const TeamJerseyData& second, const TeamJerseyData& first) {
    if (KitColourDistance(second.jerseyMat, first.jerseyMat) >= kKitClashDistance) return second;
    static constexpr engine::Color kChange[] = {{0.95f, 0.95f, 0.92f}, {0.10f, 0.15f, 0.42f},
                                                {0.12f, 0.12f, 0.12f}, {0.92f, 0.74f, 0.14f},
                                                {0.76f, 0.12f, 0.16f}, {0.30f, 0.66f, 0.92f}};
    // The smaller of the two distances counts, so a colour close to either the shirt or the trim
    // of `first` scores low.
    auto apart = [&first](const engine::Color& c) {
        return std::min(KitColourDistance(c, first.jerseyMat),
                        KitColourDistance(c, first.patternColor));
    };
    const engine::Color* best = &kChange[0];
    // With both teams all in white, the off-white scores about 0.2 and the near-black about 2.6,
    // which wins. On a tie the earlier colour stays.
    for (const auto& c : kChange)
        if (apart(c) > apart(*best)) best = &c;
    TeamJerseyData kit = second;
    kit.jerseyMat = *best;
    if (KitColourDistance(second.jerseyMat, kit.jerseyMat) < kKitClashDistance)
        kit.patternColor = second.patternColor;
    else
        kit.patternColor = second.jerseyMat;
    kit.jerseyMat.a = second.jerseyMat.a;
    return kit;
}

}  // namespace cricket
