#pragma once
// The match result: success panel with stars or failure panel, the coin reward and its claim,
// doubling by a rewarded video or a share, a store bat for one match, the test-match summary,
// the online result panel, the rating prompt and the buttons that leave the match.
#include <functional>
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/content/RewardInfo.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
class Text;
class Image;
class Toggle;
struct Sprite;
}  // namespace engine

namespace cricket {

class StoreData;
class ChallengeBase;
class GameCompletedBase;

namespace GameEvents {
struct LoadSceneEvent;
namespace UI::InGame {
class UIInGameEvent;
}
namespace TournamentEvents {
class TournamentStageCompleted;
}
}  // namespace GameEvents

template <class T>
class GameOverUI;

template <>
class GameOverUI<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void RegisterDataPairs() override;

    virtual void onMatchCompletedInfo(const std::any& value) { (void)value; }
    virtual void OnShowRewardedVideo(bool shown) { (void)shown; }
    virtual void OnShowRVToEquipStoreItem(bool shown) { (void)shown; }
    virtual void OnShare(bool shared) { (void)shared; }

    std::shared_ptr<StoreData> storeData;
    int storeItemID = 0;
    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> uiFSMEvent;

protected:
    // Queues a rewarded video behind the network and availability checks.
    void OfferVideo(std::function<void(bool)> result);
    ingame::AliveToken alive_;
};

// The test-match summary: the result line and one row per innings played.
class MatchSummary : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnInnings(std::vector<class TestMatchInningsData>* innings);

    std::string MatchResult;
    engine::GameObject* InstantiatedGO = nullptr;
    engine::Transform* Content = nullptr;
    std::string CurrentTeamName, BatsManName, BowlerName;

private:
    ingame::AliveToken alive_;
};

class CricketMatchCompleted;
class TeamSessionInfo;

// A side's innings in one line: "Aldmere 45/3 (4.2 ov)".
std::string InningsScoreText(TeamSessionInfo& side);
// How a limited-overs match ended, from the two sides' innings: "Aldmere won by 12 runs",
// "Aldmere won by 4 wickets", "Match tied"; empty without both innings.
std::string ResultMarginText(const CricketMatchCompleted& result);

namespace Pavilo {

class GameOverUI : public cricket::GameOverUI<GameScreenID>, public IMatchRewardResult {
public:
    // The reward tally's view: the coins beyond those of the runs-based table, and the doubling.
    int WinningReward() const override { return UserWinningReward - runsBasedCoins_; }
    bool& DoubledReward() override { return isUserDoubledReward; }

    static constexpr const char* appRateKey = "DontAskAgain";
    // Reads a challenge's id; installed by the module that owns the challenges.
    static std::function<int(const ChallengeBase&)>& ChallengeIdReader();

    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;
    void RegisterDataPairs() override;
    void onMatchCompletedInfo(const std::any& value) override;
    void OnShowRewardedVideo(bool shown) override;
    void DoubleReward();
    void OnShowRVToEquipStoreItem(bool shown) override;
    void OnShare(bool shared) override;

    void ClaimCoins();
    void GetRewardData(std::shared_ptr<RewardValData> answer, GameMode mode);
    void UpdateUIElemenets(GameMode mode);
    void DisplayAppRate();
    void OnStageCompleted(GameEvents::TournamentEvents::TournamentStageCompleted& e);
    void OnLoadScene(GameEvents::LoadSceneEvent& e);

    int challengeID = -1;
    float numOfChallengeStars = 0;
    int current_Star = 0;
    bool IsClaimed = false;
    // Set once the reward was doubled: a reward is doubled at most once per match.
    bool isUserDoubledReward = false;
    int UserWinningReward = 0;
    GameMode currentGameMode = GameMode::None;
    std::shared_ptr<GameCompletedBase> matchComptdData;
    bool isUserWonMultiplayerGame = false;
    bool isMultiplayerGameDraw = false;
    std::string MatchCompletedText;
    int numberOfOvers = -1;
    bool isUserExists = true;
    TournamentStage currentStage = TournamentStage::Leagues;
    bool stageIsCompleted = false;
    std::shared_ptr<RewardValData> rewardData;

private:
    void FindWidgets();
    void FindButtons();
    void FailurePanel(const std::string& lostText);
    void SuccessPanel(bool ratings, const std::string& text);
    void Won();
    void RatingCheck();
    void StoreBatOffer();
    void Hide(engine::GameObject* go) { ingame::SetActive(go, false); }
    void RunRewardQueries(GameMode mode);
    void SetClaimText(const std::string& prefix);
    void SceneLoadTo(int menuScreen);
    void SetStar(int index, bool full);
    void ShowMatchScores();
    void HideEmptyReward();

    engine::Text *CompletedText = nullptr, *LostText = nullptr, *ChallengeNumber = nullptr,
                 *ClaimText = nullptr, *storeDescription = nullptr, *EquippedStatusText = nullptr;
    engine::Image *Star1 = nullptr, *Star2 = nullptr, *Star3 = nullptr, *storeImage = nullptr;
    engine::GameObject *appRate = nullptr, *Ratings = nullptr, *Success = nullptr,
                       *Failure = nullptr, *MatchSummaryObj = nullptr, *RewardInfoPanel = nullptr,
                       *Multiplayer = nullptr;
    engine::Button *Next = nullptr, *Restart = nullptr, *RewardInfo = nullptr, *Claim = nullptr,
                   *MainMenu = nullptr, *WatchVideo = nullptr,
                   *WatchVideoToEquipStoreItem = nullptr, *FBShare = nullptr;
    bool sceneListenerAdded_ = false;
    // Coins of the runs-based answers, which the tally itemises row by row.
    int runsBasedCoins_ = 0;
    EventSubscriptions subscriptions_;
    bool woke_ = false;
};

}  // namespace Pavilo
}  // namespace cricket
