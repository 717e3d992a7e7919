/*
 * Raises game events on the bus and checks which analytics lines the proxy turns them into. The
 * fixture gives each test its own data folder, then starts the proxy, which writes through the
 * process-wide Analytics object. Tests usually raise something and then call Take, which returns
 * the names added since the previous call, so each Take also marks where the next one begins. The
 * later tests read the written files directly, restart the session on the same folder, and run a
 * proxy whose manager was never started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/AnalyticsProxyController.h"
#include "game/plugins/PluginEvents.h"
#include "platform/analytics/Analytics.h"
#include "tests/support/GameReset.h"

using namespace cricket;
using namespace cricket::GameEvents;
namespace fs = std::filesystem;

namespace {

class AnalyticsTest : public cricket::testing::ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();
        folder = fs::temp_directory_path() /
                 ("cricket-analytics-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        savedDataDir = engine::Paths::dataDir;
        engine::Paths::dataDir = folder.string();
        // The new folder has to be set and the previous session dropped before Init, so that this
        // test's files end up in its own folder.
        platform::Analytics::Instance().Reset();
        proxy.Init();
    }
    void TearDown() override {
        // The proxy stops listening first, then the session ends, and only then is the folder it
        // wrote to removed.
        proxy.UnRegisterEvents();
        platform::Analytics::Instance().Reset();
        engine::Paths::dataDir = savedDataDir;
        fs::remove_all(folder);
        ProjectDataTest::TearDown();
    }
    // Event names written since the last call.
    std::vector<std::string> Take() {
        const auto& lines = platform::Analytics::Instance().lines();
        std::vector<std::string> out;
        // Lines are only added during a session, so the old length marks the start of the new
        // ones. Resetting Analytics does not set `seen` back, so a test that restarts the session
        // should not go on using Take.
        for (size_t i = seen; i < lines.size(); ++i) {
            auto j = nlohmann::json::parse(lines[i]);
            std::string kind = j["kind"];
            // Plain events give their bare name; timed ones get their kind in front, as in
            // "begin:TestMatch".
            out.push_back(kind == "event" ? j["event"].get<std::string>()
                                          : kind + ":" + j["event"].get<std::string>());
        }
        seen = lines.size();
        return out;
    }
    static std::shared_ptr<RewardValData> Reward(std::vector<std::pair<RewardType, int>> v) {
        auto r = std::make_shared<RewardValData>();
        for (auto [t, n] : v) r->Add(t, n);
        return r;
    }

    fs::path folder;
    std::string savedDataDir;
    size_t seen = 0;
    AnalyticsProxyController proxy;
};

using Names = std::vector<std::string>;

TEST_F(AnalyticsTest, GameEventsMapToTheirNames) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"experience",
         [] { EventAsync(UserProfileEvent(int(UserStats::Experience), 40, false)); },
         {"Experience 40"}},
        {"another statistic",
         [] { EventAsync(UserProfileEvent(int(UserStats::Coins), 40, false)); },
         {}},
        {"coins reward",
         [] {
             // Only the soft currency is reported, with its amount; the two units of energy in the
             // same reward leave no trace.
             EventAsync(UserProfileRewardEvent(
                 Reward({{RewardType::SoftCurrency, 250}, {RewardType::Energy, 2}})));
         },
         {"Coins 250"}},
        {"energy-only reward",
         [] {
             // With no soft currency in the reward there is no line at all, not one with a zero.
             EventAsync(UserProfileRewardEvent(Reward({{RewardType::Energy, 2}})));
         },
         {}},
        {"batting tutorial",
         [] {
             EventAsync(BattingTutorialStateEvent(BattingTutorialState::START));
             EventAsync(BattingTutorialStateEvent(BattingTutorialState::COMPLETED));
         },
         {"Batting Tutorial Started", "Batting Tutorial Ended"}},
        {"bowling tutorial",
         [] {
             EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::START));
             EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::COMPLETED));
         },
         {"Bowling Tutorial Started", "Bowling Tutorial Ended"}},
        {"purchases",
         [] {
             // The three kinds of product share one event text and differ just in the id at its
             // end.
             EventAsync(PluginEvents::IAP::BuyConsumableProductEvent("coins_small"));
             EventAsync(PluginEvents::IAP::BuyNonConsumableProductEvent("all_bats"));
             EventAsync(PluginEvents::IAP::BuySubscritionProductEvent("season_pass"));
         },
         {"Purchase Started Product id : coins_small", "Purchase Started Product id : all_bats",
          "Purchase Started Product id : season_pass"}},
        {"adverts",
         [] {
             AdDisplayStartedEvent s;
             s.SetParameters("admob", AdPlacementTypes::RewardVideo);
             EventAsync(s);
             AdDisplayEndedEvent cut;
             // The false flag marks a video that was not watched to its end, which is not
             // reported. Four events go in and three names come out.
             cut.SetParameters("admob", AdPlacementTypes::RewardVideo, false);
             EventAsync(cut);
             AdDisplayEndedEvent done;
             done.SetParameters("admob", AdPlacementTypes::Interstitial, true);
             EventAsync(done);
             AdClickedEvent c;
             c.SetParameters("inmobi", AdPlacementTypes::Banner);
             EventAsync(c);
         },
         {"admob RewardVideo Ad Started", "admob Interstitial Ad Completed",
          "inmobi Banner Ad Clicked"}},
        {"video availability counts also when answered no",
         [] { EventAsync(IsRewardVideoAdAvailableEvent([](bool) {})); },
         {"Video Requested"}},
        {"share",
         [] { EventAsync(PluginEvents::Social::Facebook::Share("http://127.0.0.1/", nullptr)); },
         {"User Shared On Social Media"}},
    };
    for (const auto& c : cases) {
        c.raise();
        // Take moves its mark on, so each case sees just the names it caused itself. An event that
        // maps to nothing must give an empty list.
        EXPECT_EQ(Take(), c.expected) << c.what;
    }
}

TEST_F(AnalyticsTest, ModeTimersAndMatchSessions) {
    engine::Scene menu("Menu");
    EventAsync(LevelLoadedEvent(&menu, engine::LoadSceneMode::Single));
    EXPECT_EQ(Take(), Names{}) << "no mode chosen yet: no timed event ends";

    // Built from a callback and a list of keys, the event is a read; built from pairs of keys and
    // values, as below, it is a write.
    GameSettingsEvent read([](GameSettingsEvent::Pairs&) {}, {GameSettingType::GameMode});
    EventAsync(read);
    EXPECT_EQ(Take(), Names{}) << "a read never begins a timed event";

    // The mode is found by its key and not by its position, as the Overs pair in front shows.
    // TestMatch is taken, and the QuickPlay pair after it is ignored.
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::Overs, 2},
                                 {GameSettingType::GameMode, int(GameMode::TestMatch)},
                                 {GameSettingType::GameMode, int(GameMode::QuickPlay)}}));
    EXPECT_EQ(Take(), Names{"begin:TestMatch"}) << "only the first mode pair counts";
    EventAsync(LevelLoadedEvent(&menu, engine::LoadSceneMode::Single));
    EventAsync(LevelLoadedEvent(&menu, engine::LoadSceneMode::Single));
    // Ending the timer does not clear the mode, so each further load of the menu reports an end
    // again.
    EXPECT_EQ(Take(), (Names{"end:TestMatch", "end:TestMatch"}));

    // The mode is set on the proxy directly, without a settings event, so no "begin" line gets
    // into the next Take.
    proxy.CurrentGameMode = GameMode::Exibition;
    InGameEvents::MatchCompletedEvent done;
    done.matchCompletedData = std::make_shared<GameCompletedBase>();
    done.matchCompletedData->isUserWon = true;
    EventAsync(done);
    EXPECT_EQ(Take(), Names{"Game Session Ended"}) << "only quick play reports the winner";
    proxy.CurrentGameMode = GameMode::QuickPlay;
    EventAsync(done);
    // The line for the mode comes before the general one, and the order is part of the check.
    EXPECT_EQ(Take(), (Names{"QuickPlay Mode Ended and UserWon is True", "Game Session Ended"}));

    // The mode is still QuickPlay at this point. The reset reports the start as a plain event and
    // not as a timer, so the name has no "begin:" in front.
    InGameEvents::SessionControllerReset saved("{}", -1);
    EventAsync(saved);
    EXPECT_EQ(Take(), Names{"QuickPlay Mode Started True"});
}

TEST_F(AnalyticsTest, EventsAreJsonLinesUnderAKeptRandomUser) {
    EventAsync(UserProfileEvent(int(UserStats::Experience), 7, false));
    const std::string user = platform::Analytics::Instance().userId();
    ASSERT_EQ(user.size(), 32u);
    // The file is read while the session is still open, so each line must have reached the disk by
    // the time the event has been handled.
    std::ifstream in(folder / platform::Analytics::kEventsFile);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["event"], "Experience 7");
    // The id in the file must be the one held in memory.
    EXPECT_EQ(j["user"], user);

    // A new session on the same folder keeps the id; a damaged id file gets a new one.
    platform::Analytics::Instance().Reset();
    // The session is restarted by hand on the same folder, so the id can only have come from the
    // file.
    platform::Analytics::Instance().Start(folder.string());
    EXPECT_EQ(platform::Analytics::Instance().userId(), user);
    // The stream is a temporary and closes at the end of this statement, so the damaged text is on
    // disk before Start reads it.
    std::ofstream(folder / platform::Analytics::kUserIdFile) << "../../etc\n";
    platform::Analytics::Instance().Reset();
    platform::Analytics::Instance().Start(folder.string());
    EXPECT_NE(platform::Analytics::Instance().userId(), user);
    // The replacement has the full length again, so it is a new id and not the text from the file.
    EXPECT_EQ(platform::Analytics::Instance().userId().size(), 32u);
}

TEST_F(AnalyticsTest, SwitchedOffReportsNothingButStillListens) {
    // The fixture's own proxy must stop listening, or it would report the events raised below.
    proxy.UnRegisterEvents();
    platform::Analytics::Instance().Reset();
    AnalyticsProxyController off;
    // The manager is put in by hand and RegisterEvents is called without Init, so the listeners
    // are connected while the manager stays inactive.
    off.manager = std::make_unique<PluginManager::Social::Analytics::MorvaneAnalyticsManager>();
    off.RegisterEvents();
    EventAsync(UserProfileEvent(int(UserStats::Experience), 7, false));
    EventAsync(IsRewardVideoAdAvailableEvent([](bool) {}));
    EXPECT_FALSE(off.manager->IsActive());
    EXPECT_EQ(platform::Analytics::Instance().eventCount(), 0);
    // The fixture's proxy was initialised on this folder before, so this also shows that starting
    // up alone creates no events file.
    EXPECT_FALSE(fs::exists(folder / platform::Analytics::kEventsFile));
}

}  // namespace
