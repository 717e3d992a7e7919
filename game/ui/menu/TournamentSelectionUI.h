#pragma once
// The tournament list: one league button per tournament, the continue-or-new offer for a
// tournament with stored progress, and the entry fee of a new one (coins or a rewarded video).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cricket {

class StoreData;
class StoreLeagues;
class TournamentSynopsis;
namespace GameEvents {
class GetUserStatsEvent;
class UserProfileRewardEvent;
}  // namespace GameEvents

class LeaguesData {
public:
    int ID = 0;
    int CoinsRequired = 0;
    bool CanUnLockWithVideo = false;
    bool AlreadyBought = false;
};

template <class T>
class TournamentSelection : public UIScreen<T> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void OnTourneCallback(const std::vector<std::shared_ptr<TournamentSynopsis>>* list);
    // Reads the metadata tokens of one tournament into TemporaryData (the fee carries over
    // from the tournament before when the tokens name none).
    void ReadMetaData(const std::string& metaData);
    void EntryPopUpPanel();
    void startNewTournament();

    engine::GameObject* TournamentLeaguesParent = nullptr;
    engine::GameObject* TournamentLeaguePrefab = nullptr;
    engine::GameObject* EntryFeePopUP = nullptr;
    engine::GameObject* TournamentMatchPopUp = nullptr;
    engine::Button* WatchVideo = nullptr;
    engine::Button* CloseButton = nullptr;

    std::vector<LeaguesData> leaguesdata;
    LeaguesData TemporaryData;
    int16_t TournamentID = 0;
    int UserCoins = 0;
    std::shared_ptr<StoreData> storeData;
    std::shared_ptr<StoreLeagues> storeLeagues;
    bool UnLocked = false;
    bool isVideoAvailable = false;
    engine::Text* UserWarningText = nullptr;
    engine::Button* BuyCoins = nullptr;

private:
    void Create();
    void AskForTournaments();
    void Choose(engine::Button* button);
    void NewTournamentStep();
    void ReadCoins();
    void ShowCoinWarning(bool withCoinsWord);
    void OnUserProfileEvent(GameEvents::UserProfileRewardEvent& e);
    LeaguesData* Record(int id);
    void ShowFee(engine::GameObject* slot, const LeaguesData& d);

    std::shared_ptr<GameEvents::GetUserStatsEvent> getUserStats;
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<engine::GameObject*> slots_;
    bool created_ = false;
};

class TournamentSelectionUI : public TournamentSelection<MenuScreenID> {};

}  // namespace cricket
