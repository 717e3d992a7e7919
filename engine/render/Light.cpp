#include "engine/render/Light.h"

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"

namespace engine {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.4f, 1.0f};
Vector3 RenderSettings::defaultLightDirection{0.3f, -1.0f, 0.4f};
float RenderSettings::defaultLightIntensity = 0.7f;

void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};
    defaultLightDirection = {0.3f, -1.0f, 0.4f};
    defaultLightIntensity = 0.7f;
}

Light::~Light() { EnabledList<Light>::Remove(this); }
void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

Light* Light::Directional() {
    for (Light* l : EnabledList<Light>::Items())
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::ReadFields(const nlohmann::json& f) {
    if (!f.is_object()) return;
    if (f.contains("color")) color = ReadColor(f["color"], color);
    if (f.contains("intensity") && f["intensity"].is_number())
        intensity = f["intensity"].get<float>();
    if (f.contains("type") && f["type"].is_string()) {
        const std::string t = f["type"].get<std::string>();
        type = t == "Point"  ? LightType::Point
               : t == "Spot" ? LightType::Spot
                             : LightType::Directional;
    }
    if (f.contains("shadows") && f["shadows"].is_string()) {
        const std::string s = f["shadows"].get<std::string>();
        shadows = s == "Hard"   ? LightShadows::Hard
                  : s == "Soft" ? LightShadows::Soft
                                : LightShadows::None;
    }
}

}  // namespace engine
