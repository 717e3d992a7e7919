/*
 * Keeps running batting and bowling figures and converts them to and from flat JSON records.
 * Callers feed in runs, balls and wickets as they happen, and the counters for boundaries, dot
 * balls, overs and maidens are derived on the way. Loading reads into temporaries through
 * FlatJson::Reader and takes the values over only when no member failed, so a bad record changes
 * nothing.
 */
#include "game/match/innings/BaseStats.h"

#include "game/match/innings/FlatJson.h"

namespace cricket {

using FlatJson::Json;

void BattingStats::RunsScored(int16_t v) {
    runsScored = static_cast<int16_t>(runsScored + v);
    // The larger limit is tested first, so a stroke counts as a six or a four but not both: 5 adds
    // a four, 7 a six.
    if (v >= 6)
        ++sixesScored;
    else if (v >= 4)
        ++foursScored;
}

float BattingStats::strikeRate() const {
    return static_cast<float>(runsScored) / static_cast<float>(ballsFaced) * 100.0f;
}

bool BattingStats::isNextHalfCenturyTargetReached() {
    // Zero means no target yet, so the first call picks the next multiple of 50 above the score:
    // 37 gives 50, while 50 gives 100 and returns false. Each true answer moves the target by one
    // step, so a jump from 48 to 101 with target 50 answers true twice.
    if (nextHalfCenturyTarget == 0) nextHalfCenturyTarget = runsScored - (runsScored % 50) + 50;
    if (runsScored < nextHalfCenturyTarget) return false;
    nextHalfCenturyTarget += 50;
    return true;
}

std::string BattingStats::ToJson() const {
    Json j = Json::object();
    j["sessionStatus"] = static_cast<int>(sessionStatus);
    j["ballsFaced"] = ballsFaced;
    j["RunsScored"] = runsScored;
    j["foursScored"] = foursScored;
    j["sixesScored"] = sixesScored;
    Json w = Json::object();
    // A null wicketInfo is still written as an object, with empty names and WicketType::None, so
    // the record has the same members either way.
    w["bowlerName"] = wicketInfo ? wicketInfo->bowlerName : std::string();
    w["fielderName"] = wicketInfo ? wicketInfo->fielderName : std::string();
    w["wicketType"] = static_cast<int>(wicketInfo ? wicketInfo->wicketType : WicketType::None);
    j["wicketInfo"] = std::move(w);
    return j.dump();
}

bool BattingStats::FromJson(const std::string& text, std::string* error) {
    Json j;
    std::string err;
    if (!FlatJson::ParseObject(text, j, err)) {
        if (error) *error = "batting record: " + err;
        return false;
    }
    FlatJson::Reader r(j, "batting record");
    BattingStats s;
    r.Int("sessionStatus", s.sessionStatus);
    r.Int("ballsFaced", s.ballsFaced);
    r.Int("RunsScored", s.runsScored);
    r.Int("foursScored", s.foursScored);
    r.Int("sixesScored", s.sixesScored);
    const Json& wj = r.Object("wicketInfo");
    FlatJson::Reader wr(wj, "batting record.wicketInfo");
    auto w = std::make_shared<WicketLostInfo>();
    wr.String("bowlerName", w->bowlerName);
    wr.String("fielderName", w->fielderName);
    wr.Int("wicketType", w->wicketType);
    // Two readers keep separate errors, so both are checked; the outer record's error is reported
    // first.
    if (!r.ok() || !wr.ok()) {
        if (error) *error = r.ok() ? wr.error() : r.error();
        return false;
    }
    // Copied member by member because nextHalfCenturyTarget is not in the record and keeps its
    // present value.
    sessionStatus = s.sessionStatus;
    ballsFaced = s.ballsFaced;
    runsScored = s.runsScored;
    foursScored = s.foursScored;
    sixesScored = s.sixesScored;
    wicketInfo = std::move(w);
    return true;
}

void BowlingStats::RunsGiven(int16_t v) {
    runsGiven = static_cast<int16_t>(runsGiven + v);
    if (v == 0) {
        ++dotBallsBowled;
    } else if (v > 0) {
        // Stays set until the over is completed in numberOfBallsBowled. Add a ball's runs before
        // counting the ball: runs on the sixth ball added afterwards would spoil the next over
        // instead.
        isNotMaidenOver = true;
        if (v >= 6)
            ++sixesGiven;
        else if (v >= 4)
            ++foursGiven;
    }
}

void BowlingStats::numberOfBallsBowled(int v) {
    noOfBallsBowledInCurrentOver = static_cast<uint8_t>(noOfBallsBowledInCurrentOver + v);
    if (noOfBallsBowledInCurrentOver >= 6) {
        ++oversBowled;
        // Judges the over just finished and leaves the flag clear for the next one, so only an
        // over without runs off the bat adds a maiden.
        if (isNotMaidenOver)
            isNotMaidenOver = false;
        else
            ++maidenOversBowled;
        noOfBallsBowledInCurrentOver = 0;
    }
}

void BowlingStats::wicketsTaken(int) { ++_wicketsTaken; }

void BowlingStats::WicketsOnHatTrick(int v) {
    if (v > 2) {
        // Cleared before the event is raised, so a handler that reads the count already sees 0.
        wicketsOnHatTrick = 0;
        HattrickEvent e;
        RaiseNow(e);
    } else {
        wicketsOnHatTrick = static_cast<uint8_t>(v);
    }
}

float BowlingStats::economyRate() const {
    if (oversBowled == 0) return 0.0f;
    // Both operands are integers, so the fraction is dropped before the cast: 47 runs in 10 overs
    // gives 4.
    return static_cast<float>(runsGiven / oversBowled);
}

std::string BowlingStats::ToJson() const {
    Json j = Json::object();
    j["sessionStatus"] = static_cast<int>(sessionStatus);
    j["oversBowled"] = oversBowled;
    j["maidenOversBowled"] = maidenOversBowled;
    j["dotBallsBowled"] = dotBallsBowled;
    j["extraRunsGiven"] = extraRunsGiven;
    j["RunsGiven"] = runsGiven;
    j["foursGiven"] = foursGiven;
    j["sixesGiven"] = sixesGiven;
    j["wicketsTaken"] = _wicketsTaken;
    j["noOfBallsBowledInCurrentOver"] = noOfBallsBowledInCurrentOver;
    return j.dump();
}

bool BowlingStats::FromJson(const std::string& text, std::string* error) {
    Json j;
    std::string err;
    if (!FlatJson::ParseObject(text, j, err)) {
        if (error) *error = "bowling record: " + err;
        return false;
    }
    FlatJson::Reader r(j, "bowling record");
    BowlingStats s;
    r.Int("sessionStatus", s.sessionStatus);
    r.Int("oversBowled", s.oversBowled);
    r.Int("maidenOversBowled", s.maidenOversBowled);
    r.Int("dotBallsBowled", s.dotBallsBowled);
    r.Int("extraRunsGiven", s.extraRunsGiven);
    r.Int("RunsGiven", s.runsGiven);
    r.Int("foursGiven", s.foursGiven);
    r.Int("sixesGiven", s.sixesGiven);
    r.Int("wicketsTaken", s._wicketsTaken);
    r.Int("noOfBallsBowledInCurrentOver", s.noOfBallsBowledInCurrentOver);
    if (!r.ok()) {
        if (error) *error = r.error();
        return false;
    }
    // The maiden flag and the hat-trick count start afresh.
    s.isNotMaidenOver = false;
    s.wicketsOnHatTrick = 0;
    *this = s;
    return true;
}

}  // namespace cricket
