#include "game/simulation/stadium/StadiumSky.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace cricket {

void StadiumSky::ReadFields(const nlohmann::json& f) {
    if (!f.is_object()) return;
    if (f.contains("skyColor")) skyColor = engine::ReadColor(f["skyColor"], skyColor);
    if (f.contains("ambientColor"))
        ambientColor = engine::ReadColor(f["ambientColor"], ambientColor);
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
