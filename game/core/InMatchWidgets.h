#pragma once
// What the field's controllers drive on two widgets of the in-match screens: the skill label
// over a player's head and the catch game. The screens' components implement these; the
// controllers find them on the objects made from the widgets' templates.
#include <functional>

namespace engine {
class Transform;
}

namespace cricket {

class ISkillLabel {
public:
    virtual ~ISkillLabel() = default;
    // The head point the label keeps itself just above.
    virtual void SetHeadTransform(engine::Transform* head) = 0;
    // Shows "Skill : " + value + "%".
    virtual void UpdateValue(int value) = 0;
    virtual void SetBating() {}
    virtual void SetBowling() {}
};

class IMiniCatchGame {
public:
    virtual ~IMiniCatchGame() = default;
    // Starts a game unless one is running; `onResult` hears a successful catch.
    virtual void StartGame(std::function<void(bool)> onResult) = 0;
    // None 0, Freeze 1, ShowPattern 2, InputPattern 3, Result 4.
    virtual int CatchGameState() const = 0;
};

}  // namespace cricket
