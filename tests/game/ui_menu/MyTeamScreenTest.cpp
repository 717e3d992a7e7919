// The custom-team screen over the authored menu layout, the real team data, store and profile:
// the squad with its playing-eleven rule, swaps by tap and by drag stored as the team's order,
// store players bought or lent by video, the team name checks, the lobby base's loading panel
// and a friend's accepted game; and the read-only squad panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/content/PlayerData.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/plugins/PluginProxies.h"
#include "game/plugins/ads/AdManager.h"
#include "game/ui/menu/ScrollWidgets.h"
#include "game/ui/store/MyTeamUI.h"
#include "game/ui/store/TeamPlayersUI.h"
#include "tests/game/ui_menu/MenuFixture.h"
#include "tests/support/StandInVideo.h"

namespace cricket::uitest {

using namespace GameEvents;

// Drives the custom-team screen as a player would: events and button presses go in, and the cards,
// popups, stored order and recorded clicks are read back. Open loads the menu and switches to the
// screen, and the card helpers then work on the pointer it returns, so it has to run before them.
// Popups raised along the way collect in a list, and Answer runs the callbacks of the newest,
// which is how a swap or purchase gets confirmed. Time is counted in frames at 60 to the second,
// so the frame counts in the tests are deadlines: too few and a delayed build or countdown has not
// happened yet.
class MyTeamScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        // Keeps a copy of the whole event, callbacks included, so that Answer can reply to the
        // popup after the dispatch has ended.
        EventManager::Instance().AddListener<UIPopUP::UIPopUPEvent>(
            EventManager::EventDelegate<UIPopUP::UIPopUPEvent>::Bind(
                &popupOwner_, [this](UIPopUP::UIPopUPEvent& e) { last.push_back(e); }));
    }
    void TearDown() override {
        platform::ads::StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
        MenuTest::TearDown();
    }
    // The game mode is sent before the switch to the screen, because the screen behaves
    // differently in a contest and must find the mode already set when it is shown. The result can
    // be null, so callers assert on it before use.
    MyTeamUI* Open(GameMode mode = GameMode::RealTimeMultiplayer) {
        Frame();
        EventAsync(DataInitializationDoneEvent{});
        Frame();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::GameMode, static_cast<int>(mode)}}));
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MyTeam), UIScreenEventType::Switch));
        Frame(90);  // the squad after 0.5 s, the list after 1 s
        return engine::FindObjectOfType<MyTeamUI>(true);
    }
    // Lists the squad in child order. A card's object is named after its player's id, so this is
    // the order the team is stored in.
    std::vector<std::string> SquadIds(MyTeamUI* s) {
        std::vector<std::string> out;
        for (int i = 0; i < s->customTeamPlayersContent->childCount(); ++i)
            out.push_back(s->customTeamPlayersContent->GetChild(i)->gameObject()->name);
        return out;
    }
    // Positions count from 1 as on the cards, children from 0: position 8 is child 7. The lookup
    // is made afresh at each call, so after a swap it gives the card that now stands at that
    // position.
    engine::GameObject* Squad(MyTeamUI* s, int position) {
        return s->customTeamPlayersContent->GetChild(position - 1)->gameObject();
    }
    // Finds a store card by the player id that names it, whether or not the card is currently
    // shown; null if the store list has no such player.
    engine::GameObject* StoreCard(MyTeamUI* s, int id) {
        for (auto* c : s->availablePlayer)
            if (c->name == std::to_string(id)) return c;
        return nullptr;
    }
    // Has to find hidden parts as well, since the tests go on to check that some of them are
    // inactive.
    static engine::GameObject* Part(engine::GameObject* card, const char* name) {
        return Utils::FindChildGameObject(card->transform(), name, true);
    }
    static std::string Text(engine::GameObject* card, const char* name) {
        auto* go = Part(card, name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    // One toggle only selects a card; a second one on another card raises the swap question. The
    // two frames let the screen react before the next step.
    void Toggle(engine::GameObject* card, bool on = true) {
        card->GetComponent<engine::Toggle>()->SetIsOn(on);
        Frame(2);
    }
    // The named part must exist and carry a button, as nothing here checks for null.
    void Press(engine::GameObject* card, const char* button) {
        Part(card, button)->GetComponent<engine::Button>()->Press();
        Frame(3);
    }
    // Replies to the newest popup. The cancel callback is the fallback for both replies: a yes to
    // a popup without a yes callback ends up there too. A failed assertion leaves this helper
    // only, not the test that called it.
    void Answer(bool yes) {
        ASSERT_FALSE(last.empty());
        // Copied rather than referenced: the callback may raise another popup, and growing the
        // list would invalidate a reference into it.
        auto e = last.back();
        if (yes && e.yesEvent)
            e.yesEvent();
        else if (!yes && e.noEvent)
            e.noEvent();
        else if (e.cancelEvent)
            e.cancelEvent();
        Frame(2);
    }
    // Reads the saved order straight from the store, as ids joined by dashes; empty if nothing has
    // been saved.
    std::string Stored() { return SaveManager::GetString(MyTeamUI::kSquadKey, ""); }
    // Searches everything recorded since the list was last cleared, so a test that cares about one
    // press clears the clicks just before it.
    bool Clicked(const std::string& name) {
        for (auto& c : clicks)
            if (c.buttonName == name) return true;
        return false;
    }

    engine::GameObject* ui = nullptr;
    // Oldest first, newest at the back. Clear it before a step to prove that the step itself
    // raised a popup, or raised none.
    std::vector<UIPopUP::UIPopUPEvent> last;
    // Only its address matters: it identifies this fixture as the listener's owner.
    int popupOwner_ = 0;
};

TEST_F(MyTeamScreenTest, SquadOfFifteenIsShownCountedAndStoredAndTheElevenGuardsLeaving) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->customTeamPlayersContent->childCount(), 15);
    EXPECT_EQ(Text(Squad(s, 1), "Name"), "Ulvan Luskholt");
    EXPECT_EQ(Text(Squad(s, 1), "Number"), "1");
    EXPECT_EQ(Text(Squad(s, 15), "Number"), "15");
    EXPECT_EQ(Text(Squad(s, 8), "SkillPercentage"), "85") << "a bowler shows his bowling";
    // The order is saved on first showing, before any swap. It is not ascending: 1213 stands at
    // position 4 and 1204 at 13, which puts 1204 among the reserves.
    EXPECT_EQ(Stored(),
              "1201-1202-1203-1213-1205-1206-1207-1208-1209-1210-1211-1212-1204-1214-1215");
    // Three batsmen and a keeper, three all-rounders, four bowlers.
    EXPECT_EQ(Text(s->gameObject(), "Batsmen"), "BATSMEN (4/4)");
    EXPECT_EQ(Text(s->gameObject(), "Bowler"), "BOWLER (4/4)");
    EXPECT_EQ(Text(s->gameObject(), "AllRounder"), "ALLROUNDER (3/3)");
    // Reserves are greyed at alpha 140.
    auto* reserve = Part(Squad(s, 12), "Name")->GetComponent<engine::Text>();
    // Positions 12 and 11 are the two sides of the boundary: the first reserve is dimmed to
    // 140/255, about 0.55, while the last of the eleven stays opaque.
    EXPECT_NEAR(reserve->color().a, 140 / 255.0f, 0.01f);
    EXPECT_NEAR(Part(Squad(s, 11), "Name")->GetComponent<engine::Text>()->color().a, 1.0f, 0.01f);

    Part(s->gameObject(), "NextScreen")->GetComponent<engine::Button>()->Press();
    Frame(2);
    EXPECT_TRUE(Clicked("NextPanel"));
    // The lobby opened; back to the squad.
    EventAsync(UIScreenEvent(0, UIScreenEventType::Back));
    Frame(90);
    ASSERT_TRUE(s->gameObject()->activeInHierarchy());

    // Put a bowler in the reserves for the batsman there: 5 batsmen, 3 bowlers.
    Toggle(Squad(s, 8));
    // Position 8 holds 1208, a bowler, and 13 holds 1204, a batsman, so the swap turns 4 and 4
    // into 5 batsmen and 3 bowlers.
    Toggle(Squad(s, 13));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().title, "Confirm swap?");
    EXPECT_EQ(last.back().message, "Swap Zelar Quillbrook and Quenano Glimwell ?");
    Answer(true);
    // The count may exceed the required number; it is the missing fourth bowler that makes the
    // eleven invalid.
    EXPECT_EQ(Text(s->gameObject(), "Batsmen"), "BATSMEN (5/4)");
    // The earlier successful press already recorded "NextPanel", which would make the check below
    // fail if it were kept.
    clicks.clear();
    last.clear();
    Part(s->gameObject(), "NextScreen")->GetComponent<engine::Button>()->Press();
    Frame(2);
    EXPECT_FALSE(Clicked("NextPanel"));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().message, MyTeamUI::kNotEnoughPlayers);
}

TEST_F(MyTeamScreenTest, BackButtonLeavesOutsideContestsAndInAContestOnlyWithAValidEleven) {
    struct Case {
        GameMode mode;
        bool validEleven;
        bool leaves;
    };
    for (const Case c : {Case{GameMode::RealTimeMultiplayer, false, true},
                         Case{GameMode::ContestRealTime, false, false},
                         Case{GameMode::ContestRealTime, true, true}}) {
        // Mode times ten plus the flag gives each case its own number in a failure message.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.validEleven);
        // Each case needs a fresh menu and stored team. The framework's own SetUp and TearDown
        // enclose the loop, so tearing down first and setting up second keeps the calls paired.
        TearDown();
        SetUp();
        auto* s = Open(c.mode);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Part(s->gameObject(), "NextScreen")->activeSelf(),
                  c.mode != GameMode::ContestRealTime);
        // Spoils the eleven with the bowler-for-batsman swap, leaving three bowlers. Multiplayer
        // still lets the player go back with it; a contest does not.
        if (!c.validEleven) {
            Toggle(Squad(s, 8));
            Toggle(Squad(s, 13));
            Answer(true);
        }
        clicks.clear();
        Part(s->gameObject(), "BackButton")->GetComponent<engine::Button>()->Press();
        Frame(2);
        EXPECT_EQ(Clicked("Back"), c.leaves);
        EXPECT_EQ(Part(s->gameObject(), "BackButton")->name, "BackButton");
    }
}

TEST_F(MyTeamScreenTest, DraggingASquadCardOntoAnotherExchangesPlacesAndNumbersAndIsStored) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    // With the 90 frames inside Open this makes 130, about 2.17 s.
    Frame(40);  // the loading panel goes at 2 s
    auto* from = Squad(s, 9);
    auto* onto = Squad(s, 3);
    // The ids are copied before the drop, because the names found at these positions change with
    // it.
    const std::string a = from->name, b = onto->name;
    // The drag is played with two events: a hold at the centre of card 9 picks it up, and a drag
    // event with isDrag false over card 3 drops it.
    HoldTapEvent hold;
    const auto p = engine::UITestDriver::ScreenCenter(from);
    hold.mousePosition = {p.x, p.y, 0};
    EventAsync(hold);
    Frame(2);
    ASSERT_TRUE(s->movablePrefab->activeSelf()) << "the floating card follows the hold";
    DragUIEvent release;
    const auto q = engine::UITestDriver::ScreenCenter(onto);
    release.position = {q.x, q.y, 0};
    release.isDrag = false;
    EventAsync(release);
    Frame(2);
    EXPECT_FALSE(s->movablePrefab->activeSelf());
    EXPECT_EQ(Squad(s, 3)->name, a);
    EXPECT_EQ(Squad(s, 9)->name, b);
    // The number belongs to the position and not to the player, so both cards are renumbered after
    // the exchange.
    EXPECT_EQ(Text(Squad(s, 3), "Number"), "3");
    EXPECT_EQ(Text(Squad(s, 9), "Number"), "9");
    std::string expected;
    // Builds the expected key from what is on screen, with a dash before every id but the first,
    // so display and storage are held to the same order.
    for (auto& id : SquadIds(s)) expected += (expected.empty() ? "" : "-") + id;
    EXPECT_EQ(Stored(), expected);
    // The team data answer in the stored order from now on (and after a restart, from the key).
    std::vector<int> answered;
    // Team 12 is the custom team. With false the answer covers the whole squad of 15; the opponent
    // test passes true and gets an eleven.
    EventAsync(Data::TeamInfo::GetTeamPlayersData(12, false, [&](Data::PlayerDataList* l) {
        for (auto& pl : *l) answered.push_back(pl->ID);
    }));
    ASSERT_EQ(answered.size(), 15u);
    // Index 2 is position 3, where the dragged card was dropped.
    EXPECT_EQ(std::to_string(answered[2]), a);
}

// The strips above and below the squad scroll the list while a card is carried over them.
TEST_F(MyTeamScreenTest, TheSquadListScrollsWhileACardIsDraggedOverItsEdges) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    Frame(40);
    auto* up = Find<AutoSmoothScroll>("ScrollUpZone");
    auto* down = Find<AutoSmoothScroll>("ScrollDownZone");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    ASSERT_NE(down->currentScrollBar, nullptr);
    // Both strips must move the same bar, and that bar must be the list's own vertical one, or
    // moving it would not scroll the squad.
    EXPECT_EQ(down->currentScrollBar, up->currentScrollBar);
    auto* bar = down->currentScrollBar;
    auto* list = bar->GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->verticalScrollbar(), bar);
    const float top = bar->value();
    engine::PointerEventData pointer;
    // The strip reacts only while a card is carried, so a pointer merely passing over it must
    // leave the list alone.
    down->OnPointerEnter(pointer);
    Frame(20);
    EXPECT_FLOAT_EQ(bar->value(), top) << "no card carried: nothing moves";

    HoldTapEvent hold;  // pick up the ninth card
    const auto p = engine::UITestDriver::ScreenCenter(Squad(s, 9));
    hold.mousePosition = {p.x, p.y, 0};
    EventAsync(hold);
    Frame(2);
    ASSERT_TRUE(s->movablePrefab->activeSelf());
    // The pointer enters again now that a card is held. In 30 frames, half a second, the bar must
    // fall by more than 0.3; its value drops toward the end of the list.
    down->OnPointerEnter(pointer);
    Frame(30);
    const float lowered = bar->value();
    EXPECT_LT(lowered, top - 0.3f) << "toward the end of the squad";
    down->OnPointerExit(pointer);
    Frame(10);
    // Compared with the value read just before the exit, so any drift in the ten frames after it
    // would fail.
    EXPECT_FLOAT_EQ(bar->value(), lowered) << "stops when the card leaves the strip";
    up->OnPointerEnter(pointer);
    Frame(30);
    EXPECT_GT(bar->value(), lowered + 0.2f) << "and back toward the top";
    up->OnPointerExit(pointer);
}

TEST_F(MyTeamScreenTest, StorePlayersAreBoughtOrLentByVideoAndThenSwappedIntoTheSquad) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->availablePlayer.empty()) << "the store list is built";
    // 101 is free at level 1: its price shows and buying for 0 coins is affordable.
    auto* free = StoreCard(s, 101);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(Part(free, "BuyCoins")->activeSelf());
    EXPECT_EQ(Text(free, "BuyCoins"), "0");
    // 102 needs level 3: a video only, with the level shown.
    auto* high = StoreCard(s, 102);
    ASSERT_NE(high, nullptr);
    EXPECT_FALSE(Part(high, "BuyCoins")->activeSelf());
    EXPECT_TRUE(Part(high, "WatchVideo")->activeSelf());
    EXPECT_TRUE(Part(high, "LevelRequired")->activeSelf());
    EXPECT_EQ(Text(high, "Lvl"), "3");
    // Selecting a locked player is refused with a popup, and the toggle must spring back, or the
    // card would stay selected for a later swap.
    Toggle(high);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().title, "Oops!");
    EXPECT_EQ(last.back().message, "Watch video or buy to unlock this player.");
    EXPECT_FALSE(high->GetComponent<engine::Toggle>()->isOn());

    Press(free, "BuyCoins");
    EXPECT_EQ(last.back().message, "CONFIRM YOUR PURCHASE !");
    Answer(true);
    EXPECT_TRUE(Part(free, "Status")->activeSelf());
    EXPECT_EQ(free->GetComponent<StoreItemData>()->itemState, StoreItemState::Unlocked);
    bool owned = false;
    // The flag is set only inside the callback, so it stays false if nobody answers the query or
    // the answer is null.
    EventAsync(GetUnlockedStorePlayerEvent([&](std::vector<int>* ids) {
        owned = ids && std::find(ids->begin(), ids->end(), 101) != ids->end();
    }));
    EXPECT_TRUE(owned);

    // Swap the bought player into position 5: only that position changes.
    const std::string before = Stored();
    // A store card and a squad card make a pair just as two squad cards do, but here the store
    // player replaces the squad player instead of trading places.
    Toggle(free);
    Toggle(Squad(s, 5));
    EXPECT_EQ(last.back().title, "Confirm swap?");
    Answer(true);
    EXPECT_EQ(Squad(s, 5)->name, "101");
    EXPECT_EQ(Text(Squad(s, 5), "Name"), "Kovano Morvworth");
    EXPECT_EQ(Text(Squad(s, 5), "SkillPercentage"), "72");
    EXPECT_FALSE(free->activeSelf()) << "a squad player leaves the list";
    std::string expected = before;
    // Replaces the id within the string: "1213-1205-1206" becomes "1213-101-1206". The new id is
    // one digit shorter, and the rest of the order must be untouched.
    expected.replace(expected.find("1205"), 4, "101");
    EXPECT_EQ(Stored(), expected);

    // The level-locked player after a completed video: usable for this match.
    AdNetworkProxyController proxy;
    proxy.Init();
    testing::UseStandInVideo("rewarded");
    Frame(2);  // loaded
    Press(high, "WatchVideo");
    Frame(3);
    EXPECT_TRUE(Part(high, "Status")->activeSelf());
    EXPECT_FALSE(Part(high, "LevelRequired")->activeSelf());
    // Drops the earlier "Confirm swap?" popup, which would otherwise satisfy the check below
    // without a new one.
    last.clear();
    Toggle(high);
    Toggle(Squad(s, 2));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().title, "Confirm swap?");
    Answer(true);
    EXPECT_EQ(Squad(s, 2)->name, "102");
    // The proxy is local to this test, so it is shut down before it goes out of scope.
    proxy.DeInit();
}

TEST_F(MyTeamScreenTest, TeamFilterShowsThatTeamsStorePlayersNumberedAndNoneForATeamWithout) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->teamDropDown, nullptr);
    // Collects the visible cards in list order and checks their numbers along the way: they must
    // run from 1 without gaps, so team 2's 201 to 205 are numbered 1 to 5 and do not keep their
    // numbers from the full list.
    auto shown = [&] {
        std::vector<std::string> out;
        for (auto* c : s->availablePlayer)
            if (c->activeSelf()) {
                out.push_back(c->name);
                EXPECT_EQ(Text(c, "Number"), std::to_string(out.size())) << c->name;
            }
        return out;
    };
    EXPECT_EQ(shown().size(), 20u) << "every store player under ALL";
    struct Case {
        int position;
        size_t count;
        const char* first;
    };
    // Team 1 sells 101-115, team 2 sells 201-205, team 3 none.
    for (const Case c :
         {Case{2, 5, "201"}, Case{1, 15, "101"}, Case{3, 0, ""}, Case{0, 20, "101"}}) {
        SCOPED_TRACE(c.position);
        s->teamDropDown->SetValue(c.position);
        Frame(2);
        const auto names = shown();
        EXPECT_EQ(names.size(), c.count);
        // Team 3 leaves the list empty, and front() on an empty vector is undefined.
        if (!names.empty()) {
            EXPECT_EQ(names.front(), c.first);
        }
    }
}

TEST_F(MyTeamScreenTest, PlayersAreAffordableOnlyForSaleAndWithinTheCoins) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    auto* card = StoreCard(s, 107);  // 500 coins, level 3
    ASSERT_NE(card, nullptr);
    auto* data = card->GetComponent<StoreItemData>();
    struct Case {
        float price;
        int coins;
        const char* message;
    };
    // A price of -1 means not for sale, and 5000 coins do not help. Exactly 500 coins buy a player
    // at 500; 499 do not.
    for (const Case c :
         {Case{-1, 5000, "NOT ENOUGH RESOURCES"}, Case{500, 500, "CONFIRM YOUR PURCHASE !"},
          Case{500, 499, "NOT ENOUGH RESOURCES"}}) {
        SCOPED_TRACE(c.price);
        data->itemPrice = c.price;
        s->userCoinsValue = c.coins;
        // This player needs level 3, so the coin button may be hidden; it is shown again before it
        // is handed to the purchase.
        Part(card, "BuyCoins")->SetActive(true);
        s->BuyPlayer(Part(card, "BuyCoins")->GetComponent<engine::Button>());
        Frame(2);
        ASSERT_FALSE(last.empty());
        // The list is not cleared between cases, but neighbouring cases expect different messages,
        // so a popup left from the case before cannot pass for this one.
        EXPECT_EQ(last.back().message, c.message);
        // Declining keeps the player unbought, so the next case starts from the same card.
        Answer(false);
    }
}

TEST_F(MyTeamScreenTest, PacksPanelTakesTheListsPlaceAndGivesItBack) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    auto press = [&](const char* n) {
        Part(s->gameObject(), n)->GetComponent<engine::Button>()->Press();
        Frame(3);
    };
    press("SubscriptionBtn");
    EXPECT_TRUE(s->subscriptionPanel->activeSelf());
    // The catalogue's only combo sells no players: both packs say so.
    for (auto* pack : {s->megaPackContent, s->legendaryPackContent}) {
        auto* none = Part(pack->gameObject(), "NoPlayers");
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->activeInHierarchy());
        // A single child leaves no room for player cards beside the notice.
        EXPECT_EQ(pack->childCount(), 1);
    }
    EXPECT_FALSE(s->listHolderPanel->activeSelf());
    press("ShowPlayerList");
    EXPECT_FALSE(s->subscriptionPanel->activeSelf());
    EXPECT_TRUE(s->listHolderPanel->activeSelf());
}

TEST_F(MyTeamScreenTest, TeamNameIsCheckedAndKept) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->editTeamField, nullptr);
    EXPECT_EQ(s->editTeamField->text(), "MY TEAM");
    struct Case {
        const char* name;
        const char* refusal;
    };
    // Three letters are one too few and four are just enough. The accepted name comes last, so the
    // refused ones all fall back to the same "MY TEAM".
    for (const Case c :
         {Case{"", "DO NOT LEAVE EMPTY"}, Case{" Lions", "SPACE NOT ALLOWED AS FIRST LETTER"},
          Case{"Owl", "REQUIRED ATLEAST 4 LETTERS"}, Case{"Hawk", ""}}) {
        SCOPED_TRACE(c.name);
        last.clear();
        s->editTeamField->SetText(c.name);
        // Setting the text does not stand for finishing the edit, so the end-of-edit event, where
        // the name is checked, is raised by hand.
        s->editTeamField->onEndEdit.Invoke(c.name);
        Frame(2);
        // An empty refusal text marks the case that must be accepted.
        if (*c.refusal) {
            ASSERT_FALSE(last.empty());
            EXPECT_EQ(last.back().message, c.refusal);
            EXPECT_EQ(s->editTeamField->text(), "MY TEAM");
        } else {
            EXPECT_TRUE(last.empty());
            EXPECT_EQ(CustomTeamName::Get(), "Hawk");
        }
    }
}

TEST_F(MyTeamScreenTest, LoadingPanelWaitsTwoSecondsAndForTheServerInMultiplayer) {
    for (GameMode mode : {GameMode::ContestRealTime, GameMode::RealTimeMultiplayer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        auto* s = Open(mode);  // 1.5 s in
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->loadingPanel->activeSelf());
        Frame(45);  // 2.25 s
        EXPECT_FALSE(s->loadingPanel->activeSelf()) << "no login was asked for";
        // With a login asked for, multiplayer waits for the server's acknowledgement.
        s->loginRequested = true;
        s->loadingPanel->SetActive(true);
        // The countdown is started again by hand with the login flag set. The 150 frames are 2.5
        // s, past the two-second wait, so a panel still showing can only be waiting for the
        // server.
        s->StartCoroutine(s->LoadPrefabsCountdown());
        Frame(150);
        EXPECT_EQ(s->loadingPanel->activeSelf(), mode == GameMode::RealTimeMultiplayer);
        // The acknowledgement clears the panel in multiplayer; in a contest it is already gone,
        // and only the connection flag changes.
        s->onResponseUserData(1);
        EXPECT_FALSE(s->loadingPanel->activeSelf());
        EXPECT_TRUE(s->connectionStatus);
    }
}

TEST_F(MyTeamScreenTest, AcceptedFriendGameSetsTheMatchAndStopsGoingBack) {
    Listen<MySocialDetailsEvent>([](MySocialDetailsEvent& e) {
        if (e.callback) e.callback(std::make_shared<SocialUserDetails>());
    });
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    // The entry's id "u-7" is the friendId carried by both answers below.
    s->OnOnlineUsersResponseEvent({{"u-7", "Rival", "", 240, 1}});
    MyTeamUI::FriendGameAnswer rejected;
    rejected.friendId = "u-7";
    rejected.friendResponse = 2;
    s->OnFriendGameResponseListener(rejected);
    // A refusal, response 2, must leave the match settings alone; 12 is the custom team's number,
    // set only on acceptance.
    EXPECT_NE(Setting(GameSettingType::TeamA), 12);

    MyTeamUI::FriendGameAnswer accepted = rejected;
    accepted.friendResponse = 1;
    accepted.opponentTeam = 13;
    s->OnFriendGameResponseListener(accepted);
    EXPECT_EQ(Setting(GameSettingType::TeamA), 12);
    EXPECT_EQ(Setting(GameSettingType::TeamB), 13);
    EXPECT_EQ(Setting(GameSettingType::Overs), 3);
    EXPECT_TRUE(s->matchBeginsInPanel->activeSelf());
    EXPECT_FALSE(s->canGoBack);
    // The panel counts down five seconds, then the match loads, once.
    Frame(240);
    // 240 frames are 4 s, still inside the countdown. The next 180 bring it to 7 s, and a count of
    // exactly one also rules out a second load.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 0);
    Frame(180);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 1);
}

// The invitation is sent from the lobby, which has replaced the squad screen: the answer still
// reaches the squad screen, which comes back for its countdown and loads the match once.
TEST_F(MyTeamScreenTest, AcceptedFriendGameInTheLobbyBringsTheSquadScreenBackForTheCountdown) {
    Listen<MySocialDetailsEvent>([](MySocialDetailsEvent& e) {
        if (e.callback) e.callback(std::make_shared<SocialUserDetails>());
    });
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    s->OnOnlineUsersResponseEvent({{"u-7", "Rival", "", 240, 1}});
    Part(s->gameObject(), "NextScreen")->GetComponent<engine::Button>()->Press();
    Frame(90);
    ASSERT_FALSE(s->gameObject()->activeInHierarchy()) << "the lobby is shown";

    auto accepted = std::make_shared<NetworkEvents::GameResponseFromFriend>();
    accepted->friendId = "u-7";
    accepted->friendResponse = FriendGameResponse::Accepted;
    // Sent as an event rather than by calling the screen's method, because the point is that the
    // screen still listens while it is hidden.
    EventSync(accepted);
    Frame(30);
    EXPECT_TRUE(s->gameObject()->activeInHierarchy());
    EXPECT_TRUE(s->matchBeginsInPanel->activeInHierarchy());
    EXPECT_FALSE(s->canGoBack);
    EXPECT_EQ(Setting(GameSettingType::TeamA), 12);
    // Together with the 30 frames above this is 4.5 s, just short of the five; the 180 that follow
    // reach 7.5 s.
    Frame(240);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 0);
    Frame(180);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 1);
}

TEST_F(MyTeamScreenTest, SquadPanelFollowsTheStoredOrderAndIsRebuiltOnEachShowing) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    // Swaps a reserve into position 3 first, so the expected order differs from the default and a
    // panel that ignored the stored order would fail.
    Toggle(Squad(s, 12));
    Toggle(Squad(s, 3));
    Answer(true);
    const auto order = SquadIds(s);
    auto* panel = Utils::FindChildGameObject(ui->transform(), "TeamPlayersPanel", true);
    ASSERT_NE(panel, nullptr);
    auto* view = panel->GetComponent<TeamPlayersUI>();
    ASSERT_NE(view, nullptr);
    // The profile screen places the panel: it is filled each time that screen is shown.
    for (int showing = 0; showing < 2; ++showing) {
        // Leaving for the main menu makes the next switch a new showing. The second round catches
        // a panel that adds cards to the old ones instead of replacing them.
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(30);
        EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::PlayerProfile),
                                 UIScreenEventType::Switch));
        Frame(30);
        std::vector<std::string> shown;
        for (int i = 0; i < view->TeamPlayerContent->childCount(); ++i) {
            auto* c = view->TeamPlayerContent->GetChild(i)->gameObject();
            // Inactive children are not part of what the player sees, so they are neither listed
            // nor counted in the numbering.
            if (!c->activeSelf()) continue;
            shown.push_back(c->name);
            EXPECT_EQ(Text(c, "Number"), std::to_string(shown.size()));
            EXPECT_EQ(c->GetComponent<LongClickButton>(), nullptr) << "read-only cards";
        }
        EXPECT_EQ(shown, order) << "showing " << showing;
    }
}

// Team 13: the online opponent's eleven with the opponent's name and level.
TEST_F(MyTeamScreenTest, OpponentPanelShowsTheOpponentsElevenNameAndLevel) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    auto* source = Utils::FindChildGameObject(ui->transform(), "TeamPlayersPanel", true);
    ASSERT_NE(source, nullptr);
    // A copy on the shown screen (the profile screen that holds the panel is hidden).
    source->SetActive(false);
    auto* copy = engine::Instantiate(source, s->transform());
    source->SetActive(true);
    auto* view = copy->GetComponent<TeamPlayersUI>();
    view->teamID = 13;
    auto details = std::make_shared<SocialUserDetails>();
    details->opponetName = "Rusk Amberley";
    details->opponentXP = 250;  // level 3
    std::vector<int> eleven;    // the opponent plays with team 2's eleven, stored as slot 13
    EventAsync(Data::TeamInfo::GetTeamPlayersData(2, true, [&](Data::PlayerDataList* l) {
        for (auto& pl : *l) eleven.push_back(pl->ID);
    }));
    ASSERT_EQ(eleven.size(), 11u);
    details->SetOpponentTeamPlayers(eleven);
    // Must be registered before the copy is activated, since the panel asks for the opponent's
    // details when it is shown.
    Listen<MySocialDetailsEvent>([&](MySocialDetailsEvent& e) {
        if (e.callback) e.callback(details);
    });
    copy->SetActive(true);
    Frame(3);
    auto text = [&](const char* child) {
        auto* go = Utils::FindChildGameObject(copy->transform(), child, true);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string("<none>");
    };
    EXPECT_EQ(text("UserNameBG"), "Rusk Amberley");
    EXPECT_EQ(text("LevelTextBg"), "Level\n3");
    // These totals are the player's own statistics; if the layout has them, they must be hidden
    // for an opponent.
    for (const char* hidden : {"totalMatches", "totalMatchesRuns"})
        if (auto* go = Utils::FindChildGameObject(copy->transform(), hidden, true)) {
            EXPECT_FALSE(go->activeSelf()) << hidden;
        }
    std::vector<std::string> cards, expected;
    for (int i = 0; i < view->TeamPlayerContent->childCount(); ++i)
        if (auto* c = view->TeamPlayerContent->GetChild(i)->gameObject(); c->activeSelf())
            cards.push_back(c->name);
    for (int id : eleven) expected.push_back(std::to_string(id));
    EXPECT_EQ(cards, expected) << "the opponent's eleven";
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The lobby base speaks to the online client: a fresh websocket login at each showing, its
// answers led to the screen, the online users asked for once the server has the player's
// data, and the login closed when the player goes back.
TEST_F(MyTeamScreenTest, ShowingLogsInAndGoingBackLogsOut) {
    using namespace GameEvents::NetworkEvents;
    // One log for all three requests, so the final comparison checks their order and that none was
    // sent twice.
    std::vector<std::string> sent;
    // The listeners go in before Open, because the login is sent while the screen is being shown.
    Listen<CreateWebsocketEvent>([&](CreateWebsocketEvent& e) {
        sent.push_back("login " + std::to_string(static_cast<int>(e.loginType)));
    });
    Listen<DisconnectWebsocketEvent>([&](DisconnectWebsocketEvent& e) {
        sent.push_back("logout " + std::to_string(static_cast<int>(e.loginType)));
    });
    Listen<GetOnlineUsersRequestEvent>([&](GetOnlineUsersRequestEvent& e) {
        sent.push_back("users " + std::to_string(e.friendRequestType));
    });
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent, std::vector<std::string>{"login 0"});
    // The acknowledgement marks the connection as up and triggers the request for online users,
    // logged as "users 0".
    EventAsync(ResponseUserData(1));
    EXPECT_TRUE(s->connectionStatus);
    OnlineUsersResponseEvent users;
    ActiveUserInfo u;
    u.Id = "g-7";
    u.name = "Rival";
    u.level = 4;
    users.activeUsers.push_back(u);
    EventAsync(users);
    ASSERT_EQ(s->globalFriendsReceived.size(), 1u);
    EXPECT_EQ(s->globalFriendsReceived[0].name, "Rival");
    s->OnBackKeyPressed();  // the device back key
    Frame(2);
    // Going back must close the same login type that was opened, hence 0 in both the first and the
    // last entry.
    EXPECT_EQ(sent, (std::vector<std::string>{"login 0", "users 0", "logout 0"}));
}

}  // namespace cricket::uitest
