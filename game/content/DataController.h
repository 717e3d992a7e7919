#pragma once
#include <typeindex>
#include <typeinfo>

#include "game/core/IController.h"

namespace cricket {

class IDataContainer;

// Base of the game-data controller. Initialize subscribes, Release unsubscribes; the rest is
// for subclasses. Containers find their siblings through GetIDataContainers.
class DataController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}

    // The first container whose class is exactly `type`; null when there is none.
    virtual IDataContainer* FindIDataContainer(const std::type_info& type) {
        (void)type;
        return nullptr;
    }

    template <class T>
    T* GetIDataContainers() {
        return static_cast<T*>(FindIDataContainer(typeid(T)));
    }
};

}  // namespace cricket
