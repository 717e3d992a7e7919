/*
 * Listens to seven game events and turns some of them into unlock and score events. The
 * ControlLayer class binds each event to a virtual handler, and the Pavilo class overrides
 * handlers and loads the ids they report. Loading the "Game" scene stores the game mode, which is
 * consulted when the match ends. Finished matches and leaderboard requests both lead to
 * GetUserStats, whose answers are posted as scores. Everything sent out goes through Unlock or
 * Post, which drop empty ids.
 */
#include "game/plugins/AchievementTracker.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/base/ProfileConsts.h"
#include "game/base/SettingsConsts.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"

namespace cricket::ControlLayer {

using namespace GameEvents;

void AchievementTrackerController::Initialize() {
    // Forgets the mode of an earlier run before any event can arrive.
    gameMode = static_cast<GameMode>(0);
    RegisterEvents();
}

void AchievementTrackerController::Release() { UnRegisterEvents(); }

void AchievementTrackerController::RegisterEvents() {
    // Through the virtual slots, so a subclass's handler is what runs.
    subscriptions_.Add(EventManager::EventDelegate<UserProfileEvent>::Bind(
        this, [this](UserProfileEvent& e) { OnProfileListener(e); }));
    subscriptions_.Add(EventManager::EventDelegate<InGameEvents::OverCompletedEvent>::Bind(
        this, [this](InGameEvents::OverCompletedEvent& e) { onOverCompletedEvent(e); }));
    subscriptions_.Add(EventManager::EventDelegate<ChallengeEvents::ChallengeCompletedEvent>::Bind(
        this, [this](ChallengeEvents::ChallengeCompletedEvent& e) { onChallengeCompleted(e); }));
    subscriptions_.Add(EventManager::EventDelegate<InGameEvents::MatchCompletedEvent>::Bind(
        this, [this](InGameEvents::MatchCompletedEvent& e) { onMatchCompletedInfo(e); }));
    subscriptions_.Add(EventManager::EventDelegate<InGameEvents::HattrickEvent>::Bind(
        this, [this](InGameEvents::HattrickEvent& e) { onHatTrickEvent(e); }));
    subscriptions_.Add(
        EventManager::EventDelegate<PluginEvents::Social::GPGS::ShowLeaderBoards>::Bind(
            this,
            [this](PluginEvents::Social::GPGS::ShowLeaderBoards& e) { onShowLeaderBoards(e); }));
    subscriptions_.Add(EventManager::EventDelegate<LevelLoadedEvent>::Bind(
        this, [this](LevelLoadedEvent& e) { onLevelLoadedEvent(e); }));
}

// Clears the whole list, including anything a subclass has added to it.
void AchievementTrackerController::UnRegisterEvents() { subscriptions_.Clear(); }

}  // namespace cricket::ControlLayer

namespace cricket::Pavilo {

using namespace GameEvents;
using PluginEvents::Social::GPGS::PostToLeaderBoards;
using PluginEvents::Social::GPGS::UnlockAchievement;

void AchievementTrackerController::Initialize() {
    // A missing asset and one whose root is not an object are treated alike: a warning is logged,
    // the ids stay empty, and the events are still bound.
    if (auto asset = engine::Assets::Load<engine::JsonAsset>(kSettings);
        asset && asset->json.is_object()) {
        engine::FieldReader r(asset->json);
        r("AchievementWicketsTaken", AchievementWicketsTaken)(
            "AchievementHalfCenturies", AchievementHalfCenturies)("AchievementCenturies",
                                                                  AchievementCenturies)(
            "AchievementMaidenOver", AchievementMaidenOver)("AchievementQuickPlayWin",
                                                            AchievementQuickPlayWin)(
            "AchievementBossChallenge10", AchievementBossChallenge10)("AchievementBossChallenge30",
                                                                      AchievementBossChallenge30)(
            "AchievementBossChallenge50", AchievementBossChallenge50)("LeaderboardWicketsTaken",
                                                                      LeaderboardWicketsTaken)(
            "LeaderboardFoursCount", LeaderboardFoursCount)("LeaderboardSixesCount",
                                                            LeaderboardSixesCount)(
            "LeaderboardTotalRuns", LeaderboardTotalRuns)("LeaderboardTotalVictories",
                                                          LeaderboardTotalVictories);
        // A field that can't be read only causes a warning; start-up goes on with the ids that
        // were read.
        if (!r.ok())
            engine::Debug::LogWarning(std::string(kSettings) + ": fields not read: " + r.Errors());
    } else {
        engine::Debug::LogWarning(std::string(kSettings) +
                                  " is missing: no achievement or score is reported");
    }
    // Called last, so the ids are loaded before the first event can reach a handler.
    ControlLayer::AchievementTrackerController::Initialize();
}

// Callers need not check their id, because an achievement left out of the settings is skipped
// here.
void AchievementTrackerController::Unlock(const std::string& id) {
    if (!id.empty()) EventAsync(UnlockAchievement(id));
}

void AchievementTrackerController::Post(const std::string& id, long score) {
    if (!id.empty()) EventAsync(PostToLeaderBoards(id, score));
}

// Only the kind of statistic is looked at, not its amount. Nothing here remembers an earlier
// unlock, so each matching event raises the unlock again.
void AchievementTrackerController::OnProfileListener(UserProfileEvent& e) {
    switch (static_cast<UserStats>(e.keyIndex)) {
        case UserStats::WicketsTaken:
            Unlock(AchievementWicketsTaken);
            break;
        case UserStats::HalfCenturiesCount:
            Unlock(AchievementHalfCenturies);
            break;
        case UserStats::CenturiesCount:
            Unlock(AchievementCenturies);
            break;
        default:
            break;
    }
}

void AchievementTrackerController::onOverCompletedEvent(InGameEvents::OverCompletedEvent& e) {
    if (e.isMaidenOver) Unlock(AchievementMaidenOver);
}

void AchievementTrackerController::onLevelLoadedEvent(LevelLoadedEvent& e) {
    // Other scenes are ignored, so gameMode keeps its value after the match scene is left, until
    // "Game" is loaded again.
    if (!e.scene || e.scene->name() != "Game") return;
    EventAsync(GameSettingsEvent([this](GameSettingsEvent::Pairs& p) { OnGameModeListener(p); },
                                 {GameSettingType::GameMode}));
}

void AchievementTrackerController::OnGameModeListener(GameSettingsEvent::Pairs& pairs) {
    // An empty answer keeps the mode of the previous match.
    if (!pairs.empty()) gameMode = static_cast<GameMode>(pairs[0].val);
}

void AchievementTrackerController::onMatchCompletedInfo(InGameEvents::MatchCompletedEvent& e) {
    // The result data may be null, so it is tested before isUserWon is read.
    if (gameMode == GameMode::QuickPlay && e.matchCompletedData && e.matchCompletedData->isUserWon)
        Unlock(AchievementQuickPlayWin);
    // Outside the condition on purpose of scope: scores are refreshed after defeats and in every
    // game mode, not just after a quick-play win.
    GetUserStats();
}

void AchievementTrackerController::onChallengeCompleted(
    ChallengeEvents::ChallengeCompletedEvent& e) {
    // Failed challenges and events without data end here, which makes the reads of challengeData
    // below valid.
    if (!e.Success || !e.challengeData) return;
    // A case-sensitive search anywhere in the "CH" value: "Big Boss" passes, "boss" does not.
    if (e.challengeData->GetMetaValue("CH").find("Boss") == std::string::npos) return;
    // Passing the "Boss" test is not enough. A boss challenge with Id 30 unlocks its achievement,
    // while one with Id 20 unlocks nothing.
    switch (e.challengeData->Id) {
        case 10:
            Unlock(AchievementBossChallenge10);
            break;
        case 30:
            Unlock(AchievementBossChallenge30);
            break;
        case 50:
            Unlock(AchievementBossChallenge50);
            break;
        default:
            break;
    }
}

void AchievementTrackerController::onShowLeaderBoards(
    PluginEvents::Social::GPGS::ShowLeaderBoards& e) {
    ControlLayer::AchievementTrackerController::onShowLeaderBoards(e);
    // Showing the leaderboards also requests fresh numbers, so scores are posted even when no
    // match has just ended.
    GetUserStats();
}

// Makes two separate requests because total victories come from the per-mode statistics and arrive
// as a list, while the other four come as key and value pairs. Each answer posts its own scores.
void AchievementTrackerController::GetUserStats() {
    GetUserStatsEvent stats;
    stats.GetParamaters([this](GetUserStatsEvent::Pairs& p) { OnUserStats(p); },
                        {UserStats::WicketsTaken, UserStats::FoursCount, UserStats::SixesCount,
                         UserStats::TotalRuns});
    EventAsync(stats);
    EventAsync(GetUserStatsGameModeEvent(static_cast<int>(UserStatsModeSpecific::TotalVictories),
                                         {},
                                         [this](std::vector<int>* wins) { OnTotalWins(wins); }));
}

void AchievementTrackerController::OnUserStats(GetUserStatsEvent::Pairs& pairs) {
    // Matched by key, so the order of the pairs doesn't matter. A statistic missing from the
    // answer posts nothing, and its leaderboard is left alone.
    for (const auto& p : pairs) {
        switch (p.key) {
            case UserStats::WicketsTaken:
                Post(LeaderboardWicketsTaken, p.val);
                break;
            case UserStats::FoursCount:
                Post(LeaderboardFoursCount, p.val);
                break;
            case UserStats::SixesCount:
                Post(LeaderboardSixesCount, p.val);
                break;
            case UserStats::TotalRuns:
                Post(LeaderboardTotalRuns, p.val);
                break;
            default:
                break;
        }
    }
}

// Adds up the list into one score: {3, 0, 5} posts 8. An empty list posts 0, but a null one posts
// nothing.
void AchievementTrackerController::OnTotalWins(std::vector<int>* wins) {
    if (!wins) return;
    long sum = 0;
    for (int w : *wins) sum += w;
    Post(LeaderboardTotalVictories, sum);
}

void RegisterAchievementTrackerClasses() {
    // The class is registered under a literal name, so renaming the class does not change the name
    // it is looked up by.
    RegisterController<AchievementTrackerController>("Pavilo.AchievementTrackerController");
}

}  // namespace cricket::Pavilo
