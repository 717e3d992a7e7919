#pragma once
// Routine host for plain objects (scene loads, configuration and bundle downloads, delayed
// sounds, picture downloads); kept across scene loads.
#include "game/core/SingleTon.h"

namespace cricket {

class ComponentHelper : public SingleTon<ComponentHelper> {
public:
    void Awake() override { DoNotDestroyOnLoad(true); }
};

}  // namespace cricket
