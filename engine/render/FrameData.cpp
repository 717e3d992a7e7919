/*
 * Collects sprite geometry for a frame: one method finds or starts the batch for a texture and
 * blend mode, the other appends a quad as triangles.
 */
#include "engine/render/FrameData.h"

namespace engine {

void SpriteBatch::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& ca, const Color& cb, const Color& cc, const Color& cd,
                       const Vector2& uvMin, const Vector2& uvMax) {
    const SpriteVertex va{a, {uvMin.x, uvMin.y}, ca}, vb{b, {uvMax.x, uvMin.y}, cb};
    const SpriteVertex vc{c, {uvMax.x, uvMax.y}, cc}, vd{d, {uvMin.x, uvMax.y}, cd};
    // The diagonal from a to c splits the quad, so corners must run around its edge.
    vertices.insert(vertices.end(), {va, vb, vc, va, vc, vd});
}

SpriteBatch& CameraFrame::Batch(std::vector<SpriteBatch>& list, const Texture2D* texture,
                                bool additive) {
    for (auto& b : list)
        if (b.texture == texture && b.additive == additive) return b;
    // Growing the list can move its batches, which invalidates references returned earlier.
    list.push_back({});
    list.back().texture = texture;
    list.back().additive = additive;
    return list.back();
}

}  // namespace engine
