#pragma once
// Batting and bowling figures of a team or a player in one innings.
#include <cstdint>
#include <memory>
#include <string>

#include "game/match/innings/InningsCommon.h"
#include "game/match/innings/WicketLostInfo.h"

namespace cricket {

class BaseStats {
public:
    virtual ~BaseStats() = default;

    SessionStatus sessionStatus = SessionStatus::None;

    bool isSessionAvailable() const { return sessionStatus == SessionStatus::Available; }
    bool isSessionActive() const { return sessionStatus == SessionStatus::Active; }
};

class BattingStats : public BaseStats {
public:
    int16_t ballsFaced = 0;
    int16_t runsScored = 0;
    int16_t foursScored = 0;
    int16_t sixesScored = 0;
    std::shared_ptr<WicketLostInfo> wicketInfo;  // null while not out
    int nextHalfCenturyTarget = 0;

    int16_t RunsScored() const { return runsScored; }
    // Adds runs of one stroke: 6 or more count a six, 4 or 5 a four.
    void RunsScored(int16_t v);
    float strikeRate() const;
    // True once per multiple of 50 reached since the first question.
    bool isNextHalfCenturyTargetReached();

    std::string ToJson() const;
    // Assigns every stored member; false (fields unchanged) when the text is not a record.
    bool FromJson(const std::string& text, std::string* error = nullptr);
};

class BowlingStats : public BaseStats {
public:
    bool isNotMaidenOver = false;
    uint8_t oversBowled = 0;
    uint8_t maidenOversBowled = 0;
    int16_t dotBallsBowled = 0;
    int16_t extraRunsGiven = 0;
    int16_t runsGiven = 0;
    int16_t foursGiven = 0;
    int16_t sixesGiven = 0;
    uint8_t _wicketsTaken = 0;
    uint8_t wicketsOnHatTrick = 0;
    uint8_t noOfBallsBowledInCurrentOver = 0;

    int16_t RunsGiven() const { return runsGiven; }
    // Adds runs conceded off the bat: 0 is a dot ball, any run spoils the maiden.
    void RunsGiven(int16_t v);
    // Adds legal balls; the sixth completes the over.
    void numberOfBallsBowled(int v);
    uint8_t wicketsTaken() const { return _wicketsTaken; }
    // Counts one more wicket (callers pass the current count plus one).
    void wicketsTaken(int v);
    uint8_t WicketsOnHatTrick() const { return wicketsOnHatTrick; }
    // A third consecutive wicket raises HattrickEvent at once and restarts the count.
    void WicketsOnHatTrick(int v);
    // Runs per completed over, whole-number division; 0 before the first over.
    float economyRate() const;

    std::string ToJson() const;
    bool FromJson(const std::string& text, std::string* error = nullptr);
};

}  // namespace cricket
