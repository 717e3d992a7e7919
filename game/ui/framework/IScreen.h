#pragma once
// How the screen manager and panels see a screen.
#include <functional>
#include <string>
#include <vector>

#include "game/base/UIDataPair.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace cricket {

namespace GameEvents {
class UISubScreenEvent;
}

// The device-back action of a screen: every handler added runs, in order.
using EscapeAction = std::vector<std::function<void()>>;

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int GetScreenID() const = 0;
    virtual void Init() = 0;
    virtual void Enable(bool isActive) = 0;
    virtual void SetInteractable(bool canInteract) = 0;
    virtual bool CanGoToPreviousScreen() const = 0;
    virtual bool CanAddToStack() const = 0;
    virtual int GetSiblingIndex() const = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual EscapeAction* GetEscapeAction() = 0;
    virtual engine::CanvasGroup* GetCanvasGroup() const = 0;
    virtual void OnClick(engine::Button* button) = 0;
    virtual bool IsAnimatorRunning(const std::string& name) const = 0;
    virtual void IsAnimationOpen(bool isOpen) = 0;
    virtual void SubScreenEventListner(GameEvents::UISubScreenEvent& e) = 0;
    virtual std::vector<UIDataPairDelegate>& GetDataPairs() = 0;
    virtual void AddDataPair(int key, std::function<void(const std::any&)> action) = 0;
};

}  // namespace cricket
