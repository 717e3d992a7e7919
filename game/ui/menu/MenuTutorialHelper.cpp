/*
 * Lets the tutorial wait for the menu and make the quick play and exhibition presses itself.
 * RegisterMenuTutorialActions maps action names to member functions, and the helper is looked up
 * when an action fires. A ready hook stores the tutorial's resume callback and raises a flag;
 * Update polls the condition, lowers the flag and calls back, so one request resumes once. Hooks
 * that need a screen run Resolve again, because the screen may not have been there at Start.
 */
#include "game/ui/menu/MenuTutorialHelper.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/UIScreenTutorial.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/TeamSelectionUI.h"

namespace cricket::Pavilo {

using namespace GameEvents;

void MenuSceneUITutorialHelper::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "MenuSceneUITutorialHelper", engine::FieldReader::Style::Layout);
    r("requiredEnergyForQuickPlay", requiredEnergyForQuickPlay);
    r("requiredEnergyForExhibition", requiredEnergyForExhibition);
}

void MenuSceneUITutorialHelper::Start() { Resolve(); }

void MenuSceneUITutorialHelper::Resolve() {
    // The menu's screens, found once the menu layout is in the scene.
    if (!mainMenuUIScript) mainMenuUIScript = engine::FindObjectOfType<MainMenuUI>(true);
    if (!teamSelectionUIScript)
        teamSelectionUIScript = engine::FindObjectOfType<TeamSelectionUI>(true);
    // The button is searched for below the main menu screen, so the screen has to be looked up
    // first. One call can then fill in both.
    if (!ExhibitionBtn && mainMenuUIScript)
        if (auto* go =
                Utils::FindChildGameObject(mainMenuUIScript->transform(), "Exhibition", true))
            ExhibitionBtn = go->GetComponent<engine::Button>();
}

void MenuSceneUITutorialHelper::Update() {
    // While the first-launch window is showing, the request stays pending from frame to frame.
    if (canUseUpdateQuickPlay && mainMenuUIScript && mainMenuUIScript->firstLoginWindow &&
        !mainMenuUIScript->firstLoginWindow->activeInHierarchy()) {
        // The flag is lowered before the call. If the resumed tutorial asks for another wait
        // straight away, the flag it raises then survives.
        canUseUpdateQuickPlay = false;
        callQuickPlayResumeTutorial(true);
    }
    if (canUseUpdateExhibition && teamSelectionUIScript && isTutorialReady) {
        canUseUpdateExhibition = false;
        callExhibitionResumeTutorial(true);
    }
}

void MenuSceneUITutorialHelper::onQuickPlayTutorialReady(Resume resume) {
    Resolve();
    QuickPlayResumeTutorialAction = std::move(resume);
    // Without the screen or its window there is nothing to wait for, and the test in Update could
    // not pass on a null pointer, so the tutorial resumes at once instead of stalling.
    if (!mainMenuUIScript || !mainMenuUIScript->firstLoginWindow) {
        callQuickPlayResumeTutorial(true);
        return;
    }
    canUseUpdateQuickPlay = true;
}

void MenuSceneUITutorialHelper::InvokeEnergyCall() {
    // The cost goes out as a negative change: a requirement of 1 posts -1.
    EventAsync(UpdateEnergyEvent(-requiredEnergyForQuickPlay));
}

// Stands in for the player's quick play press. The energy cost, the mode and the 5 overs are sent
// before the UI event, so that the settings are already out when the press is announced.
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
    Resolve();
    // Uses the main menu's own click handler, so the tutorial's press takes the same path as a
    // real one.
    if (mainMenuUIScript && ExhibitionBtn) mainMenuUIScript->OnClick(ExhibitionBtn);
}

// Arms the exhibition wait. The next button gets a temporary name; the player's tap restores
// "PlayWithEnergy" and sets isTutorialReady, and a following Update calls the stored callback.
void MenuSceneUITutorialHelper::onExhibitionTutorialReady(Resume resume) {
    Resolve();
    ExhibitionResumeTutorialAction = std::move(resume);
    if (teamSelectionUIScript && teamSelectionUIScript->nextButton) {
        auto* button = teamSelectionUIScript->nextButton;
        // A name no handler acts on until the overlay's own tap renames it back.
        button->gameObject()->name = "PlayWithEnergyTutorial";
        // The listener goes through this reference and tests it at tap time instead of relying on
        // the raw pointer taken now.
        engine::Ref<engine::Button> ref(button);
        button->onClick.AddListener([this, ref] {
            if (auto* b = ref.get()) b->gameObject()->name = "PlayWithEnergy";
            isTutorialReady = true;
        });
    }
    canUseUpdateExhibition = true;
}

// Posts no energy change itself. It only forwards the press to team selection; the exhibition cost
// has its own action, InvokeExhibitionEnergyCall.
void MenuSceneUITutorialHelper::onExhibitionEnergyClick() {
    Resolve();
    if (teamSelectionUIScript && teamSelectionUIScript->nextButton)
        teamSelectionUIScript->OnClick(teamSelectionUIScript->nextButton);
}

void MenuSceneUITutorialHelper::InvokeExhibitionEnergyCall() {
    EventAsync(UpdateEnergyEvent(-requiredEnergyForExhibition));
}

void MenuSceneUITutorialHelper::callQuickPlayResumeTutorial(bool resume) {
    // The callback is run from a local copy, so it stays intact if the resumed tutorial stores a
    // new one in the member meanwhile. An empty callback is skipped.
    if (auto action = QuickPlayResumeTutorialAction) action(resume);
}

void MenuSceneUITutorialHelper::callExhibitionResumeTutorial(bool resume) {
    if (auto action = ExhibitionResumeTutorialAction) action(resume);
}

namespace {
// The hook on the tutorial's own object, else the first one in the scene.
MenuSceneUITutorialHelper* HookOf(UIScreenTutorial& tutorial) {
    if (auto* h = tutorial.gameObject()->GetComponent<MenuSceneUITutorialHelper>()) return h;
    return engine::FindObjectOfType<MenuSceneUITutorialHelper>(true);
}
}  // namespace

void RegisterMenuTutorialActions() {
    const std::string prefix = "Pavilo.MenuSceneUITutorialHelper.";
    using Click = void (MenuSceneUITutorialHelper::*)();
    using Ready = void (MenuSceneUITutorialHelper::*)(MenuSceneUITutorialHelper::Resume);
    // onQuickPlayClick and onCarrerPanelClick have empty bodies but are listed, so a step that
    // names them still finds an action.
    const std::pair<const char*, Click> clicks[] = {
        {"onQuickPlayClick", &MenuSceneUITutorialHelper::onQuickPlayClick},
        {"onQuickPlayEnergyClick", &MenuSceneUITutorialHelper::onQuickPlayEnergyClick},
        {"InvokeEnergyCall", &MenuSceneUITutorialHelper::InvokeEnergyCall},
        {"onExhibitionClick", &MenuSceneUITutorialHelper::onExhibitionClick},
        {"onExhibitionEnergyClick", &MenuSceneUITutorialHelper::onExhibitionEnergyClick},
        {"InvokeExhibitionEnergyCall", &MenuSceneUITutorialHelper::InvokeExhibitionEnergyCall},
        {"onCarrerPanelClick", &MenuSceneUITutorialHelper::onCarrerPanelClick},
    };
    // The member pointer is captured by value because the table is local to this function. If no
    // helper is found at click time, the click does nothing.
    for (auto [name, fn] : clicks)
        TutorialActions::RegisterClick(prefix + name, [fn](UIScreenTutorial& t) {
            if (auto* h = HookOf(t)) (h->*fn)();
        });
    const std::pair<const char*, Ready> readies[] = {
        {"onQuickPlayTutorialReady", &MenuSceneUITutorialHelper::onQuickPlayTutorialReady},
        {"onExhibitionTutorialReady", &MenuSceneUITutorialHelper::onExhibitionTutorialReady},
    };
    for (auto [name, fn] : readies)
        TutorialActions::RegisterReady(prefix + name,
                                       [fn](UIScreenTutorial& t, std::function<void(bool)> resume) {
                                           // Unlike a click, a ready action owes the tutorial an
                                           // answer. With no helper to hold the callback, it is
                                           // called immediately so the step does not wait forever.
                                           if (auto* h = HookOf(t))
                                               (h->*fn)(std::move(resume));
                                           else
                                               resume(true);
                                       });
}

}  // namespace cricket::Pavilo
