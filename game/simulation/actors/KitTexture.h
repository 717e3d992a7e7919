#pragma once
// Team kits from a white base texture and a colour-key pattern: per pixel, the pattern's key
// colour says whether the base keeps its colour or is multiplied by one of the team colours.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace cricket {

struct KitKey {
    engine::Color key;
    engine::Color colour;
};

class KitTexture {
public:
    // Tolerance of the key colours (each of red, green and blue within 0.5, exclusive).
    static constexpr int kTolerance = 50;

    // The base itself without a pattern; null when the pixel counts differ; otherwise a new
    // RGB texture with mipmaps. Pixels whose key matches `ignore` (or none of `keys`, tried in
    // order) keep the base colour.
    static std::shared_ptr<engine::Texture2D> Create(
        const std::shared_ptr<engine::Texture2D>& base,
        const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& ignore,
        const std::vector<KitKey>& keys);
};

}  // namespace cricket
