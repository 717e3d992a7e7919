/*
 * Keeps a running count of the user's scoring feats during a match and turns those counts, or rows
 * of the reward table, into amounts to credit. Match events set the flags for who is batting and
 * whether play is automatic. A finished ball is stored first and classified when its processing
 * event follows, and each feat found goes through Tally into the RewardManager's counters. Query
 * events are answered through their callbacks from the same manager, which exists once data
 * initialization is done and has amounts to give once the table asset has loaded.
 */
#include "game/content/RewardController.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
// The reader sits in a function-local static, built on first use, so it can be installed at any
// point of startup. Until then it is an empty std::function, which handlers must test before
// calling.
RewardController::BallReader& BallReaderSlot() {
    static RewardController::BallReader r;
    return r;
}
RewardController::BatsmanRunsReader& BatsmanReaderSlot() {
    static RewardController::BatsmanRunsReader r;
    return r;
}

// The integer division makes the multiplier grow in steps of ten matches. With multiplier 0.5,
// matchID 37 and value 100, 37 / 10 gives 3, so the result is (0.5 * 3 + 1) * 100 = 250. Match IDs
// 0 to 9 give the plain value.
int SoftCoins(float multiplier, int matchID, int value) {
    // Single precision, truncated toward zero.
    const float coins =
        (multiplier * static_cast<float>(matchID / 10) + 1.0f) * static_cast<float>(value);
    return static_cast<int>(coins);
}
}  // namespace

// The readers are static and so shared by every controller instance; a second call replaces both
// of them.
void RewardController::SetMatchRecordReaders(BallReader ball, BatsmanRunsReader batsman) {
    BallReaderSlot() = std::move(ball);
    BatsmanReaderSlot() = std::move(batsman);
}

// ---- RewardManager ----

RewardManager::RewardManager() {
    // One counter per enum value, because the counters are indexed by the numeric value of the
    // score type.
    for (size_t i = 0; i < EnumCount<scoreBasedRewards>(); ++i)
        RunsBasedRewardCalculators.push_back(std::make_shared<RunsBasedRewardCalculator>());
    // The table arrives through a callback, so rewardInfoObj can still be null after construction,
    // and it is also null if the asset is of another type. The lookups below test for that before
    // reading it.
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        RewardInfo::kBundle, RewardInfo::kPath, [this](std::shared_ptr<engine::DataAsset> a) {
            rewardInfoObj = std::dynamic_pointer_cast<RewardInfo>(a);
        }));
}

void RewardManager::IncrementScoreValueBasedOnScoreType(scoreBasedRewards type) {
    // A negative enum value turns into a huge size_t here, so the one range check below rejects
    // values on both sides of the range.
    const size_t i = static_cast<size_t>(ToInt(type));
    if (i >= RunsBasedRewardCalculators.size()) return;
    auto& c = *RunsBasedRewardCalculators[i];
    c.ScoreType = type;
    c.NumberOfTimesPlayed += 1;
    Debug::LogError("-----------RewardEarned---------" + std::string(ToString(type)) + " Value " +
                    std::to_string(c.NumberOfTimesPlayed));
}

// Sums count times value over the table rows. Three fours at 10 and two sixes at 20 give 3 * 10 +
// 2 * 20 = 70. A score type without a row adds nothing, and two rows for the same score both
// count.
int RewardManager::CalculateRewardsBasedOnRuns() const {
    if (!rewardInfoObj) return 0;
    int total = 0;
    for (const auto& row : rewardInfoObj->runsBasedRewardSystem.RunBasedRewards) {
        if (!row) continue;
        const size_t i = static_cast<size_t>(ToInt(row->score));
        if (i < RunsBasedRewardCalculators.size())
            total += RunsBasedRewardCalculators[i]->NumberOfTimesPlayed * row->RewardValue;
    }
    return total;
}

// The first entry for the mode wins. The returned pointer refers to a list inside the loaded
// table, so it must not be used after that table is released or read again. Null means no table or
// no such entry, and SearchRewardDataForRewardType accepts it, so the two calls can be nested.
const std::vector<std::shared_ptr<RewardData>>* RewardManager::GetRewardDataListForGameMode(
    GameMode mode) const {
    if (!rewardInfoObj) return nullptr;
    for (const auto& e : rewardInfoObj->rewardInfo)
        if (e && e->GameMode == mode) return &e->RewardDataList;
    return nullptr;
}

// The number of overs must match exactly; there is no fallback to a nearby entry.
const std::vector<std::shared_ptr<RewardData>>* RewardManager::GetRewardDataListForOvers(
    int overs) const {
    if (!rewardInfoObj) return nullptr;
    for (const auto& e : rewardInfoObj->oversBasedRewardSystem.OverBasedRewards)
        if (e && e->Over == overs) return &e->RewardDataList;
    return nullptr;
}

std::shared_ptr<RewardData> RewardManager::SearchRewardDataForRewardType(
    const std::vector<std::shared_ptr<RewardData>>* list, RewardType type) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && r->RewardType == type) return r;
    return nullptr;
}

// Separates two outcomes: nullopt when the table or a needed row is absent, and an empty
// RewardValData when the combination of mode and system simply pays nothing.
std::optional<std::shared_ptr<RewardValData>> RewardManager::TryRewardValues(
    GameMode mode, int matchID, RewardSytemType system) const {
    if (!rewardInfoObj) return std::nullopt;
    auto out = std::make_shared<RewardValData>();
    auto coinRow = [&] {
        return SearchRewardDataForRewardType(GetRewardDataListForGameMode(mode),
                                             RewardType::SoftCurrency);
    };
    switch (mode) {
        case GameMode::Exibition:
        case GameMode::Tournament:
        case GameMode::TestMatch:
        case GameMode::ContestRealTime:
            if (system == RewardSytemType::RunsBasedRewardSystem) {
                // A total of 0 is still added, so the result holds a soft currency entry even when
                // nothing was tallied.
                const int total = CalculateRewardsBasedOnRuns();
                Debug::LogError("-----------TotalRewardsEarned---------" + std::to_string(total));
                out->Add(RewardType::SoftCurrency, total);
            } else if (system == RewardSytemType::GameModeBasedRewardSystem) {
                auto row = coinRow();
                if (!row) return std::nullopt;
                out->Add(RewardType::SoftCurrency, row->RewardValue);
            } else if (system == RewardSytemType::OversBasedRewardSystem) {
                // For this system the matchID argument carries the number of overs, not a match
                // number.
                auto row = SearchRewardDataForRewardType(GetRewardDataListForOvers(matchID),
                                                         RewardType::SoftCurrency);
                if (!row) return std::nullopt;
                out->Add(RewardType::SoftCurrency, row->RewardValue);
            }
            return out;
        case GameMode::PlayerChallenges:
        case GameMode::LiveChallenges:
        case GameMode::CareerMode:
        case GameMode::RealTimeMultiplayer: {
            // These modes are paid by game mode alone; other systems give an empty result rather
            // than a failure.
            if (system != RewardSytemType::GameModeBasedRewardSystem) return out;
            auto row = coinRow();
            if (!row) return std::nullopt;
            if (mode == GameMode::LiveChallenges) {
                out->Add(RewardType::SoftCurrency, row->RewardValue);
            } else if (mode == GameMode::RealTimeMultiplayer) {
                // An online game pays twice the row's value, so a row of 50 credits 100.
                out->Add(RewardType::SoftCurrency, 2 * row->RewardValue);
            } else {
                out->Add(RewardType::SoftCurrency,
                         SoftCoins(row->MultiplierValue, matchID, row->RewardValue));
                if (mode == GameMode::CareerMode) {
                    auto energy = SearchRewardDataForRewardType(GetRewardDataListForGameMode(mode),
                                                                RewardType::Energy);
                    if (!energy) return std::nullopt;
                    // Energy is granted when matchID leaves remainder 10 on division by 11, as 10,
                    // 21 and 32 do. Other career matches get an explicit entry of 0, so Has
                    // reports Energy as present while Get returns 0.
                    out->Add(RewardType::Energy, matchID % 11 == 10 ? energy->RewardValue : 0);
                }
            }
            return out;
        }
        default:
            return out;
    }
}

// For callers that need no distinction between a missing row and no reward: both give an empty
// object, and the result is not null.
std::shared_ptr<RewardValData> RewardManager::GetRewardValuesForGameModeMatchID(
    GameMode mode, int matchID, RewardSytemType system) const {
    auto r = TryRewardValues(mode, matchID, system);
    return r ? *r : std::make_shared<RewardValData>();
}

// The first entry for the mode decides, and the product is truncated: a win with Experience 75 and
// a factor of 1.5 gives 112, from 112.5.
int RewardManager::GetExpForGameMode(GameMode mode, bool won) const {
    if (!rewardInfoObj) return 0;
    for (const auto& e : rewardInfoObj->rewardInfo) {
        if (!e || e->GameMode != mode) continue;
        // A win earns Experience multiplied by the divisor; a loss earns nothing.
        if (!won || e->GameLossExpDivisor == 0.0f) return 0;
        return static_cast<int>(static_cast<float>(e->Experience) * e->GameLossExpDivisor);
    }
    return 0;
}

// ---- RewardController ----

namespace {
// The single list of handlers to subscribe. Their event types differ, so f has to be generic, as
// the lambda in RegisterEvents is. A new handler must be added here to receive its event.
template <class F>
void Each(F&& f) {
    f(&RewardController::OnDataInitializationDone);
    f(&RewardController::OnTeamSessionStarted);
    f(&RewardController::OnBallCompleted);
    f(&RewardController::OnProcessBallData);
    f(&RewardController::OnHattrick);
    f(&RewardController::OnOverCompleted);
    f(&RewardController::OnBatsmanCelebration);
    f(&RewardController::OnRewardData);
    f(&RewardController::OnGameModeExp);
    f(&RewardController::OnBallBasedRewardData);
    f(&RewardController::OnGetRunsBasedRewardSystemValues);
}
}  // namespace

void RewardController::RegisterEvents() {
    Each([this](auto fn) { subscriptions_.Add(this, fn); });
}

void RewardController::UnRegisterEvents() { subscriptions_.Clear(); }

// Each such event builds a new manager, so the counts restart from zero and the table is requested
// again.
void RewardController::OnDataInitializationDone(DataInitializationDoneEvent&) {
    rewardManager = std::make_unique<RewardManager>();
}

void RewardController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    IsUserTeamBatting = e.isUserTeamBatting;
}

// Must come before the ProcessBallDataEvent of the same ball, since OnProcessBallData classifies
// whatever record is stored here.
void RewardController::OnBallCompleted(BallCompleted& e) { ballDataBeforeProcess = e._balldata; }

void RewardController::Tally(scoreBasedRewards type) {
    if (rewardManager) rewardManager->IncrementScoreValueBasedOnScoreType(type);
}

void RewardController::OnProcessBallData(ProcessBallDataEvent& e) {
    // Stored ahead of the early return because the hat-trick, maiden and batsman handlers also
    // rely on it.
    IsInAutoSession = e.IsAutoSession;
    if (!ballDataBeforeProcess || IsInAutoSession || !BallReaderSlot()) return;
    const BallFacts ball = BallReaderSlot()(*ballDataBeforeProcess);
    if (IsUserTeamBatting) {
        // While the user bats only runs are tallied; 0, 5 and other values match no score type and
        // are dropped.
        switch (ball.runsOffBat) {
            case 1:
                return Tally(scoreBasedRewards::one);
            case 2:
                return Tally(scoreBasedRewards::two);
            case 3:
                return Tally(scoreBasedRewards::three);
            case 4:
                return Tally(scoreBasedRewards::four);
            case 6:
                return Tally(scoreBasedRewards::six);
            default:
                return;
        }
    }
    // The user is bowling here. A wicket takes precedence over a dot ball, so a wicket without
    // runs is tallied once, as a wicket.
    if (ball.wicket)
        Tally(scoreBasedRewards::wicket);
    else if (ball.runsOffBat == 0 && ball.validDelivery)
        Tally(scoreBasedRewards::dotBall);
}

void RewardController::OnHattrick(HattrickEvent&) {
    if (!IsUserTeamBatting && !IsInAutoSession) Tally(scoreBasedRewards::hatTrick);
}

void RewardController::OnOverCompleted(OverCompletedEvent& e) {
    if (e.isMaidenOver && !IsUserTeamBatting && !IsInAutoSession)
        Tally(scoreBasedRewards::maidenOver);
}

void RewardController::OnBatsmanCelebration(BatsmanCelebration& e) {
    if (!IsUserTeamBatting || IsInAutoSession || !e.batsmanInfo || !BatsmanReaderSlot()) return;
    const int runs = BatsmanReaderSlot()(*e.batsmanInfo);
    // The higher mark is tested first, so one event with 104 runs tallies a century and not a
    // half-century as well; 57 runs tally a half-century.
    if (runs >= 100)
        Tally(scoreBasedRewards::century);
    else if (runs >= 50)
        Tally(scoreBasedRewards::halfCentury);
}

void RewardController::OnRewardData(RewardDataEvent& e) {
    if (!e.callback || !rewardManager) return;
    auto values = rewardManager->TryRewardValues(e.gameMode, e.matchID, e.rewardSytemType);
    // The callback is not run when a row is missing, so a requester must not wait on an answer. An
    // empty but valid result is still delivered.
    if (!values) {
        Debug::LogWarning("RewardController : the reward table has no reward for " +
                          std::string(ToString(e.gameMode)));
        return;
    }
    e.callback(*values, e.gameMode);
}

void RewardController::OnGameModeExp(GameModeExpEvent& e) {
    if (!e.callback || !rewardManager) return;
    e.callback(rewardManager->GetExpForGameMode(e.gameMode, e.isGameWon));
}

// Hands out the address of the live counters. They belong to the manager, so the pointer is void
// once OnDataInitializationDone replaces it.
void RewardController::OnBallBasedRewardData(BallBasedRewardData& e) {
    if (e.callback && rewardManager) e.callback(&rewardManager->RunsBasedRewardCalculators);
}

void RewardController::OnGetRunsBasedRewardSystemValues(GetRunsBasedRewardSystemValues& e) {
    if (!e.callback || !rewardManager || !rewardManager->rewardInfoObj) return;
    e.callback(&rewardManager->rewardInfoObj->runsBasedRewardSystem.RunBasedRewards);
}

}  // namespace cricket
