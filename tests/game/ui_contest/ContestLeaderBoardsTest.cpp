// The contest leaderboards over the authored menu layout: ranks with their prizes, the player's
// own row apart, prize tables walked by date, a 100,000-row answer, and the contest match
// search with its time-out, cancel and hand-over to the match search panel.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/contest/ContestLeaderBoardsUI.h"
#include "tests/game/ui_contest/ContestFixture.h"

namespace cricket::uitest {

using Pavilo::ContestLeaderBoardsUI;

// Drives the leaderboard screen as a player would and reads the results back from the scene
// objects. A test opens the board with a contest running, feeds it server answers as events, lets
// frames pass and then compares cell texts, shown panels and button states. Requests the screen
// sends are collected in lists such as boardRequests and gameRequests, so a test can check both
// what was asked and how the answer was drawn. The contest must be set up before the screen opens,
// and an answer needs at least one frame before its rows are read.
class ContestLeaderBoardsTest : public ContestTest {
protected:
    ContestLeaderBoardsUI* OpenBoards() {
        RunningContest(42);
        Open(MenuScreenID::ContestLeaderBoards);
        return engine::FindObjectOfType<ContestLeaderBoardsUI>(true);
    }
    // The score falls as the rank grows and turns negative past rank 1000, which is harmless here
    // because the tests compare ranks, prizes and names but not scores. An empty name is the
    // default, so a row gets a real name only where a test asks for one.
    static NE::LeaderboardData Row(int rank, const std::string& id, const std::string& name = "") {
        NE::LeaderboardData r;
        r.rank = rank;
        r.score = 1000 - rank;
        r.userid = id;
        r.name = name;
        return r;
    }
    // Packs the groups into one answer in the order given and runs a frame so the rows are drawn
    // before the caller looks. The rows are moved out of the by-value parameter, which keeps the
    // 100,000-row test from copying them again here.
    void Answer(
        std::vector<std::pair<ContestRewardType, std::vector<NE::LeaderboardData>>> groups) {
        NE::ResponseForContestLeaderboardsEvent e;
        for (auto& [type, rows] : groups) {
            NE::GroupContestLeaderboards g;
            g.contestRewardType = type;
            g.leaderboardData = std::move(rows);
            e.groupContestLeaderboards.push_back(std::move(g));
        }
        EventAsync(e);
        Frame();
    }
    // Reads one named cell from each direct child of the container, in child order. Inactive
    // children are skipped by default, so an index into the result counts shown rows and can
    // differ from the child index used with GetChild.
    std::vector<std::string> Cells(const char* container, const char* cell, bool shownOnly = true) {
        std::vector<std::string> out;
        auto* t = Obj(container)->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto* row = t->GetChild(i)->gameObject();
            if (!shownOnly || row->activeSelf()) out.push_back(TextOf(Under(row, cell)));
        }
        return out;
    }
    // The prefix is spelled as UTF-8 bytes, so the comparison does not depend on the encoding of
    // the source file.
    std::string Int(int64_t v) { return "\xE2\x82\xB9 " + std::to_string(v); }
};

TEST_F(ContestLeaderBoardsTest, RanksTakeTheirPrizesAndOnlyTheOwnRowGoesBelow) {
    auto* s = OpenBoards();
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(boardRequests.empty());
    EXPECT_EQ(boardRequests.back().userId, "u-me");
    EXPECT_EQ(boardRequests.back().contestId, "42");
    std::vector<NE::LeaderboardData> daily;
    // Ranks 1 to 30 run past the 25 listed places, so the cut is tested as well. Rank 3 alone has
    // no name, to bring out the guest name.
    for (int r = 1; r <= 30; ++r)
        daily.push_back(Row(r, "p" + std::to_string(r), r == 3 ? "" : "N"));
    daily.push_back(Row(40, "u-me", "Quill Marrow"));
    daily.push_back(Row(41, "p41"));
    daily.push_back(Row(7, ""));  // no user id: not shown
    // The weekly group comes first on purpose: the daily tab has to pick its group by reward type
    // and not by position.
    Answer({{ContestRewardType::Weekly, {Row(1, "w1")}}, {ContestRewardType::Daily, daily}});
    const auto ranks = Cells("LeaderBoardContent", "RankOfUser");
    ASSERT_EQ(ranks.size(), 25u);
    EXPECT_EQ(ranks.front(), "1");
    EXPECT_EQ(ranks.back(), "25");
    const auto prizes = Cells("LeaderBoardContent", "RewardOfUser");
    // Indexes start at 0, so prizes[4] belongs to rank 5 and prizes[24] to rank 25, the last
    // listed one.
    EXPECT_EQ(prizes[0], Int(1000));
    EXPECT_EQ(prizes[4], Int(300));
    EXPECT_EQ(prizes[24], Int(100));
    // A row without a name shows "Guest" followed by its user id, here p3.
    EXPECT_EQ(Cells("LeaderBoardContent", "NameOfUser")[2], "Guestp3");
    // The player's row (rank 40) is the one row below, with no prize; rank 41 is not shown.
    EXPECT_TRUE(Shown("UserRank"));
    EXPECT_EQ(Cells("UserRank", "RankOfUser"), std::vector<std::string>{"40"});
    EXPECT_EQ(Cells("UserRank", "RewardOfUser"), std::vector<std::string>{Int(0)});
    auto* own = Obj("UserRank")->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(Under(own, "ScoreBG")->GetComponent<engine::Image>()->color(), s->userRowColor);
    EXPECT_FALSE(Shown("LoadingPanel"));

    // The player among the prizes: highlighted in the list, nothing below.
    daily = {Row(1, "p1"), Row(2, "u-me"), Row(30, "p30")};
    // The second answer replaces the first one's rows. Rank 2 is the second row, hence child 1
    // below, and rank 30 lies outside the listed places.
    Answer({{ContestRewardType::Daily, daily}});
    EXPECT_FALSE(Shown("UserRank"));
    auto* mine = Obj("LeaderBoardContent")->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(Under(mine, "RewardBG")->GetComponent<engine::Image>()->color(), s->userRowColor);
    // Switching tabs asks again and shows the weekly group.
    const size_t asked = boardRequests.size();
    Obj("WL")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame();
    // Exactly one more request: a switch that asked twice, once for each toggle that changes,
    // would fail here.
    EXPECT_EQ(boardRequests.size(), asked + 1);
    Answer({{ContestRewardType::Weekly, {Row(1, "w1")}}, {ContestRewardType::Daily, daily}});
    // One cell in all, so the daily rows drawn before must be gone or hidden.
    EXPECT_EQ(Cells("LeaderBoardContent", "RewardOfUser"), std::vector<std::string>{Int(5000)});
    // An empty answer keeps the rows and shows the empty-list line.
    Answer({});
    EXPECT_TRUE(Shown("EmptyPanelText"));
    // The one row left is the weekly row from the answer before.
    EXPECT_EQ(Cells("LeaderBoardContent", "RankOfUser").size(), 1u);
}

// The tables are tried in order. The first one in effect that reaches the rank gives the prize,
// and a table that is not yet in effect ends the walk, even when a later one would have matched.
TEST_F(ContestLeaderBoardsTest, PrizeTablesAreWalkedByDate) {
    using namespace std::chrono;
    // Taken once, so that the table dates and the checks share the same instant and a slow run
    // cannot move a table across its start.
    const auto now = GetDate::Now();
    auto at = [](LocalDateTime t) {
        return contest::FormatUtc(contest::AsUtcSeconds(t), "yyyy-MM-dd HH:mm:ss") + ".0";
    };
    // Position i pays base + i, so an expected amount names both table and position: 220 can only
    // be position 20 of the table with base 200.
    auto table = [](std::string date, int entries, int base) {
        Contest::RewardTypeAndPrizes t;
        t.RewardChangedOnDay = std::move(date);
        for (int i = 1; i <= entries; ++i) t.WinnersPrize.push_back({std::to_string(base + i)});
        return t;
    };
    Contest c;
    const std::string lastMonth = at(now - days(30)), yesterday = at(now - days(1)),
                      tomorrow = at(now + days(1)), nextWeek = at(now + days(7));
    // Rank 20 over tables of 10 and 30 entries passes the first and takes 220 from the second.
    // With tomorrow's table in between, the walk stops there and the 320 of the third table is
    // never reached. Rank 5 is found in the first table, so a later table's date does not matter.
    // An empty optional means no prize, which differs from a prize of 0.
    struct Case {
        std::vector<Contest::RewardTypeAndPrizes> tables;
        int rank;
        std::optional<int64_t> prize;
    } cases[] = {
        {{table(lastMonth, 10, 100), table(yesterday, 30, 200)}, 5, 105},
        {{table(lastMonth, 10, 100), table(yesterday, 30, 200)}, 20, 220},
        {{table(lastMonth, 10, 100), table(tomorrow, 30, 200), table(lastMonth, 30, 300)},
         20,
         std::nullopt},
        {{table(lastMonth, 10, 100), table(tomorrow, 30, 200)}, 5, 105},
        {{table("30 May 2019", 10, 100)}, 3, 103},  // another pattern counts as in effect
        {{table(nextWeek, 10, 100)}, 1, std::nullopt},
        {{table(lastMonth, 10, 100)}, 0, std::nullopt},
        {{table(lastMonth, 10, 100)}, 11, std::nullopt},
        {{}, 1, std::nullopt},
    };
    for (const auto& cs : cases) {
        c.WeeklyRewards = cs.tables;
        EXPECT_EQ(contest::PrizeOfRank(&c, ContestRewardType::Weekly, cs.rank, now), cs.prize)
            << "rank " << cs.rank << " over " << cs.tables.size() << " tables";
    }
    // Gaps and negative amounts are no prize, and are reported once when the asset is checked.
    c.WeeklyRewards = {table(lastMonth, 3, 0)};
    // Entry 1 is position 2 and entry 2 is position 3. Position 1 keeps its amount of 0 + 1, which
    // shows that a bad entry does not spoil its neighbours.
    c.WeeklyRewards[0].WinnersPrize[1].amountPerPerson = "";
    c.WeeklyRewards[0].WinnersPrize[2].amountPerPerson = "-50";
    EXPECT_EQ(contest::PrizeOfRank(&c, ContestRewardType::Weekly, 1, now), 1);
    EXPECT_EQ(contest::PrizeOfRank(&c, ContestRewardType::Weekly, 2, now), std::nullopt);
    EXPECT_EQ(contest::PrizeOfRank(&c, ContestRewardType::Weekly, 3, now), std::nullopt);
    // Capturing starts after the lookups above, so the two messages counted come from the check
    // alone, one for each bad position.
    engine::LogCapture log;
    contest::CheckPrizeTables(c);
    EXPECT_EQ(log.Count("WeeklyRewards table 1: prize of position"), 2);
}

TEST_F(ContestLeaderBoardsTest, AHundredThousandRowsStayUsable) {
    OpenBoards();
    std::vector<NE::LeaderboardData> rows;
    rows.reserve(100000);
    // The first 60 rows all get rank 1, and from row 61 on the rank equals the row number. A limit
    // on the rank alone would let all 60 tied rows in.
    for (int r = 1; r <= 100000; ++r) rows.push_back(Row(r <= 60 ? 1 : r, "p" + std::to_string(r)));
    // The player's row comes last, so the screen has to go through the whole answer to find it.
    rows.push_back(Row(100001, "u-me"));
    engine::LogCapture log;
    Answer({{ContestRewardType::Daily, std::move(rows)}});
    // Sixty players tied first: the list keeps a bounded number of rows.
    EXPECT_EQ(Obj("LeaderBoardContent")->transform()->childCount(),
              2 * ContestLeaderBoardsUI::kListedRanks);
    EXPECT_EQ(Cells("UserRank", "RankOfUser"), std::vector<std::string>{"100001"});
    EXPECT_TRUE(log.Contains("rows are not shown"));
    Frame(5);
    EXPECT_TRUE(Obj("DL")->GetComponent<engine::Toggle>()->interactable());
}

TEST_F(ContestLeaderBoardsTest, NoContestEndsTheLoadingWithAMessage) {
    // A default record takes the place of the running contest. OpenBoards is not used here because
    // it would start one.
    record = std::make_shared<ContestConstants>();
    Open(MenuScreenID::ContestLeaderBoards);
    // No answer was sent, so the loading panel has to close without waiting for the server.
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(TextOf("TimerText"), "NO CONTEST OPEN");
    EXPECT_FALSE(Obj("SearchOpponent")->GetComponent<engine::Button>()->interactable());
}

TEST_F(ContestLeaderBoardsTest, SearchTimesOutOrIsCancelled) {
    auto* s = OpenBoards();
    Frame(70);  // a running tick frees the button
    ASSERT_TRUE(Obj("SearchOpponent")->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(TextOf("TournamentsEndsText"), "TOURNAMENT ENDS IN");
    Obj("SearchOpponent")->GetComponent<engine::Button>()->Press();
    Frame(2);
    ASSERT_EQ(gameRequests.size(), 1u);
    EXPECT_TRUE(gameRequests[0].isContest);
    // A contest match carries no stake and no invited friend, so both fields have to go out empty.
    EXPECT_EQ(gameRequests[0].bet, 0);
    EXPECT_EQ(gameRequests[0].friendID, "");
    EXPECT_EQ(gameRequests[0].myName, "Quill Marrow");
    EXPECT_EQ(TextOf("SearchOpponent"), "SEARCHING...");
    EXPECT_TRUE(Shown("CancelSearch"));
    // The tests count 60 frames to a second, so this is 31 seconds, by which the search must have
    // given up by itself.
    Frame(60 * 31);
    EXPECT_FALSE(s->searchingOpponent);
    EXPECT_EQ(TextOf("SearchOpponent"), "PLAY");
    ASSERT_FALSE(lastPopups.empty());
    EXPECT_EQ(lastPopups.back().title, ContestLeaderBoardsUI::kNoOpponentTitle);

    // Cancelled: a late pairing is left at once and hands nothing over.
    Obj("SearchOpponent")->GetComponent<engine::Button>()->Press();
    Frame(2);
    Obj("CancelSearch")->GetComponent<engine::Button>()->Press();
    Frame(2);
    EXPECT_EQ(TextOf("SearchOpponent"), "PLAY");
    EXPECT_FALSE(Shown("CancelSearch"));
    NE::GameResponse late;
    late.opponentID = "o1";
    EventAsync(late);
    Frame(2);
    // The late pairing is quit once, and the countdown checked next must not start for it.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Shown("MatchCountDown"));
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(ContestLeaderBoardsTest, FoundOpponentSetsTheMatchUp) {
    OpenBoards();
    Frame(70);
    Obj("SearchOpponent")->GetComponent<engine::Button>()->Press();
    Frame(2);
    std::vector<std::string> played;
    // Has to listen before the answer is sent. The handler writes to played by reference, so that
    // vector must live as long as events can arrive.
    Listen<GameEvents::Store::SavePlayedWithMultiplayerFriendDetails>(
        [&played](GameEvents::Store::SavePlayedWithMultiplayerFriendDetails& e) {
            played.push_back(e.friendID);
        });
    NE::GameResponse found;
    found.opponentID = "bot-7";
    found.opponentName = "Rhun Talbeck";
    found.opponentUrl = "http://x";  // 8 characters: no picture
    // Differs from the slot expected below, which shows that a bot's own team number is not used.
    found.opponentTeam = 4;
    found.opponentXP = 120;
    found.isBot = true;
    EventAsync(found);
    Frame(2);
    EXPECT_EQ(Setting(GameSettingType::TeamA), 12);
    EXPECT_EQ(Setting(GameSettingType::TeamB), 13) << "a bot plays team slot 13";
    EXPECT_EQ(Setting(GameSettingType::Overs), 2);
    EXPECT_EQ(me->opponentID, "bot-7");
    EXPECT_EQ(me->oppoentURL, "");
    EXPECT_TRUE(me->isOpponentBot);
    EXPECT_EQ(me->opponentTeamPlayers.size(), 11u);
    EXPECT_EQ(played, std::vector<std::string>{"bot-7"});
    EXPECT_EQ(TextOf("SearchOpponent"), "PLAY");
    EXPECT_EQ(quits, 0);
    // The match search panel: both cards, no bet, no reward, and its countdown to the match.
    EXPECT_TRUE(Shown("MatchSearchPanel"));
    EXPECT_EQ(TextOf("Name1"), "Quill Marrow");
    EXPECT_EQ(TextOf("Name2"), "Rhun Talbeck");
    EXPECT_EQ(TextOf("OversCount"), "2 OVERS MATCH");
    EXPECT_FALSE(Shown("RewardAmount"));
    EXPECT_FALSE(Shown("Bet1"));
    EXPECT_FALSE(Shown("SearchingReel")) << "the searching reel stops once the opponent is known";
    EXPECT_EQ(TextOf("MatchBeginCountDown"), "Match Begins in 5");
    // Five seconds of countdown plus ten frames of slack for the scene change.
    Frame(60 * 5 + 10);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(ContestLeaderBoardsTest, LeavingTheContestSocketEndsTheMatchAnswers) {
    auto* s = OpenBoards();
    Frame(70);
    Obj("SearchOpponent")->GetComponent<engine::Button>()->Press();
    Frame(2);
    // The contest home's Back leaves the socket: the board hears no match answer after it.
    EventAsync(NE::DisconnectWebsocketEvent(LoginType::ContestRealTime));
    NE::GameResponse found;
    found.opponentID = "o1";
    EventAsync(found);
    Frame(2);
    // The answer would have filled this field, so its being empty shows the event was not handled.
    EXPECT_TRUE(me->opponentID.empty());
    EXPECT_FALSE(Shown("MatchSearchPanel"));
    // Leaving the socket stops the listening but does not end the search itself.
    EXPECT_TRUE(s->searchingOpponent);
    // A new visit listens again.
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 3));
    EXPECT_FALSE(Shown("LoadingPanel"));
}

}  // namespace cricket::uitest
