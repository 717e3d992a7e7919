#pragma once
// For every kind of delivery (three lines by three heights), which swipe directions can reach
// the ball at all. The striker asks it at the moment of contact.
#include <array>

#include "game/core/DataAssetBase.h"
#include "game/events/FieldEvents.h"

namespace cricket {

class SwipeData {
public:
    // A 3 x 3 grid of screen directions, row by row from the top: 0 up-left, 1 up, 2 up-right,
    // 3 left, 4 centre, 5 right, 6 down-left, 7 down, 8 down-right.
    std::array<bool, 9> swipeData{};
};

class SwipeDirectionMiss : public DataAssetBase {
public:
    static constexpr const char* kTypeName = "SwipeDirectionMiss";
    static constexpr const char* kPath = "CommonResources/SwipeMissConfig";
    static constexpr const char* kBundle = "CommonResources";

    // Entry deliveryType + 3 x ballHeight: 0 to 2 high balls, 3 to 5 mid-height, 6 to 8 low.
    std::array<SwipeData, 9> data{};
    int ballPosition = 0;
    // The kinds of delivery at the bat, from where the ball meets the striker: sideways from
    // his body (metres; a right-hander's off side is toward -x) and its height above the ground.
    float onSideBeyondX = 0.2f;
    float offSideBeyondX = 0.3f;
    float lowBelowY = 0.5f;
    float highAboveY = 1.1f;

    static int CellOf(SwipeDirection d);
    // The cells are a right-hander's swipes; a left-hander's swipe is mirrored (Right and Left,
    // UpRight and Upleft, DownRight and DownLeft change places), as his strokes are.
    static SwipeDirection AsRightHander(SwipeDirection d, BattingStyle style);
    bool CanHitBall(const GameEvents::BatHitEvent& e) const;
    // The striker's question at the contact: `e` takes the ball's line and height, and the swipe
    // is asked as a right-hander's. `e.direction` is left as it was.
    bool Reaches(const engine::Vector3& contact, float strikerX, BattingStyle style,
                 SwipeDirection swipe, GameEvents::BatHitEvent& e) const;
    // Line and height of the ball meeting a striker of this style standing at `strikerX`. A
    // striker without a style is taken as a right-hander.
    void Classify(const engine::Vector3& contact, float strikerX, BattingStyle style,
                  BallDeliveryType& line, BallHeight& height) const;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
