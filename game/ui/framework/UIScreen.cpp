/*
 * Provides the common behaviour of a UI screen: it forwards button and toggle input as UI events,
 * ties input to the open and close animation, and runs the reward-video offers. Awake wires the
 * child controls and finds or loads the animator, and OnEnable checks whether another screen asked
 * for one of its sub-panels. Update then opens or blocks input as the animation proceeds and
 * deactivates the object once closed. Callbacks that may outlive the screen hold a weak copy of
 * token_ and do nothing once it has expired.
 */
#include "game/ui/framework/UIScreen.h"

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIScreenChild.h"

namespace cricket {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
std::shared_ptr<UIPopUPEvent> InfoPopUp(const std::string& title, const std::string& message) {
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = title;
    e->message = message;
    e->type = UIPopupType::Info;
    // While this pop-up is open the back key is meant for it, not for the screen underneath.
    e->stopUIScreenManagerOnEscape = true;
    return e;
}
std::shared_ptr<UIPopUPEvent> PromptPopUp(const std::string& title, const std::string& message,
                                          std::function<void()> yes) {
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = title;
    e->message = message;
    e->type = UIPopupType::Prompt;
    e->yesEvent = std::move(yes);
    e->stopUIScreenManagerOnEscape = true;
    return e;
}
}  // namespace

int EnergyByVideo() {
    auto g = Globals::Instance();
    // Without the globals the amount is 0, which shows in the offer text as "0 Energy" and adds
    // nothing as a reward.
    return g ? g->energyAddedByVideoAd : 0;
}

// token_ exists for its lifetime, not its value: it dies with the screen, and weak pointers to it
// tell pending callbacks so.
UIScreenBase::UIScreenBase()
    : IsOpen_AnimID(engine::StringToHash("IsOpen")), token_(std::make_shared<int>(0)) {}

// A copy takes the settings but gets its own token. Sharing the original's would make callbacks of
// a destroyed screen look alive for as long as the copy existed. Animator, canvas group and
// pending offers are not copied; Awake finds the first two again.
UIScreenBase::UIScreenBase(const UIScreenBase& o)
    : engine::UIBehaviour(o),
      IScreen(o),
      screenIDValue(o.screenIDValue),
      isUnscaleTimeAnimation(o.isUnscaleTimeAnimation),
      requireAnimations(o.requireAnimations),
      canGoBack(o.canGoBack),
      addToPrevStack(o.addToPrevStack),
      title(o.title),
      IsOpen_AnimID(o.IsOpen_AnimID),
      token_(std::make_shared<int>(0)) {}

UIScreenBase::~UIScreenBase() = default;

int UIScreenBase::ParseScreenID(const nlohmann::json& v) const {
    // A screenID that is not an integer is ignored and the current value stays.
    return v.is_number_integer() ? v.get<int>() : screenIDValue;
}

void UIScreenBase::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "UIScreenBase", engine::FieldReader::Style::Layout);
    if (auto it = f.find("screenID"); it != f.end()) screenIDValue = ParseScreenID(*it);
    r("isUnscaleTimeAnimation", isUnscaleTimeAnimation);
    r("requireAnimations", requireAnimations);
    r("canGoBack", canGoBack);
    r("addToPrevStack", addToPrevStack);
    r("title", title);
}

engine::Animator* UIScreenBase::animator() const { return animator_.get(); }

void UIScreenBase::Awake() {
    engine::UIBehaviour::Awake();
    auto* go = gameObject();
    // Inactive children are included, so controls that are shown later already report to this
    // screen. Controls added after Awake are not covered and need ReassignListenersToButtons or
    // ReassignListenersToToggles.
    for (auto* b : go->GetComponentsInChildren<engine::Button>(true))
        b->onClick.AddListener([this, b] { OnClick(b); });
    for (auto* t : go->GetComponentsInChildren<engine::Toggle>(true))
        t->onValueChanged.AddListener([this, t](bool on) { OnValueChange(t, on); });
    for (auto* s : go->GetComponentsInChildren<engine::ScrollRect>(true))
        s->onValueChanged.AddListener([this, s](engine::Vector2) { OnScrollValueChanged(s); });

    animator_ = go->GetComponent<engine::Animator>();
    if (requireAnimations) {
        if (!animator_) {
            // The controller may arrive after the screen has been destroyed, so the callback tests
            // the token before it touches any member.
            std::weak_ptr<int> alive = token_;
            EventAsync(Data::AssetInfo::LoadAnimatorControllerEvent(
                kAnimatorBundle, kAnimatorPath,
                [this, alive](std::shared_ptr<engine::AnimatorController> controller) {
                    // A screen that gets no controller keeps working without animation.
                    if (alive.expired() || !controller) return;
                    auto* a = gameObject()->AddComponent<engine::Animator>();
                    a->SetController(controller);
                    animator_ = a;
                }));
            if (!animator_)
                engine::Debug::LogWarning(std::string("Screen ") + go->name +
                                          " has no open and close animation");
        }
        if (auto* a = animator_.get())
            a->updateMode = isUnscaleTimeAnimation ? engine::AnimatorUpdateMode::UnscaledTime
                                                   : engine::AnimatorUpdateMode::Normal;
    } else if (animator_) {
        // A screen that wants no animation loses the animator its template brought. Update then
        // stops after the click cool-down, so neither the input gating nor the automatic
        // deactivation applies to it.
        engine::DestroyImmediate(animator_.get());
        animator_ = nullptr;
    }
    canvasGroup_ = go->GetOrAddComponent<engine::CanvasGroup>();
    if (auto* rt = rectTransform()) {
        // Zero offsets put the screen's edges exactly on its anchors, whatever position the
        // template was saved with.
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
}

void UIScreenBase::OnEnable() {
    std::weak_ptr<int> alive = token_;
    auto read = std::make_shared<GameSettingsEvent>(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            // Two values are needed, the target screen and its sub-panel. A shorter answer, or one
            // naming another screen, is left untouched for the screen it concerns.
            if (alive.expired() || pairs.size() < 2) return;
            if (pairs[0].key != GameSettingType::GoToMenuUIScreenDirectly ||
                pairs[0].val != GetScreenID())
                return;
            // The request is cleared before it is acted on, so enabling the screen again does not
            // repeat the jump. For example, a stored screen 12 with sub-panel 3 becomes 0 and 0,
            // and screen 12 then opens sub-panel 3 from the values it was handed.
            EventSync(std::make_shared<GameSettingsEvent>(
                GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, 0},
                                         {GameSettingType::GoToMenuUIScreenDirectlySubPanel, 0}}));
            if (pairs[1].key == GameSettingType::GoToMenuUIScreenDirectlySubPanel)
                checkGoToSubPanelDirectly(pairs[1].val);
        },
        std::vector<GameSettingType>{GameSettingType::GoToMenuUIScreenDirectly,
                                     GameSettingType::GoToMenuUIScreenDirectlySubPanel});
    EventSync(read);
}

void UIScreenBase::Enable(bool isActive) {
    if (auto* go = gameObject()) go->SetActive(isActive);
}

void UIScreenBase::SetInteractable(bool val) {
    if (auto* cg = canvasGroup_.get()) cg->interactable = val;
}

int UIScreenBase::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
void UIScreenBase::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }

engine::CanvasGroup* UIScreenBase::GetCanvasGroup() const {
    return gameObject() ? gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

bool UIScreenBase::IsAnimatorRunning(const std::string& name) const {
    auto* a = animator_.get();
    // A screen without an animator reports any state as running, so code waiting for a named state
    // is not held up. IsOpen takes the opposite default and returns false.
    if (!a) return true;
    return a->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void UIScreenBase::IsAnimationOpen(bool isOpen) {
    if (auto* a = animator_.get()) a->SetBool(IsOpen_AnimID, isOpen);
}

bool UIScreenBase::IsOpen() const {
    auto* a = animator_.get();
    return a && a->GetBool(IsOpen_AnimID);
}

// The pairs are gathered when asked for, by way of the child screens, and the result is a
// reference to the screen's own list, not a copy.
std::vector<UIDataPairDelegate>& UIScreenBase::GetDataPairs() {
    RegisterDataPairs();
    return delegatePairs;
}

void UIScreenBase::AddDataPair(int key, std::function<void(const std::any&)> action) {
    delegatePairs.emplace_back(key, std::move(action));
}

void UIScreenBase::RegisterDataPairs() {
    _allChildScreens = gameObject()->GetComponentsInChildren<UIScreenChild>(true);
    for (auto* child : _allChildScreens) child->registerDataPairs(this);
}

void UIScreenBase::OnClick(engine::Button* button) {
    const std::string name = button ? button->gameObject()->name : std::string();
    engine::Debug::Log("<color=green> Clicked : [" + name + "]</color>");
    // Input is blocked before any event goes out, so the press has already been shut off when the
    // handlers run.
    DisableInteractableTemporarily(2);
    if (name == "Back") {
        engine::Debug::Log("Back pressed");
        EventSync(std::make_shared<UIScreenEvent>(0, UIScreenEventType::Back));
    }
    // A "Back" button sends this event too, after the screen event, so listeners can react to it
    // by name. A null button is reported with an empty name.
    EventSync(std::make_shared<UIEvent>(GetScreenID(), name, true));
}

void UIScreenBase::OnValueChange(engine::Toggle* toggle, bool isOn) {
    const std::string name = toggle ? toggle->gameObject()->name : std::string();
    if (isOn)
        engine::Debug::Log("<color=green> OnValueChange : [" + name + ", " +
                           (isOn ? "True" : "False") + "] </color>");
    // Sent for both directions although only switching on is logged, so a listener has to look at
    // the flag.
    EventSync(std::make_shared<UIEvent>(GetScreenID(), name, isOn));
}

void UIScreenBase::Update() {
    if (onClickCoolDownCounter > 0) {
        // A count of 2 goes to 1 on the first Update and to 0 on the second, which makes the group
        // interactable again.
        --onClickCoolDownCounter;
        if (onClickCoolDownCounter == 0) SetInteractable(true);
    }
    auto* a = animator_.get();
    if (!a) return;
    auto* cg = canvasGroup_.get();
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    const bool open = IsOpen();
    if (info.IsName("Open") && open) {
        // Input is accepted from halfway through the opening animation, so the player need not
        // wait for its end.
        if (info.normalizedTime > 0.5f && cg && (!cg->blocksRaycasts || !cg->interactable)) {
            cg->interactable = true;
            cg->blocksRaycasts = true;
        }
    } else if (cg && (cg->blocksRaycasts || cg->interactable)) {
        cg->interactable = false;
        cg->blocksRaycasts = false;
    }
    // All the conditions are needed: a screen reopened during its close animation has the flag
    // raised again, and one still blending has not settled in "Close". Deactivating in either case
    // would cut it off.
    if (!open && info.IsName("Close") && info.normalizedTime > 0.95f && !a->IsInTransition(0))
        gameObject()->SetActive(false);
}

void UIScreenBase::ReassignListenersToButtons(engine::Button* button) {
    if (!button) return;
    // Every listener goes, including ones added by other code, so extra listeners must be added
    // after this call.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, button] { OnClick(button); });
}

void UIScreenBase::ReassignListenersToButtons(const std::vector<engine::Button*>& buttons) {
    for (auto* b : buttons) ReassignListenersToButtons(b);
}

void UIScreenBase::ReassignListenersToToggles(engine::Toggle* toggle) {
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([this, toggle](bool on) { OnValueChange(toggle, on); });
}

void UIScreenBase::DisableInteractableTemporarily(int noOfFrames) {
    SetInteractable(false);
    // The counter is an int8_t, so pass 1 to 127: 200 would wrap to -56, and the countdown in
    // Update only runs for values above 0.
    onClickCoolDownCounter = static_cast<int8_t>(noOfFrames);
}

// UIController copies the flag to its screen manager. It stays off until
// ReEnableDefaultDeviceBackBtnFunctionality is called, so the two calls belong in pairs.
void UIScreenBase::DisableDefaultDeviceBackBtnFunctionality() {
    UIDeviceBackButton e;
    e.considerDeviceBackBtn = false;
    EventAsync(e);
}

void UIScreenBase::ReEnableDefaultDeviceBackBtnFunctionality() {
    UIDeviceBackButton e;
    e.considerDeviceBackBtn = true;
    EventAsync(e);
}

// Fills in an offer for a player short of energy: watch a video, or go to the given screen if none
// is available. The energy amount is written into the message now, whereas the reward reads it
// again on completion.
UIScreenBase::GainRewardByVideoOrGoToScreen UIScreenBase::Get_GainRewardByVideoOrGoToScreen(
    MenuScreenID gotoScreen, int subScreenID) {
    GainRewardByVideoOrGoToScreen offer;
    std::weak_ptr<int> alive = token_;
    offer.action = [this, alive](bool ok) {
        if (!alive.expired()) onVideoAdAddEnergy(ok);
    };
    offer.videoPopUp_Title = "Not Enough Energy";
    offer.videoPopUp_Message = "Watch Video for " + std::to_string(EnergyByVideo()) + " Energy";
    offer.gotoScreenPopUp_ScreenID = static_cast<int>(gotoScreen);
    offer.gotoScreenPopUp_SubScreenID = subScreenID;
    offer.gotoScreenPopUp_Title = "Not Enough Energy";
    offer.gotoScreenPopUp_Message = "Would you like to buy Energy ?";
    return offer;
}

void UIScreenBase::onVideoAdAddEnergy(bool isSuccessfull) {
    if (isSuccessfull) EventAsync(UpdateEnergyEvent(EnergyByVideo()));
}

void UIScreenBase::ShowRewardVideoWithAlertPopUp(GainRewardByVideoOrGoToScreen offer) {
    // Stored before the question is sent, because OnRewardVideoAvailable reads it and the answer
    // may come during the call.
    gainRewardByVideoOrGoToScreen = std::move(offer);
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
        if (!alive.expired()) OnRewardVideoAvailable(available);
    }));
}

void UIScreenBase::ShowRewardVideoWithAlertPopUp(DisplayRewardVideoAndInvokeCallback request) {
    displayRewardVideoAndInvokeCallback = std::move(request);
    if (Utils::IsNetReachable()) {
        std::weak_ptr<int> alive = token_;
        EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
            if (!alive.expired()) OnRewardVideoAvailable(available);
        }));
    } else {
        EventSync(InfoPopUp("", "No internet connectivity"));
    }
}

void UIScreenBase::GreyVideoOffer(engine::GameObject* offer) {
    // Held as a Ref because the offer can be destroyed while the routine is waiting between
    // checks.
    if (offer) StartCoroutine(WatchVideoOffer(engine::Ref<engine::GameObject>(offer)));
}

engine::Routine UIScreenBase::WatchVideoOffer(engine::Ref<engine::GameObject> offer) {
    // A network may finish loading a moment later: ask again for a while, on real time.
    for (int i = 0; i < kVideoOfferChecks; ++i) {
        bool available = false;
        // The local is captured by reference, so an answer counts only if it is given before
        // EventAsync returns; otherwise the button stays greyed until the next check.
        EventAsync(IsRewardVideoAdAvailableEvent([&available](bool a) { available = a; }));
        auto* go = offer.get();
        if (!go) co_return;
        if (auto* b = go->GetComponent<engine::Button>()) b->SetInteractable(available);
        // The first positive answer ends the checks, and the button is not greyed again by this
        // routine. If no video turns up, it stops after kVideoOfferChecks rounds, a second apart.
        if (available) co_return;
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

// Decides what follows the availability answer. A stored energy offer takes precedence over a
// stored direct request: it asks the player first, whereas the direct request starts the video at
// once.
void UIScreenBase::OnRewardVideoAvailable(bool available) {
    engine::Debug::Log(std::string("IsRewardVideoAvialable") + (available ? "True" : "False"));
    std::weak_ptr<int> alive = token_;
    // Captured by value in the prompt's action, since the player may answer long after this method
    // has returned.
    auto completion = [this, alive](bool outcome) {
        if (!alive.expired()) OnRewardVideoCompleted(outcome);
    };
    if (available) {
        if (gainRewardByVideoOrGoToScreen) {
            auto& offer = *gainRewardByVideoOrGoToScreen;
            EventSync(PromptPopUp(offer.videoPopUp_Title, offer.videoPopUp_Message, [completion] {
                EventSync(std::make_shared<ShowRewardVideoAdsEvent>(completion));
            }));
        } else if (displayRewardVideoAndInvokeCallback) {
            EventSync(std::make_shared<ShowRewardVideoAdsEvent>(completion));
        }
        return;
    }
    if (!gainRewardByVideoOrGoToScreen && displayRewardVideoAndInvokeCallback) {
        auto popUp = InfoPopUp(displayRewardVideoAndInvokeCallback->noVideoPopUpTitle,
                               displayRewardVideoAndInvokeCallback->noVideoPopUpMessage);
        // The pop-up has already copied its texts from the request, so the request can be dropped
        // here. Its action is not called when there is no video.
        displayRewardVideoAndInvokeCallback.reset();
        EventAsync(popUp);
    } else if (gainRewardByVideoOrGoToScreen &&
               gainRewardByVideoOrGoToScreen->gotoScreenPopUp_ScreenID != 0) {
        auto& offer = *gainRewardByVideoOrGoToScreen;
        EventSync(
            PromptPopUp(offer.gotoScreenPopUp_Title, offer.gotoScreenPopUp_Message, [this, alive] {
                if (!alive.expired()) GoToFallbackScreen();
            }));
    }
}

void UIScreenBase::GoToFallbackScreen() {
    if (!gainRewardByVideoOrGoToScreen) return;
    const int screen = gainRewardByVideoOrGoToScreen->gotoScreenPopUp_ScreenID;
    const int sub = gainRewardByVideoOrGoToScreen->gotoScreenPopUp_SubScreenID;
    // The target is stored before the switch, because the screen being opened reads and clears it
    // in its OnEnable. Sent the other way round, it could miss its sub-panel.
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, screen},
                                 {GameSettingType::GoToMenuUIScreenDirectlySubPanel, sub}}));
    EventAsync(UIScreenEvent(screen, UIScreenEventType::Switch));
}

void UIScreenBase::OnRewardVideoCompleted(bool outcome) {
    std::function<void(bool)> action;
    if (gainRewardByVideoOrGoToScreen)
        action = gainRewardByVideoOrGoToScreen->action;
    else if (displayRewardVideoAndInvokeCallback)
        action = displayRewardVideoAndInvokeCallback->action;
    // Both stores are emptied before the action runs, so an action that starts a new offer does
    // not have it wiped afterwards. The local copy keeps the action valid meanwhile.
    gainRewardByVideoOrGoToScreen.reset();
    displayRewardVideoAndInvokeCallback.reset();
    if (action) action(outcome);
}

}  // namespace cricket
