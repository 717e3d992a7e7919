#pragma once
// Stateless helpers on UI controls, and the opening of the game's store page.
#include <functional>
#include <string>

namespace engine {
class Button;
class RectTransform;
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
};

}  // namespace cricket
