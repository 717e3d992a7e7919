#pragma once
// The menu tutorial's hooks: waits for the first-launch window to close or for team selection
// to be ready before the overlay builds a step, and runs the energy-spending presses of the
// first quick match and exhibition on the player's behalf.
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace cricket::Pavilo {

class MainMenuUI;
class TeamSelectionUI;

class MenuSceneUITutorialHelper : public engine::Component {
public:
    using Resume = std::function<void(bool)>;

    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;

    void onQuickPlayTutorialReady(Resume resume);
    void onQuickPlayClick() {}
    void onQuickPlayEnergyClick();
    void InvokeEnergyCall();
    void onExhibitionClick();
    void onExhibitionTutorialReady(Resume resume);
    void onExhibitionEnergyClick();
    void InvokeExhibitionEnergyCall();
    void onCarrerPanelClick() {}
    void callQuickPlayResumeTutorial(bool resume);
    void callExhibitionResumeTutorial(bool resume);

    engine::Button* ExhibitionBtn = nullptr;
    MainMenuUI* mainMenuUIScript = nullptr;
    TeamSelectionUI* teamSelectionUIScript = nullptr;
    int requiredEnergyForQuickPlay = 1;
    int requiredEnergyForExhibition = 1;
    Resume QuickPlayResumeTutorialAction;
    Resume ExhibitionResumeTutorialAction;
    bool canUseUpdateQuickPlay = false;
    bool canUseUpdateExhibition = false;
    bool isTutorialReady = false;

private:
    // Finds the menu's screens and the exhibition button where they are not set yet.
    void Resolve();
};

// Names the hooks for the tutorial's step data ("Pavilo.MenuSceneUITutorialHelper.method").
void RegisterMenuTutorialActions();

}  // namespace cricket::Pavilo
