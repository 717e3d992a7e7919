#pragma once
// The two squad screens before a match: the playing elevens of both teams side by side, and
// the reordering of one team's squad (swap a player of the eleven with a reserve, store the
// order). Screen 8 (team customisation) has no logic of its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace cricket {

class PlayerData;
using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

// The player row of both squad screens.
class SquadInfoPlayer : public engine::Component {
public:
    void Awake() override;
    void UpdatePlayerDetails(const PlayerData& player);
    // A rating as plain digits without trailing zeros (85, 72.5).
    static std::string RatingText(float rating);

    int playerID = 0;
    engine::GameObject* pName = nullptr;
    engine::GameObject* pRating = nullptr;
    engine::GameObject* pImage = nullptr;
};

template <class T>
class SquadInformation : public UIScreen<T> {};
template <class T>
class SquadSelection : public UIScreen<T> {};
template <class T>
class TeamCustomization : public UIScreen<T> {};

class SquadInfoUI : public SquadInformation<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;  // no jump to a sub-panel for this screen
    void OnClick(engine::Button* button) override;

    void FillRows(engine::Transform* container, const PlayerDataList& squad);

    engine::Transform* teamAScrollView = nullptr;
    engine::Transform* teamBScrollView = nullptr;
    engine::GameObject* squadInfoPlayerPrefab = nullptr;
    engine::Text* teamAText = nullptr;
    engine::Text* teamBText = nullptr;
    int indexTeamA = 0, indexTeamB = 0;
    std::string nameTeamA, nameTeamB;
    PlayerDataList teamASquadData, teamBSquadData;
};

// Screen 10: reorders one team's squad.
class TeamCustomizationUI : public SquadSelection<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;  // no jump to a sub-panel for this screen
    void OnClick(engine::Button* button) override;

    void FillLists();
    void OnRowToggle(engine::Toggle* toggle, bool isOn);
    void Replace();
    std::string getCurrentOrderPlayerIDs() const;

    engine::Transform* selectedPlayersScrollView = nullptr;
    engine::Transform* reservePlayersScrollView = nullptr;
    engine::GameObject* squadInfoPlayerPrefab = nullptr;
    engine::Text* teamNameText = nullptr;
    engine::GameObject* selectedPlayersErrorMsg = nullptr;
    engine::GameObject* reservePlayersErrorMsg = nullptr;
    int teamIndex = 0;
    std::string teamName;
    PlayerDataList defaultSquadData;
    engine::Toggle* selectedPlayerToggle = nullptr;
    engine::Toggle* reservePlayerToggle = nullptr;

private:
    void Fill(engine::Transform* container, PlayerDataList::const_iterator begin,
              PlayerDataList::const_iterator end);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Screen 8: only the screen base's behaviour.
class SquadSelectionUI : public TeamCustomization<MenuScreenID> {};

}  // namespace cricket
