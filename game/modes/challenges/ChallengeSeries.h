#pragma once
// The challenge series files: the series of one kind and the rows of all their challenges,
// in file order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "game/base/GameConsts.h"

namespace cricket {

class SeriesData {
public:
    int16_t SeriesId = -1;
    SeriesType seriesType = SeriesType::None;
    std::string Description;
    std::string ImagePath;
    std::string StartTime;
    std::string EndTime;
};

class ChallengeData {
public:
    int16_t ID = -1;
    int16_t SeriesId = -1;
    std::string Title;
    std::string Description;
    ChallengeType challengeType = ChallengeType::None;
    uint8_t TeamA = 0;
    uint8_t TeamB = 0;
    int16_t PlayerId = -1;
    bool Locked = false;
    std::string MetaData;
    std::string BattingOrder;
    std::string Objective;
    std::string Conditions;
    std::string TwoStar_Desc;
    std::string TwoStar_Cond;
    std::string ThreeStar_Desc;
    std::string ThreeStar_Cond;
    std::string M_DATA;

    // The value of `key` in MetaData; empty (with a log line) when none.
    std::string GetMetaValue(const std::string& key) const;
};

class ChallengeSeries : public engine::DataAsset {
public:
    void ReadFields(const nlohmann::json& f) override;

    // Absent when the file has no such list.
    std::optional<std::vector<std::shared_ptr<SeriesData>>> SeriesInfo;
    std::optional<std::vector<std::shared_ptr<ChallengeData>>> Series;
};

class CareerChallenges : public ChallengeSeries {};
class PlayerChallenges : public ChallengeSeries {};
class LiveChallenges : public ChallengeSeries {};

}  // namespace cricket
