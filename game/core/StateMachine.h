#pragma once
// A small general-purpose state machine over states derived from FSMState. Changing state
// leaves the current state and enters the new one; an id that names no state only moves the
// current id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace cricket {

class FSMState {
public:
    virtual ~FSMState() = default;

    uint32_t StateID() const { return stateID; }

    virtual void DoBeforeEntering() {}
    virtual void UpdateState() = 0;
    virtual void DoBeforeLeaving() {}
    virtual void OnClick(engine::GameObject* button) { (void)button; }
    void FixedUpdateState() {}

protected:
    uint32_t stateID = 0;
};

class StateMachine {
public:
    uint32_t StateID() const { return _currentStateID; }
    // Id of the state left by the last change; 0 when there is none.
    uint32_t PreviousState() const { return _prevState ? _prevState->StateID() : 0; }
    FSMState* CurrentState() const { return _currentState.get(); }

    // The first state added becomes current without being entered.
    void AddState(std::shared_ptr<FSMState> s);
    FSMState* GetState(uint32_t id) const;
    void ChangeState(uint32_t id);
    void Update();
    void FixedUpdate();

private:
    uint32_t _currentStateID = 0;
    std::shared_ptr<FSMState> _prevState;
    std::shared_ptr<FSMState> _currentState;
    std::vector<std::shared_ptr<FSMState>> _states;
};

}  // namespace cricket
