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

    // Opens a store page: only https addresses are accepted (others are logged and refused).
    // Answers whether the address was handed to the opener.
    static bool OpenStoreUrl(const std::string& url);
    // What opens an accepted address (the default logs it); tests and the desktop shell
    // install their own.
    static std::function<void(const std::string&)>& urlOpener();
};

}  // namespace cricket
