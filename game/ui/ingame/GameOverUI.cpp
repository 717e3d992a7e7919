/*
 * Shows the outcome of a finished match and pays out its coins. The result arrives through a data
 * pair and is stored; Awake then learns the overs and the game mode, runs the reward queries and
 * opens the panel that fits the mode. Reward answers are merged into one shared reward object,
 * which the claim, the doubling and the button texts read, so the queries have to come before the
 * panels. A test match goes through a summary of its innings first, and its result panel opens
 * from the summary's own button. Several EventAsync answers are read straight after the call, so
 * those handlers must reply before it returns, while callbacks that may come later check a weak
 * token of their owner first.
 */
#include "game/ui/ingame/GameOverUI.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/PlayerData.h"
#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/online/MatchQuitEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using GameEvents::UI::InGame::UIInGameEvent;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// Colour channels run from 0 to 1, so 8-bit values are divided by 255: 185 becomes about 0.73.
const engine::Color kFullStar{232 / 255.0f, 185 / 255.0f, 35 / 255.0f, 1.0f};
const engine::Color kEmptyStar{138 / 255.0f, 143 / 255.0f, 140 / 255.0f, 1.0f};

// Builds the popup event but does not send it; the caller passes it to EventSync.
std::shared_ptr<UIPopUPEvent> Alert(const std::string& message) {
    auto e = std::make_shared<UIPopUPEvent>();
    e->type = UIPopupType::Info;
    e->title = "ALERT";
    e->message = message;
    return e;
}
// With activeOnly set, a button under a hidden parent counts as absent and gives null.
// Interactable and Show accept null, so callers need no check of their own.
engine::Button* ButtonIn(engine::Component* c, const char* name, bool activeOnly) {
    auto* go = ingame::Child(c, name);
    if (!go || (activeOnly && !go->activeInHierarchy())) return nullptr;
    return go->GetComponent<engine::Button>();
}
engine::Image* ImageIn(engine::Component* c, const char* name) {
    auto* go = ingame::Child(c, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
void Interactable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
void Show(engine::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
}  // namespace

// ---- Generic result screen ------------------------------------------------------------------

void GameOverUI<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    uiFSMEvent = std::make_shared<UIInGameEvent>();
}

// The listener calls the virtual onMatchCompletedInfo, so a derived screen receives the result
// through its override. The weak token drops a result that arrives once the screen is gone.
void GameOverUI<GameScreenID>::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    auto alive = alive_.weak();
    AddDataPair(static_cast<int>(InGameDataPairKeys::MatchCompleted),
                [this, alive](const std::any& v) {
                    if (!alive.expired()) onMatchCompletedInfo(v);
                });
}

// An empty answer leaves the earlier store data in place. Until some has arrived storeData is
// null, and the store bat offer is skipped.
void GameOverUI<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    auto alive = alive_.weak();
    EventAsync(Store::GetCompleteStoreData([this, alive](std::shared_ptr<StoreData> data) {
        if (!alive.expired() && data) storeData = std::move(data);
    }));
}

// The result callback is handed on only when a video is available. Offline, or with no video to
// show, the player gets an alert and the callback is not called at all, so callers must not wait
// for a false.
void GameOverUI<GameScreenID>::OfferVideo(std::function<void(bool)> result) {
    if (!Utils::IsNetReachable()) {
        EventSync(Alert("No internet connectivity"));
        return;
    }
    auto alive = alive_.weak();
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([alive, result](bool available) {
        if (alive.expired()) return;
        if (available)
            EventSync(std::make_shared<ShowRewardVideoAdsEvent>(result));
        else
            EventSync(Alert("for now video is not avaliable"));
    }));
}

// ---- Test-match summary ---------------------------------------------------------------------

void MatchSummary::Awake() {
    InstantiatedGO = ingame::Child(this, "1");
    if (auto* middle = ingame::Child(this, "Middle")) Content = middle->transform();
}

// MatchResult has to be set before this object is activated, because the text is written here on
// enabling and not updated afterwards.
void MatchSummary::OnEnable() {
    ingame::SetText(ingame::Child(this, "MatchResult"), MatchResult);
    auto alive = alive_.weak();
    EventSync(std::make_shared<InGameEvents::GetTestMatchInningsDataEvent>(
        [this, alive](std::vector<TestMatchInningsData>* innings) {
            if (!alive.expired()) OnInnings(innings);
        }));
}

namespace {
// Innings not played are left empty by the match engine.
bool IsEmptySlot(const TestMatchInningsData& d, size_t index) {
    if (d.inningsCount != index) return true;
    return d.score == 0 && d.wickets == 0 && d.oversPlayed == 0.0f && d.topBatsmansInfo.empty() &&
           d.topBowlersInfo.empty();
}
// Returns the suffix without the number; the caller puts the number in front, so 2 reads "2nd
// INNINGS".
const char* Ordinal(int n) {
    switch (n) {
        case 1:
            return "st INNINGS";
        case 2:
            return "nd INNINGS";
        case 3:
            return "rd INNINGS";
        default:
            return "th INNINGS";
    }
}
}  // namespace

// The name queries answer into members that are read a few lines below, so their handlers must
// reply before EventAsync returns. Each pass of the loop reuses the same three members.
void MatchSummary::OnInnings(std::vector<TestMatchInningsData>* innings) {
    if (!innings || !InstantiatedGO || !Content) return;
    using End = TestMatchInningsData::InningsEndType;
    for (size_t i = 0; i < innings->size(); ++i) {
        const auto& d = (*innings)[i];
        // Stops at the first empty slot rather than skipping it, so the rows run without gaps from
        // the first innings.
        if (IsEmptySlot(d, i)) break;
        // Cleared before the query, so that an unanswered one leaves a blank and not the team of
        // the previous row.
        CurrentTeamName.clear();
        EventAsync(Data::TeamInfo::GetTeamName(
            d.battingTeamIndex, [this](const std::string& n) { CurrentTeamName = n; }));
        // Id 0 holds the place of a missing top player, which keeps the batsman first and the
        // bowler second in the request.
        const int batId = d.topBatsmansInfo.empty() ? 0 : d.topBatsmansInfo[0].playerID;
        const int bowlId = d.topBowlersInfo.empty() ? 0 : d.topBowlersInfo[0].playerID;
        BatsManName.clear();
        BowlerName.clear();
        EventAsync(
            Data::PlayerInfo::GetPlayerData({batId, bowlId}, [this](Data::PlayerDataList* list) {
                // The answer is matched by position: entry 0 is the batsman and entry 1 the
                // bowler. A short list or a null entry leaves that name blank.
                if (!list) return;
                if (list->size() > 0 && (*list)[0]) BatsManName = (*list)[0]->PlayerName;
                if (list->size() > 1 && (*list)[1]) BowlerName = (*list)[1]->PlayerName;
            }));
        // Each innings gets its own clone of the template, so the template keeps its original
        // texts for the next row.
        auto* row = engine::Instantiate(InstantiatedGO, Content);
        auto text = [row](const char* name, const std::string& v) {
            ingame::SetText(ingame::Child(row, name), v);
        };
        // inningsCount starts at 0, so the last innings of a test match, stored as 3, becomes 4
        // here.
        const int n = d.inningsCount + 1;
        // Wickets are added only where they say something: 350 for 6 declared gives "350/6 Dec.",
        // and a fourth innings of 200 for 7 gives "200/7". A side that is all out shows its runs
        // alone, as "200".
        std::string runs = std::to_string(d.score);
        // An innings still going at the close of the match reads as a score so far.
        if (d.inningsEndType == End::Declared)
            runs += "/" + std::to_string(d.wickets) + " Dec.";
        else if ((n == 4 || d.inningsEndType == End::RainStopped) && d.wickets < 10)
            runs += "/" + std::to_string(d.wickets);
        text("TeamName", CurrentTeamName);
        text("Innings", std::to_string(n) + Ordinal(n));
        text("Runs", runs);
        text("PlayerName", BatsManName);
        text("RunsScored", d.topBatsmansInfo.empty() ? std::string()
                                                     : std::to_string(d.topBatsmansInfo[0].score));
        text("BowlerName", BowlerName);
        // Bowling figures put wickets before runs conceded: 5 wickets for 62 runs reads "5/62".
        text("WicketsTaken", d.topBowlersInfo.empty()
                                 ? std::string()
                                 : std::to_string(d.topBowlersInfo[0].wicketsTaken) + "/" +
                                       std::to_string(d.topBowlersInfo[0].runsGiven));
        // Activated once the texts are in place, which also makes the row visible if the template
        // itself is inactive.
        row->SetActive(true);
    }
}

// ---- Result in words -------------------------------------------------------------------------

std::string InningsScoreText(TeamSessionInfo& side) {
    return side.teamName() + " " + std::to_string(side.totalRunsScored()) + "/" +
           std::to_string(side.totalWicketsFallen()) + " (" +
           ingame::Shortest(side.totalOversFaced()) + " ov)";
}

// The order of the checks matters. Level scores are a tie before anything else is asked; then a
// winner who reached the target was chasing and wins by wickets; otherwise the winner defended a
// total and wins by the difference in runs.
std::string ResultMarginText(const CricketMatchCompleted& result) {
    if (!result.winningTeam || !result.loosingTeam) return std::string();
    auto& winner = *result.winningTeam;
    auto& loser = *result.loosingTeam;
    if (result.isDraw || winner.totalRunsScored() == loser.totalRunsScored()) return "Match tied";
    auto plural = [](int n, const char* one) {
        return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
    };
    // Despite its name, isSessionEnded returns a completion code, which is compared here with the
    // code for a target reached.
    if (winner.isSessionEnded() ==
        static_cast<int>(Sessions::SessionCompleteType::TargetScoreReached)) {
        // A side is all out with one batsman left, so its wickets are one fewer than its players.
        // With no session, or fewer than two players listed, the usual 10 is taken.
        const int side =
            winner.teamSession ? static_cast<int>(winner.teamSession->playerIDs.size()) : 0;
        // With 11 players and 6 wickets down, 10 - 6 leaves "4 wickets". The lower bound of 0
        // keeps a negative number out of the text.
        const int inHand = std::max(0, (side > 1 ? side - 1 : 10) - winner.totalWicketsFallen());
        return winner.teamName() + " won by " + plural(inHand, "wicket");
    }
    // A winner on 150 against 138 gives "12 runs"; a margin of one drops the plural and gives "1
    // run".
    return winner.teamName() + " won by " +
           plural(winner.totalRunsScored() - loser.totalRunsScored(), "run");
}

// ---- The match scene's result screen --------------------------------------------------------

namespace Pavilo {

// Returns a reference to a function-local static, so the installing module assigns through it. It
// is empty until then, and callers must test it before calling.
std::function<int(const ChallengeBase&)>& GameOverUI::ChallengeIdReader() {
    static std::function<int(const ChallengeBase&)> reader;
    return reader;
}

// Stores the stage for UpdateUIElemenets to read later. stageIsCompleted is needed beside
// currentStage, because Leagues is also the default value and alone does not tell that a stage has
// ended.
void GameOverUI::OnStageCompleted(TournamentEvents::TournamentStageCompleted& e) {
    isUserExists = e.isUserExists;
    currentStage = e.stage;
    stageIsCompleted = true;
}

// Leaving the scene by any route pays a reward the player did not claim. ClaimCoins ignores the
// call if it was paid already.
void GameOverUI::OnLoadScene(LoadSceneEvent&) { ClaimCoins(); }

void GameOverUI::RegisterDataPairs() {
    cricket::GameOverUI<GameScreenID>::RegisterDataPairs();
    // With the result's own listener: the tournament announces the end of a stage while it
    // records the result, before the result reaches this screen, and a queued event nobody
    // hears yet is dropped.
    subscriptions_.Add(this, &GameOverUI::OnStageCompleted);
}

void GameOverUI::onMatchCompletedInfo(const std::any& value) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The sender
    // must store exactly a shared_ptr to the base type; a shared_ptr to a derived result would not
    // match and would be ignored.
    auto* data = std::any_cast<std::shared_ptr<GameCompletedBase>>(&value);
    if (!data || !*data) return;
    matchComptdData = *data;
    isUserWonMultiplayerGame = matchComptdData->isUserWon;
    isMultiplayerGameDraw = matchComptdData->isDraw;
    // A challenge result sets its id and stars and returns early, leaving MatchCompletedText
    // untouched. The id is -1 when the challenge data or the reader is missing, which SuccessPanel
    // shows as a blank number.
    if (auto* challenge = dynamic_cast<CricketChallengeCompleted*>(matchComptdData.get())) {
        auto& readId = ChallengeIdReader();
        challengeID = challenge->challengeData && readId ? readId(*challenge->challengeData) : -1;
        numOfChallengeStars = static_cast<float>(challenge->starsAchieved);
        return;
    }
    MatchCompletedText = matchComptdData->isDraw      ? "Match Drawn"
                         : matchComptdData->isUserWon ? "You Won the Match"
                                                      : "You lost the match";
}

// Looks up the widgets once, from Awake. The buttons kept for the whole life of the screen are
// found even while inactive; those that depend on the open panel are left to FindButtons.
void GameOverUI::FindWidgets() {
    auto text = [this](const char* n) { return ingame::TextIn(ingame::Child(this, n)); };
    CompletedText = text("CompletedText");
    LostText = text("LostText");
    ChallengeNumber = text("ChallengeNumber");
    storeDescription = text("storeDescription");
    EquippedStatusText = text("EquippedStatusText");
    Star1 = ImageIn(this, "Star1");
    Star2 = ImageIn(this, "Star2");
    Star3 = ImageIn(this, "Star3");
    storeImage = ImageIn(this, "storeImage");
    appRate = ingame::Child(this, "appRate");
    Ratings = ingame::Child(this, "Ratings");
    Success = ingame::Child(this, "Success");
    Failure = ingame::Child(this, "Failure");
    MatchSummaryObj = ingame::Child(this, "MatchSummary");
    RewardInfoPanel = ingame::Child(this, "RewardInfoPanel");
    Multiplayer = ingame::Child(this, "Multiplayer");
    WatchVideo = ButtonIn(this, "WatchVideo", false);
    WatchVideoToEquipStoreItem = ButtonIn(this, "WatchVideoToEquipStoreItem", false);
    FBShare = ButtonIn(this, "FBShare", false);
    FindButtons();
}

// Finds only buttons visible at this moment, so it must run again after a panel is opened or a
// button hidden. Otherwise the pointers stay null or go on naming a button that is no longer
// showing.
void GameOverUI::FindButtons() {
    Next = ButtonIn(this, "Next", true);
    Restart = ButtonIn(this, "Restart", true);
    RewardInfo = ButtonIn(this, "RewardInfo", true);
    Claim = ButtonIn(this, "Claim", true);
    MainMenu = ButtonIn(this, "MainMenu", true);
    auto* claimText = ingame::Child(this, "ClaimText");
    ClaimText = claimText && claimText->activeInHierarchy() ? ingame::TextIn(claimText) : nullptr;
}

// The order matters: widgets are found before the panels are hidden, and the overs are known
// before the reward queries, which use them as their match id.
void GameOverUI::Awake() {
    cricket::GameOverUI<GameScreenID>::Awake();
    FindWidgets();
    Hide(Success);
    Hide(Failure);
    Hide(MatchSummaryObj);
    Hide(Multiplayer);
    Hide(appRate);
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& p) {
            if (!p.empty()) numberOfOvers = p[0].val;
        },
        {GameSettingType::Overs}));
    woke_ = true;
    // The panels are built from here only if the result has already been stored, so it has to
    // reach the screen before Awake does.
    if (!matchComptdData) return;
    auto alive = alive_.weak();
    EventSync(std::make_shared<GameSettingsEvent>(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (alive.expired() || p.empty() || p[0].key != GameSettingType::GameMode) return;
            const auto mode = static_cast<GameMode>(p[0].val);
            // Rewards come first because the panels read the merged amount for the claim text and
            // hide the claim when it is zero.
            RunRewardQueries(mode);
            UpdateUIElemenets(mode);
        },
        std::vector<GameSettingType>{GameSettingType::GameMode}));
}

void GameOverUI::OnEnable() {
    cricket::GameOverUI<GameScreenID>::OnEnable();
    // OnEnable runs at each showing, so this flag keeps the screen to one scene-load subscription.
    if (!sceneListenerAdded_) {
        sceneListenerAdded_ = true;
        subscriptions_.Add(this, &GameOverUI::OnLoadScene);
    }
    // The claim survives a re-show: a shown-again screen offers only what is left to take.
    Interactable(Claim, !IsClaimed);
    Interactable(WatchVideo, !isUserDoubledReward);
}

// Chooses which reward tables to ask for the mode. A won 5-over exhibition match asks twice, for
// runs-based and overs-based coins under id 5, and GetRewardData merges the answers; a lost one
// asks for the runs-based coins alone. The default case covers modes paid by challenge, with id -1
// when there is none.
void GameOverUI::RunRewardQueries(GameMode mode) {
    auto alive = alive_.weak();
    auto ask = [this, alive, mode](int matchId, RewardSytemType system) {
        EventAsync(RewardDataEvent(
            mode, matchId, system,
            [this, alive, system](std::shared_ptr<RewardValData> answer, GameMode m) {
                if (alive.expired()) return;
                // Runs-based coins are also counted apart, and must be read before the answer is
                // moved away below. With 120 runs-based and 200 overs-based coins,
                // UserWinningReward is 320 and WinningReward gives the tally 200.
                if (answer && system == RewardSytemType::RunsBasedRewardSystem)
                    runsBasedCoins_ += answer->Get(RewardType::SoftCurrency);
                GetRewardData(std::move(answer), m);
            }));
    };
    const bool won = matchComptdData && matchComptdData->isUserWon;
    switch (mode) {
        case GameMode::Exibition:
        case GameMode::Tournament:
        case GameMode::TestMatch:
            ask(numberOfOvers, RewardSytemType::RunsBasedRewardSystem);
            if (won) ask(numberOfOvers, RewardSytemType::OversBasedRewardSystem);
            break;
        case GameMode::ContestRealTime:
            ask(numberOfOvers, RewardSytemType::RunsBasedRewardSystem);
            if (won) ask(numberOfOvers, RewardSytemType::GameModeBasedRewardSystem);
            break;
        default:
            ask(challengeID, RewardSytemType::GameModeBasedRewardSystem);
            break;
    }
}

// Merges one answer into the running reward and may be called several times per match. A null
// answer changes nothing.
void GameOverUI::GetRewardData(std::shared_ptr<RewardValData> answer, GameMode mode) {
    if (!answer) return;
    if (!rewardData) {
        // The first answer is copied, so that doubling the amounts in place later does not alter
        // the sender's object.
        rewardData = std::make_shared<RewardValData>(*answer);
    } else {
        // From a later answer only the soft currency is taken; other reward types it holds are not
        // merged.
        rewardData->Add(RewardType::SoftCurrency, rewardData->Get(RewardType::SoftCurrency) +
                                                      answer->Get(RewardType::SoftCurrency));
    }
    if (mode == GameMode::RealTimeMultiplayer) {
        std::shared_ptr<LobbyRoomData> room;
        // The answer is written into a local by reference and read on the next line, so the
        // handler must reply within this call.
        EventAsync(GetSelectedRoomData([&room](std::shared_ptr<LobbyRoomData> r) { room = r; }));
        if (room && isUserWonMultiplayerGame)
            rewardData->Add(RewardType::SoftCurrency, room->rewardAmount);
        else if (room && isMultiplayerGameDraw)
            rewardData->Add(RewardType::SoftCurrency, room->rewardAmount / 2);
    } else if (mode == GameMode::CareerMode) {
        // Each star is worth a third of the full reward, and the fraction is cut off only at the
        // end: 200 coins and 2 stars give 133, while dividing whole numbers first would give 132.
        const double perStar = answer->Get(RewardType::SoftCurrency) / 3.0;
        rewardData->Add(RewardType::SoftCurrency, static_cast<int>(numOfChallengeStars * perStar));
    }
    // Refreshed after each answer but not by DoubleReward, so this stays the undoubled amount and
    // the tally learns of the doubling through DoubledReward.
    UserWinningReward = rewardData->Get(RewardType::SoftCurrency);
}

// A missing reward counts as 0, so callers need no null check.
int Soft(const std::shared_ptr<RewardValData>& r) {
    return r ? r->Get(RewardType::SoftCurrency) : 0;
}

void GameOverUI::SetClaimText(const std::string& prefix) {
    ingame::SetText(ClaimText, prefix + std::to_string(Soft(rewardData)));
}

// The panel is activated before FindButtons, since buttons under an inactive panel are not found.
// Claim is offered only when the lost or tied match still earned coins.
void GameOverUI::FailurePanel(const std::string& lostText) {
    ingame::SetActive(Failure, true);
    FindButtons();
    StoreBatOffer();
    if (Soft(rewardData) <= 0)
        Show(Claim, false);
    else
        SetClaimText("Claim ");
    // Looked up again because Claim may just have been hidden; its pointer then becomes null and
    // later calls leave it alone.
    FindButtons();
    ingame::SetText(LostText, lostText);
}

// An index outside 0 to 2, or a star missing from the layout, is ignored.
void GameOverUI::SetStar(int index, bool full) {
    engine::Image* stars[] = {Star1, Star2, Star3};
    if (index >= 0 && index < 3 && stars[index])
        stars[index]->SetColor(full ? kFullStar : kEmptyStar);
}

void GameOverUI::SuccessPanel(bool ratings, const std::string& text) {
    ingame::SetActive(Success, true);
    ingame::SetActive(Ratings, ratings);
    ingame::SetText(CompletedText, text);
    // A match result has no challenge (-1): its number is left blank.
    ingame::SetText(ChallengeNumber,
                    challengeID >= 0 ? std::to_string(challengeID) : std::string());
    FindButtons();
    // A star is full when the count exceeds its index: 2 stars fill indexes 0 and 1 and leave
    // index 2 empty. An ordinary match has a count of 0 and shows three empty stars.
    for (int i = 0; i < 3; ++i) SetStar(i, numOfChallengeStars > static_cast<float>(i));
    SetClaimText("Claim ");
}

void GameOverUI::Won() {
    SuccessPanel(false, "You won the match");
    RatingCheck();
}

// Each case opens its panel first and hides buttons afterwards. The panel functions refresh the
// button pointers, so a Show call placed before them would act on stale or null buttons.
void GameOverUI::UpdateUIElemenets(GameMode mode) {
    if (!matchComptdData) return;
    currentGameMode = mode;
    const bool won = matchComptdData->isUserWon, draw = matchComptdData->isDraw;
    switch (mode) {
        case GameMode::Tournament:
            // A finished league stage with the user still in the tournament does not enter this
            // branch; it falls through and is shown as an ordinary match. Going out in the league,
            // or finishing a later stage, is handled here.
            if (stageIsCompleted && (currentStage != TournamentStage::Leagues || !isUserExists)) {
                if (!isUserExists) {
                    FailurePanel("You lost the Tournament.");
                    Show(Next, false);
                } else if (currentStage == TournamentStage::Finals) {
                    if (won || draw) SuccessPanel(false, "You won the Tournament!!");
                    Show(Next, false);
                } else if (won || draw) {
                    SuccessPanel(false, "You won the match!!");
                }
                Show(Restart, false);
                break;
            }
            [[fallthrough]];
        case GameMode::Exibition:
        case GameMode::QuickPlay:
            // Equal scores in a limited-overs match are a tie, not a draw.
            if (draw)
                FailurePanel("Match Tied");
            else if (won)
                Won();
            else
                FailurePanel("You lost the match");
            if (mode != GameMode::Tournament) Show(Next, false);
            if (mode == GameMode::Tournament) Show(Restart, false);
            // A quick match earns the game mode's reward alone: no runs-based coins to
            // itemise, and a tally of them would not add up to the claim.
            if (mode == GameMode::QuickPlay) Show(RewardInfo, false);
            break;
        case GameMode::LiveChallenges:
            if (won) {
                SuccessPanel(false, "Challenge Completed Successfully");
            } else {
                FailurePanel("You have lost the challenge");
                // Looked up with inactive buttons included, because FindButtons leaves Restart
                // null while it is hidden and Show would then do nothing.
                if (auto* r = ButtonIn(this, "Restart", false)) r->gameObject()->SetActive(true);
                // FailurePanel leaves Claim showing when there are coins, so a lost challenge has
                // to hide it explicitly.
                Show(Claim, false);
            }
            Show(Next, false);
            Show(RewardInfo, false);
            break;
        case GameMode::CareerMode:
            if (won) {
                SuccessPanel(true, "Challenge Completed Successfully");
            } else {
                FailurePanel("You have lost the challenge");
                Show(Claim, false);
            }
            Show(RewardInfo, false);
            // Next is found even if inactive and switched on whether the challenge was won or
            // lost, as it leads back to the career screen.
            if (auto* n = ButtonIn(this, "Next", false)) n->gameObject()->SetActive(true);
            break;
        case GameMode::ContestRealTime:
            if (draw)
                FailurePanel("You tied the match");
            else if (won)
                Won();
            else
                FailurePanel("You lost the match");
            Show(Restart, false);
            break;
        case GameMode::RealTimeMultiplayer:
            // No success or failure panel is opened in this mode, so the visible buttons must be
            // looked up here before they can be hidden.
            FindButtons();
            Show(RewardInfo, false);
            // The multiplayer panel claims the reward; a replay or a next match of this screen's
            // own would leave the server's match behind.
            ingame::SetActive(ingame::Child(this, "Reward"), false);
            Show(Restart, false);
            Show(Next, false);
            ingame::SetActive(Multiplayer, true);
            break;
        case GameMode::TestMatch:
            if (MatchSummaryObj) {
                // The text is set before activation, because MatchSummary writes it out when it is
                // enabled. The success or failure panel waits for the MatchSummaryNext button.
                if (auto* summary = MatchSummaryObj->GetComponent<MatchSummary>())
                    summary->MatchResult = MatchCompletedText;
                MatchSummaryObj->SetActive(true);
            }
            break;
        default:
            engine::Debug::LogError("GameOverUI - Unknown gamecompleted type");
            break;
    }
    // The two modes with panels of their own skip the score line and the reward check.
    if (mode != GameMode::RealTimeMultiplayer && mode != GameMode::TestMatch) {
        ShowMatchScores();
        HideEmptyReward();
    }
}

// Hides the score line when the result is not a cricket match or lacks one of the sides. Otherwise
// the margin goes on the first line and both innings, winner first, on the second.
void GameOverUI::ShowMatchScores() {
    auto* result = dynamic_cast<CricketMatchCompleted*>(matchComptdData.get());
    auto* scores = ingame::Child(this, "ResultScores");
    if (!scores) return;
    if (!result || !result->winningTeam || !result->loosingTeam) {
        ingame::SetActive(scores, false);
        return;
    }
    ingame::SetActive(scores, true);
    ingame::SetText(scores, ResultMarginText(*result) + "\n" +
                                InningsScoreText(*result->winningTeam) + "   " +
                                InningsScoreText(*result->loosingTeam));
}

// A mode that pays nothing offers no claim and nothing to double.
void GameOverUI::HideEmptyReward() {
    if (Soft(rewardData) > 0) return;
    ingame::SetActive(ingame::Child(this, "Reward"), false);
    Show(RewardInfo, false);
}

// Called as the failure panel opens. It does not wait for the store: if the data has not arrived
// by then, no bat is offered.
void GameOverUI::StoreBatOffer() {
    if (!storeData) return;
    const auto& bats = storeData->StoreBats;
    // The first bat is never offered; with fewer than two there is nothing to offer.
    if (bats.size() < 2) return;
    // The index starts at 1 to pass over the first bat, and the upper bound has to be exclusive to
    // stay inside the list: 5 bats give an index from 1 to 4.
    const auto& bat = bats[engine::Random::Range(1, static_cast<int>(bats.size()))];
    if (!bat) return;
    // Remembered until the video ends, when OnShowRVToEquipStoreItem equips this id.
    storeItemID = bat->ItemID;
    auto alive = alive_.weak();
    // The store keeps each bat's picture under its file name, the end of the bat's address.
    const auto slash = bat->ImageURL.find_last_of('/');
    // An address ending in "/bats/oak.png" gives "oak.png"; one without a slash is used whole.
    const std::string picture =
        slash == std::string::npos ? bat->ImageURL : bat->ImageURL.substr(slash + 1);
    EventAsync(Store::GetStoreImage(
        [this, alive](std::shared_ptr<const engine::SpriteData> sprite) {
            if (alive.expired() || !sprite || !storeImage) return;
            if (auto s = UIUtil::SpriteOf(sprite)) storeImage->SetSprite(s);
        },
        picture));
    ingame::SetText(storeDescription,
                    "May be Your Bat isn't Good Enough!! \n Why Don't You Try The " +
                        bat->ItemName + " For Better Result");
    EventAsync(ResetEquippedItemOnNextLevelLoadEvent(true));
}

// Runs after the video. The id is used before it is reset to 0, and the button is disabled so that
// the same offer cannot be taken twice.
void GameOverUI::OnShowRVToEquipStoreItem(bool shown) {
    if (!shown) return;
    EventAsync(SetUserEquippedBatEvent(storeItemID, true));
    // Sends false to replace the true that StoreBatOffer sent along with the offer.
    EventAsync(ResetEquippedItemOnNextLevelLoadEvent(false));
    storeItemID = 0;
    Interactable(WatchVideoToEquipStoreItem, false);
    ingame::SetText(EquippedStatusText, "Equipped");
}

// Reached from Claim, Next, MainMenu and any scene load; IsClaimed lets the first of them pay and
// turns the others into no-ops. The loser of a multiplayer match is paid nothing.
void GameOverUI::ClaimCoins() {
    if (IsClaimed || !rewardData) return;
    if (currentGameMode == GameMode::RealTimeMultiplayer && !isUserWonMultiplayerGame &&
        !isMultiplayerGameDraw)
        return;
    // Sends a copy, so later changes to rewardData, such as doubling, do not reach a reward
    // already handed over.
    EventAsync(UserProfileRewardEvent(std::make_shared<RewardValData>(*rewardData)));
    IsClaimed = true;
}

// Once per match, by video or share: the amounts double unless claimed already (a claimed
// reward may then be claimed once more at the same amount).
void GameOverUI::DoubleReward() {
    if (isUserDoubledReward || !rewardData) return;
    isUserDoubledReward = true;
    // Both routes end at twice the coins. An unclaimed 300 becomes 600 and is claimed once; a
    // claimed 300 stays 300 and, with IsClaimed cleared below, is claimed a second time.
    if (!IsClaimed)
        for (auto& [type, amount] : rewardData->rewardValData) amount *= 2;
    IsClaimed = false;
    SetClaimText("Claim ");
    Interactable(Claim, true);
    Interactable(WatchVideo, false);
    Interactable(FBShare, false);
}

void GameOverUI::OnShowRewardedVideo(bool shown) {
    if (!shown || !matchComptdData) return;
    // A video doubles the reward of a win or a draw only; after a loss the call has no effect.
    if (!matchComptdData->isUserWon && !matchComptdData->isDraw) return;
    DoubleReward();
}

void GameOverUI::OnShare(bool shared) {
    engine::Debug::Log(std::string("isFbSared ") + (shared ? "True" : "False"));
    if (!shared) return;
    DoubleReward();
}

// Opens the rating window when the total of victories is even, so 4 opens it and 5 does not; no
// answer leaves 0, which counts as even. The sum is a local captured by reference, so the handler
// must reply within the call. A stored key other than 0 stops the prompt.
void GameOverUI::RatingCheck() {
    int sum = 0;
    EventAsync(GetUserStatsGameModeEvent(
        static_cast<int>(UserStatsModeSpecific::TotalVictories), {}, [&sum](std::vector<int>* v) {
            if (!v) return;
            for (int x : *v) {
                sum += x;
                engine::Debug::Log("<color=red>" + std::to_string(sum) + "</color>");
            }
        }));
    if (sum < 0 || sum % 2 != 0 || (appRate && appRate->activeSelf())) return;
    if (SaveManager::GetInt(appRateKey, 0) == 0) {
        engine::Debug::Log("<color=red> Display App Rating WINDOW </color>");
        DisplayAppRate();
    }
}

// Works as a toggle: a call while the window is open closes it. On opening, all five stars are
// emptied first, so an earlier choice does not show.
void GameOverUI::DisplayAppRate() {
    if (!appRate) return;
    if (appRate->activeSelf()) {
        appRate->SetActive(false);
        return;
    }
    for (int i = 0; i < 5; ++i)
        if (auto* star = ingame::Child(appRate, "Str_" + std::to_string(i)))
            if (auto* img = star->GetComponent<engine::Image>()) img->SetColor(kEmptyStar);
    appRate->SetActive(true);
}

// The target menu screen is stored before the load is requested, so it is in place when the menu
// opens. The load event also reaches OnLoadScene, which pays an unclaimed reward.
void GameOverUI::SceneLoadTo(int menuScreen) {
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, menuScreen}}));
    EventSync(std::make_shared<LoadSceneEvent>("Menu", true));
}

void GameOverUI::OnClick(engine::Button* button) {
    cricket::GameOverUI<GameScreenID>::OnClick(button);
    if (!button) return;
    // Clicks are told apart by the name of the button's object, so renaming one in the layout
    // disconnects it from its action here.
    const std::string name = button->gameObject()->name;
    auto alive = alive_.weak();
    if (name == "MainMenu") {
        EventSync(uiFSMEvent);
        if (currentGameMode == GameMode::RealTimeMultiplayer ||
            currentGameMode == GameMode::ContestRealTime)
            EventSync(std::make_shared<ShowInterstisialAdsEvent>([](bool) {}));
        // The coins are paid on the way out even if the player never pressed Claim.
        ClaimCoins();
    } else if (name == "WatchVideo") {
        // The video may end after the screen is gone, so the weak token is checked before the
        // object is touched.
        OfferVideo([this, alive](bool shown) {
            if (!alive.expired()) OnShowRewardedVideo(shown);
        });
    } else if (name == "WatchVideoToEquipStoreItem") {
        OfferVideo([this, alive](bool shown) {
            if (!alive.expired()) OnShowRVToEquipStoreItem(shown);
        });
    } else if (name == "FBShare") {
        if (!Utils::IsNetReachable()) {
            EventSync(Alert("No internet connectivity"));
            return;
        }
        auto g = Globals::Instance();
        EventSync(std::make_shared<PluginEvents::Social::Facebook::Share>(
            g ? g->googlePlayUrl : std::string(), [this, alive](bool shared) {
                if (!alive.expired()) OnShare(shared);
            }));
    } else if (name == "MatchSummaryNext") {
        Hide(MatchSummaryObj);
        // The draw is tested before the win, so a drawn test match gets the failure panel with its
        // own text.
        if (matchComptdData && matchComptdData->isDraw) {
            FailurePanel("Draw");
        } else if (matchComptdData && matchComptdData->isUserWon) {
            SuccessPanel(false, MatchCompletedText);
            RatingCheck();
        } else {
            FailurePanel(MatchCompletedText);
        }
        Show(Next, false);
    } else if (name == "Claim") {
        // Disabled at once against a second press; DoubleReward enables it again when there is
        // more to claim.
        button->SetInteractable(false);
        ClaimCoins();
        SetClaimText("Claimed ");
    } else if (name == "Next") {
        ClaimCoins();
        // Only these modes name a menu screen to return to. UpdateUIElemenets hides Next for
        // exhibition, quick, live challenge and multiplayer matches.
        if (currentGameMode == GameMode::CareerMode)
            SceneLoadTo(static_cast<int>(MenuScreenID::Career));
        else if (currentGameMode == GameMode::Tournament)
            SceneLoadTo(static_cast<int>(MenuScreenID::FixturesPanel));
        else if (currentGameMode == GameMode::ContestRealTime)
            SceneLoadTo(static_cast<int>(MenuScreenID::ContestRealTime));
    } else if (name == "Store") {
        SceneLoadTo(static_cast<int>(MenuScreenID::Store));
    } else if (name == "RewardInfo") {
        ingame::SetActive(RewardInfoPanel, true);
    } else if (name == "CloseRewardPanel") {
        Hide(RewardInfoPanel);
    } else if (name == "Dont_Ask" || name == "RateNow") {
        // A stored 1 keeps RatingCheck from opening the window again. RateLater stores nothing, so
        // the question can return after a later win.
        SaveManager::SetInt(appRateKey, 1);
        Hide(appRate);
    } else if (name == "RateLater") {
        Hide(appRate);
    } else if (name == "Confirm") {
        if (current_Star >= 2) {
            Hide(ingame::Child(appRate, "Confirm"));
            engine::Debug::Log("<color=red>Go to App Store</color>");
        } else {
            engine::Debug::Log("<color=red>Thank You For Your Feedback</color>");
        }
        SaveManager::SetInt(appRateKey, 1);
        Hide(appRate);
    } else if (name.find("Str") != std::string::npos) {
        // Takes the star's index from the digits after the underscore, so "Str_3" gives 3. A name
        // without an underscore or without digits after it is ignored.
        const auto us = name.find('_');
        if (us == std::string::npos) return;
        int n = 0;
        auto r = std::from_chars(name.data() + us + 1, name.data() + name.size(), n);
        if (r.ec != std::errc()) return;
        // The choice is zero-based: 2 means the third star, which is the threshold that Confirm
        // tests.
        current_Star = n;
        // Fills the stars up to and including the chosen one: index 3 fills 0 to 3 and leaves 4
        // empty.
        for (int i = 0; i < 5; ++i)
            if (auto* star = ingame::Child(appRate, "Str_" + std::to_string(i)))
                if (auto* img = star->GetComponent<engine::Image>())
                    img->SetColor(i <= n ? kFullStar : kEmptyStar);
        ingame::SetActive(ingame::Child(appRate, "Confirm"), true);
    }
}

}  // namespace Pavilo
}  // namespace cricket
