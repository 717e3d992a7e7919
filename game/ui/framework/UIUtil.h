#pragma once
// Stateless helpers on UI controls, and the opening of the game's store page.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Sprite;
struct SpriteData;
}  // namespace engine

namespace cricket {

class UIUtil {
public:
    // Interactable flag and half or full opacity of the button's image and first label.
    static void SetInteractability(engine::Button* button, bool val);
    static void SetAlpha(engine::Button* button, float value, bool includeText, float duration,
                         bool ignoreTimeScale);
    static float GetWidth(const engine::RectTransform* rect);
    static float GetHeight(const engine::RectTransform* rect);
    static void SetDefaultScale(engine::RectTransform* rect);

    // Opens a store page from data through the application's link opener, which hands on only
    // https links (others are logged and refused). Answers whether the link was opened.
    static bool OpenStoreUrl(const std::string& url);

    // A drawable sprite of a sheet's picture (a team flag, a series picture): cut from the
    // picture's own pixels, one texture per sheet; a picture without pixels is looked up by
    // name among the built-in sprites. Null for none.
    static std::shared_ptr<engine::Sprite> SpriteOf(
        const std::shared_ptr<const engine::SpriteData>& data);
};

}  // namespace cricket
