#pragma once
// The custom-team screen: the fifteen-player squad of team 12 (the first eleven play, four are
// reserves) beside the store's players filtered by international team. Players move between
// the list and the squad by tap-and-confirm or hold-and-drag; locked store players are bought
// for coins or lent for one match by a rewarded video; every change of the squad is stored as
// "teamSquadCust12". The screen also edits the team name and lists the combo packs' players.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/content/StoreData.h"
#include "game/core/AliveToken.h"
#include "game/events/FieldEvents.h"
#include "game/ui/store/MyTeam.h"

namespace engine {
class Dropdown;
class Image;
class InputField;
class ScrollRect;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace cricket {

class CustomTeamController;
class PlayerData;
class PlayerStat;
using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

// What the raycast finds on a player card: its name and its id (the card's object name).
class LongClickButton : public engine::Component {
public:
    std::string GetPlayerName() const;
    std::string GetPlayerID() const;
};

// The custom team's name, kept in the preferences.
struct CustomTeamName {
    static constexpr const char* kKey = "MyTe@m*";
    static constexpr const char* kDefault = "MY TEAM";
    static std::string Get();
    static void Set(const std::string& name);
};

// The shown rating of a player and the role picture it goes with: batsmen and keepers show
// batting, bowlers bowling, everyone else batting as an all-rounder.
enum class PlayerRoleImage { Batsman, Bowler, AllRounder };
PlayerRoleImage RoleImageOf(const PlayerData& p);
int ShownRating(const PlayerData& p);

class MyTeamUI : public MyTeam<MenuScreenID> {
public:
    static constexpr int teamID = 12;
    static constexpr const char* DRAGGABLE_TAG = "UIDraggable";
    static constexpr const char* DRAGGABLE_TEAM_TAG = "UITeamDraggable";
    static constexpr const char* kSquadKey = "teamSquadCust12";
    static constexpr const char* kNotEnoughPlayers = "NOT ENOUGH PLAYERS COUNT";

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    void OnPointerClick();
    void Refresh_AvailablePlayerList();
    void SwitchPanels(engine::GameObject* panel);

    // Squad and list.
    void GenerateTeamPlayers();
    void FillStoreCard(engine::GameObject* card, const PlayerStat& row);
    void RequestPlayers(int dropdownValue);
    void OnDropDownValueChanged(int value);
    void OnAvailablePlayers(std::vector<std::shared_ptr<PlayerStat>>* rows, int teamIndex);
    void SaveAndUpdateUserSelections();
    void CustomPlayerTeamCount();
    bool IsPlayingElevenValid() const {
        return totalBatsmen == 4 && totalBowler == 4 && totalAllrounders == 3;
    }
    void SwapPlayers(engine::GameObject* squadCard, engine::GameObject* storeCard);
    void SwapSquadCards(engine::GameObject* a, engine::GameObject* b);
    void OneMatchRecordRule(const std::string& incoming, const std::string& replaced);

    // Hold and drag.
    void OnHoldTap(GameEvents::HoldTapEvent& e);
    void OnDragUI(GameEvents::DragUIEvent& e);
    engine::GameObject* CardUnder(engine::Vector2 screenPoint) const;
    bool IsUsableStoreCard(engine::GameObject* card) const;

    // Purchases and videos.
    void BuyPlayer(engine::Button* button);
    void CompletePurchase();
    void WatchVideo(engine::Button* button);
    void UpdateUserResources();
    void OnTeamNameEdited(const std::string& text);
    void FillCombos();

    // Layout parts (names in the template, found under the screen).
    engine::Transform* customTeamPlayersContent = nullptr;
    engine::Transform* availablePlayersContent = nullptr;
    engine::GameObject* teamPlayerPrefabs = nullptr;
    engine::GameObject* availablePlayerPrefab = nullptr;
    engine::GameObject* movablePrefab = nullptr;
    engine::Text* totalMatches = nullptr;
    engine::Text* totalmatchesRuns = nullptr;
    std::string bastmenSprite, bowlerSprite, allRounderSprite, selectedSprite, originalSprite;
    engine::Button* subscriptionButton = nullptr;
    engine::ScrollRect* allPlayersScrollRect = nullptr;
    engine::ScrollRect* teamPlayerScrollRect = nullptr;
    engine::Transform* megaPackContent = nullptr;
    engine::Transform* legendaryPackContent = nullptr;
    engine::GameObject* storeComboPlayer = nullptr;

    engine::InputField* editTeamField = nullptr;
    engine::Text* userNameField = nullptr;
    engine::Text* levelField = nullptr;
    engine::Dropdown* teamDropDown = nullptr;
    engine::GameObject* listHolderPanel = nullptr;
    engine::GameObject* subscriptionPanel = nullptr;
    engine::GameObject* batsmenCounter = nullptr;
    engine::GameObject* bowlerCounter = nullptr;
    engine::GameObject* allRounderCounter = nullptr;
    engine::Button* popupYesBtn = nullptr;
    engine::Button* popupNoBtn = nullptr;

    // Runtime state.
    PlayerDataList teamPlayerData;
    std::vector<engine::GameObject*> teamPlayer;
    std::vector<int> customTeamPlayers;
    std::vector<std::shared_ptr<PlayerStat>> allStorePlayers;
    std::vector<engine::GameObject*> availablePlayer;
    std::vector<int> teamIDList;
    std::vector<std::string> dropDownOptions;
    int dropdownInitialValue = 0;
    int currentDropDownValue = 0;
    bool generateAllPlayers = false;
    bool isFirstTime = true;
    int currentLevel = 0;
    int userCoinsValue = 0;
    int _userEnergy = 0;
    std::vector<int> unlockedStorePlayersList;
    std::vector<std::string> unlockedStorePlayersListForOneMatch;
    int pl_ID = 0;
    engine::GameObject* currentClickedPlayerObj = nullptr;
    StoreItemData* storeItemData = nullptr;
    engine::Button* currentSelectedPlayerBtn = nullptr;
    engine::GameObject* selectedTeamPlayer = nullptr;
    engine::GameObject* selectedSecondTeamPlayer = nullptr;
    engine::GameObject* selectedAvailablePlayer = nullptr;
    engine::GameObject* currentSelectedObject = nullptr;
    int totalBatsmen = 0, totalBowler = 0, totalAllrounders = 0;

private:
    engine::Routine ShowAfter(engine::GameObject* go, float seconds);
    engine::Routine FillCombosLater();
    engine::Routine RetryFirstList();
    void WireCard(engine::GameObject* card);
    void SetRole(engine::GameObject* card, const PlayerData& p);
    void SetSelected(engine::GameObject* card, bool on);
    void SwitchOff(engine::GameObject* card);
    void NumberShownCards();
    void ApplyFilter(const std::vector<std::shared_ptr<PlayerStat>>& rows, bool all);
    std::shared_ptr<PlayerData> Lookup(int id) const;
    engine::GameObject* StoreCardOf(int id) const;
    void ProposeSwap();
    void SetScrolling(bool on);
    void ShowHeader();
    void ShowUserImage();

    std::string squadTemplateName_ = "TeamPlayerTemplate";
    std::string storeTemplateName_ = "AvailablePlayerTemplate";
    std::string squadContentName_ = "TeamPlayers";
    std::string storeContentName_ = "AvailablePlayers";
    std::string movableName_ = "MovablePlayer";
    std::string comboTemplateName_ = "ComboPlayerTemplate";
    std::shared_ptr<CustomTeamController> customTeamController_;
    EventSubscriptions inputSubscriptions_;
    bool setUp_ = false;
    AliveToken alive_;
};

}  // namespace cricket
