#pragma once
// The one pop-up of the game: a fresh copy of the pop-up template per request, its panel
// filling texts and buttons by type, the countdown of timed pop-ups and the device back key.
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/ui/framework/UITypes.h"

namespace engine {
class Animator;
class Text;
class Image;
struct Sprite;
struct ObjectTemplate;
}  // namespace engine

namespace cricket {

namespace GameEvents::UIPopUP {
class UIPopUPEvent;
}

class UIPopupPanel : public engine::UIBehaviour {
public:
    using Action = std::function<void()>;
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Setup(const std::string& title, std::shared_ptr<engine::Sprite> icon,
               const std::string& message, UIPopupType type, Action yesEvent, Action noEvent,
               Action closeEvent, float timeToDisplay);
    bool IsOpen() const;
    void DoDestroyPopup();
    void DestroyPopup();

    engine::Text* title() const { return title_.Get(gameObject()); }
    engine::Text* message() const { return message_.Get(gameObject()); }
    engine::Image* icon() const { return icon_.Get(gameObject()); }
    engine::Text* timeLeft() const { return timeLeft_.Get(gameObject()); }
    engine::Button* yesButton() const { return yes_.Get(gameObject()); }
    engine::Button* noButton() const { return no_.Get(gameObject()); }
    engine::Button* closeButton() const { return close_.Get(gameObject()); }
    UIPopupType _popUpType = UIPopupType::Info;

    // The countdown line for a remaining time ("05" for 4.6 seconds).
    static std::string CountdownText(float remaining);

private:
    engine::Routine Countdown(float seconds);
    engine::PathRef<engine::Text> title_, message_, timeLeft_;
    engine::PathRef<engine::Image> icon_;
    engine::PathRef<engine::Button> yes_, no_, close_;
    engine::Ref<engine::Animator> _animator;
    bool destroyed_ = false;
};

// Loads the pop-up template once and shows a copy per request.
class UIPopUpManager {
public:
    static constexpr const char* kBundle = "uiprefabs";
    static constexpr const char* kPath = "UI Prefabs/Popups/POP_UP";
    void ShowPopup(const std::string& title, std::shared_ptr<engine::Sprite> icon,
                   const std::string& msg, UIPopupType type, std::function<void()> yesEvent,
                   std::function<void()> noEvent, std::function<void()> closeEvent,
                   float timeToClose);
    std::shared_ptr<engine::ObjectTemplate> popUpTemplate;
};

// Application controller answering every pop-up request.
class UIPopUpController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void OnEvent(GameEvents::UIPopUP::UIPopUPEvent& e);
    std::unique_ptr<UIPopUpManager> uIPopUpManager;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
