#include "game/simulation/stadium/StadiumSky.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace cricket {

void StadiumSky::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "StadiumSky")("skyColor", skyColor)("ambientColor", ambientColor);
}

void StadiumSky::OnEnable() {
    engine::RenderSettings::ambientLight = ambientColor;
    LateUpdate();
}

// Cameras can be switched on at any time, so the colour is applied every frame.
void StadiumSky::LateUpdate() {
    for (engine::Camera* c : engine::Camera::allCameras())
        if (c->clearFlags == engine::CameraClearFlags::Skybox) c->backgroundColor = skyColor;
}

}  // namespace cricket
