/*
 * Turns the JSON of a challenge series asset into lists of shared records and drops those that
 * could not be shown or played. ReadFields builds each list through ReadList, then walks the same
 * JSON rows a second time beside the built list, so that a fault check sees the raw row and its
 * record together. The raw row matters for the enumerations, whose unknown names or numbers are
 * looked for there. Each dropped row costs only itself, and the kept ones stay in file order.
 */
#include "game/modes/challenges/ChallengeSeries.h"

#include <charconv>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/match/innings/CricketChallenge.h"

namespace cricket {

using engine::Debug;

namespace {

// Reads through an int so that the range is checked before narrowing: 40000 is reported with Bad
// and leaves out as it was instead of wrapping to a negative id. A missing name also leaves the
// default in place.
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
    // A missing key gives no list without a log line, a value of another type gives none with a
    // warning, and an empty array gives a list that is present but empty.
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

// "YYYY-MM-DD[ HH:MM[:SS]]" (or with 'T'); none when empty or malformed.
std::optional<std::time_t> TimeOf(std::string text) {
    for (char& c : text)
        if (c == 'T') c = ' ';
    // The longest layout is tried first, each time on a new stream, because a failed attempt has
    // already consumed part of the text.
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm tm{};
        std::istringstream in(text);
        in >> std::get_time(&tm, format);
        if (in.fail()) continue;
        in >> std::ws;
        // Text left over rejects the layout, so a date followed by stray characters is not taken
        // for a plain date.
        if (!in.eof()) continue;
        // -1 lets mktime work out daylight saving itself; the text is taken as local time.
        tm.tm_isdst = -1;
        return std::mktime(&tm);
    }
    return std::nullopt;
}

// A type given by a name or number that the enumeration does not know.
template <class E>
bool UnknownType(const nlohmann::json& row, const char* key) {
    // An absent type is no fault. A value that is neither text nor a whole number, such as null or
    // 1.5, counts as unknown.
    auto it = row.find(key);
    if (it == row.end()) return false;
    if (it->is_string()) return !Parse<E>(it->get<std::string>());
    if (it->is_number_integer()) return !FromInt<E>(it->get<int>());
    return true;
}

// Every item of a condition list is a known code, "=" and a whole number.
bool WellFormedConditions(const std::string& text) {
    static const char* const kCodes[] = {"TS", "PS", "BS", "DB", "FR", "SX", "BD", "WK", "OL"};
    // An empty list passes, which lets a challenge go without two-star or three-star conditions;
    // ChallengeFault has by then refused an empty main one.
    if (text.empty()) return true;
    size_t start = 0;
    // The test is <= so that a trailing comma is noticed: for "TS=30," start becomes 6, the size
    // of the text, the last item is empty and fails for want of "=".
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        const size_t eq = item.find('=');
        if (eq == std::string::npos) return false;
        const std::string code = item.substr(0, eq), value = item.substr(eq + 1);
        bool known = false;
        for (const char* k : kCodes) known |= code == k;
        int v = 0;
        // The number must fill the whole value: "OL=-3" passes, while "TS=3x" stops early and "TS=
        // 3" does not start.
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (!known || value.empty() || ec != std::errc() || p != value.data() + value.size())
            return false;
        start = end + 1;
    }
    return true;
}

// Overloads that let the shared drop step in ReadFields name either kind of record in its warning.
int IdOf(const SeriesData& s) { return s.SeriesId; }
int IdOf(const ChallengeData& c) { return c.ID; }

// Why a series cannot be shown; empty when it can.
std::string SeriesFault(const nlohmann::json& row, const SeriesData& s) {
    if (UnknownType<SeriesType>(row, "SeriesType")) return "unknown series type";
    // The order is checked only when both times can be read; an empty or unreadable time is no
    // fault here, and equal times pass.
    auto start = TimeOf(s.StartTime), end = TimeOf(s.EndTime);
    if (start && end && *end < *start) return "its end time is before its start";
    return {};
}

// Why a challenge cannot be played; empty when it can.
std::string ChallengeFault(const nlohmann::json& row, const ChallengeData& c) {
    if (UnknownType<ChallengeType>(row, "ChallengeType")) return "unknown challenge type";
    if (c.Objective.empty() || c.Conditions.empty()) return "no objective";
    for (const auto* cond : {&c.Conditions, &c.TwoStar_Cond, &c.ThreeStar_Cond})
        if (!WellFormedConditions(*cond)) return "malformed condition \"" + *cond + "\"";
    return {};
}

}  // namespace

std::string ChallengeData::GetMetaValue(const std::string& key) const {
    if (MetaData.empty()) {
        Debug::LogError("Meta data not availalbe");
        return {};
    }
    // Only emptiness is tested, so a key that is present with an empty value is logged as unknown
    // too.
    std::string value = MetaValueOf(MetaData, key);
    if (value.empty()) Debug::LogError("Unknown Symbol - " + key);
    return value;
}

// Anything but an object leaves both lists untouched; otherwise both are replaced, and a key that
// is missing resets its list.
void ChallengeSeries::ReadFields(const nlohmann::json& f) {
    if (!f.is_object()) return;
    SeriesInfo = ReadList<SeriesData>(f, "SeriesInfo", ReadSeries);
    Series = ReadList<ChallengeData>(f, "Series", ReadChallenge);
    // Rows that cannot be shown or played are left out, each with a warning naming it; the
    // rest of the file still serves.
    auto drop = [](auto& list, const nlohmann::json& rows, auto fault, const char* what) {
        if (!list || !rows.is_array()) return;
        std::vector<typename std::decay_t<decltype(*list)>::value_type> kept;
        size_t i = 0;
        for (const auto& row : rows) {
            // ReadList skipped the same rows, so i may advance for objects only. With an object, a
            // number and an object, the second object pairs with item 1; counting the number would
            // pair it with item 2, past the end.
            if (!row.is_object()) continue;
            auto& item = (*list)[i++];
            const std::string why = fault(row, *item);
            if (why.empty()) {
                kept.push_back(item);
                continue;
            }
            Debug::LogWarning(std::string("ChallengeSeries : ") + what + " " +
                              std::to_string(IdOf(*item)) + " left out: " + why);
        }
        *list = std::move(kept);
    };
    if (auto it = f.find("SeriesInfo"); it != f.end()) drop(SeriesInfo, *it, SeriesFault, "series");
    if (auto it = f.find("Series"); it != f.end()) drop(Series, *it, ChallengeFault, "challenge");
}

}  // namespace cricket
