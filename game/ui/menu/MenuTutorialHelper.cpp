#include "game/ui/menu/MenuTutorialHelper.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/TeamSelectionUI.h"

namespace cricket::Pavilo {

using namespace GameEvents;

void MenuSceneUITutorialHelper::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "MenuSceneUITutorialHelper", engine::FieldReader::Style::Layout);
    r("requiredEnergyForQuickPlay", requiredEnergyForQuickPlay);
    r("requiredEnergyForExhibition", requiredEnergyForExhibition);
}

void MenuSceneUITutorialHelper::Start() {
    // The menu's screens, found once the menu layout is in the scene.
    if (!mainMenuUIScript) mainMenuUIScript = engine::FindObjectOfType<MainMenuUI>(true);
    if (!teamSelectionUIScript)
        teamSelectionUIScript = engine::FindObjectOfType<TeamSelectionUI>(true);
    if (!ExhibitionBtn && mainMenuUIScript)
        if (auto* go =
                Utils::FindChildGameObject(mainMenuUIScript->transform(), "Exhibition", true))
            ExhibitionBtn = go->GetComponent<engine::Button>();
}

void MenuSceneUITutorialHelper::Update() {
    if (canUseUpdateQuickPlay && mainMenuUIScript && mainMenuUIScript->firstLoginWindow &&
        !mainMenuUIScript->firstLoginWindow->activeInHierarchy()) {
        canUseUpdateQuickPlay = false;
        callQuickPlayResumeTutorial(true);
    }
    if (canUseUpdateExhibition && teamSelectionUIScript && isTutorialReady) {
        canUseUpdateExhibition = false;
        callExhibitionResumeTutorial(true);
    }
}

void MenuSceneUITutorialHelper::onQuickPlayTutorialReady(Resume resume) {
    QuickPlayResumeTutorialAction = std::move(resume);
    if (!mainMenuUIScript || !mainMenuUIScript->firstLoginWindow) {
        callQuickPlayResumeTutorial(true);
        return;
    }
    canUseUpdateQuickPlay = true;
}

void MenuSceneUITutorialHelper::InvokeEnergyCall() {
    EventAsync(UpdateEnergyEvent(-requiredEnergyForQuickPlay));
}

void MenuSceneUITutorialHelper::onQuickPlayEnergyClick() {
    InvokeEnergyCall();
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
        {GameSettingType::CurrentMatchEnergyRequired, requiredEnergyForQuickPlay}}));
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::QuickPlay)}}));
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 5}}));
    EventAsync(UIEvent(static_cast<int>(MenuScreenID::MainMenu), "QuickPlay", true));
}

void MenuSceneUITutorialHelper::onExhibitionClick() {
    if (mainMenuUIScript && ExhibitionBtn) mainMenuUIScript->OnClick(ExhibitionBtn);
}

void MenuSceneUITutorialHelper::onExhibitionTutorialReady(Resume resume) {
    ExhibitionResumeTutorialAction = std::move(resume);
    if (teamSelectionUIScript && teamSelectionUIScript->nextButton) {
        auto* button = teamSelectionUIScript->nextButton;
        // A name no handler acts on until the overlay's own tap renames it back.
        button->gameObject()->name = "PlayWithEnergyTutorial";
        engine::Ref<engine::Button> ref(button);
        button->onClick.AddListener([this, ref] {
            if (auto* b = ref.get()) b->gameObject()->name = "PlayWithEnergy";
            isTutorialReady = true;
        });
    }
    canUseUpdateExhibition = true;
}

void MenuSceneUITutorialHelper::onExhibitionEnergyClick() {
    if (teamSelectionUIScript && teamSelectionUIScript->nextButton)
        teamSelectionUIScript->OnClick(teamSelectionUIScript->nextButton);
}

void MenuSceneUITutorialHelper::InvokeExhibitionEnergyCall() {
    EventAsync(UpdateEnergyEvent(-requiredEnergyForExhibition));
}

void MenuSceneUITutorialHelper::callQuickPlayResumeTutorial(bool resume) {
    if (auto action = QuickPlayResumeTutorialAction) action(resume);
}

void MenuSceneUITutorialHelper::callExhibitionResumeTutorial(bool resume) {
    if (auto action = ExhibitionResumeTutorialAction) action(resume);
}

}  // namespace cricket::Pavilo
