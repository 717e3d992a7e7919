/*
 * Fills, clears and prints the record of one delivery, and works out how many of its extras are
 * byes. Reset clears the outcome, and separate setters write the bowling, batting, score and
 * wicket parts. The striker has to be set before a wicket is recorded with batsman -1, since that
 * id is then looked up in the batting part. The outer text methods join the text of the parts.
 */
#include "game/match/rules/BallData.h"

#include <cstdio>

namespace cricket {

// Prints two decimals per axis, so (1, 2.5, -0.126) becomes (1.00, 2.50, -0.13). snprintf cuts
// text longer than the buffer instead of writing past it.
std::string VectorText(const engine::Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buf;
}

std::string BallData::BowlingData::ToString() const {
    return "bowlerId: " + std::to_string(bowlerId);
}

std::string BallData::BattingData::ToString() const {
    return "batsmanID: " + std::to_string(batsmanID);
}

std::string BallData::ScoringData::ToString() const {
    return "playerScored: " + std::to_string(playerScored) +
           ", extrasScored: " + std::to_string(extrasScored) +
           ", byesType: " + std::string(cricket::ToString(byesType));
}

void BallData::WicketData::Reset() {
    // -1 marks nobody, which keeps a cleared wicket apart from a player whose id is 0.
    batsmanID = -1;
    caughtByID = -1;
    wicketType = WicketType::None;
}

std::string BallData::WicketData::ToString() const {
    return "batsmanID: " + std::to_string(batsmanID) + ", " +
           "caughtByID: " + std::to_string(caughtByID) + ", " +
           "wicketType: " + std::string(cricket::ToString(wicketType));
}

std::string BallData::ReleaseBallInfo::ToString() const {
    return "initialPosition:" + VectorText(initialPosition) + "," +
           "velocity:" + VectorText(velocity) + "," + "swing:" + VectorText(swing);
}

void BallData::Reset() {
    wicketInfo.Reset();
    bowlingInfo.Reset();
    battingInfo.Reset();
    scoreInfo.playerScored = 0;
    scoreInfo.extrasScored = 0;
    scoreInfo.byesType = ByesType::None;
    ballType = BallType::Valid;
}

void BallData::SetBallData(int32_t bowlerID, BallType type, bool isKeeperCaught) {
    bowlingInfo.bowlerId = bowlerID;
    ballType = type;
    bowlingInfo.isKeeperCaught = isKeeperCaught;
}

void BallData::SetBattingData(int32_t batsmanID, const engine::Vector3& startPoint,
                              const engine::Vector3& forceFromBat, float shotTime) {
    (void)startPoint;
    (void)forceFromBat;
    (void)shotTime;
    battingInfo.batsmanID = batsmanID;
}

void BallData::SetScoreInfo(int playerScore, int extraScore, ByesType byesType) {
    // The record stores 16-bit runs, so the ints are narrowed here.
    scoreInfo.playerScored = static_cast<int16_t>(playerScore);
    scoreInfo.extrasScored = static_cast<int16_t>(extraScore);
    scoreInfo.byesType = byesType;
}

void BallData::SetWicketsInfo(WicketType wicketType, int32_t batsmanID, int32_t caughtByID) {
    wicketInfo.wicketType = wicketType;
    // With striker 7, a catch passed as batsman -1 and catcher 12 is stored as 7 out, caught by
    // 12. For None the -1 stays.
    if (wicketType != WicketType::None && batsmanID == -1) batsmanID = battingInfo.batsmanID;
    wicketInfo.batsmanID = batsmanID;
    wicketInfo.caughtByID = caughtByID;
}

std::string BallData::ToString() const {
    return "battingInfo: " + battingInfo.ToString() + " | bowlingInfo: " + bowlingInfo.ToString() +
           " | scoreInfo: " + scoreInfo.ToString() + " | wicketInfo: " + wicketInfo.ToString();
}

std::string MiniBallData::ToString() const {
    return "scoreInfo:" + scoreInfo.ToString() + "," + "wicketInfo:" + wicketInfo.ToString() + "," +
           "releaseBallInfo:" + releaseBallInfo.ToString();
}

int ByeRuns(const BallData& ball) {
    const int extras = ball.scoreInfo.extrasScored;
    if (ball.scoreInfo.byesType == ByesType::None) return 0;
    switch (ball.ballType) {
        case BallType::Valid:
            return extras;
        case BallType::Wide:
            return 0;
        case BallType::LegNoBall:
        case BallType::HighNoBall:
            // A no-ball with 5 extras holds 4 byes; with only its own run the result is 0.
            return extras > 1 ? extras - 1 : 0;
    }
    return 0;
}

}  // namespace cricket
