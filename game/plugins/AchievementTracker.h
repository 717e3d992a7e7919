/*
 * Declares the tracker in two layers that share a class name in different namespaces. The
 * ControlLayer class owns the life cycle, the current game mode and the subscriptions, and its
 * handlers are virtual and do nothing. The Pavilo class overrides all of them except the hat-trick
 * handler and adds the steps that fetch statistics and post scores. Initialize has to run before
 * any event is handled, and Release ends the handling.
 */
#pragma once
// Turns game events into games-service achievement unlocks and leaderboard scores. The base
// binds the events to empty handlers; the product's tracker fills them. It only raises the
// plug-in events the games-service front end carries out.
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/base/MatchConsts.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::PluginManager {

// Records of the plug-in settings' achievement and leaderboard lists.
struct NonIncremantalAchievement {
    std::string achievementID;
    double progress = 0.0;
    // With this constructor there is no default one, so a record can't be made without an id and a
    // progress value.
    NonIncremantalAchievement(std::string id, double p)
        : achievementID(std::move(id)), progress(p) {}
};
// Counts in whole steps, where the record above holds a double.
struct IncremantalAchievement {
    std::string achievementID;
    int steps = 0;
    IncremantalAchievement(std::string id, int s) : achievementID(std::move(id)), steps(s) {}
};
struct LeaderBoard {
    std::string leaderboardID;
    long score = 0;
    LeaderBoard(std::string id, long s) : leaderboardID(std::move(id)), score(s) {}
};

}  // namespace cricket::PluginManager

namespace cricket::ControlLayer {

// A subclass overrides just the handlers it needs. The bindings call through the virtual
// functions, so an override takes effect without registering anything itself.
class AchievementTrackerController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    virtual void OnProfileListener(GameEvents::UserProfileEvent&) {}
    virtual void onOverCompletedEvent(GameEvents::InGameEvents::OverCompletedEvent&) {}
    virtual void onChallengeCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent&) {}
    virtual void onMatchCompletedInfo(GameEvents::InGameEvents::MatchCompletedEvent&) {}
    virtual void onHatTrickEvent(GameEvents::InGameEvents::HattrickEvent&) {}
    virtual void onShowLeaderBoards(PluginEvents::Social::GPGS::ShowLeaderBoards&) {}
    virtual void onLevelLoadedEvent(GameEvents::LevelLoadedEvent&) {}

    // This class only resets the mode; a subclass has to fill it in.
    GameMode gameMode = static_cast<GameMode>(0);

protected:
    // Protected so that a subclass can add bindings of its own, which UnRegisterEvents then clears
    // with the rest.
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::ControlLayer

namespace cricket::Pavilo {

// Because the base has the same class name, calls to its versions are written with the
// ControlLayer qualifier.
class AchievementTrackerController : public ControlLayer::AchievementTrackerController {
public:
    // Names the asset to load and also opens the warnings about it.
    static constexpr const char* kSettings = "AchievementTrackerSettings";
    // The games-service ids, from the settings asset (empty ids are never raised).
    std::string AchievementWicketsTaken, AchievementHalfCenturies, AchievementCenturies,
        AchievementMaidenOver, AchievementQuickPlayWin, AchievementBossChallenge10,
        AchievementBossChallenge30, AchievementBossChallenge50, LeaderboardWicketsTaken,
        LeaderboardFoursCount, LeaderboardSixesCount, LeaderboardTotalRuns,
        LeaderboardTotalVictories;

    // An override that replaces this one must still reach the base version, which is what
    // registers the events.
    void Initialize() override;
    void OnProfileListener(GameEvents::UserProfileEvent& e) override;
    void onOverCompletedEvent(GameEvents::InGameEvents::OverCompletedEvent& e) override;
    void onChallengeCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent& e) override;
    void onMatchCompletedInfo(GameEvents::InGameEvents::MatchCompletedEvent& e) override;
    void onShowLeaderBoards(PluginEvents::Social::GPGS::ShowLeaderBoards& e) override;
    void onLevelLoadedEvent(GameEvents::LevelLoadedEvent& e) override;

    // Returns nothing itself: the numbers arrive through OnUserStats and OnTotalWins, which post
    // them.
    void GetUserStats();
    void OnUserStats(GameEvents::GetUserStatsEvent::Pairs& pairs);
    void OnTotalWins(std::vector<int>* wins);
    void OnGameModeListener(GameEvents::GameSettingsEvent::Pairs& pairs);

private:
    // Together with Post this is the single place where empty ids are filtered, so new handlers
    // should report through these two.
    void Unlock(const std::string& id);
    void Post(const std::string& id, long score);
};

// Has to run before the controller is requested from the registry by name.
void RegisterAchievementTrackerClasses();

}  // namespace cricket::Pavilo
