/*
 * Locks or frees a button or toggle according to whether its store item is unlocked. OnEnable asks
 * for the item's state, and OnUnlockAnswer sets the control and its overlay children, then asks
 * whether a rewarded video is available. A click on the video child requests the video, and
 * OnVideo frees the control once it was shown. The event callbacks hold a weak alive token and do
 * nothing when the component has gone before the answer comes.
 */
#include "game/ui/store/LockScript.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;

namespace {
engine::GameObject* Find(engine::GameObject* root, const char* name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void LockScript::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "LockScript");
    r("StoreID", StoreID)("ItemType", ItemType)("isByDefaultUnLocked", isByDefaultUnLocked);
}

void LockScript::Awake() {
    WatchVideoObj = Find(gameObject(), "WatchVideo");
    BuyButton = Find(gameObject(), "BuyButton");
    if (auto* b = WatchVideoObj ? WatchVideoObj->GetComponent<engine::Button>() : nullptr) {
        auto alive = alive_.weak();
        b->onClick.AddListener([this, alive] {
            if (!alive.expired()) OnClick();
        });
    }
}

void LockScript::OnEnable() {
    // With a video already watched, the state is not asked for again, so hiding and showing the
    // control does not bring the lock back.
    if (WatchedVideoForOneMatch || isByDefaultUnLocked) return;
    auto alive = alive_.weak();
    EventSync(std::make_shared<GetUserUnlockedItemEventByID>(StoreID, [this, alive](bool u) {
        if (!alive.expired()) OnUnlockAnswer(u);
    }));
}

void LockScript::OnUnlockAnswer(bool unlocked) {
    ItemBtn = gameObject()->GetComponent<engine::Button>();
    // The toggle is looked for only when there is no button, so at most one of the two pointers is
    // set, and OnVideo relies on that.
    ItemToggle = ItemBtn ? nullptr : gameObject()->GetComponent<engine::Toggle>();
    if (ItemBtn) ItemBtn->SetInteractable(unlocked);
    if (ItemToggle) ItemToggle->SetInteractable(unlocked);
    LockImage = Find(gameObject(), "LockImage");
    for (auto* go : {LockImage, WatchVideoObj, BuyButton}) SetActive(go, !unlocked);
    if (unlocked || !WatchVideoObj) return;
    // The video offer is greyed, with its reason, while no video can be shown.
    auto alive = alive_.weak();
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
        if (!alive.expired()) OnVideoAvailable(available);
    }));
    // Greys the offer right after asking; an answer that arrives after this call sets the state
    // anew.
    OnVideoAvailable(false);
}

void LockScript::OnVideoAvailable(bool available) {
    auto* b = WatchVideoObj ? WatchVideoObj->GetComponent<engine::Button>() : nullptr;
    UIUtil::SetInteractability(b, available);
    auto* label = Find(WatchVideoObj, "Label");
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr)
        t->SetText(available ? "WATCH VIDEO" : kNoVideoText);
}

void LockScript::OnClick() {
    auto alive = alive_.weak();
    EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool shown) {
        if (!alive.expired()) OnVideo(shown);
    }));
}

void LockScript::OnVideo(bool shown) {
    // A video that was not shown changes nothing, so the offer stays and can be clicked again.
    if (!shown) return;
    EventAsync(EquippedItemForOneMatchEvent(StoreID, ItemType));
    // Makes later OnEnable calls return early.
    WatchedVideoForOneMatch = true;
    if (ItemBtn) {
        ItemBtn->SetInteractable(true);
        SetActive(LockImage, false);
    } else if (ItemToggle) {
        ItemToggle->SetInteractable(true);
        SetActive(LockImage, false);
        SetActive(WatchVideoObj, false);
    }
}

}  // namespace cricket
