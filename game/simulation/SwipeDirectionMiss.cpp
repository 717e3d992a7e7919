/*
 * Decides whether a swipe can reach the ball, by looking it up in a table loaded from JSON.
 * Reaches is the full path: Classify turns the contact point into a line and a height,
 * AsRightHander mirrors a left-hander's swipe, and CanHitBall picks the table entry and the cell
 * for that direction. CanHitBall does no classifying or mirroring itself, so a direct caller must
 * have filled the event accordingly.
 */
#include "game/simulation/SwipeDirectionMiss.h"

#include <string>
#include <utility>

namespace cricket {

// The fallback is cell 0, the same cell as up-left, so a direction that is no real swipe has to be
// turned away before this call, as CanHitBall does with None.
int SwipeDirectionMiss::CellOf(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up:
            return 1;
        case SwipeDirection::Right:
            return 5;
        case SwipeDirection::Down:
            return 7;
        case SwipeDirection::Left:
            return 3;
        case SwipeDirection::UpRight:
            return 2;
        case SwipeDirection::Upleft:
            return 0;
        case SwipeDirection::DownRight:
            return 8;
        case SwipeDirection::DownLeft:
            return 6;
        default:
            return 0;
    }
}

// Up and Down are the same for both hands. A left-hander's Right, for example, becomes Left and is
// looked up in cell 3 instead of cell 5.
SwipeDirection SwipeDirectionMiss::AsRightHander(SwipeDirection d, BattingStyle style) {
    if (style != BattingStyle::LeftHand) return d;
    switch (d) {
        case SwipeDirection::Right:
            return SwipeDirection::Left;
        case SwipeDirection::Left:
            return SwipeDirection::Right;
        case SwipeDirection::UpRight:
            return SwipeDirection::Upleft;
        case SwipeDirection::Upleft:
            return SwipeDirection::UpRight;
        case SwipeDirection::DownRight:
            return SwipeDirection::DownLeft;
        case SwipeDirection::DownLeft:
            return SwipeDirection::DownRight;
        default:
            return d;
    }
}

bool SwipeDirectionMiss::Reaches(const engine::Vector3& contact, float strikerX, BattingStyle style,
                                 SwipeDirection swipe, GameEvents::BatHitEvent& e) const {
    // Writes the line and height into the event, where CanHitBall reads them next and where they
    // stay for the caller.
    Classify(contact, strikerX, style, e.deliveryType, e.ballHeight);
    const SwipeDirection asked = e.direction;
    // CanHitBall takes the direction from the event, so the mirrored swipe is put there for the
    // length of the call and the caller's own direction is restored afterwards.
    e.direction = AsRightHander(swipe, style);
    const bool reaches = CanHitBall(e);
    e.direction = asked;
    return reaches;
}

bool SwipeDirectionMiss::CanHitBall(const GameEvents::BatHitEvent& e) const {
    if (e.direction == SwipeDirection::None) return false;
    // Line value 2 with height value 1 gives 2 + 3 x 1 = entry 5; the highest valid pair, 2 and 2,
    // gives entry 8.
    const int entry = static_cast<int>(e.deliveryType) + 3 * static_cast<int>(e.ballHeight);
    // Delivery kinds outside the table (not a line or height of the enumerations) reach nothing.
    if (entry < 0 || entry >= static_cast<int>(data.size())) return false;
    return data[static_cast<size_t>(entry)].swipeData[static_cast<size_t>(CellOf(e.direction))];
}

void SwipeDirectionMiss::Classify(const engine::Vector3& contact, float strikerX,
                                  BattingStyle style, BallDeliveryType& line,
                                  BallHeight& height) const {
    // Positive means toward the striker's off side, whichever hand he bats with. With the striker
    // at x = 0 and contact at x = -0.4, a right-hander gets 0.4, beyond 0.3, so OffSide; a
    // left-hander gets -0.4, which is beyond 0.2 the other way, so OnSide.
    const float towardOff =
        style == BattingStyle::LeftHand ? contact.x - strikerX : strikerX - contact.x;
    line = towardOff > offSideBeyondX   ? BallDeliveryType::OffSide
           : -towardOff > onSideBeyondX ? BallDeliveryType::OnSide
                                        : BallDeliveryType::Straight;
    // The comparisons are strict, here and for the line: a ball exactly on a limit counts as Mid
    // or Straight.
    height = contact.y < lowBelowY    ? BallHeight::Low
             : contact.y > highAboveY ? BallHeight::High
                                      : BallHeight::Mid;
}

// {"data": [{"swipeData": [9 bools]} x 9], "ballPosition": 0, "onSideBeyondX",
// "offSideBeyondX", "lowBelowY", "highAboveY"}
bool SwipeDirectionMiss::ReadJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object()) {
        error = "(not an object)";
        return false;
    }
    // From here a bad value is noted in the error text and reading goes on, so a false result can
    // still leave the good values applied.
    bool ok = true;
    for (auto [name, out] :
         {std::pair{"onSideBeyondX", &onSideBeyondX}, std::pair{"offSideBeyondX", &offSideBeyondX},
          std::pair{"lowBelowY", &lowBelowY}, std::pair{"highAboveY", &highAboveY}}) {
        auto f = j.find(name);
        // An absent key is no error and leaves the member at its current value.
        if (f == j.end()) continue;
        if (f->is_number())
            *out = f->get<float>();
        else
            ok = false, error += std::string(name) + " ";
    }
    if (auto it = j.find("ballPosition"); it != j.end()) {
        // Whole numbers only: 1.0 is a floating-point value in the JSON library and is refused.
        if (it->is_number_integer())
            ballPosition = it->get<int>();
        else
            ok = false, error += "ballPosition ";
    }
    auto it = j.find("data");
    if (it == j.end()) return ok;
    if (!it->is_array()) {
        error += "data";
        return false;
    }
    // Entries past the ninth are ignored, and a shorter list leaves the remaining entries as they
    // were.
    for (size_t i = 0; i < it->size() && i < data.size(); ++i) {
        const auto& entry = (*it)[i];
        const auto cells = entry.is_object() ? entry.find("swipeData") : entry.end();
        if (!entry.is_object() || cells == entry.end() || !cells->is_array()) {
            ok = false;
            error += "data[" + std::to_string(i) + "] ";
            continue;
        }
        // Cells follow the same rule: extra ones are ignored, and a missing or non-boolean one
        // keeps its current value.
        for (size_t c = 0; c < cells->size() && c < 9; ++c) {
            if ((*cells)[c].is_boolean())
                data[i].swipeData[c] = (*cells)[c].get<bool>();
            else
                ok = false, error += "data[" + std::to_string(i) + "].swipeData ";
        }
    }
    return ok;
}

}  // namespace cricket
