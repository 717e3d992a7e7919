#pragma once
// The last screen before an exhibition, test or tournament match: the own team and the
// opponent on two flag carousels, the overs of the mode (store counts locked until bought),
// difficulty and bat, and the start button behind the energy check. A test match offers to
// continue the saved match.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/menu/SetupWidgets.h"

namespace engine {
class GameObject;
class Text;
class ToggleGroup;
}  // namespace engine

namespace cricket {

class TeamFlagData;
class TournamentData;

namespace Presentation {
class CircularScroll;

template <class T>
class TeamSelection : public UIScreen<T> {};

}  // namespace Presentation

namespace Pavilo {

class TeamSelectionUI : public Presentation::TeamSelection<MenuScreenID> {
public:
    // One overs count and the store item that unlocks it (-1: free).
    struct UIOverProperty {
        int overs = 0;
        int productId = -1;
    };
    struct OversOffer {
        int overs;
        bool purchased;
    };
    // Overs counts of a mode in list order, with their purchased flags; empty for other modes.
    static std::vector<OversOffer> OversOfMode(GameMode mode);
    static TeamType GetTeamType(GameMode mode, const TournamentData* tournament);

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;  // no jump to a sub-panel for this screen
    void OnDisable() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void OnScrollValueChanged(engine::ScrollRect* scroll) override;

    void callbackFetchTeams(std::vector<std::shared_ptr<TeamFlagData>>* flags);
    void UpdateScrollViewContent();
    void ClearCountryObjects();
    void ToggleNextButton();
    void SaveSelectedTeams();
    void SaveOverSelectionData();
    void GetPreviouslySelectedSettings();
    void GetOversDetailsToDisplay();
    void InitScrollViewContent();
    void ClearOversObjects();
    void IsSavedListener(bool isSaved);
    void onSavedSession(int value);
    // Team index of a carousel's highlighted entry; -1 without carousel or selection.
    static int SelectedTeam(Presentation::CircularScroll* carousel);

    std::vector<std::shared_ptr<TeamFlagData>> _countriesToDisplay;
    engine::GameObject* teamAScrollViewContent = nullptr;
    engine::GameObject* teamBScrollViewContent = nullptr;
    engine::GameObject* UICountryPrefab = nullptr;
    Presentation::CircularScroll* teamACircularScroll = nullptr;
    Presentation::CircularScroll* teamBCircularScroll = nullptr;
    engine::Button* nextButton = nullptr;
    engine::GameObject* sameTeamNote = nullptr;
    // Where the layout puts team A's side (the tournament layout moves it to the middle).
    std::optional<float> teamAHomeX_;
    engine::ToggleGroup* teamAToggleGroup = nullptr;
    engine::ToggleGroup* teamBToggleGroup = nullptr;
    GameMode currentMode = GameMode::None;
    std::vector<int> TournamentTeams;
    std::shared_ptr<TournamentData> Tournament;

    std::vector<UIOverProperty> oversInfo;
    std::vector<std::shared_ptr<UIOversInfo>> oversDetailsToDisplay;
    engine::GameObject* oversScrollViewContent = nullptr;
    engine::GameObject* oversSelectionPrefab = nullptr;
    engine::ToggleGroup* oversToggleGroup = nullptr;
    GameMode gameMode = GameMode::None;
    int numberOfOvers = 0;
    Difficulty gameDifficulty = Difficulty::Easy;
    Bats currentSelectedBat = Bats::DefaultBat;
    engine::GameObject* TestMatchPopUp = nullptr;
    bool isOversUnlocked = false;

private:
    int ProductOf(int overs) const;
    bool IsUnlocked(int productId);
    void LayoutForMode();
    void ShowStoredToggles();
    void Redispatch(engine::Button* button, const std::string& name);
    void Start_(engine::Button* button);
    void ContinueSaved(engine::Button* button);
    void StartWithEnergy(engine::Button* button, std::function<void()> go);
    bool matchStarted_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

}  // namespace Pavilo
}  // namespace cricket
