// The tournament list of the menu: league buttons from the tournament definitions and the
// catalogue, the entry fee in coins or by video, and the continue-or-new offer.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/prefs/Prefs.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/content/TeamData.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/TournamentSelectionUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents::TournamentEvents;

// The fee, the video offer and the free flag read from the metadata tokens; the fee carries
// over from the tournament before when the tokens name none, and the last token decides the
// video.
TEST(TournamentMetaData, TokensSetTheFeeTheVideoAndTheFreeFlag) {
    // feeBefore plays the fee left by the tournament before. "COINS=oops" after 120 stays at 120,
    // since an unreadable amount counts as none. "VIDEO,COINS=300" gives no video because VIDEO is
    // not last, while "Unlocked" sets the free flag in any position shown here.
    struct Case {
        int feeBefore;
        const char* meta;
        int fee;
        bool video;
        bool free;
    } cases[] = {
        {0, "A description,COINS=300,VIDEO", 300, true, false},
        {0, "VIDEO,COINS=300", 300, false, false},
        {450, "No fee named here", 450, false, false},
        {0, "", 0, false, false},
        {200, "Unlocked,COINS=500,VIDEO", 500, true, true},
        {120, "COINS=oops", 120, false, false},
        {0, "first,Unlocked", 0, false, true},
    };
    for (const auto& c : cases) {
        // A new object for each case, so only feeBefore is carried in and no flag is left over
        // from another row.
        TournamentSelectionUI s;
        s.TemporaryData.CoinsRequired = c.feeBefore;
        s.ReadMetaData(c.meta);
        EXPECT_EQ(s.TemporaryData.CoinsRequired, c.fee) << c.meta;
        EXPECT_EQ(s.TemporaryData.CanUnLockWithVideo, c.video) << c.meta;
        EXPECT_EQ(s.TemporaryData.AlreadyBought, c.free) << c.meta;
    }
}

// Runs the real menu UI against listeners that answer for the tournament list, the store, the
// stored progress and the ads. The listeners also record what the screen sends, and tests steer
// them by changing the fields at the end of the class.
class TournamentSelectionTest : public MenuTest {
protected:
    // The data and the listeners must be ready before LoadUI and Open, because the league buttons
    // are built from their answers.
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
        PastTheTutorial();
        // Seven tournaments; the fourth has no fee token (it keeps the third's), the seventh's
        // league item is not available.
        const char* metas[] = {"Unlocked", "COINS=300,VIDEO", "COINS=500", "Plain",
                               "COINS=50", "COINS=60",        "COINS=70"};
        // Numbers run from 1 to 7 and double as button names; the store items below use the same
        // numbers, which is how a league finds its item.
        for (int i = 0; i < 7; ++i) {
            auto s = std::make_shared<TournamentSynopsis>();
            s->ID = static_cast<int16_t>(i + 1);
            s->Title = "Cup " + std::to_string(i + 1);
            s->metaData = metas[i];
            synopses.push_back(s);
        }
        store = std::make_shared<StoreData>();
        for (int i = 1; i <= 7; ++i) {
            auto l = std::make_shared<StoreLeagues>();
            l->ItemID = i;
            l->IsAvailable = i != 7;
            store->StoreLeagues.push_back(l);
        }
        using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;
        // Hands out the address of the fixture's own list, which therefore must not be replaced
        // while the menu is alive.
        Listen<GetTournamentSynopsisEvent>(
            [this](GetTournamentSynopsisEvent& e) { e.callback(&synopses); });
        Listen<GameEvents::Store::GetCompleteStoreData>(
            [this](GameEvents::Store::GetCompleteStoreData& e) { e.onStoreDataLoaded(store); });
        // Looks into saved at the time of the question, so progress discarded during a test is no
        // longer reported.
        Listen<IsLastTournamentExistsEvent>([this](IsLastTournamentExistsEvent& e) {
            e.callback(saved.count(e.tournamentID) > 0);
        });
        Listen<SetSelectedTournament>(
            [this](SetSelectedTournament& e) { selected.push_back(e.tournamentID); });
        Listen<ContinueTournamentEvent>(
            [this](ContinueTournamentEvent& e) { continued.push_back(e.tournamentID); });
        // Removes the progress as well as recording the event, so a later press on the same league
        // no longer gets the continue offer.
        Listen<ResetLastSession>([this](ResetLastSession& e) {
            reset.push_back(e.tournamentID);
            saved.erase(e.tournamentID);
        });
        Listen<GameEvents::IsRewardVideoAdAvailableEvent>(
            [this](GameEvents::IsRewardVideoAdAvailableEvent& e) { e.callback(videoReady); });
        // The flag is read when the video is requested, so one test can play both an aborted and a
        // completed video.
        Listen<GameEvents::ShowRewardVideoAdsEvent>(
            [this](GameEvents::ShowRewardVideoAdsEvent& e) { e.Callback(videoWatched); });
        Frame();
        ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
        Frame(5);
        Open();
    }
    // Also used to come back after a test has left the screen; the frames let the switch finish
    // before anything is pressed.
    void Open() {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::TournamentSelection),
                                             UIScreenEventType::Switch));
        Frame(20);
    }
    // Finds a slot by position, because unused slots have no tournament number as a name. The row
    // and the slot must exist; there is no null check.
    engine::GameObject* Slot(int row, int i) {
        auto* parent = engine::UITestDriver::Find("TournamentLeaguesParent");
        return parent->transform()->GetChild(row)->GetChild(i)->gameObject();
    }
    // Finds a league by its number wherever it sits in the rows; null if there is none.
    engine::Button* League(int id) {
        auto* go = Utils::FindChildGameObject(
            engine::UITestDriver::Find("TournamentLeaguesParent")->transform(), std::to_string(id),
            true);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    // Searches inactive objects too, so a closed pop-up is still returned and tests ask activeSelf
    // whether it is open.
    engine::GameObject* Popup(const char* name) {
        return Utils::FindChildGameObject(
            engine::UITestDriver::Find("TournamentSelection", true)->transform(), name, true);
    }
    engine::Button* In(const char* popup, const char* name) {
        auto* go = Utils::FindChildGameObject(Popup(popup)->transform(), name, true);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    std::string Warning() {
        return Popup("UserWarningText")->GetComponentInChildren<engine::Text>(true)->text();
    }
    // Looks through all clicks since the list was last cleared. A test that checks one step alone
    // has to clear clicks first, or an earlier click of the same name counts.
    bool Clicked(const std::string& name) {
        for (auto& c : clicks)
            if (c.buttonName == name) return true;
        return false;
    }
    void Coins(int n) { SetStat(UserStats::Coins, n); }

    std::vector<std::shared_ptr<TournamentSynopsis>> synopses;
    std::shared_ptr<StoreData> store;
    // Tournaments with stored progress; tests fill it, and a reset event takes entries out.
    std::set<int16_t> saved;
    // Tournament numbers in the order their events came, so back() is the latest one.
    std::vector<int16_t> selected, continued, reset;
    bool videoReady = true, videoWatched = true;
};

TEST_F(TournamentSelectionTest, SevenTournamentsMakeThreeRowsOfLeagueButtons) {
    auto* parent = engine::UITestDriver::Find("TournamentLeaguesParent");
    ASSERT_NE(parent, nullptr);
    // Three slots to a row: seven tournaments fill 3 + 3 + 1. The number in a slot is row * 3 +
    // slot + 1, so row 1, slot 2 holds 6.
    ASSERT_EQ(parent->transform()->childCount(), 3);
    EXPECT_EQ(Slot(0, 0)->name, "1");
    EXPECT_EQ(Slot(1, 2)->name, "6");
    EXPECT_EQ(Slot(2, 0)->name, "7");
    EXPECT_EQ(Slot(2, 1)->name, "League2") << "the last row's unused slots stay as the template";
    EXPECT_EQ(Slot(0, 1)->GetComponentInChildren<engine::Text>(true)->text(), "Cup 2");
    auto* soon = Utils::FindChildGameObject(Slot(2, 0)->transform(), "ComingSoon", true);
    EXPECT_TRUE(soon->activeSelf());
    // The seventh store item is marked as not available, so its button shows the notice and cannot
    // be pressed.
    EXPECT_FALSE(Slot(2, 0)->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(
        Utils::FindChildGameObject(Slot(0, 0)->transform(), "ComingSoon", true)->activeSelf());
    // Showing the screen again builds nothing twice.
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu),
                                         UIScreenEventType::Switch));
    Frame(10);
    // The count of three rows afterwards shows that the existing rows are reused; building again
    // would add to them.
    Open();
    EXPECT_EQ(parent->transform()->childCount(), 3);
}

// A free tournament goes straight to team selection; a paid one asks for its fee, refused
// while the coins are short and paid once they suffice; paid once, it is free for the rest of
// the menu scene.
TEST_F(TournamentSelectionTest, TheEntryFeeIsCheckedAgainstTheCoinsAndTakenOnce) {
    League(1)->Press();
    // Long enough for the screen to finish closing before it is opened again.
    Frame(40);
    EXPECT_TRUE(Clicked("GoToTeamSelection"));
    EXPECT_EQ(selected, std::vector<int16_t>{1});
    // A start sends the reset even when no progress was stored for the tournament.
    EXPECT_EQ(reset, std::vector<int16_t>{1});

    // 300 coins against a fee of 500 leaves the 200 named in the warning.
    Coins(300);
    Open();
    // The free start above already recorded "GoToTeamSelection"; without clearing, the check that
    // this press does not lead there would fail.
    clicks.clear();
    League(3)->Press();
    Frame(3);
    ASSERT_TRUE(Popup("EntryFeePopUP")->activeSelf());
    EXPECT_FALSE(In("EntryFeePopUP", "WatchVideo")->gameObject()->activeSelf())
        << "no video for this tournament";
    EXPECT_EQ(In("EntryFeePopUP", "BuyCoins")->GetComponentInChildren<engine::Text>(true)->text(),
              "500");
    EXPECT_FALSE(In("EntryFeePopUP", "BuyCoins")->interactable());
    EXPECT_EQ(Warning(),
              "Not Enough Coins. \n You still require 200 coins to start the tournament, or "
              "watch a video.");
    EXPECT_FALSE(Clicked("GoToTeamSelection"));

    // Coins earned while the pop-up is open.
    auto reward = std::make_shared<RewardValData>();
    // 300 + 400 = 700 covers the fee. The open pop-up has to enable its button and change its text
    // by itself, and paying 500 then leaves 200.
    reward->Add(RewardType::SoftCurrency, 400);
    EventAsync(GameEvents::UserProfileRewardEvent(reward));
    Frame(2);
    EXPECT_TRUE(In("EntryFeePopUP", "BuyCoins")->interactable());
    EXPECT_EQ(Warning(), "To play this tournament, \nUse either 500 coins or watch a video.");
    In("EntryFeePopUP", "BuyCoins")->Press();
    Frame(40);
    EXPECT_EQ(Stat(UserStats::Coins), 200);
    EXPECT_TRUE(Clicked("GoToTeamSelection"));
    EXPECT_EQ(selected.back(), 3);

    Open();
    clicks.clear();
    // The remaining 200 coins would not cover the fee again, so going straight through proves that
    // the payment was remembered.
    League(3)->Press();
    Frame(3);
    EXPECT_FALSE(Popup("EntryFeePopUP")->activeSelf()) << "already paid in this menu scene";
    EXPECT_TRUE(Clicked("GoToTeamSelection"));
    EXPECT_EQ(Stat(UserStats::Coins), 200);
    Frame(40);

    // The fourth names no fee: it asks for the third's.
    Open();
    // Its text "Plain" has no COINS token, so the 500 read for the third tournament carries over.
    League(4)->Press();
    Frame(3);
    EXPECT_EQ(In("EntryFeePopUP", "BuyCoins")->GetComponentInChildren<engine::Text>(true)->text(),
              "500");
}

TEST_F(TournamentSelectionTest, AVideoPaysTheFeeWhenWatchedAndNeedsTheNetwork) {
    // Without coins only the video can open this tournament, and a final balance of 0 shows that
    // the video neither takes nor grants any.
    Coins(0);
    League(2)->Press();
    Frame(3);
    auto* video = In("EntryFeePopUP", "WatchVideo");
    ASSERT_TRUE(video->gameObject()->activeSelf());
    EXPECT_TRUE(video->interactable());
    // Being offline does not dim the button; the press itself is answered with an alert, and the
    // pop-up stays open for another try.
    Offline(true);
    video->Press();
    Frame(3);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back(), "ALERT|No internet connectivity");
    EXPECT_TRUE(Popup("EntryFeePopUP")->activeSelf());
    Offline(false);
    // Online again, but the ad reports that it was not watched to the end. The pop-up must survive
    // this too, since the same button is pressed once more below.
    videoWatched = false;
    video->Press();
    Frame(3);
    EXPECT_FALSE(Clicked("GoToTeamSelection")) << "a video not watched to the end pays nothing";
    EXPECT_TRUE(Popup("EntryFeePopUP")->activeSelf());
    videoWatched = true;
    video->Press();
    Frame(3);
    EXPECT_TRUE(Clicked("GoToTeamSelection"));
    EXPECT_EQ(selected.back(), 2);
    EXPECT_EQ(Stat(UserStats::Coins), 0);
}

// Stored progress: the offer to continue (no fee, the progress loaded) or start anew (the
// progress discarded as the fee is asked for, even when the player then closes the pop-up).
TEST_F(TournamentSelectionTest, StoredProgressIsContinuedOrDiscardedForANewStart) {
    // Two stored runs, one for each way out: 5 is continued and 2 is started anew.
    saved = {2, 5};
    League(5)->Press();
    Frame(3);
    ASSERT_TRUE(Popup("TornamentMatchPopUP")->activeSelf());
    In("TornamentMatchPopUP", "Continue")->Press();
    Frame(40);  // the screen's close animation
    EXPECT_TRUE(Clicked("Continue"));
    EXPECT_EQ(selected, std::vector<int16_t>{5});
    // Continuing selects the tournament and loads its progress; the empty reset list shows that
    // nothing was discarded on the way.
    EXPECT_EQ(continued, std::vector<int16_t>{5});
    EXPECT_TRUE(reset.empty());
    EXPECT_TRUE(engine::UITestDriver::Find("FixturesPanel") != nullptr);

    Open();
    EXPECT_FALSE(Popup("TornamentMatchPopUP")->activeSelf()) << "closed with the screen";
    League(2)->Press();
    Frame(3);
    In("TornamentMatchPopUP", "Newgame")->Press();
    Frame(3);
    EXPECT_TRUE(Popup("EntryFeePopUP")->activeSelf());
    // The reset has already been sent while the fee is still unpaid, so closing the pop-up cannot
    // bring the progress back.
    EXPECT_EQ(reset, std::vector<int16_t>{2});
    In("EntryFeePopUP", "CloseButton")->Press();
    Frame(3);
    EXPECT_FALSE(Popup("EntryFeePopUP")->activeSelf());
    EXPECT_EQ(saved.count(2), 0u);
    clicks.clear();
    // Pressing the same league again now skips the continue offer and goes directly to the fee,
    // which has not been paid yet.
    League(2)->Press();
    Frame(3);
    EXPECT_FALSE(Popup("TornamentMatchPopUP")->activeSelf()) << "nothing left to continue";
    EXPECT_TRUE(Popup("EntryFeePopUP")->activeSelf());
}

}  // namespace cricket::uitest
