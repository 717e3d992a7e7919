#include "game/modes/challenges/ChallengeSeries.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/match/CricketChallenge.h"

namespace cricket {

using engine::Debug;

namespace {

void ReadShort(engine::FieldReader& r, std::string_view name, int16_t& out) {
    if (!r.Find(name)) return;
    int v = out;
    r(name, v);
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        r.Bad(name);
    else
        out = static_cast<int16_t>(v);
}

std::shared_ptr<SeriesData> ReadSeries(const nlohmann::json& j) {
    auto s = std::make_shared<SeriesData>();
    engine::FieldReader r(j, "SeriesData");
    ReadShort(r, "SeriesId", s->SeriesId);
    r("SeriesType", s->seriesType)("Description", s->Description)("ImagePath", s->ImagePath);
    r("StartTime", s->StartTime)("EndTime", s->EndTime);
    return s;
}

std::shared_ptr<ChallengeData> ReadChallenge(const nlohmann::json& j) {
    auto c = std::make_shared<ChallengeData>();
    engine::FieldReader r(j, "ChallengeData");
    ReadShort(r, "ID", c->ID);
    ReadShort(r, "SeriesId", c->SeriesId);
    ReadShort(r, "PlayerId", c->PlayerId);
    r("Title", c->Title)("Description", c->Description)("ChallengeType", c->challengeType);
    r("TeamA", c->TeamA)("TeamB", c->TeamB)("Locked", c->Locked)("MetaData", c->MetaData);
    r("BattingOrder", c->BattingOrder)("Objective", c->Objective)("Conditions", c->Conditions);
    r("TwoStar_Desc", c->TwoStar_Desc)("TwoStar_Cond", c->TwoStar_Cond);
    r("ThreeStar_Desc", c->ThreeStar_Desc)("ThreeStar_Cond", c->ThreeStar_Cond);
    r("M_DATA", c->M_DATA);
    return c;
}

template <class T, class F>
std::optional<std::vector<std::shared_ptr<T>>> ReadList(const nlohmann::json& f, const char* key,
                                                        F read) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array()) {
        if (it != f.end())
            Debug::LogWarning(std::string("ChallengeSeries : ") + key + " is no list");
        return std::nullopt;
    }
    std::vector<std::shared_ptr<T>> out;
    for (const auto& row : *it) {
        if (row.is_object())
            out.push_back(read(row));
        else
            Debug::LogWarning(std::string("ChallengeSeries : a row of ") + key + " is no record");
    }
    return out;
}

}  // namespace

std::string ChallengeData::GetMetaValue(const std::string& key) const {
    if (MetaData.empty()) {
        Debug::LogError("Meta data not availalbe");
        return {};
    }
    std::string value = MetaValueOf(MetaData, key);
    if (value.empty()) Debug::LogError("Unknown Symbol - " + key);
    return value;
}

void ChallengeSeries::ReadFields(const nlohmann::json& f) {
    if (!f.is_object()) return;
    SeriesInfo = ReadList<SeriesData>(f, "SeriesInfo", ReadSeries);
    Series = ReadList<ChallengeData>(f, "Series", ReadChallenge);
}

}  // namespace cricket
