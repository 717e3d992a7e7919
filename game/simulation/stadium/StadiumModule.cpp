#include "game/simulation/stadium/StadiumModule.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "game/simulation/stadium/StadiumSky.h"

namespace cricket {

void RegisterStadiumClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StadiumSky>("StadiumSky");
    if (engine::LayerMask::NameToLayer("CrowdSeats") < 0)
        engine::LayerMask::SetLayerName(10, "CrowdSeats");
}

}  // namespace cricket
