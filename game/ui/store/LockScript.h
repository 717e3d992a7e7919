#pragma once
// The lock overlay of a control that stands for a store item: while the item is not unlocked
// the control cannot be used and its lock picture, watch-video and buy children show; a
// rewarded video watched through its watch-video child makes the item usable for one match.
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "game/content/StoreData.h"
#include "game/core/AliveToken.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace cricket {

class LockScript : public engine::Component {
public:
    // What a greyed watch-video child reads while no rewarded video can be shown.
    static constexpr const char* kNoVideoText = "NO VIDEOS HERE";

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnClick();

    int StoreID = 0;
    StoreCategoryType ItemType = StoreCategoryType::None;
    bool isByDefaultUnLocked = false;
    engine::Button* ItemBtn = nullptr;
    engine::Toggle* ItemToggle = nullptr;
    engine::GameObject* LockImage = nullptr;
    engine::GameObject* WatchVideoObj = nullptr;
    engine::GameObject* BuyButton = nullptr;
    bool WatchedVideoForOneMatch = false;

private:
    void OnUnlockAnswer(bool unlocked);
    void OnVideoAvailable(bool available);
    void OnVideo(bool shown);
    AliveToken alive_;
};

}  // namespace cricket
