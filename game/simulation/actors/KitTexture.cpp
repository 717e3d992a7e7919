/*
 * Tints a base texture by walking its pixels and those of a key pattern in step, and writes the
 * result into a new texture.
 */
#include "game/simulation/actors/KitTexture.h"

#include "game/core/Utils.h"

namespace cricket {

std::shared_ptr<engine::Texture2D> KitTexture::Create(
    const std::shared_ptr<engine::Texture2D>& base,
    const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& ignore,
    const std::vector<KitKey>& keys) {
    if (!pattern) return base;
    if (!base) return nullptr;
    auto out = engine::Texture2D::Create(base->width(), base->height(),
                                         engine::TextureFormat::RGB24, true);
    std::vector<engine::Color> pixels = base->GetPixels();
    const std::vector<engine::Color> keyPixels = pattern->GetPixels();
    if (pixels.size() != keyPixels.size()) return nullptr;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const engine::Color& k = keyPixels[i];
        if (Utils::ColorCompare(k, ignore, kTolerance)) continue;
        // The first matching key wins, so order counts where tolerances overlap: a red value of
        // 0.5 is within reach of keys at 0.2 and at 0.9.
        for (const KitKey& key : keys)
            if (Utils::ColorCompare(k, key.key, kTolerance)) {
                // A white base pixel becomes the team colour itself; a half-grey one gives half of
                // it.
                pixels[i] = pixels[i] * key.colour;
                break;
            }
    }
    out->SetPixels(pixels);
    out->Apply();
    return out;
}

}  // namespace cricket
