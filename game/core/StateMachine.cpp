/*
 * Keeps states in insertion order, finds them by linear search on their id and forwards both
 * updates to the current one, if there is one.
 */
#include "game/core/StateMachine.h"

#include "engine/log/Debug.h"

namespace cricket {

void StateMachine::AddState(std::shared_ptr<FSMState> s) {
    if (!s) {
        engine::Debug::LogError("Trying to add NULL state");
        return;
    }
    if (_states.empty()) {
        _states.push_back(s);
        _currentStateID = s->StateID();
        _currentState = s;
        return;
    }
    for (const auto& state : _states) {
        if (state->StateID() == s->StateID()) {
            engine::Debug::LogError(
                "State already exists in the list and you are trying to add again");
            return;
        }
    }
    _states.push_back(std::move(s));
}

FSMState* StateMachine::GetState(uint32_t id) const {
    for (const auto& state : _states)
        if (state->StateID() == id) return state.get();
    return nullptr;
}

void StateMachine::ChangeState(uint32_t id) {
    // Set before the search, so DoBeforeLeaving already sees the new StateID() while
    // CurrentState() is still the old state.
    _currentStateID = id;
    for (const auto& state : _states) {
        // Asking for the current id is not skipped: the state leaves, becomes its own previous
        // state and is entered again.
        if (state->StateID() != id) continue;
        // The found state is held while the old one leaves, so a state may drop itself.
        std::shared_ptr<FSMState> next = state;
        if (_currentState) _currentState->DoBeforeLeaving();
        _prevState = _currentState;
        _currentState = next;
        _currentState->DoBeforeEntering();
        // Returning here keeps the loop from advancing after the callbacks, which may have grown
        // _states.
        return;
    }
}

void StateMachine::Update() {
    if (_currentState) _currentState->UpdateState();
}

void StateMachine::FixedUpdate() {
    if (_currentState) _currentState->FixedUpdateState();
}

}  // namespace cricket
