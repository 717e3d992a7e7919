/*
 * Recolours a player's kit at run time from a template texture, a pattern and two colours.
 * ReadFields stores renderer names, Start resolves them and keeps the starting texture, and Update
 * rebuilds shirt and trousers when Space is released.
 */
#include "game/simulation/actors/JersyCreation.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Globals.h"
#include "game/simulation/actors/KitTexture.h"

namespace cricket {

std::shared_ptr<engine::Texture2D> JersyCreation::CreateJersy(
    const std::shared_ptr<engine::Texture2D>& whiteJersy,
    const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& mainColor,
    const engine::Color& patterColor) {
    static Globals defaults;
    auto g = Globals::Instance();
    // The key colours come from the tuning data: each is paired with the colour that replaces it,
    // and the ignore colour is handed over separately.
    const auto& keys = (g ? g.get() : &defaults)->playerAccesories;
    return KitTexture::Create(
        whiteJersy, pattern, keys.jersyIgnoreColor,
        {{keys.jersyMainColor, mainColor}, {keys.jersyPatternColor, patterColor}});
}

void JersyCreation::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "JersyCreation");
    std::string patternPath;
    r("pattern", patternPath)("meshRenderer", meshName_)("pantRenderer", pantName_);
    r("mainColor", mainColor)("patterColor", patterColor);
    if (!patternPath.empty())
        if (auto image = engine::Assets::Load<engine::ImageData>(patternPath))
            pattern = engine::Texture2D::FromImage(*image);
}

void JersyCreation::Start() {
    auto find = [&](const std::string& name) -> engine::MeshRenderer* {
        if (name.empty()) return nullptr;
        auto* t = transform()->FindDeep(name);
        return t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    };
    // A renderer assigned beforehand wins over the configured name; an empty or unknown name
    // leaves it null, and Update skips it.
    if (!meshRenderer) meshRenderer = find(meshName_);
    if (!pantRenderer) pantRenderer = find(pantName_);
    // Kept once so that every rebuild starts from the original texture, not from an already
    // recoloured one.
    if (meshRenderer && meshRenderer->sharedMaterial())
        jersyTex = meshRenderer->sharedMaterial()->mainTexture;
}

void JersyCreation::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Space) || !jersyTex) return;
    if (meshRenderer)
        meshRenderer->material()->mainTexture =
            CreateJersy(jersyTex, pattern, mainColor, patterColor);
    // The trousers use the same template with the two colours swapped.
    if (pantRenderer)
        pantRenderer->material()->mainTexture =
            CreateJersy(jersyTex, pattern, patterColor, mainColor);
}

}  // namespace cricket
