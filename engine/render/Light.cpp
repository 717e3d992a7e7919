/*
 * Enabled lights sit in EnabledList<Light>, which OnEnable and OnDisable keep current and
 * Directional searches; RenderSettings holds static values for the whole scene.
 */
#include "engine/render/Light.h"

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Fields.h"

namespace engine {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.4f, 1.0f};
Vector3 RenderSettings::defaultLightDirection{0.3f, -1.0f, 0.4f};
float RenderSettings::defaultLightIntensity = 0.7f;

// Repeats the initial values above; a changed default has to be changed in both places.
void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};
    defaultLightDirection = {0.3f, -1.0f, 0.4f};
    defaultLightIntensity = 0.7f;
}

// Covers a light destroyed while still enabled, which would otherwise leave a dangling pointer in
// the list.
Light::~Light() { EnabledList<Light>::Remove(this); }
void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

Light* Light::Directional() {
    for (Light* l : EnabledList<Light>::Items())
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Light");
    r("color", color)("intensity", intensity);
    // "type" is also the component's class name in scene files: that one is no light type.
    if (const auto* t = r.Find("type"); t && *t != "Light")
        r.Enum("type", type, {"Spot", "Directional", "Point"});
    r.Enum("shadows", shadows, {"None", "Hard", "Soft"});
}

}  // namespace engine
