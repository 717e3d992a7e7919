// The toss, the batting card and the result drawn in a window on a private X server, kept
// under the build folder's screens/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "game/content/ChatMessages.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/states/TossGameState.h"
#include "game/ui/framework/UIPopups.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Walks the match canvas to a screen, pictures it, then judges the picture by its colours and its
// labels. A test sets the mode, loads the UI, enters a state or posts a match result, and lets
// frames run before it calls Shot. Share then counts pixels in the inherited pixels_ buffer, so
// the tests call it after Shot, while the screen is still up and its rectangles match the picture.
// OnlineShotTest builds on the same steps, with listeners that play the profile, the room and the
// chat store of an online match.
class InGameShotTest : public WindowShot<InGameTest> {
protected:
    // Share of the pixels of about this colour inside an object's rectangle.
    float Share(const std::string& parent, const std::string& name, engine::Color32 c,
                int tol = 24) {
        // A missing object and an empty rectangle both give -1, which lies below any real share of
        // 0 to 1, so the greater-than checks fail on them.
        auto* go = Under(parent, name);
        if (!go) return -1;
        // Corner 0 serves as the low end of the rectangle and corner 2 as the high end, with one
        // world unit taken as one pixel.
        auto r = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        // The rectangle is cut to the picture, so an object partly off the screen is measured on
        // its visible part and no index leaves the buffer.
        const int x0 = std::max(0, static_cast<int>(r[0].x)),
                  y0 = std::max(0, static_cast<int>(r[0].y));
        const int x1 = std::min(w_, static_cast<int>(r[2].x)),
                  y1 = std::min(h_, static_cast<int>(r[2].y));
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // World y grows upwards while the buffer starts with the top row, so the row is
                // flipped; a pixel takes four bytes. In a 1280 by 720 picture, x 10 and y 0 give
                // (719 * 1280 + 10) * 4 = 3681320. The cast makes the product a size_t before it
                // can grow.
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                ++all;
                // The three colour channels must all lie within tol, and alpha is ignored. For
                // primary with tol 24 that means red 8 to 56, green 88 to 136 and blue 36 to 84.
                n += std::abs(pixels_[i] - c.r) <= tol && std::abs(pixels_[i + 1] - c.g) <= tol &&
                             std::abs(pixels_[i + 2] - c.b) <= tol
                         ? 1
                         : 0;
            }
        // A rectangle wholly outside the picture leaves the count at zero; the test for it avoids
        // a division by zero.
        return all ? static_cast<float>(n) / static_cast<float>(all) : -1;
    }
    const engine::Color32 primary{32, 112, 60, 255}, gold{232, 185, 35, 255};
};

// With TossResult true the user has the choice, so both buttons must be painted; more than half of
// the box leaves room for the label on it.
TEST_F(InGameShotTest, TossWonChooseBattingOrBowling) {
    SetMode(GameMode::QuickPlay);
    ASSERT_NE(LoadMatchUI(), nullptr);
    EnterState(InGameStateType::Toss);
    SubState(InGameStateType::Toss, static_cast<int>(TossAnimState::WonOrLoose),
             {{static_cast<int>(InGameDataPairKeys::TossResult), true}});
    Frame(20);
    Shot("ingame_toss.png");
    EXPECT_GT(Share("Toss", "Batting", primary), 0.5f) << "the batting button is drawn";
    EXPECT_GT(Share("Toss", "Bowling", primary), 0.5f);
}

// The wicket brings in a third batsman, so the card holds a dismissed player as well as the two at
// the crease, and the highlight has to tell them apart.
TEST_F(InGameShotTest, BattingCardAfterAWicket) {
    SetMode(GameMode::QuickPlay);
    MakeInnings();
    ASSERT_NE(LoadMatchUI(), nullptr);
    for (const auto& b : {test::Runs(4), test::Runs(1), test::Wide(), test::Runs(2),
                          test::Out(WicketType::Caught, -1, 205), test::Runs(6),
                          test::Byes(2, ByesType::LegBye), test::Runs(0)})
        Play(b);
    // The sub-states of UI are passed as plain numbers: 3 shows the batting card, 4 the bowling
    // card and 1 the result.
    SubState(InGameStateType::UI, 3);
    Frame(20);
    Shot("ingame_batting_card.png");
    // The two batsmen at the crease are chosen: their rows are gold.
    auto* holder = Under("ScoreCard", "RecordsHolder");
    ASSERT_NE(holder, nullptr);
    int goldRows = 0;
    // Child 0 is left out, so rows count from index 1.
    for (int j = 1; j < holder->transform()->childCount(); ++j) {
        // Share looks the row up again by its name, so the count relies on the rows having
        // different names.
        const auto& n = holder->transform()->GetChild(j)->gameObject()->name;
        goldRows += Share("RecordsHolder", n, gold) > 0.5f ? 1 : 0;
    }
    // The exact number matters: a dismissed batsman whose row stayed gold would make it three.
    EXPECT_EQ(goldRows, 2);
}

TEST_F(InGameShotTest, ResultScreenAfterAWin) {
    // Two reward systems are asked separately. The runs-based one gets 45 and the other 80, and
    // the claim further down is their sum, 125.
    Listen<RewardDataEvent>([](RewardDataEvent& e) {
        auto r = std::make_shared<RewardValData>();
        r->Add(RewardType::SoftCurrency,
               e.rewardSytemType == RewardSytemType::RunsBasedRewardSystem ? 45 : 80);
        if (e.callback) e.callback(r, e.gameMode);
    });
    Listen<GetUserStatsGameModeEvent>([](GetUserStatsGameModeEvent& e) {
        // The callback receives the address of a local, which is valid only until this handler
        // returns.
        std::vector<int> wins{1};  // an odd total: no rating prompt over the result
        if (e.callback) e.callback(&wins);
    });
    // The match's tallies against the reward table: 5 singles, 2 fours and a six make 45 coins.
    std::vector<std::shared_ptr<RunsBasedRewardSystemValues>> table;
    // Both lists live in the test body because the handlers below hand out their addresses later,
    // when the screen asks.
    std::vector<std::shared_ptr<RunsBasedRewardCalculator>> tallies;
    // The coins come to 5 * 1 + 2 * 10 + 1 * 20 = 45, the amount the runs-based reward answers
    // with; changing a row means changing that 45 too. Naming std::tuple on the first entry fixes
    // the type for the braced entries after it.
    for (auto [score, coins, times] : {std::tuple{scoreBasedRewards::None, 0, 0},
                                       {scoreBasedRewards::one, 1, 5},
                                       {scoreBasedRewards::two, 2, 0},
                                       {scoreBasedRewards::three, 3, 0},
                                       {scoreBasedRewards::four, 10, 2},
                                       {scoreBasedRewards::six, 20, 1}}) {
        // One entry goes into the price table and one into the tallies for the same score, so the
        // two lists stay matched.
        auto v = std::make_shared<RunsBasedRewardSystemValues>();
        v->score = score;
        v->RewardValue = coins;
        table.push_back(v);
        auto t = std::make_shared<RunsBasedRewardCalculator>();
        t->ScoreType = score;
        t->NumberOfTimesPlayed = times;
        tallies.push_back(t);
    }
    Listen<BallBasedRewardData>([&](BallBasedRewardData& e) { e.callback(&tallies); });
    Listen<GetRunsBasedRewardSystemValues>(
        [&](GetRunsBasedRewardSystemValues& e) { e.callback(&table); });
    SetMode(GameMode::Exibition);
    ASSERT_NE(LoadMatchUI(), nullptr);
    auto result = std::make_shared<CricketMatchCompleted>();
    result->isUserWon = true;
    InGameEvents::MatchCompletedEvent e;
    e.matchCompletedData = result;
    // The result is posted before the screen is opened, so that the screen has an outcome to show
    // when it comes up.
    EventAsync(e);
    Frame(2);
    SubState(InGameStateType::UI, 1);
    Frame(20);
    Shot("ingame_result.png");
    // 45 for the runs and 80 for the win.
    EXPECT_EQ(TextUnder("GameOver", "ClaimText"), "Claim 125");
    EXPECT_GT(Share("GameOver", "Claim", primary), 0.3f);

    // The tally itemises the 45 runs-based coins; with the winner's 80 it adds up to the claim.
    ASSERT_TRUE(engine::UITestDriver::Click("RewardInfo"));
    Frame(10);
    Shot("ingame_result_tally.png");
    EXPECT_EQ(TextUnder("RewardInfoPanel", "TotalCoinsValue"), "125");
    EXPECT_EQ(TextUnder("RewardInfoPanel", "WinningCoins"), "Match Winner Reward = 80");
}

// A won career challenge shows its stars as stars, gold for those earned.
TEST_F(InGameShotTest, ChallengeResultShowsTheStarsEarned) {
    SetMode(GameMode::CareerMode);
    ASSERT_NE(LoadMatchUI(), nullptr);
    // A challenge result travels in the same event field as an ordinary match result and adds the
    // number of stars.
    auto result = std::make_shared<CricketChallengeCompleted>();
    result->isUserWon = true;
    // Two of three, so the checks need gold in Star1 and Star2 and next to none in Star3.
    result->starsAchieved = 2;
    InGameEvents::MatchCompletedEvent e;
    e.matchCompletedData = result;
    EventAsync(e);
    Frame(2);
    SubState(InGameStateType::UI, 1);
    Frame(20);
    Shot("ingame_challenge_result.png");
    // A star covers about half of its box; a plain square would fill it.
    EXPECT_GT(Share("GameOver", "Star1", gold), 0.2f);
    EXPECT_LT(Share("GameOver", "Star1", gold), 0.75f);
    EXPECT_GT(Share("GameOver", "Star2", gold), 0.2f);
    EXPECT_LT(Share("GameOver", "Star3", gold), 0.05f) << "the third star was not earned";
}

// A lost match offers a better bat with its picture from the store.
TEST_F(InGameShotTest, LostMatchOffersABatWithItsPicture) {
    // Two bats are on sale, and the checks below expect the offer to ask for the picture of one of
    // them, number 101.
    auto store = std::make_shared<StoreData>();
    for (auto [id, name] : {std::pair{100, "Willow Classic"}, {101, "Ashgrove Striker"}}) {
        auto bat = std::make_shared<StoreBat>();
        bat->ItemID = id;
        bat->ItemName = name;
        // The store entry holds the whole path, while the picture request is expected to carry
        // only the last part, "Bat_101".
        bat->ImageURL = "Inventory/Bat/Bat_" + std::to_string(id);
        store->StoreBats.push_back(bat);
    }
    using Store::GetCompleteStoreData;
    // The handler keeps its own shared pointer, so the store stays alive for as long as the
    // handler does.
    Listen<GetCompleteStoreData>([store](GetCompleteStoreData& e) {
        if (e.onStoreDataLoaded) e.onStoreDataLoaded(store);
    });
    // The store keeps its pictures by file name, as the asset service loads them.
    std::vector<std::string> asked;
    Listen<Store::GetStoreImage>([&asked](Store::GetStoreImage& e) {
        // The name is noted before loading, so asked is filled even when there is no such picture.
        asked.push_back(e.imageName);
        // The request has no folder, so it is put back here. A missing or empty sheet answers with
        // null, and the sprite check at the end then fails.
        auto sheet = engine::Assets::Load<engine::SpriteSheetData>("Inventory/Bat/" + e.imageName);
        if (e.callback)
            e.callback(sheet && !sheet->sprites.empty() ? sheet->sprites.front() : nullptr);
    });
    SetMode(GameMode::Exibition);
    ASSERT_NE(LoadMatchUI(), nullptr);
    auto result = std::make_shared<CricketMatchCompleted>();
    result->isUserWon = false;
    InGameEvents::MatchCompletedEvent e;
    e.matchCompletedData = result;
    EventAsync(e);
    Frame(2);
    SubState(InGameStateType::UI, 1);
    Frame(20);
    Shot("ingame_result_lost_offer.png");
    // Comparing the whole list also fails on a second request or on a request for the other bat.
    EXPECT_EQ(asked, std::vector<std::string>{"Bat_101"});
    auto* picture = Under("GameOver", "storeImage");
    ASSERT_NE(picture, nullptr);
    auto* image = picture->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    // A sprite can exist without a texture behind it, so the texture is checked separately.
    EXPECT_NE(image->sprite()->texture, nullptr) << "the offer shows the bat, not an empty box";
}

// Two screens in one run: the card for choosing a bowler, then the pause menu reached through the
// HUD.
TEST_F(InGameShotTest, BowlingCardAndPauseMenu) {
    SetMode(GameMode::QuickPlay);
    MakeInnings();
    ASSERT_NE(LoadMatchUI(), nullptr);
    // One over of six balls: 0, 1 and 2 runs, a wicket, then 1 and 2 runs.
    for (int i = 0; i < 6; ++i) Play(i == 3 ? test::Out(WicketType::Bowled) : test::Runs(i % 3));
    SubState(InGameStateType::UI, 4);
    Frame(20);
    Shot("ingame_bowling_card.png");
    EXPECT_GT(Share("BowlerSelection", "BowlerSelectionDone", primary), 0.3f);
    // The pause button belongs to the HUD, so the match goes back to play before the click.
    EnterState(InGameStateType::GamePlay);
    ASSERT_TRUE(ClickIn("HUD", "Pause"));
    Frame(30);
    Shot("ingame_pause.png");
    EXPECT_GT(Share("PauseMenu", "Resume", primary), 0.3f);
}

// The same panel is pictured twice, first with the message about a silent opponent and then with
// the countdown of the user's own bowling.
TEST_F(InGameShotTest, WatchdogOverTheHudOfAnOnlineMatch) {
    SetMode(GameMode::RealTimeMultiplayer);
    ASSERT_NE(LoadMatchUI(), nullptr);
    Frame(3);
    EnterState(InGameStateType::GamePlay);
    EventAsync(UI::WaitingForPacketEvent("", true));
    Frame(5);
    Shot("ingame_watchdog_waiting.png");
    EXPECT_EQ(TextUnder("ReConnectionUI", "MessageInfo"), "WAITING FOR OPPONENT");
    EXPECT_GT(Share("ReConnectionUI", "Dot1", gold), 0.5f) << "the waiting dots are drawn";
    // The auto-bowl countdown of the user's bowling.
    EventAsync(UI::WaitingForPacketEvent("", false));
    InGameEvents::OnTeamSessionStartedEvent started;
    // The user bowls when the user's team is not batting.
    started.isUserTeamBatting = false;
    EventAsync(started);
    // The countdown belongs to marker placement, a sub-state within GamePlay, so the event names
    // both.
    FSMSubStateEvent marker(static_cast<int>(InGameStateType::GamePlay));
    marker.subState = static_cast<int>(GamePlayStateType::MarkerPlacement);
    EventAsync(marker);
    // The text changes with time, so the wait has to end within the second in which the countdown
    // reads 4; a longer or shorter one needs another expected text.
    Seconds(4.2f);
    Shot("ingame_watchdog_autobowl.png");
    EXPECT_EQ(TextUnder("ReConnectionUI", "MessageInfo"), "Auto Bowling in 4 secs");
}

// Starts its tests with an online match already on the canvas. The handlers are registered before
// the UI loads, so questions asked while loading get answers too.
class OnlineShotTest : public InGameShotTest {
protected:
    void SetUp() override {
        InGameShotTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run for a skipped test.
        if (IsSkipped()) return;
        details = std::make_shared<SocialUserDetails>();
        details->name = "Rowan Vale";
        details->opponentID = "opp-9";
        details->opponetName = "Kip Harlow";
        details->opponentXP = 350;
        Listen<MySocialDetailsEvent>([this](MySocialDetailsEvent& e) {
            if (e.callback) e.callback(details);
        });
        Listen<NetworkEvents::GetSelectedRoomData>([](NetworkEvents::GetSelectedRoomData& e) {
            auto room = std::make_shared<LobbyRoomData>();
            // This bet is the amount the quit prompt must name.
            room->betAmount = 250;
            room->rewardAmount = 500;
            if (e.callback) e.callback(room);
        });
        Listen<RewardDataEvent>([](RewardDataEvent& e) {
            if (e.callback) e.callback(std::make_shared<RewardValData>(), e.gameMode);
        });
        Listen<Chat::GetStoreChatMessagesEvent>([this](Chat::GetStoreChatMessagesEvent& e) {
            if (e.callback) e.callback(&lines);
        });
        Listen<GetUserStatsEvent>([](GetUserStatsEvent& e) {
            // Only reads with a list to fill are answered; writes pass by untouched.
            if (!e.IsGetEvent() || !e.KeyPairs()) return;
            // The values are written into the event's own list, which then goes to the callback:
            // 1000 for coins, 120 for anything else.
            for (auto& p : *e.KeyPairs()) p.val = p.key == UserStats::Coins ? 1000 : 120;
            e.Callback()(*e.KeyPairs());
        });
        // Set up ahead of the match UI, so that the quit prompt has a controller to show it.
        popupController.Initialize();
        SetMode(GameMode::RealTimeMultiplayer);
        ASSERT_NE(LoadMatchUI(), nullptr);
        Frame(3);
    }
    std::shared_ptr<SocialUserDetails> details;
    // The first argument is the number a line is known by: the HUD test clicks "1" for "Good
    // luck!" and the opponent's packet 2 stands for "Nice shot!". The store handler hands out this
    // list by address.
    std::vector<std::shared_ptr<ChatMessage>> lines{
        std::make_shared<ChatMessage>(0, 1000, true, "Well played!"),
        std::make_shared<ChatMessage>(1, 1000, true, "Good luck!"),
        std::make_shared<ChatMessage>(2, 1000, true, "Nice shot!")};
    UIPopUpController popupController;
};

TEST_F(OnlineShotTest, HudChatAndQuitPrompt) {
    InGameEvents::OnTeamSessionStartedEvent started;
    started.isUserTeamBatting = true;
    started.isMultiplayer = true;
    EventAsync(started);
    EnterState(InGameStateType::GamePlay);
    // The user's line in its bubble, the opponent's waiting for its turn.
    ASSERT_TRUE(ClickIn("HUD", "ChatButton"));
    ASSERT_TRUE(ClickIn("HUD", "1"));
    EventAsync(NetworkEvents::ReceiveNetworkPacketEvent(
        std::make_shared<NetworkEvents::ChatMessagePacket>(2)));
    Frame(10);
    Shot("ingame_online_hud.png");
    EXPECT_EQ(TextUnder("HUD", "nameTxt"), "Rowan Vale");
    // Ten frames after the opponent's packet the bubble must still hold the user's line, not "Nice
    // shot!".
    EXPECT_EQ(TextUnder("HUD", "PlayerMsgHolder"), "Good luck!");
    EXPECT_GT(Share("HUD", "LevelBadge", gold), 0.3f);

    ASSERT_TRUE(ClickIn("HUD", "MultiPlayerQuit"));
    Frame(20);
    Shot("ingame_online_quit.png");
    auto* popup = engine::UITestDriver::Find("POP_UP(Clone)", true);
    ASSERT_NE(popup, nullptr);
    // The search stays inside the popup, so another object called Message cannot answer for it.
    auto* message = Utils::FindChildGameObject(popup->transform(), "Message", true);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Text>()->text(),
              "Quitting at this stage will cost you 250 coins");
}

// An online win shows its own panel within the game-over screen, and the buttons of the ordinary
// result must give way to it.
TEST_F(OnlineShotTest, ResultOfAWin) {
    auto result = std::make_shared<CricketMatchCompleted>();
    result->isUserWon = true;
    InGameEvents::MatchCompletedEvent e;
    e.matchCompletedData = result;
    EventAsync(e);
    Frame(2);
    SubState(InGameStateType::UI, 1);
    Frame(20);
    Shot("ingame_online_result.png");
    EXPECT_EQ(TextUnder("Multiplayer", "resultText"), "You won the match !");
    EXPECT_GT(Share("Multiplayer", "userRibbon", gold), 0.5f);
    EXPECT_GT(Share("Multiplayer", "Rematch", primary), 0.3f);
    // One claim, the panel's; no replay or next match of the screen's own.
    for (const char* own : {"Reward", "Restart", "Next"}) {
        auto* go = Under("GameOver", own);
        ASSERT_TRUE(go) << own;
        // activeInHierarchy also counts a button as hidden when a parent is switched off.
        EXPECT_FALSE(go->activeInHierarchy()) << own;
    }
}

}  // namespace cricket::uitest
