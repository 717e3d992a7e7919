#include "game/ui/framework/UIUtil.h"

#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace cricket {

void UIUtil::SetInteractability(engine::Button* button, bool val) {
    if (!button) return;
    button->SetInteractable(val);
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

std::function<void(const std::string&)>& UIUtil::urlOpener() {
    static std::function<void(const std::string&)> opener = [](const std::string& url) {
        engine::Debug::Log("Store page: " + url);
    };
    return opener;
}

bool UIUtil::OpenStoreUrl(const std::string& url) {
    const std::string scheme = "https://";
    const bool ok = url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0 &&
                    url.find_first_of(" \t\r\n\"'`<>\\") == std::string::npos;
    if (!ok) {
        engine::Debug::LogError("Store link refused (only https addresses open): " + url);
        return false;
    }
    if (urlOpener()) urlOpener()(url);
    return true;
}

}  // namespace cricket
