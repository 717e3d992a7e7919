// The achievement tracker: which game events unlock which achievements, the five scores it
// posts, and the games-service record those reach in the data folder while signed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "game/base/ProfileConsts.h"
#include "game/base/SettingsConsts.h"
#include "game/core/EventUtils.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"
#include "game/plugins/AchievementTracker.h"
#include "game/plugins/PluginProxies.h"
#include "platform/social/SocialServices.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using namespace GameEvents;
using namespace PluginEvents::Social::GPGS;
namespace fs = std::filesystem;

// The fixture takes the tracker's place at both ends of the bus. It records the unlocks and score
// posts that come out, and it answers the requests for statistics, wins and settings with fixed
// values. A test then only has to raise an event and compare the two lists.
class AchievementTrackerTest : public testing::ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();
        auto& bus = EventManager::Instance();
        // The delegates take the address of owner_ as their owner; its value plays no part.
        bus.AddListener<UnlockAchievement>(EventManager::EventDelegate<UnlockAchievement>::Bind(
            &owner_, [this](UnlockAchievement& e) { unlocked.push_back(e.achievementId); }));
        bus.AddListener<PostToLeaderBoards>(EventManager::EventDelegate<PostToLeaderBoards>::Bind(
            &owner_, [this](PostToLeaderBoards& e) {
                posted.push_back(e.leaderboardId + "=" + std::to_string(e.score));
            }));
        bus.AddListener<GetUserStatsEvent>(
            EventManager::EventDelegate<GetUserStatsEvent>::Bind(&owner_, [](GetUserStatsEvent& e) {
                // Each statistic is answered with 10 plus its own key, so a posted score shows
                // which statistic it was read from: 12 can only come from key 2.
                for (auto& p : *e.KeyPairs()) p.val = 10 + static_cast<int>(p.key);
                e.Callback()(*e.KeyPairs());
            }));
        bus.AddListener<GetUserStatsGameModeEvent>(
            EventManager::EventDelegate<GetUserStatsGameModeEvent>::Bind(
                &owner_, [](GetUserStatsGameModeEvent& e) {
                    std::vector<int> wins{1, 2, 3, 4};
                    // The callback gets a pointer to a local vector, so it must use or copy the
                    // wins before it returns.
                    e.callback(&wins);
                }));
        bus.AddListener<GameSettingsEvent>(EventManager::EventDelegate<GameSettingsEvent>::Bind(
            &owner_, [this](GameSettingsEvent& e) {
                // Writes are ignored. For a read, the mode goes into the first pair without a look
                // at its key, which suits a request that asks for the mode first.
                if (!e.IsGetEvent()) return;
                (*e.KeyPairs())[0].val = mode;
                e.Callback()(*e.KeyPairs());
            }));
        // The tracker starts last, so a request raised while it initialises would already find its
        // answer.
        tracker.Initialize();
    }
    void TearDown() override {
        tracker.Release();
        // The bus is a singleton that outlives the fixture, while the listeners above capture
        // `this`, so it is released before the fixture goes away.
        EventManager::Instance().Release();
        ProjectDataTest::TearDown();
    }
    void LoadScene(const std::string& name) {
        engine::Scene scene(name);
        // The event points to a scene on this stack frame. That works because EventAsync has
        // delivered it by the time it returns, which the tests also rely on when they check the
        // lists straight after raising.
        EventAsync(LevelLoadedEvent(&scene, engine::LoadSceneMode::Single));
    }
    void Won(bool won) {
        InGameEvents::MatchCompletedEvent e;
        e.matchCompletedData = std::make_shared<GameCompletedBase>();
        // Only the result is set; the rest of the record keeps its defaults.
        e.matchCompletedData->isUserWon = won;
        EventAsync(e);
    }
    std::shared_ptr<ChallengeBase> Challenge(int id, const std::string& meta) {
        auto c = std::make_shared<ChallengeBase>(static_cast<int16_t>(id));
        c->MetaData = meta;
        return c;
    }

    Pavilo::AchievementTrackerController tracker;
    std::vector<std::string> unlocked, posted;
    int mode = 2;
    int owner_ = 0;
};

// These follow from the fixed answers: 10 plus keys 5, 3, 4, 2 and 0. The lists are compared
// whole, so the order of posting counts too.
const std::vector<std::string> kFiveScores = {"lb_wickets_taken=15", "lb_fours=13", "lb_sixes=14",
                                              "lb_total_runs=12", "lb_total_victories=10"};

TEST_F(AchievementTrackerTest, EventsUnlockTheirAchievements) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<std::string> expected;
    };
    // For the statistics the key decides, not the amount: keys 5, 7 and 8 unlock with the amounts
    // 1, 0 and 3, while key 2 with 40 unlocks nothing.
    const std::vector<Case> cases = {
        {"wickets stat", [] { EventAsync(UserProfileEvent(5, 1, false)); }, {"ach_first_wicket"}},
        {"fifty stat", [] { EventAsync(UserProfileEvent(7, 0, false)); }, {"ach_half_century"}},
        {"hundred stat", [] { EventAsync(UserProfileEvent(8, 3, true)); }, {"ach_century"}},
        {"runs stat", [] { EventAsync(UserProfileEvent(2, 40, false)); }, {}},
        {"maiden",
         [] { EventAsync(InGameEvents::OverCompletedEvent(false, 3, true)); },
         {"ach_maiden_over"}},
        {"over with runs",
         [] { EventAsync(InGameEvents::OverCompletedEvent(false, 3, false)); },
         {}},
        {"hat-trick", [] { EventAsync(InGameEvents::HattrickEvent{}); }, {}},
        {"boss 10",
         [this] {
             EventAsync(
                 ChallengeEvents::ChallengeCompletedEvent(Challenge(10, "CH=Boss"), true, 3));
         },
         {"ach_boss_10"}},
        {"boss 50",
         [this] {
             // The CH entry may follow other entries, and its value may be longer than "Boss".
             EventAsync(ChallengeEvents::ChallengeCompletedEvent(Challenge(50, "T=2,CH=BossFinal"),
                                                                 true, 1));
         },
         {"ach_boss_50"}},
        {"failed boss",
         [this] {
             // A boss challenge has to be won: the third id of the series is passed here with the
             // completed flag false.
             EventAsync(
                 ChallengeEvents::ChallengeCompletedEvent(Challenge(30, "CH=Boss"), false, 0));
         },
         {}},
        {"id 10 not a boss",
         [this] {
             // The id alone is not enough. Id 10 unlocked above as a boss, but with CH=Normal it
             // gives nothing.
             EventAsync(
                 ChallengeEvents::ChallengeCompletedEvent(Challenge(10, "CH=Normal"), true, 3));
         },
         {}},
        {"boss 20",
         [this] {
             // A won boss still unlocks nothing when its id has no achievement, as 20 shows next
             // to 10 and 50.
             EventAsync(
                 ChallengeEvents::ChallengeCompletedEvent(Challenge(20, "CH=Boss"), true, 3));
         },
         {}},
    };
    for (const auto& c : cases) {
        // All cases share one tracker and one list, so the list is emptied before each event.
        unlocked.clear();
        c.raise();
        EXPECT_EQ(unlocked, c.expected) << c.what;
    }
}

TEST_F(AchievementTrackerTest, AFinishedMatchPostsTheFiveScoresAndAQuickPlayWinUnlocks) {
    struct Case {
        int mode;
        bool won;
        bool unlocks;
    };
    // The scores are posted after each match, whatever the mode or result. The achievement needs
    // both mode 2 and a win, so the first two cases each lack one of them.
    for (const Case c : {Case{1, true, false}, Case{2, false, false}, Case{2, true, true}}) {
        unlocked.clear();
        posted.clear();
        // The mode must be set before the scene loads, because the tracker reads it at that moment
        // and not when the match ends.
        mode = c.mode;
        LoadScene("Game");
        Won(c.won);
        EXPECT_EQ(unlocked, c.unlocks ? std::vector<std::string>{"ach_quick_play_win"}
                                      : std::vector<std::string>{})
            << c.mode;
        EXPECT_EQ(posted, kFiveScores) << c.mode;
    }
    // The mode is read from the match scene only.
    mode = 1;
    // The last case left mode 2 in the tracker. Had loading "Menu" read the mode again, it would
    // now be 1 and the win below would unlock nothing.
    LoadScene("Menu");
    unlocked.clear();
    Won(true);
    EXPECT_EQ(unlocked, std::vector<std::string>{"ach_quick_play_win"});
    posted.clear();
    // Each request to show the boards posts all five scores again, so two requests give ten.
    EventAsync(ShowLeaderBoards{});
    EventAsync(ShowLeaderBoards{});
    EXPECT_EQ(posted.size(), 10u);
}

TEST_F(AchievementTrackerTest, TheGamesServiceKeepsWhatTheSignedInUserEarns) {
    // The random suffix keeps runs that share the temporary directory apart.
    const fs::path folder =
        fs::temp_directory_path() / ("cricket-gpgs-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string saved = engine::Paths::dataDir;
    // The data folder is a process-wide setting, so the old value is kept and put back at the end;
    // later tests would otherwise use a folder that no longer exists.
    engine::Paths::dataDir = folder.string();
    GPGSProxyController front;
    front.Init();
    auto& service = platform::PlayGames();
    // The service is shared by the whole process, so the test signs out first to start from a
    // known state.
    service.SignOut();
    EventAsync(UnlockAchievement("ach_century"));
    EXPECT_FALSE(fs::exists(folder / "play-games-progress.json")) << "signed out: nothing kept";
    service.SignInLocal({"u1", "Player One", ""});
    // The same unlock is sent again, now signed in, so the entry checked below comes from this
    // call.
    EventAsync(UnlockAchievement("ach_century"));
    EventAsync(PostToLeaderBoards("lb_fours", 12));
    EventAsync(PostToLeaderBoards("lb_fours", 9));  // the best score stays
    EXPECT_EQ(service.achievements(), (std::map<std::string, int64_t>{{"ach_century", 1}}));
    EXPECT_EQ(service.scores(), (std::map<std::string, int64_t>{{"lb_fours", 12}}));
    // Sign-out and DeInit run while the data folder still points at the test directory, which is
    // removed only after that.
    service.SignOut();
    front.DeInit();
    engine::Paths::dataDir = saved;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace cricket
