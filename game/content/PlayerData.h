#pragma once
// One cricketer of the content catalogue: identity, role, styles, skills and looks.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"

namespace cricket {

class PlayerData {
public:
    int ID = 0;
    std::string PlayerName;
    PlayerType Type = PlayerType::None;
    int Country = 0;  // team index of the national side
    BattingStyle Batting = BattingStyle::None;
    BowlingStyle Bowling = BowlingStyle::RightArmMedium;
    float BattingRating = 0;  // 0 to 100
    float BowlingRating = 0;  // 0 to 100
    int JersyNo = 0;
    std::string SkinColor;  // HTML hex colour without the leading "#"
    PlayerHeight Height = PlayerHeight::Short;
    int BeardType = -1;
    int HairStyle = -1;

    int GetID() const { return ID; }
    const std::string& GetPlayerName() const { return PlayerName; }
    int GetCountry() const { return Country; }
    int GetJersyNo() const { return JersyNo; }
    PlayerHeight GetPlayerHeight() const { return Height; }
    int GetBeardType() const { return BeardType; }
    int GetHairStyleType() const { return HairStyle; }
    BattingStyle GetBattingStyle() const { return Batting; }
    BowlingStyle GetBowlingStyle() const { return Bowling; }
    float GetBattingRating() const { return BattingRating; }
    float GetBowlingRating() const { return BowlingRating; }
    PlayerType GetPlayerType() const { return Type; }

    bool IsBatsman() const { return Type == PlayerType::Batsman; }
    bool IsWicketKeeper() const { return Type == PlayerType::WicketKeeper; }
    bool IsAllRounder() const { return Type == PlayerType::AllRounder; }
    bool IsBowler() const { return Type == PlayerType::Bowler || Type == PlayerType::AllRounder; }

    // 3 stars from 75, 2 from 65, else 1.
    uint8_t GetBattingStarRatting() const;
    uint8_t GetBowlingStarRatting() const;
    // Stars of the whole part of the mean of both ratings.
    uint8_t GetAverageStarRatting() const;

    // The skin colour; the light tone (1, 0.85, 0.6) when SkinColor does not parse.
    engine::Color Skin() const;

    // Reads a catalogue record; absent members keep their defaults. A role, style or height
    // that names no member keeps its default (logged); any other member that does not read
    // throws std::invalid_argument, so the caller leaves the record out.
    static PlayerData FromJson(const nlohmann::json& j);
};

// Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" into out; false (out unchanged) otherwise.
bool ParseHtmlColor(const std::string& text, engine::Color& out);

}  // namespace cricket
