#pragma once
// The team vocabulary: teams, their flags and kits, tournaments and pool groups.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Math.h"
#include "game/base/EnumTable.h"

namespace cricket {

class TeamData {
public:
    int TeamIndex = 0;
    std::string TeamName;
    std::string TeamNameShort;
    std::string PlayerIDs;  // ids joined by "-"; emptied once read
    std::string FlagSheetPath;
    std::string FlagName;
    std::string FlagNameSmall;
    std::string JerseyMat;
    std::string PantColor;
    std::string PadsColor;
    std::string PatternColor;
    std::string PatternTexName;
    std::string NationTexName;
    bool International = false;
    bool AsiaCup = false;
    bool IPL = false;
    bool BigBash = false;
    bool StarEleven = false;

    // The current squad order: the configured ids, or the saved custom squad.
    std::vector<int> playersList;

    // Reads a catalogue record; absent members keep their defaults, and so do members that do
    // not read (logged with the team index and the current field source).
    static TeamData FromJson(const nlohmann::json& j);
};

// A sprite or texture that was not found stays empty.
class TeamFlagData {
public:
    int teamIndex = 0;
    std::string teamName;
    std::shared_ptr<const engine::SpriteData> flagSprite;
    std::shared_ptr<const engine::SpriteData> flagSpriteSmall;
};

class TeamJerseyData {
public:
    int teamIndex = 0;
    std::string teamName;
    engine::Color jerseyMat{0, 0, 0, 0};
    engine::Color pantColor{0, 0, 0, 0};
    engine::Color padsColor{0, 0, 0, 0};
    engine::Color patternColor{0, 0, 0, 0};
    std::shared_ptr<const engine::ImageData> patternTex;
    std::shared_ptr<const engine::ImageData> nationTex;
};

// How far apart two shirt colours look: a weighted RGB distance, 0 (same) to about 3.
float KitColourDistance(const engine::Color& a, const engine::Color& b);
// Below this the two shirts are hard to tell apart across the field.
inline constexpr float kKitClashDistance = 0.8f;
// The kit `second` wears against `first`: its own when the shirts differ enough, else a
// change shirt of the change colours the farthest from `first`'s shirt and trim, with
// `second`'s own shirt colour kept as its trim where it still differs from the new shirt.
TeamJerseyData KitAgainst(const TeamJerseyData& second, const TeamJerseyData& first);

#define CRICKET_ENUM_TournamentStageType(X) \
    X(None, 0)                              \
    X(Round_Robin, 1)                       \
    X(Double_Round_Robin, 2) X(PickTopPool, 3) X(PickFromWinners, 4) X(Playoffs_Knockout, 5)
CRICKET_NAMED_ENUM_OF(TournamentStageType, uint8_t, CRICKET_ENUM_TournamentStageType)

class TournamentData {
public:
    int16_t ID = 0;
    std::string Title;
    std::string ResourcesPath;
    int16_t IgnoreTeamIfMyTeam = 0;
    int16_t Groups = 0;
    std::string Teams;
    std::string MetaData;
    TournamentStageType LeaugesType = TournamentStageType::Round_Robin;
    TournamentStageType QuarterFinals = TournamentStageType::PickTopPool;
    int16_t QuartersMatches = 4;
    TournamentStageType SemiFinals = TournamentStageType::PickTopPool;
    int16_t SemisMatches = 2;

    // As TeamData::FromJson; stage types are written by name (or, in older files, by number).
    static TournamentData FromJson(const nlohmann::json& j);
};

class TournamentSynopsis {
public:
    int16_t ID = 0;
    std::string Title;
    std::shared_ptr<const engine::SpriteData> Image;
    std::string metaData;
};

class GroupInfo {
public:
    std::string name;
    std::vector<int16_t> teamIndices;

    std::string ToString() const;
    void FromString(const std::string& text);
};

}  // namespace cricket
