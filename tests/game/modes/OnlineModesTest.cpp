// The online match modes: the lobby rooms they answer, the room's experience factor and bet at
// the match end, the contest record shared by every contest mode and the contest match's score.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "game/base/EventManager.h"
#include "game/content/LobbyRoomInfo.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/QuickPlayModes.h"
#include "tests/game/flow/Resources.h"
#include "tests/support/GameReset.h"

namespace cricket::onlinemodestest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameLogic::ContestRealTimeMode;
using GameLogic::GameModeFactory;
using GameLogic::RealTimeMultiplayerMode;
namespace Net = GameEvents::NetworkEvents;

// Binds a lambda to an event type under the given token. The fixture uses the address of its log
// as the token for several event types; what a lambda captures by reference must still exist when
// the event is raised.
template <class E, class F>
void Listen(const void* token, F&& f) {
    EventManager::Instance().AddListener<E>(
        EventManager::EventDelegate<E>::Bind(token, std::forward<F>(f)));
}

// Builds the room table through the loader's own JSON reader, so the tests see rooms as the asset
// would give them. Malformed text would throw from parse and fail the test.
std::shared_ptr<LobbyRoomInfo> Rooms(const char* json) {
    return LobbyRoomInfo::FromJson(nlohmann::json::parse(json), "test");
}

// The position in the array is the room number. Bets, rewards and factors differ from row to row,
// so a single value such as a bet of 50 is enough to tell which row was used.
constexpr const char* kThreeRooms = R"({"roomsData": [
    {"betAmount": 0, "rewardAmount": 0, "overs": 2, "minimumLevel": 1, "xpMultiplayer": 1.0},
    {"betAmount": 50, "rewardAmount": 100, "overs": 1, "minimumLevel": 1, "xpMultiplayer": 1.5},
    {"betAmount": 250, "rewardAmount": 500, "overs": 3, "minimumLevel": 6, "xpMultiplayer": 2.0}]})";

class OnlineModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        ASSERT_TRUE(app::Setup(o));
        flowtest::UseProjectResources();
        // Experience goes to its own list and other profile keys are ignored, which leaves the log
        // free to show the order of the remaining events.
        Listen<UserProfileEvent>(&log, [this](UserProfileEvent& e) {
            if (e.keyIndex == ToInt(UserStats::Experience)) experience.push_back(e.value);
        });
        Listen<UserProfileGameModeEvent>(
            &log, [this](UserProfileGameModeEvent&) { log.push_back("mode statistics"); });
        Listen<Store::RefreshUnlockedPlayersForOneMatch>(
            &log, [this](Store::RefreshUnlockedPlayersForOneMatch&) { log.push_back("refresh"); });
        // The whole report is written as one line, so a test can compare bet, result, match id and
        // score at once.
        Listen<Net::MatchCompletedEvent>(&log, [this](Net::MatchCompletedEvent& e) {
            log.push_back("matchend bet " + std::to_string(e.bet) + " result " +
                          std::to_string(e.result) + " id " + std::to_string(e.matchID) +
                          " score " + std::to_string(e.score));
        });
        // The request is logged and answered with an empty record, so a mode that keeps the answer
        // ends up with a non-null pointer.
        Listen<MySocialDetailsEvent>(&log, [this](MySocialDetailsEvent& e) {
            log.push_back("social details");
            if (e.callback) e.callback(std::make_shared<SocialUserDetails>());
        });
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }
    // Separates two cases that both give null: a mode that answers without a room passes, while no
    // answer at all fails the EXPECT. It must therefore be called while the multiplayer mode is
    // current.
    static std::shared_ptr<LobbyRoomData> Selected() {
        std::shared_ptr<LobbyRoomData> out;
        bool answered = false;
        EventAsync(Net::GetSelectedRoomData([&](std::shared_ptr<LobbyRoomData> r) {
            answered = true;
            out = std::move(r);
        }));
        EXPECT_TRUE(answered);
        return out;
    }
    // Raises the end of the match without a following Update; callers read the log straight
    // afterwards and so rely on the mode handling it before EventAsync returns.
    static void EndMatch(bool won) {
        MatchCompletedEvent e;
        e.matchCompletedData = std::make_shared<GameCompletedBase>();
        e.matchCompletedData->isUserWon = won;
        EventAsync(e);
    }
    std::vector<std::string> log;
    std::vector<int> experience;
};

TEST_F(OnlineModesTest, RoomQueriesAnswerFromTheTableOnlyWhileTheMultiplayerModeIsCurrent) {
    GameModeFactory factory;
    auto* mode =
        dynamic_cast<RealTimeMultiplayerMode*>(factory.SetGameMode(GameMode::RealTimeMultiplayer));
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->roomInfo, nullptr) << "the project's rooms asset loads";
    EXPECT_EQ(mode->currentRoom, 0);
    // The project's table is replaced by the fixed one, so the expected bets do not change when
    // the asset is edited.
    mode->roomInfo = Rooms(kThreeRooms);

    struct Case {
        int room;
        int bet;  // -1: no room answered
    };
    // The bet of room 0 really is 0, so -1 marks "no room". Rooms 3 and -1 lie just outside the
    // three rows: the mode stores the number as sent and the range is checked when the room is
    // looked up, which then gives null.
    for (const Case c : {Case{2, 250}, Case{0, 0}, Case{1, 50}, Case{3, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.room);
        EventAsync(Net::RoomSelectedEvent(c.room));
        EXPECT_EQ(mode->currentRoom, c.room);
        auto room = Selected();
        if (c.bet < 0) {
            EXPECT_EQ(room, nullptr);
        } else {
            ASSERT_NE(room, nullptr);
            EXPECT_EQ(room->betAmount, c.bet);
        }
    }
    std::vector<int> bets;
    EventAsync(Net::GetRoomsInfo([&](const std::vector<LobbyRoomData>& rows) {
        for (const auto& r : rows) bets.push_back(r.betAmount);
    }));
    EXPECT_EQ(bets, (std::vector<int>{0, 50, 250}));

    mode->roomInfo = nullptr;
    EXPECT_EQ(Selected(), nullptr) << "no rooms asset";

    // The multiplayer mode is replaced here, so `mode` must not be used from this point on. Both
    // queries are sent with callbacks that would set the flag if a listener remained.
    factory.SetGameMode(GameMode::QuickPlay);
    bool answered = false;
    EventAsync(Net::GetSelectedRoomData([&](std::shared_ptr<LobbyRoomData>) { answered = true; }));
    EventAsync(Net::GetRoomsInfo([&](const std::vector<LobbyRoomData>&) { answered = true; }));
    EXPECT_FALSE(answered) << "nobody answers under another mode";

    auto* again =
        dynamic_cast<RealTimeMultiplayerMode*>(factory.SetGameMode(GameMode::RealTimeMultiplayer));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentRoom, 0) << "a new object starts in room 0";
    EXPECT_NE(again->roomInfo, nullptr);
}

TEST_F(OnlineModesTest, TheMatchEndMultipliesExperienceAndReportsTheRoomsBet) {
    GameModeFactory factory;
    auto* mode =
        dynamic_cast<RealTimeMultiplayerMode*>(factory.SetGameMode(GameMode::RealTimeMultiplayer));
    ASSERT_NE(mode, nullptr);
    mode->roomInfo = Rooms(kThreeRooms);
    // A fixed 25 points is the base that the room's factor is applied to: a factor of 1.5 gives
    // 37.5, credited as 37, and 2.0 gives 50.
    Listen<GameModeExpEvent>(&log, [](GameModeExpEvent& e) {
        if (e.callback) e.callback(25);
    });

    struct Case {
        int room;
        bool withAsset;
        int experience;
        std::string matchEnd;
    };
    // The last two rows have no room to read, once because 7 is past the table and once because
    // the table is missing. Both fall back to the unchanged 25 points and a bet of 0.
    const Case cases[] = {
        {1, true, 37, "matchend bet 50 result 0 id -1 score 0"},  // 25 x 1.5, truncated
        {2, true, 50, "matchend bet 250 result 0 id -1 score 0"},
        {7, true, 25, "matchend bet 0 result 0 id -1 score 0"},  // beyond the table
        {1, false, 25, "matchend bet 0 result 0 id -1 score 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        mode->roomInfo = c.withAsset ? Rooms(kThreeRooms) : nullptr;
        EventAsync(Net::RoomSelectedEvent(c.room));
        // Cleared after the room is chosen, so the lists hold just what the match end causes.
        log.clear();
        experience.clear();
        EndMatch(true);
        EXPECT_EQ(experience, (std::vector<int>{c.experience}));
        // The order is part of the check. The two mode statistics are the match played and the
        // match won, then come the refresh, the report to the server and the request for social
        // details.
        EXPECT_EQ(log, (std::vector<std::string>{"mode statistics", "mode statistics", "refresh",
                                                 c.matchEnd, "social details"}));
    }
    EXPECT_NE(mode->mySocialDetails, nullptr);
}

TEST_F(OnlineModesTest, OnlineMatchesStartAFreshMultiplayerSessionWhateverIsSaved) {
    GameModeFactory factory;
    int resets = 0;
    // Both flags start with the opposite of what is expected, and are set back for each mode, so
    // the checks fail if no reset event arrives.
    bool multiplayer = false, saved = true;
    Listen<SessionControllerReset>(&resets, [&](SessionControllerReset& e) {
        ++resets;
        multiplayer = e.isMultiplayer;
        saved = e.isSavedSession;
    });
    for (GameMode m : {GameMode::RealTimeMultiplayer, GameMode::ContestRealTime}) {
        SCOPED_TRACE(ToString(m));
        auto* mode = dynamic_cast<GameLogic::CricketMode*>(factory.SetGameMode(m));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->gameStateController, "States/RealTimeModeController");
        // A saved match is placed under this mode's own key, so that there is something the
        // session start could wrongly pick up.
        SaveManager::SetString(mode->SavedMatchKey(), R"({"saved": true})");
        resets = 0;
        saved = true;
        multiplayer = false;
        mode->RaiseSessionManagerInitEvent();
        // The reset is counted after Update, so that one waiting in the queue is included; exactly
        // one is expected per start.
        EventManager::Instance().Update();
        EXPECT_EQ(resets, 1);
        EXPECT_TRUE(multiplayer);
        EXPECT_FALSE(saved);
    }
}

TEST_F(OnlineModesTest, TheContestRecordIsSharedByEveryContestModeAndFilledFromTheServer) {
    // Returns null if no mode answers, which is how the checks under quick play recognise silence.
    auto ask = [] {
        std::shared_ptr<ContestConstants> out;
        EventAsync(GetContestConstantsEvent([&](std::shared_ptr<ContestConstants> c) { out = c; }));
        return out;
    };
    // The record belongs to the class and not to a mode object, so it outlives factories and
    // tests. It is overwritten with defaults here and again at the end; otherwise contest 17 would
    // leak into whichever test runs next.
    const auto& shared = ContestRealTimeMode::contestConstants();
    *shared = ContestConstants{};
    GameModeFactory factory;
    factory.SetGameMode(GameMode::ContestRealTime);
    // `first` points to the shared record itself, so the later checks see new details through it
    // without asking again.
    auto first = ask();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->contestId, -1);
    EXPECT_TRUE(first->predictionFixtures.empty());

    auto details = [](std::vector<Net::ContestDetails> list) {
        EventAsync(Net::ResponseForContestDetails(std::move(list)));
    };
    details({});
    EXPECT_EQ(first->contestId, -1) << "an empty list changes nothing";
    // The fifth argument is the contest id, sent as text. It is converted before the record is
    // changed, so an id such as "x7" leaves the default -1 in place.
    details({Net::ContestDetails(3600, "Weekend Cup", "500", "42", "x7", 100, 200, "u")});
    EXPECT_EQ(first->contestId, -1) << "an id that is not a number is ignored";
    // Two contests are sent and the first one wins; the id 18 of the second must not show up in
    // the record.
    details({Net::ContestDetails(3600, "Weekend Cup", "500", "42", "17", 100, 200, "http://p"),
             Net::ContestDetails(0, "Other", "1", "1", "18", 0, 0, "")});
    EXPECT_EQ(first->contestId, 17);
    EXPECT_EQ(first->contestName, "Weekend Cup");
    EXPECT_EQ(first->contestStartTime, 100);
    EXPECT_EQ(first->contestEndTime, 200);
    EXPECT_EQ(first->maxPlayers, "500");
    EXPECT_EQ(first->actualPlayers, "42");
    EXPECT_EQ(first->url, "http://p");
    details({Net::ContestDetails(0, "Later", "1", "1", "-", 0, 0, "")});
    EXPECT_EQ(first->contestId, 17) << "a bad id later keeps the record";

    // The fixtures arrive in a separate event and fill their own list in the same record, next to
    // the contest details.
    Net::ResponseForMatchPredictionFixtures fixtures;
    fixtures.predictionFixture.resize(2);
    fixtures.predictionFixture[1].matchId = 9;
    EventAsync(fixtures);
    EXPECT_EQ(first->predictionFixtures.size(), 2u);

    factory.SetGameMode(GameMode::QuickPlay);
    EXPECT_EQ(ask(), nullptr) << "unanswered under another mode";
    details({Net::ContestDetails(0, "Elsewhere", "1", "1", "99", 0, 0, "")});
    EXPECT_EQ(first->contestId, 17) << "details under another mode are not kept";

    factory.SetGameMode(GameMode::ContestRealTime);
    auto second = ask();
    // This compares pointers, not contents: the second mode object hands out the very same record,
    // with the fixtures received before the switch still in it.
    EXPECT_EQ(second, first) << "a new contest mode object reads the same record";
    EXPECT_EQ(second->predictionFixtures.size(), 2u);
    *shared = ContestConstants{};
}

TEST_F(OnlineModesTest, AContestMatchScoresItsRewardsAndReportsTheMatchIdAndResult) {
    GameModeFactory factory;
    auto* mode = dynamic_cast<ContestRealTimeMode*>(factory.SetGameMode(GameMode::ContestRealTime));
    ASSERT_NE(mode, nullptr);
    // The id arrives as text and does not fit into 32 bits, whose signed maximum is 2147483647. It
    // must stay a 64-bit value through the mode and the final report.
    EventAsync(ContestMatchIDEvent("123456789012"));
    EXPECT_EQ(mode->matchId, 123456789012);
    // Answers settings reads with 2 overs, changing the pairs in place before handing them to the
    // callback. Writes are left alone.
    Listen<GameSettingsEvent>(&log, [](GameSettingsEvent& e) {
        if (!e.IsGetEvent()) return;
        for (auto& p : *e.KeyPairs())
            if (p.key == GameSettingType::Overs) p.val = 2;
        e.Callback()(*e.KeyPairs());
    });
    std::vector<std::string> asked;
    // Plays the reward system: 40 for runs, 100 for the win. The reward is sent back twice, the
    // second time labelled with another mode; if that one were counted, the lost match would score
    // 80 and not 40.
    Listen<RewardDataEvent>(&log, [&](RewardDataEvent& e) {
        asked.push_back(std::string(ToString(e.rewardSytemType)) + " " + std::to_string(e.matchID));
        auto reward = std::make_shared<RewardValData>();
        const bool runs = e.rewardSytemType == RewardSytemType::RunsBasedRewardSystem;
        reward->Add(RewardType::SoftCurrency, runs ? 40 : 100);
        e.callback(reward, e.gameMode);
        // An answer for another mode adds nothing.
        e.callback(reward, GameMode::QuickPlay);
    });

    struct Case {
        bool won;
        std::vector<std::string> asked;
        std::string matchEnd;
    };
    // A lost match asks for the runs reward alone and scores 40; a won match asks for both and
    // scores 40 + 100 = 140. The 2 after each name is the event's matchID field, which here
    // carries the number of overs.
    const Case cases[] = {
        {false, {"RunsBasedRewardSystem 2"}, "matchend bet 0 result 0 id 123456789012 score 40"},
        {true,
         {"RunsBasedRewardSystem 2", "GameModeBasedRewardSystem 2"},
         "matchend bet 0 result 1 id 123456789012 score 140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        log.clear();
        asked.clear();
        EndMatch(c.won);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(mode->numberOfOvers, 2);
        // Both rows use the same mode object, so a score that was not set back would turn the
        // second report into 180.
        EXPECT_EQ(mode->score, 0) << "the score starts again after it is sent";
        // The report is the last entry here: the social details are asked for before it, while the
        // multiplayer mode asks for them afterwards.
        EXPECT_EQ(log.back(), c.matchEnd);
        EXPECT_EQ(std::count(log.begin(), log.end(), "refresh"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "social details"), 1);
    }
}

// The project's rooms: the friends' room (row 0) is stake-free, so an invitation match, which
// never takes a bet, pays no reward out of nothing; the lobby's rooms have distinct bets (the
// server counts players per bet) and the first opens at level 1.
TEST_F(OnlineModesTest, TheProjectsRoomsKeepTheFriendsRoomFreeAndTheLobbysRoomsDistinct) {
    // Reads the real asset, so this test checks the project's data and will fail on an edit that
    // breaks one of the rules above.
    auto info = LobbyRoomInfo::Load();
    ASSERT_NE(info, nullptr);
    // At least two rows are required before going on, since row 1 is read directly below and an
    // index past the end of the vector would be undefined behaviour.
    ASSERT_GE(info->roomsData.size(), 2u);
    EXPECT_EQ(info->GetBetAmount(0), 0);
    EXPECT_EQ(info->GetRewardAmount(0), 0);
    EXPECT_EQ(info->roomsData[1].minimumLevel, 1);
    // Starts at 1 to leave out the friends' room, whose bet of 0 would fail the first check. A
    // lobby room must also pay back at least its bet.
    for (size_t i = 1; i < info->roomsData.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(info->roomsData[i].betAmount, 0);
        EXPECT_GE(info->roomsData[i].rewardAmount, info->roomsData[i].betAmount);
        // Compares with the earlier lobby rooms, so each pair is checked once: room 3 against 1
        // and 2, and room 1 against none.
        for (size_t k = 1; k < i; ++k)
            EXPECT_NE(info->roomsData[i].betAmount, info->roomsData[k].betAmount);
    }
}

}  // namespace
}  // namespace cricket::onlinemodestest
