/*
 * Registers the stadium, crowd, shadow and camera classes under their names, so it has to run
 * before anything looks them up by name, and makes sure the crowd's seat layer has a name.
 */
#include "game/simulation/stadium/StadiumModule.h"

#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "game/core/ControllerRegistry.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/cameras/GameCameras.h"
#include "game/simulation/stadium/CrowdSystem.h"
#include "game/simulation/stadium/RealTimeShadows.h"
#include "game/simulation/stadium/StadiumSky.h"

namespace cricket {

void RegisterStadiumClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StadiumSky>("StadiumSky");
    ComponentRegistry::Register<CrowdSystem>("CrowdSystem");
    ComponentRegistry::Register<RealTimeShadows>("RealTimeShadows");
    ComponentRegistry::Register<CrowdProperties>("CrowdProperties");
    ComponentRegistry::Register<GameCamera>("GameCamera");
    RegisterController<ControlLayer::CameraController>("CameraController");
    ComponentRegistry::Register<AutoCamera>("AutoCamera");
    ComponentRegistry::Register<OthroCamera>("OthroCamera");
    ComponentRegistry::Register<FreeCamera>("FreeCamera");
    engine::Assets::RegisterDataClass<CameraConfig>(CameraConfig::kTypeName);
    // A negative result means no layer bears the name yet. Only then is layer 10 claimed, so a
    // number given to the name earlier is kept.
    if (engine::LayerMask::NameToLayer("CrowdSeats") < 0)
        engine::LayerMask::SetLayerName(10, "CrowdSeats");
}

}  // namespace cricket
