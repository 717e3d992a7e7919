/*
 * Null-tolerant helpers for buttons and rects, plus SpriteOf(), which turns sprite data into a
 * drawable sprite. SpriteOf() keeps a static table of sheet textures through weak pointers, so the
 * table itself keeps neither an image nor a texture alive.
 */
#include "game/ui/framework/UIUtil.h"

#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace cricket {

void UIUtil::SetInteractability(engine::Button* button, bool val) {
    if (!button) return;
    button->SetInteractable(val);
    // Zero duration, so the opacity changes at once with the flag.
    SetAlpha(button, val ? 1.0f : 0.5f, true, 0.0f, false);
}

void UIUtil::SetAlpha(engine::Button* button, float value, bool includeText, float duration,
                      bool ignoreTimeScale) {
    if (!button) return;
    if (auto* g = button->targetGraphic()) g->CrossFadeAlpha(value, duration, ignoreTimeScale);
    if (!includeText) return;
    if (auto* t = button->gameObject()->GetComponentInChildren<engine::Text>(false))
        t->CrossFadeAlpha(value, duration, ignoreTimeScale);
}

float UIUtil::GetWidth(const engine::RectTransform* rect) {
    return rect ? rect->rect().width : 0.0f;
}

float UIUtil::GetHeight(const engine::RectTransform* rect) {
    return rect ? rect->rect().height : 0.0f;
}

void UIUtil::SetDefaultScale(engine::RectTransform* rect) {
    if (rect) rect->SetLocalScale({1, 1, 1});
}

bool UIUtil::OpenStoreUrl(const std::string& url) { return engine::Application::OpenURL(url); }

std::shared_ptr<engine::Sprite> UIUtil::SpriteOf(
    const std::shared_ptr<const engine::SpriteData>& data) {
    if (!data) return nullptr;
    // Without pixels the name is the one thing to go by; the result is null if no resolver is set.
    if (!data->image) {
        auto& resolve = engine::Image::spriteResolver();
        return resolve ? resolve(data->name) : nullptr;
    }
    // Every sprite of one sheet shares the sheet's texture while any of them is drawn.
    struct Held {
        std::weak_ptr<const engine::ImageData> image;
        std::weak_ptr<engine::Texture2D> texture;
    };
    static std::map<const engine::ImageData*, Held> textures;
    std::shared_ptr<engine::Texture2D> texture;
    auto it = textures.find(data->image.get());
    // The key is a bare address, which a new image may get after the old one is freed. Comparing
    // the locked pointer makes sure the entry belongs to this image.
    if (it != textures.end() && it->second.image.lock() == data->image)
        texture = it->second.texture.lock();
    if (!texture) {
        // Dropping dead entries before each addition keeps the table from growing with every sheet
        // ever shown.
        std::erase_if(textures, [](const auto& kv) { return kv.second.texture.expired(); });
        texture = engine::Texture2D::FromImage(*data->image);
        textures[data->image.get()] = Held{data->image, texture};
    }
    auto sprite = engine::Sprite::Create(data->name, data->width, data->height, texture);
    // The texture holds the whole sheet, so the rect picks out this sprite's part of it.
    sprite->rect = engine::Rect(data->x, data->y, data->width, data->height);
    sprite->pivot = data->pivot;
    sprite->border = data->border;
    return sprite;
}

}  // namespace cricket
