#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType : int { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : int { None = 0, Hard = 1, Soft = 2 };

// The scene's light. The renderer lights with the first enabled directional light, shining
// along its transform's forward.
class Light : public Component {
public:
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;

    // First enabled directional light, or null.
    static Light* Directional();

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const nlohmann::json& fields) override;
};

// Scene-wide lighting values.
struct RenderSettings {
    static Color ambientLight;
    // Used when the scene has no directional light.
    static Vector3 defaultLightDirection;
    static float defaultLightIntensity;
    static void Reset();
};

}  // namespace engine
