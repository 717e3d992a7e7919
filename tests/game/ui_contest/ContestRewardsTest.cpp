// The prize claim over the authored menu layout: date rows per prize kind, the winners pop-up
// with prizes by rank, the claim form's checks and the claim sent, and other winners' contact
// details dropped and never logged.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "game/ui/contest/ContestRewardsUI.h"
#include "tests/game/ui_contest/ContestFixture.h"

namespace cricket::uitest {

using Pavilo::ContestRewardsUI;

// Drives the prize claim screen from the server's winner lists through to the claim that is sent.
// Helpers build winners grouped by date, open the screen with such an answer and read back the
// date rows and the pop-up's winner rows. Both lists keep a template as child 0, which is why
// reading starts at child 1. The tests then press the screen's buttons and check the rows, the
// pop-ups and the recorded requests and claims.
class ContestRewardsTest : public ContestTest {
protected:
    static constexpr int64_t kMay30 = 1559174400;  // 2019-05-30 00:00 UTC
    static constexpr int64_t kMay29 = kMay30 - 86400;

    // E-mail and phone are built from the id with a fixed domain and a fixed "98765" start, so the
    // log check can search for these two pieces and catch any winner's details.
    static NE::ContestWinnerDetails Winner(const std::string& id, int rank, int64_t date,
                                           const std::string& status = "pending") {
        return NE::ContestWinnerDetails(id, "Name " + id, "", date, status, rank,
                                        id + "@mail.example.test", "98765" + id);
    }
    // Each group takes its date from its first winner, so a group must not be empty: front() on an
    // empty vector is undefined.
    static NE::ContestRewards Kind(ContestRewardType type,
                                   std::vector<std::vector<NE::ContestWinnerDetails>> groups) {
        NE::ContestRewards r;
        r.rewardType = type;
        for (auto& g : groups) {
            NE::GroupWinners w;
            w.ListOfContestWinnerDetails = g;
            r.groupWinners.emplace_back(g.front().rewardDate, w);
        }
        return r;
    }
    // The screen is opened before the answer is sent, as it has to be listening by then. The two
    // frames let the rows be built.
    ContestRewardsUI* OpenRewards(std::vector<NE::ContestRewards> answer) {
        RunningContest(42);
        Open(MenuScreenID::ContestRewards);
        auto* s = engine::FindObjectOfType<ContestRewardsUI>(true);
        NE::ResponseForContestRewards e(std::move(answer));
        EventAsync(e);
        Frame(2);
        return s;
    }
    // kind is an index into RewardContent: 0 daily, 1 weekly, 2 the mega prize.
    std::vector<std::string> DayTexts(ContestRewardsUI* s, int kind) {
        std::vector<std::string> out;
        auto* t = s->RewardContent[kind]->transform();
        for (int i = 1; i < t->childCount(); ++i)
            out.push_back(TextOf(Under(t->GetChild(i)->gameObject(), "DayText")));
        return out;
    }
    // Row 0 is the first date row, so the index is shifted by one to step over the template.
    engine::GameObject* Row(ContestRewardsUI* s, int kind, int i) {
        return s->RewardContent[kind]->transform()->GetChild(i + 1)->gameObject();
    }
    void OpenDate(ContestRewardsUI* s, int kind, int i) {
        auto* b =
            Under(Row(s, kind, i), "WinnersBtnPanel")->GetComponentInChildren<engine::Button>(true);
        b->Press();
        Frame(2);
    }
    // Finds the list through the template's parent and skips the template itself. With no winner
    // rows the result is empty.
    std::vector<std::string> WinnerCells(ContestRewardsUI* s, const char* cell) {
        std::vector<std::string> out;
        auto* parent = s->winnerTemplate->transform()->parent();
        for (int i = 1; i < parent->childCount(); ++i)
            out.push_back(TextOf(Under(parent->GetChild(i)->gameObject(), cell)));
        return out;
    }
    void Fill(const std::string& email, const std::string& phone) {
        Obj("EmailIdIF")->GetComponent<engine::InputField>()->SetText(email);
        Obj("PhoneNumberIF")->GetComponent<engine::InputField>()->SetText(phone);
    }
    void Click(const std::string& name) {
        Obj(name)->GetComponent<engine::Button>()->Press();
        Frame(2);
    }
};

TEST_F(ContestRewardsTest, DateRowsPerKindWithPrizeAndComingSoon) {
    auto* s = OpenRewards(
        {Kind(ContestRewardType::Daily, {{Winner("a", 1, kMay29)}, {Winner("b", 1, kMay30)}}),
         Kind(ContestRewardType::Weekly, {{Winner("c", 1, kMay30)}})});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(rewardRequests, std::vector<std::string>{"42"});
    // Labels without a space are reward dates or the coming-soon row, and the one with a space is
    // the prize row. Two daily dates give Day1 and Day2, then the prize row takes 3 and the
    // coming-soon row 4.
    EXPECT_EQ(DayTexts(s, 0), (std::vector<std::string>{"Day1", "Day2", "Day 3", "Day4"}));
    EXPECT_EQ(DayTexts(s, 1), (std::vector<std::string>{"Week1", "Week 2", "Week3"}));
    // The authored asset shows no coming-soon row for the mega prize.
    EXPECT_EQ(DayTexts(s, 2), (std::vector<std::string>{"Month 1"}));
    EXPECT_EQ(TextOf(Under(Row(s, 0, 2), "PrizeDetailsPanel")), "\xE2\x82\xB9 5000");
    EXPECT_TRUE(Under(Row(s, 0, 3), "ComingSoonPanel")->activeSelf());
    auto* button =
        Under(Row(s, 1, 0), "WinnersBtnPanel")->GetComponentInChildren<engine::Button>(true);
    EXPECT_EQ(button->gameObject()->name, "1_5/30/2019");
    // The row shows the date with its time, while the header of the pop-up shows the date alone.
    EXPECT_EQ(TextOf(Under(Row(s, 1, 0), "WinnersBtnPanel")), "Winners on 5/30/2019 12:00:00 AM");

    // Without the prize row the coming-soon row takes its number.
    s->contestConfig->showRewardsAndTexts[0].showReward = false;
    // A second answer during the same visit has to rebuild the rows: three labels are expected,
    // not three added to the earlier four.
    EventAsync(NE::ResponseForContestRewards(
        {Kind(ContestRewardType::Daily, {{Winner("a", 1, kMay29)}, {Winner("b", 1, kMay30)}})}));
    EXPECT_EQ(DayTexts(s, 0), (std::vector<std::string>{"Day1", "Day2", "Day3"}));
}

TEST_F(ContestRewardsTest, WinnersShowThePrizeOfTheirRankAndNoneBeyondTheTable) {
    // Ranks 1, 2, 2 (a tie), 4 and 40 (past the 25 prizes of the table).
    auto* s =
        OpenRewards({Kind(ContestRewardType::Daily,
                          {{Winner("a", 1, kMay30), Winner("b", 2, kMay30), Winner("c", 2, kMay30),
                            Winner("d", 4, kMay30), Winner("e", 40, kMay30)}})});
    // Tables are judged on the reward date in the pop-up: the authored one starts later.
    s->contestConfig->DailyRewards[0].RewardChangedOnDay = "1/1/2019";
    OpenDate(s, 0, 0);
    EXPECT_TRUE(Obj("ParentRewardPopUp")->activeSelf());
    EXPECT_EQ(TextOf(Under(Obj("ParentRewardPopUp"), "Header")), "Winners on 5/30/2019");
    EXPECT_EQ(WinnerCells(s, "Rank"), (std::vector<std::string>{"1", "2", "2", "4", "40"}));
    const std::string r = "\xE2\x82\xB9 ";
    // The prize goes by rank and not by place in the list. Both players at rank 2 get 750, and the
    // fourth row gets the 400 of rank 4, with the amount of rank 3 left out. Rank 40 stays listed
    // with an empty prize.
    EXPECT_EQ(WinnerCells(s, "TypeOfRewardText"),
              (std::vector<std::string>{r + "1000", r + "750", r + "750", r + "400", ""}));
    Click("CloseButton");
    EXPECT_FALSE(Obj("ParentRewardPopUp")->activeSelf());
    // Closing removes the winner rows and leaves the template, so the next date does not add to
    // the old list.
    EXPECT_EQ(s->winnerTemplate->transform()->parent()->childCount(), 1);

    // A table not yet in effect on the reward date gives no prizes at all.
    s->contestConfig->DailyRewards[0].RewardChangedOnDay = "6/1/2019";
    OpenDate(s, 0, 0);
    // Parentheses are needed around the count and value: five empty strings, one for each winner.
    EXPECT_EQ(WinnerCells(s, "TypeOfRewardText"), (std::vector<std::string>(5, "")));
}

TEST_F(ContestRewardsTest, ClaimButtonFollowsTheOwnRowsStatus) {
    for (const char* status : {"pending", "clamed"}) {
        SCOPED_TRACE(status);
        // Each status needs a fresh screen. The first TearDown ends the set-up made by the test
        // framework, and the last SetUp is ended by it, so the calls stay paired.
        TearDown();
        SetUp();
        // The player is the second winner, so the button has to follow the row with the player's
        // id and not the first row.
        auto* s =
            OpenRewards({Kind(ContestRewardType::Weekly,
                              {{Winner("x", 1, kMay30), Winner("u-me", 2, kMay30, status)}})});
        OpenDate(s, 1, 0);
        const bool pending = std::string(status) == "pending";
        EXPECT_EQ(Obj("ClaimButtonPanel")->activeSelf(), pending);
        EXPECT_EQ(TextOf("ClaimBtn"), pending ? "CLAIM" : "CLAIMED");
        EXPECT_EQ(Obj("ClaimBtn")->GetComponent<engine::Button>()->interactable(), pending);
    }
}

TEST_F(ContestRewardsTest, ClaimFormChecksAndSendsTheClaim) {
    // Starts before the answer arrives, so that logging on arrival is covered too.
    engine::LogCapture log;
    auto* s = OpenRewards(
        {Kind(ContestRewardType::Weekly, {{Winner("x", 1, kMay30), Winner("u-me", 2, kMay30)}})});
    // Other winners' contact details are dropped on arrival.
    auto& week = s->contestRewards[0].groupWinners[0].second.ListOfContestWinnerDetails;
    EXPECT_TRUE(week[0].emailID.empty());
    EXPECT_TRUE(week[0].phoneNumber.empty());
    OpenDate(s, 1, 0);
    Click("ClaimBtn");
    EXPECT_TRUE(Obj("UserInfoPanel")->activeSelf());
    // The stored details fill the form.
    EXPECT_EQ(Obj("EmailIdIF")->GetComponent<engine::InputField>()->text(),
              "u-me@mail.example.test");

    // The limits are tried from both sides: the e-mail needs more than 16 characters and the phone
    // exactly 10 digits. An e-mail without an @ passes, as the 17-character case shows, so length
    // is what counts in these cases.
    const struct {
        const char* email;
        const char* phone;
        bool accepted;
    } cases[] = {
        {"a234567890123456", "9876543210", false},    // 16 characters
        {"a2345678901234567", "9876543210", true},    // 17
        {"a2345678901234567", "987654321", false},    // 9 digits
        {"a2345678901234567", "98765432101", false},  // 11
        {"a2345678901234567", "98765x3210", false},   // not all digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " " + c.phone);
        // Cleared for each case, so the single pop-up found below belongs to this submit.
        lastPopups.clear();
        Fill(c.email, c.phone);
        Click("SubmitUserContactDetails");
        ASSERT_EQ(lastPopups.size(), 1u);
        if (c.accepted) {
            EXPECT_EQ(lastPopups[0].title, "Are You Sure ?");
            EXPECT_EQ(lastPopups[0].message,
                      std::string("Email ID: ") + c.email + "\nPhone Number: " + c.phone);
        } else {
            EXPECT_EQ(lastPopups[0].title, "OOPS!");
            EXPECT_EQ(lastPopups[0].message, "ENTER VALID DETAILS TO CLAIM REWARDS.");
            EXPECT_TRUE(Obj("UserInfoPanel")->activeSelf());
        }
    }
    // Differs from the stored details, so the claim must take its values from the form.
    Fill("winner.claims@mail.example.test", "9123456780");
    lastPopups.clear();
    Click("SubmitUserContactDetails");
    // The claim goes out only after the confirmation. The count of one also shows that the
    // accepted case in the loop, which was never confirmed, sent nothing.
    Yes();
    Frame(2);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].type, "week");
    EXPECT_EQ(claims[0].rewarddate, "2019-05-30");
    EXPECT_EQ(claims[0].contestID, "42");
    EXPECT_EQ(claims[0].userID, "u-me");
    // The weekly prize of rank 2 as a bare number, without the currency sign shown on screen.
    EXPECT_EQ(claims[0].rewardAmount, "3000");
    EXPECT_EQ(claims[0].emailId, "winner.claims@mail.example.test");
    EXPECT_EQ(claims[0].phoneNumber, "9123456780");
    EXPECT_TRUE(Obj("FeedbackRequestPanel")->activeSelf());
    EXPECT_FALSE(Obj("Userdet")->activeSelf());

    // Reopened during the same visit: already claimed.
    Click("CloseUserContactDetails");
    Click("CloseButton");
    // No new answer has come from the server, so the screen must have kept the claimed state
    // itself.
    OpenDate(s, 1, 0);
    EXPECT_FALSE(Obj("ClaimButtonPanel")->activeSelf());
    EXPECT_EQ(TextOf("ClaimBtn"), "CLAIMED");
    for (const char* secret : {"mail.example.test", "98765", "9123456780"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(ContestRewardsTest, LeavingRemovesTheRowsAndNoContestAsksNothing) {
    auto* s = OpenRewards({Kind(ContestRewardType::Daily, {{Winner("a", 1, kMay30)}})});
    EXPECT_GT(s->RewardContent[0]->transform()->childCount(), 1);
    s->gameObject()->SetActive(false);
    // One child left means only the template remains, for all prize kinds, including those that
    // had no winners.
    for (auto* c : s->RewardContent) EXPECT_EQ(c->transform()->childCount(), 1);

    record = std::make_shared<ContestConstants>();
    // Drops the request made by the first visit, so that the list shows only what reopening asks
    // for.
    rewardRequests.clear();
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(rewardRequests.empty());
}

}  // namespace cricket::uitest
