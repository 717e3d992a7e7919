#pragma once
// The loading layout's component: the progress bar and its percentage from the progress holder
// of the loading scene, and a random tip of the current game mode every second.
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/GameConsts.h"
#include "game/core/LoadingTips.h"

namespace engine {
class Text;
class Slider;
class DataAsset;
}  // namespace engine

namespace cricket {

class LoadingSceneProgress;

namespace Presentation {

class DefaultLoadingSceneUI : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void callbackGameSettings(int mode);
    void callbackLoadingTips(const std::shared_ptr<engine::DataAsset>& asset);
    void ShowLoadingTips();

    // Nearest whole percent followed by " %".
    static std::string PercentText(float progress);

    LoadingSceneProgress* loadingSceneProgress = nullptr;
    engine::Text* loadingTipsTxt = nullptr;
    engine::Slider* loadingBarSlider = nullptr;
    engine::Text* loadingBarText = nullptr;
    GameMode gameMode = GameMode::None;
    std::vector<LoadingTips::TipsList> tipsList;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Presentation
}  // namespace cricket
