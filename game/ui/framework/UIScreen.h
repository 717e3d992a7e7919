#pragma once
// Base of every screen: wires its controls to the click, toggle and scroll hooks, publishes
// clicks as queued UIEvents, turns a "Back" button into back navigation, drives the open and
// close animation and the screen's interactability, opens a requested sub-panel when shown,
// keeps the data-pair registrations of the screen and its panels, and offers rewarded videos
// behind pop-ups.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIBehaviour.h"
#include "game/base/GameConsts.h"
#include "game/ui/framework/IScreen.h"
#include "game/ui/framework/UITypes.h"

namespace engine {
class Animator;
class Toggle;
class ScrollRect;
}  // namespace engine

namespace cricket {

class UIScreenChild;

// Energy a watched video adds (from the global configuration; 0 without one).
int EnergyByVideo();

// The parts of a screen that do not depend on its id type.
class UIScreenBase : public engine::UIBehaviour, public IScreen {
    engine::Routine WatchVideoOffer(engine::Ref<engine::GameObject> offer);

public:
    struct GainRewardByVideoOrGoToScreen {
        std::function<void(bool)> action;
        std::string videoPopUp_Title, videoPopUp_Message;
        int gotoScreenPopUp_ScreenID = 0;
        int gotoScreenPopUp_SubScreenID = 0;
        std::string gotoScreenPopUp_Title, gotoScreenPopUp_Message;
    };
    struct DisplayRewardVideoAndInvokeCallback {
        std::function<void(bool)> action;
        std::string noVideoPopUpTitle = "ALERT";
        std::string noVideoPopUpMessage = "For now video is not available";
    };

    static constexpr const char* kAnimatorBundle = "uiprefabs";
    static constexpr const char* kAnimatorPath = "UIScreen Animations/DefaultUIScreenAnimator";

    UIScreenBase();
    UIScreenBase(const UIScreenBase& o);
    ~UIScreenBase() override;

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // IScreen
    int GetScreenID() const override { return screenIDValue; }
    void Init() override {}
    void Enable(bool isActive) override;
    void SetInteractable(bool val) override;
    bool CanGoToPreviousScreen() const override { return canGoBack; }
    bool CanAddToStack() const override { return addToPrevStack; }
    int GetSiblingIndex() const override;
    void SetSiblingIndex(int index) override;
    EscapeAction* GetEscapeAction() override { return &onEscape; }
    engine::CanvasGroup* GetCanvasGroup() const override;
    void OnClick(engine::Button* button) override;
    bool IsAnimatorRunning(const std::string& name) const override;
    void IsAnimationOpen(bool isOpen) override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent& e) override { (void)e; }
    std::vector<UIDataPairDelegate>& GetDataPairs() override;
    void AddDataPair(int key, std::function<void(const std::any&)> action) override;

    bool IsOpen() const;
    void SetIsOpen(bool v) { IsAnimationOpen(v); }
    engine::Animator* animator() const;

    virtual void checkGoToSubPanelDirectly(int subPanelID) { (void)subPanelID; }
    virtual void RegisterDataPairs();
    virtual void OnValueChange(engine::Toggle* toggle, bool isOn);
    virtual void OnScrollValueChanged(engine::ScrollRect* scroll) { (void)scroll; }

    void ReassignListenersToButtons(engine::Button* button);
    void ReassignListenersToButtons(const std::vector<engine::Button*>& buttons);
    void ReassignListenersToToggles(engine::Toggle* toggle);
    void DisableInteractableTemporarily(int noOfFrames);
    void DisableDefaultDeviceBackBtnFunctionality();
    void ReEnableDefaultDeviceBackBtnFunctionality();

    GainRewardByVideoOrGoToScreen Get_GainRewardByVideoOrGoToScreen(MenuScreenID gotoScreen,
                                                                    int subScreenID);
    void onVideoAdAddEnergy(bool isSuccessfull);
    void ShowRewardVideoWithAlertPopUp(GainRewardByVideoOrGoToScreen offer);
    void ShowRewardVideoWithAlertPopUp(DisplayRewardVideoAndInvokeCallback request);
    // Greys a rewarded-video offer (not pressable) while no video can be shown, and frees it
    // when one can; asked again each time the screen opens.
    void GreyVideoOffer(engine::GameObject* offer);
    static constexpr int kVideoOfferChecks = 10;

    int screenIDValue = 0;
    bool isUnscaleTimeAnimation = false;
    bool requireAnimations = true;
    bool canGoBack = true;
    bool addToPrevStack = true;
    std::vector<UIDataPairDelegate> delegatePairs;
    EscapeAction onEscape;
    std::string title;
    int IsOpen_AnimID = 0;
    std::vector<UIScreenChild*> _allChildScreens;
    int8_t onClickCoolDownCounter = 0;
    std::optional<GainRewardByVideoOrGoToScreen> gainRewardByVideoOrGoToScreen;
    std::optional<DisplayRewardVideoAndInvokeCallback> displayRewardVideoAndInvokeCallback;

protected:
    // Screen id from template data (a number, or a member name of the scene's id type).
    virtual int ParseScreenID(const nlohmann::json& v) const;

private:
    void OnRewardVideoAvailable(bool available);
    void OnRewardVideoCompleted(bool outcome);
    void GoToFallbackScreen();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    std::shared_ptr<int> token_;  // identifies this screen's callbacks while it lives
};

// A screen of the scene whose ids are T.
template <class T>
class UIScreen : public UIScreenBase {
public:
    T screenID() const { return static_cast<T>(screenIDValue); }
    void SetScreenID(T id) { screenIDValue = static_cast<int>(id); }

protected:
    int ParseScreenID(const nlohmann::json& v) const override {
        if (v.is_string()) {
            if (auto id = Parse<T>(v.get<std::string>())) return static_cast<int>(*id);
            return screenIDValue;
        }
        return UIScreenBase::ParseScreenID(v);
    }
};

using MenuUIScreen = UIScreen<MenuScreenID>;
using GameUIScreen = UIScreen<GameScreenID>;

}  // namespace cricket
