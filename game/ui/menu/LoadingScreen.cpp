/*
 * Start finds the widgets by name, asks for the game mode and then for the tips asset, and starts
 * the tip timer; until the asset arrives the timer finds an empty list and leaves the text alone.
 * Update copies the load progress to the bar and its label each frame.
 */
#include "game/ui/menu/LoadingScreen.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket::Presentation {

using namespace GameEvents;

void DefaultLoadingSceneUI::Awake() {
    tipsList.clear();
    loadingSceneProgress = engine::FindObjectOfType<LoadingSceneProgress>(true);
}

void DefaultLoadingSceneUI::Start() {
    auto* t = transform();
    auto find = [t](const char* name) { return Utils::FindChildGameObject(t, name, true); };
    if (auto* g = find("TipsText")) loadingTipsTxt = g->GetComponentInChildren<engine::Text>(true);
    if (auto* g = find("LoadingBarSlider"))
        loadingBarSlider = g->GetComponentInChildren<engine::Slider>(true);
    if (auto* g = find("LoadingBarText"))
        loadingBarText = g->GetComponentInChildren<engine::Text>(true);

    std::weak_ptr<int> alive = alive_;
    // Asked before the tips, because callbackLoadingTips filters by gameMode; while that is still
    // None, just the rows marked None pass.
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            if (alive.expired()) return;
            for (auto& p : pairs)
                if (p.key == GameSettingType::GameMode) callbackGameSettings(p.val);
        },
        {GameSettingType::GameMode}));
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        "CommonResources", LoadingTips::kPath,
        [this, alive](std::shared_ptr<engine::DataAsset> asset) {
            if (!alive.expired()) callbackLoadingTips(asset);
        }));
    InvokeRepeating("ShowLoadingTips", 0.0f, 1.0f, [this] { ShowLoadingTips(); });
}

void DefaultLoadingSceneUI::callbackGameSettings(int mode) {
    gameMode = static_cast<GameMode>(mode);
}

// Keeps the rows of the current mode and those marked None, which are shown in every mode. An
// asset of another type leaves the list as it was.
void DefaultLoadingSceneUI::callbackLoadingTips(const std::shared_ptr<engine::DataAsset>& asset) {
    auto tips = std::dynamic_pointer_cast<LoadingTips>(asset);
    if (!tips) return;
    tipsList.clear();
    for (const auto& row : tips->tips)
        if (row.Mode == gameMode || row.Mode == GameMode::None) tipsList.push_back(row);
}

void DefaultLoadingSceneUI::ShowLoadingTips() {
    if (tipsList.empty() || !loadingTipsTxt) return;
    // The result is used directly as an index, so this relies on Range excluding its upper bound.
    const int i = engine::Random::Range(0, static_cast<int>(tipsList.size()));
    loadingTipsTxt->SetText(tipsList[static_cast<size_t>(i)].TIPS);
}

// Expects progress on a scale of 0 to 100, not a fraction: 49.5 gives "50 %", while 0.5 gives "1
// %".
std::string DefaultLoadingSceneUI::PercentText(float progress) {
    return std::to_string(static_cast<int>(std::lround(progress))) + " %";
}

void DefaultLoadingSceneUI::Update() {
    if (!loadingSceneProgress) return;
    const float v = loadingSceneProgress->totalLoadProgress();
    if (loadingBarSlider) loadingBarSlider->SetValue(v);
    if (loadingBarText) loadingBarText->SetText(PercentText(v));
}

}  // namespace cricket::Presentation
