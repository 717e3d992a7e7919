#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class Texture2D;

// Pixel rectangle: x, y of the bottom-left corner, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    bool operator==(const Rect&) const = default;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    static Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    // Overlap of two rects (empty when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
};

// A region of a texture drawn by images. The asset layer fills texture; code and tests may
// make sprites that name only a size.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                   // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};   // normalised
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top (sliced images)
    float pixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> Create(std::string name, float width, float height,
                                          std::shared_ptr<Texture2D> texture = nullptr) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->texture = std::move(texture);
        s->rect = Rect(0, 0, width, height);
        return s;
    }
};

}  // namespace engine
