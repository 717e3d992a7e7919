#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

struct Sprite;

// The sprites of one sheet as the UI draws them: every sprite shares the sheet's texture.
struct SpriteSet {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Sprite> Find(const std::string& spriteName) const;
};

// Lets Assets::Load answer textures (engine::Texture2D), UI sprites (engine::Sprite: the one
// named after the file, else the sheet's first), sprite sets (engine::SpriteSet), audio clips
// (engine::AudioClip) and state machines (engine::AnimatorController) by (bundle, path), with
// the same lookup, path checks and caching as every other asset. Safe to call more than once.
void RegisterMediaAssetKinds();

// One sprite of a sheet by name, ready for an image; null (status says why) when missing.
std::shared_ptr<Sprite> LoadSpriteFromSheet(const std::string& bundle, const std::string& sheetPath,
                                            const std::string& spriteName,
                                            AssetStatus* status = nullptr);

}  // namespace engine
