// Start-up builds the profile, reward and store controllers; what a run credits survives the
// process being killed between any two frames, exactly once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EconomyFixture.h"
#include "game/plugins/PluginEvents.h"
#include "tests/support/ScriptedPurchaseStore.h"

namespace cricket::economytest {
namespace {

using namespace GameEvents;

class Restart : public Launches {};

TEST_F(Restart, StartUpBuildsTheThreeControllersInOrder) {
    Launch();
    auto* gm = GameManager::Existing();
    ASSERT_NE(gm, nullptr);
    std::vector<std::string> order;
    for (auto& c : gm->appControllers) {
        if (dynamic_cast<UserProfileController*>(c.get())) order.push_back("profile");
        if (dynamic_cast<RewardController*>(c.get())) order.push_back("reward");
        if (dynamic_cast<StoreController*>(c.get())) order.push_back("store");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"profile", "reward", "store"}));
    EXPECT_EQ(Stat(UserStats::Coins), Globals::Instance()->defaultCoins);
}

TEST_F(Restart, ACoinPurchaseIsStillOwnedAndEquippedInTheNextRun) {
    Launch();
    const int coins = Stat(UserStats::Coins);
    // The store screen's coin purchase: coins taken, item unlocked, item equipped.
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Coins), -400, false));
    EventAsync(SetUserUnlockedItemEvent(101));
    EventAsync(SetUserEquippedBatEvent(101, false));
    Frames(1);
    Launch();
    EXPECT_EQ(Stat(UserStats::Coins), coins - 400);
    EXPECT_TRUE(Unlocked(101));
    EXPECT_EQ(EquippedBat(), 101);
}

class KilledRun : public Launches {};

TEST_F(KilledRun, NothingCreditedIsLostOrCreditedTwice) {
    purchaseStore = cricket::testing::ScriptedPurchaseStore::FromSettings();
    Launch();
    const int start = Stat(UserStats::Coins);
    EndLaunch();
    engine::Prefs::Close();
    for (int frames : {0, 1, 2, 5}) {
        SCOPED_TRACE(frames);
        Launch();
        const int before = Stat(UserStats::Coins);
        const bool ownedBefore = Unlocked(201);
        EndLaunch();
        engine::Prefs::Close();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child buys coins and a theme with real money and is killed `frames` frames
            // later.
            Launch();
            EventAsync(PluginEvents::IAP::BuyConsumableProductEvent("com.pavilo.cricket.coins500"));
            EventAsync(
                PluginEvents::IAP::BuyNonConsumableProductEvent("com.pavilo.cricket.themenight"));
            Frames(frames);
            ::raise(SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        Launch();
        if (frames == 0) {
            // Killed before the frame ended: the purchase and its credit are gone together.
            EXPECT_EQ(Stat(UserStats::Coins), before);
            EXPECT_EQ(Unlocked(201), ownedBefore);
        } else {
            EXPECT_EQ(Stat(UserStats::Coins), before + 500);
            EXPECT_TRUE(Unlocked(201));
        }
        EndLaunch();
        engine::Prefs::Close();
    }
    Launch();
    EXPECT_EQ(Stat(UserStats::Coins), start + 3 * 500);
}

}  // namespace
}  // namespace cricket::economytest
