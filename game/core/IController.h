#pragma once

namespace cricket {

// Every controller, application-wide or per scene. Initialize runs once when the controller is
// added, Update once per frame, Release when it is dropped; RegisterEvents subscribes its
// listeners (again after every scene load for application controllers), UnRegisterEvents
// removes them.
class IController {
public:
    virtual ~IController() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

}  // namespace cricket
