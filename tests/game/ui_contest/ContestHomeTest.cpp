// The contest home over the authored menu layout: the participation road with its stored
// choice, the countdown on the server clock, today's fixtures with votes, vote shares matched
// by match id, stale votes of another day, and a vote withdrawn by a rewarded video.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/SaveManager.h"
#include "game/plugins/PluginProxies.h"
#include "game/plugins/ads/AdManager.h"
#include "game/ui/contest/ContestRealTimeUI.h"
#include "platform/ads/StandInAds.h"
#include "tests/game/ui_contest/ContestFixture.h"
#include "tests/support/StandInVideo.h"

namespace cricket::uitest {

using Pavilo::ContestRealTimeUI;

class ContestHomeTest : public ContestTest {
protected:
    void TearDown() override {
        platform::ads::StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
        ContestTest::TearDown();
    }
    ContestRealTimeUI* Home() { return engine::FindObjectOfType<ContestRealTimeUI>(true); }
    // Opens the home and delivers the contest details.
    ContestRealTimeUI* OpenWithDetails() {
        Open(MenuScreenID::ContestRealTime);
        EventAsync(NE::ResponseForContestDetails{});
        Frame(3);
        return Home();
    }
    static NE::PredictionFixture Fixture(int match, int teamA, int teamB, int64_t date) {
        NE::PredictionFixture f;
        f.matchId = match;
        f.teamId = {teamA, teamB};
        f.date = date;
        f.teamNames = {"A" + std::to_string(teamA), "B" + std::to_string(teamB)};
        return f;
    }
    void DeliverFixtures(std::vector<NE::PredictionFixture> list) {
        record->predictionFixtures = std::move(list);
        EventAsync(NE::ResponseForMatchPredictionFixtures{});
        Frame(3);
    }
    engine::GameObject* Panel(int i) {
        auto* parent = Obj("MainPredictionPanelParent");
        return parent && parent->transform()->childCount() > i + 1
                   ? parent->transform()->GetChild(i + 1)->gameObject()
                   : nullptr;
    }
    engine::GameObject* Team(int panel, int t) {
        return Under(Panel(panel), "Teams")->transform()->GetChild(t)->gameObject();
    }
    // Two fixtures today, the player taking part as a guest, the contest running.
    ContestRealTimeUI* VotingHome() {
        RunningContest();
        SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
        auto* home = OpenWithDetails();
        DeliverFixtures({Fixture(17, 1, 2, kNow), Fixture(18, 3, 4, kNow - 600),
                         Fixture(9, 5, 6, kNow - 86400)});
        Frame(70);  // the first countdown tick: the contest runs
        return home;
    }
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        go->GetComponent<engine::Button>()->Press();
        Frame(2);
    }
    void Votes(std::vector<std::tuple<std::string, int, int>> counts) {
        NE::MatchPredictionVotesEvent e;
        for (auto& [m, a, b] : counts) {
            NE::MatchPrediction p;
            p.matchId = m;
            p.team1Count = a;
            p.team2Count = b;
            e.matchPredictionVotes.push_back(p);
        }
        EventAsync(e);
        Frame();
    }
};

TEST_F(ContestHomeTest, ParticipationRoadFollowsTheStoredChoiceAndFacebook) {
    struct Case {
        int stored;
        bool facebook;
        bool takesPart;
        int storedAfter;
        const char* buttonText;  // of "LoggedInAsBtn", null when not asserted
    } cases[] = {
        {0, false, false, 0, "CONTINUE AS GUEST"},  // first visit: guest offered
        {0, true, true, 1, nullptr},                // first visit, already on Facebook
        {1, true, true, 1, nullptr},
        {1, false, false, 1, "CONTINUE AS GUEST"},  // Facebook left since: first-visit flow
        {2, true, true, 1, nullptr},                // a guest now on Facebook moves to it
        {2, false, true, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + " facebook " +
                     std::to_string(c.facebook));
        TearDown();
        SetUp();
        RunningContest();
        SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, c.stored);
        fbLoggedIn = c.facebook;
        auto* home = OpenWithDetails();
        ASSERT_NE(home, nullptr);
        Frame(2);
        EXPECT_EQ(home->isPlayerLoggedIn, c.takesPart);
        EXPECT_EQ(Shown("LoginPanel"), !c.takesPart);
        EXPECT_EQ(Shown("LoggedInPanel"), c.takesPart);
        EXPECT_EQ(SaveManager::GetInt(ContestRealTimeUI::kLoginStatusKey, 0), c.storedAfter);
        // Switching to Facebook from code asks the login a second time; the client opens one
        // socket.
        EXPECT_EQ(!websocketLogins.empty(), c.takesPart);
        if (c.buttonText) {
            EXPECT_EQ(TextOf("LoggedInAsBtn"), c.buttonText);
        }
    }
}

TEST_F(ContestHomeTest, GuestConfirmsTheChoiceAndLogsIntoTheContestSocket) {
    RunningContest();
    auto* home = OpenWithDetails();
    ASSERT_FALSE(home->isPlayerLoggedIn);
    Press(Obj("LoggedInAsBtn"));
    EXPECT_EQ(SaveManager::GetInt(ContestRealTimeUI::kLoginStatusKey, 0), 2);
    EXPECT_TRUE(home->isPlayerLoggedIn);
    ASSERT_EQ(websocketLogins.size(), 1u);
    EXPECT_EQ(websocketLogins[0], LoginType::ContestRealTime);
    EXPECT_EQ(home->mydetails, me);

    // A login answer with 27 joined shows 500; one with 0 leaves the count alone.
    EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 27));
    EXPECT_EQ(TextOf("NoOfPeopleJoined"), "500 JOINED");
    EXPECT_TRUE(home->isWebsocketActive);
    EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 0));
    EXPECT_EQ(TextOf("NoOfPeopleJoined"), "500 JOINED");

    // The device back key (the screen's escape action) leaves the socket and keeps listening.
    for (auto& fn : *home->GetEscapeAction()) fn();
    Frame(2);
    EXPECT_EQ(disconnects, 1);
    EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 30));
    EXPECT_EQ(TextOf("NoOfPeopleJoined"), "503 JOINED");

    // The Back button leaves the socket and stops listening.
    Press(Under(home->gameObject(), "Back"));
    Frame(2);
    EXPECT_EQ(disconnects, 2);
    EXPECT_FALSE(home->isWebsocketActive);
    EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 50));
    EXPECT_EQ(TextOf("NoOfPeopleJoined"), "503 JOINED");
}

TEST_F(ContestHomeTest, CountdownTextsAcrossTheirThresholds) {
    using contest::CountdownText;
    using contest::Seconds;
    const std::pair<double, const char*> cases[] = {
        {100 * 3600, "04 D :04 H : 00 M : 00 S"},
        {24 * 3600 + 59 * 60, "24 H : 59 M : 00 S"},
        {24 * 3600, "24 H : 00 M : 00 S"},
        {25 * 3600, "01 D :01 H : 00 M : 00 S"},
        {2 * 86400 + 3 * 3600, "02 D :03 H : 00 M : 00 S"},
        {59.7, "00 H : 00 M : 59 S"},
        {-5, "00 H : 00 M : 00 S"},
    };
    for (auto [s, text] : cases) EXPECT_EQ(CountdownText(Seconds(s)), text) << s;
}

TEST_F(ContestHomeTest, CountdownRunsOnTheServerClockThroughStartAndEnd) {
    RunningContest();
    record->contestStartTime = kNow + 2;
    record->contestEndTime = kNow + 5;
    SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
    auto* home = OpenWithDetails();
    DeliverFixtures({Fixture(17, 1, 2, kNow)});
    Frame(61);
    EXPECT_EQ(TextOf("LoggedInText"), ContestRealTimeUI::kStartsIn);
    EXPECT_FALSE(home->contestRunning);
    EXPECT_FALSE(Shown("PredictionPanelToggle"));
    Frame(120);  // started
    EXPECT_TRUE(home->contestRunning);
    EXPECT_EQ(TextOf("LoggedInText"), ContestRealTimeUI::kEndsIn);
    EXPECT_TRUE(Shown("PredictionPanelToggle"));
    EXPECT_TRUE(Shown("MainPredictionPanelParent"));
    EXPECT_EQ(TextOf("ToggleHeader"), "PREDICT THE OUTCOME!!");
    const int asked = detailRequests;
    Frame(300);  // ended: the next contest is asked once
    EXPECT_FALSE(home->contestRunning);
    EXPECT_EQ(detailRequests, asked + 1);
    EXPECT_TRUE(Shown("RewardsImage"));

    // Regaining focus resynchronises with the server clock.
    record->contestStartTime = kNow + 3600 * 30;
    record->contestEndTime = kNow + 3600 * 60;
    EventAsync(NE::ResponseForContestDetails{});
    Frame(2);
    EventAsync(GameEvents::ApplicationFocusEvent(true));
    Frame(61);
    EXPECT_EQ(TextOf("LoggedInTimerText").substr(0, 9), "01 D :05 ");
}

TEST_F(ContestHomeTest, NoContestOpenSaysSo) {
    record = std::make_shared<ContestConstants>();  // id -1
    auto* home = OpenWithDetails();
    EXPECT_EQ(home->previousContestDetails, nullptr);
    EXPECT_EQ(TextOf("TimerText"), ContestRealTimeUI::kNoContest);
    EXPECT_FALSE(Obj("GoToContestLeaderBoards")->GetComponent<engine::Button>()->interactable());
}

TEST_F(ContestHomeTest, VoteOnTheSecondFixtureIsStoredSentAndItsSharesShown) {
    auto* home = VotingHome();
    ASSERT_TRUE(home->contestRunning);
    // Only today's two fixtures get panels; their teams are named from the team data.
    ASSERT_NE(Panel(1), nullptr);
    EXPECT_EQ(Panel(2), nullptr);
    EXPECT_EQ(home->MatchId1, 17);
    EXPECT_EQ(home->MatchId2, 18);
    EXPECT_EQ(TextOf(Under(Team(1, 0), "TeamName")), TeamName(3));
    EXPECT_EQ(Team(1, 1)->name, "4");

    Press(Team(1, 1));
    Frame(2);
    ASSERT_FALSE(lastPopups.empty());
    EXPECT_EQ(lastPopups.back().title, "Are You Sure?");
    EXPECT_EQ(lastPopups.back().message, TeamName(4));
    Yes();
    EXPECT_EQ(SaveManager::GetString(ContestRealTimeUI::kPredictionKey, ""), "0_0&18_4");
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(votes[0].matchId, "18");
    EXPECT_EQ(votes[0].team1, "A3");
    EXPECT_EQ(votes[0].team2, "B4");
    EXPECT_EQ(votes[0].predictedTeam, TeamName(4));

    // The server confirms: counts are asked again and shown on the voted panel only.
    const int asked = voteCountRequests;
    EventAsync(NE::ResponseForMatchPrediction(1));
    Frame(2);
    EXPECT_EQ(voteCountRequests, asked + 1);
    EXPECT_EQ(lastPopups.back().title, "PERFECT!");
    // Answers in any order: each goes to the panel of its match.
    Votes({{"18", 1, 2}, {"17", 5, 5}});
    EXPECT_EQ(TextOf(Under(Team(1, 0), "TeamPrecentage")), "33.3%");
    EXPECT_EQ(TextOf(Under(Team(1, 1), "TeamPrecentage")), "66.7%");
    EXPECT_NEAR(Under(Team(1, 1), "TeamGroup")->GetComponent<engine::Image>()->fillAmount(), 0.667f,
                0.001f);
    EXPECT_FALSE(Team(1, 0)->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Under(Panel(1), "ChangeDecision_18")->activeSelf());
    EXPECT_FALSE(Under(Team(0, 0), "TeamPrecentage")->activeSelf()) << "no vote on match 17";

    // Other answers of the vote.
    const std::pair<int, const char*> answers[] = {
        {0, "COULD NOT PROCESS VOTE. PLEASE TRY AGAIN LATER."}, {2, "YOU ALREADY PREDICTED."}};
    for (auto [status, message] : answers) {
        EventAsync(NE::ResponseForMatchPrediction(status));
        EXPECT_EQ(lastPopups.back().title, "OOPS!");
        EXPECT_EQ(lastPopups.back().message, message);
    }
}

TEST_F(ContestHomeTest, ZeroVotesShowZeroShares) {
    SaveManager::SetString(ContestRealTimeUI::kPredictionKey, "17_1&0_0");
    VotingHome();
    Votes({{"17", 0, 0}});
    EXPECT_EQ(TextOf(Under(Team(0, 0), "TeamPrecentage")), "0.0%");
    EXPECT_EQ(TextOf(Under(Team(0, 1), "TeamPrecentage")), "0.0%");
    EXPECT_FLOAT_EQ(Under(Team(0, 0), "TeamGroup")->GetComponent<engine::Image>()->fillAmount(),
                    0.0f);
    // Already voted on: the panel's buttons start locked.
    EXPECT_FALSE(Team(0, 1)->GetComponent<engine::Button>()->interactable());
}

TEST_F(ContestHomeTest, VotesOfAnotherDayAreClearedAndShowNoShares) {
    // Yesterday's vote on match 9 sits in slot 1.
    SaveManager::SetString(ContestRealTimeUI::kPredictionKey, "9_5&18_3");
    VotingHome();
    EXPECT_EQ(SaveManager::GetString(ContestRealTimeUI::kPredictionKey, ""), "0_0&18_3");
    Votes({{"9", 4, 4}, {"17", 3, 1}, {"18", 1, 3}});
    EXPECT_FALSE(Under(Team(0, 0), "TeamPrecentage")->activeSelf());
    EXPECT_TRUE(Team(0, 0)->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(TextOf(Under(Team(1, 0), "TeamPrecentage")), "25.0%");

    // The next day's visit: today's votes become yesterday's.
    ServerClock(kNow + 86400);
    EventAsync(NE::ResponseForContestDetails{});
    Frame(3);
    EXPECT_EQ(SaveManager::GetString(ContestRealTimeUI::kPredictionKey, ""), "0_0&0_0");
}

TEST_F(ContestHomeTest, ChangeOfDecisionByRewardedVideo) {
    struct Case {
        const char* video;  // outcome of the stand-in network; null: none loaded
        bool withdrawn;
    } cases[] = {{"rewarded", true}, {"closed", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video ? c.video : "no video");
        TearDown();
        SetUp();
        SaveManager::SetString(ContestRealTimeUI::kPredictionKey, "17_1&18_4");
        VotingHome();
        AdNetworkProxyController proxy;
        proxy.Init();
        if (c.video) {
            cricket::testing::UseStandInVideo(c.video);
        } else {
            platform::ads::StandInAds::Instance().Configure(
                R"({"networks": {"admob": {"video": {"loads": false}}}})");
            EventAsync(PluginEvents::Ads::InitAdManager(R"({"VideoAds": ["AdMob"]})"));
        }
        Frame(30);
        Votes({{"17", 1, 1}, {"18", 2, 1}});
        auto* change = Under(Panel(1), "ChangeDecision_18");
        ASSERT_TRUE(change->activeSelf());
        EXPECT_EQ(change->GetComponent<engine::Button>()->interactable(), c.video != nullptr)
            << "greyed while no video can be shown";
        change->GetComponent<engine::Button>()->SetInteractable(true);
        lastPopups.clear();
        Press(change);
        Frame(10);
        EXPECT_EQ(SaveManager::GetString(ContestRealTimeUI::kPredictionKey, ""),
                  c.withdrawn ? "17_1&0_0" : "17_1&18_4");
        EXPECT_EQ(Under(Team(1, 0), "TeamPrecentage")->activeSelf(), !c.withdrawn);
        EXPECT_EQ(Team(1, 0)->GetComponent<engine::Button>()->interactable(), c.withdrawn);
        EXPECT_EQ(change->activeSelf(), !c.withdrawn);
        if (!c.video) {
            ASSERT_FALSE(lastPopups.empty());
            EXPECT_EQ(lastPopups.back().title, "ALERT");
            EXPECT_EQ(lastPopups.back().message, "for now video is not avaliable");
        }
        proxy.DeInit();
    }
}

TEST_F(ContestHomeTest, FixturesNamingUnknownTeamsAreLeftOut) {
    engine::LogCapture log;
    RunningContest();
    SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
    auto* home = OpenWithDetails();
    DeliverFixtures({Fixture(30, 1, -1, kNow), Fixture(31, 2, 3, kNow)});
    Frame(70);
    ASSERT_NE(Panel(0), nullptr);
    EXPECT_EQ(Panel(1), nullptr);
    EXPECT_EQ(home->MatchId1, 31);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fixture 30 names a team"));
}

}  // namespace cricket::uitest

#include "game/ui/framework/UIScreenManager.h"

namespace cricket::uitest {

TEST_F(ContestHomeTest, MainMenuLeadsThroughTheThreeContestScreens) {
    RunningContest();
    SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
    Open(MenuScreenID::MainMenu);
    auto current = [this] {
        for (auto& c : gm->sceneControllers)
            if (auto* u = dynamic_cast<UIController*>(c.get()); u && u->manager())
                return u->manager()->currentScreen;
        return -1;
    };
    auto press = [this](const std::string& name) {
        auto* go = engine::UITestDriver::Find(name, false);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
        Frame(40);
    };
    press("ContestRealTime");
    EXPECT_EQ(current(), static_cast<int>(MenuScreenID::ContestRealTime));
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::ContestRealTime));
    EventAsync(NE::ResponseForContestDetails{});
    Frame(3);
    press("GoToContestLeaderBoards");
    EXPECT_EQ(current(), static_cast<int>(MenuScreenID::ContestLeaderBoards));
    press("RewardsInfo");
    EXPECT_EQ(current(), static_cast<int>(MenuScreenID::ContestRewards));
    press("Back");
    EXPECT_EQ(current(), static_cast<int>(MenuScreenID::ContestLeaderBoards));
}

}  // namespace cricket::uitest
