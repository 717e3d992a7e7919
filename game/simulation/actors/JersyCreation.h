#pragma once
// Recolours one character's kit when the space key is released: a new jersey and a new trouser
// texture from the jersey's white base, the pattern key texture and the two colours.
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace cricket {

class JersyCreation : public engine::Component {
public:
    // {"pattern": "texture path", "meshRenderer": "child name", "pantRenderer": "child name",
    //  "mainColor": [r, g, b, a], "patterColor": [r, g, b, a]}
    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    static std::shared_ptr<engine::Texture2D> CreateJersy(
        const std::shared_ptr<engine::Texture2D>& whiteJersy,
        const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& mainColor,
        const engine::Color& patterColor);

    std::shared_ptr<engine::Texture2D> pattern;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::MeshRenderer* pantRenderer = nullptr;
    engine::Color mainColor = engine::Color::white();
    engine::Color patterColor = engine::Color::white();
    std::shared_ptr<engine::Texture2D> jersyTex;

private:
    std::string meshName_, pantName_;
};

}  // namespace cricket
