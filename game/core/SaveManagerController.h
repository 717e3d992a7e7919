#pragma once
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/SaveManagerBaseEvent.h"

namespace cricket {

// Answers the stored-value requests with SaveManager: with a callback a read (the request's
// value is the default), without one a write.
class SaveManagerController : public IController {
public:
    ~SaveManagerController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnIntEvent(SaveManagerEventInt& e);
    void OnFloatEvent(SaveManagerEventFloat& e);
    void OnBoolEvent(SaveManagerEventBool& e);
    void OnStringEvent(SaveManagerEventString& e);

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
