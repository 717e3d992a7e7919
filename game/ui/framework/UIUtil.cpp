#include "game/ui/framework/UIUtil.h"

#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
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

bool UIUtil::OpenStoreUrl(const std::string& url) { return engine::Application::OpenURL(url); }

}  // namespace cricket
