/*
 * Drives GameSettings through the event bus, the way the rest of the game talks to it.
 * Constructing the object subscribes it; a GameSettingsEvent with a callback then reads values,
 * and one without a callback writes them. EventAsync delivers before it returns, while EventSync
 * leaves the event queued until EventManager::Update. A write goes to the live parameters and to
 * the preferences store, and a restart shows which stored members are loaded again.
 */
#include <memory>

#include "CoreFixture.h"
#include "game/core/EventUtils.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {
namespace {

using GameEvents::GameSettingsEvent;
using K = GameSettingType;

// The helpers reach the settings only through events, so each test must keep a GameSettings alive
// and subscribed while it uses them.
class GameSettingsTest : public testing::CoreFixture {
protected:
    // Reads the keys at once; the answer is there when the raise returns.
    std::vector<int> Read(std::initializer_list<K> keys) {
        std::vector<int> out;
        // The callback refers to the local out, which is sound only because EventAsync finishes
        // before this function returns.
        GameSettingsEvent e(
            [&](GameSettingsEvent::Pairs& pairs) {
                for (const auto& p : pairs) out.push_back(p.val);
            },
            std::vector<K>(keys));
        EventAsync(e);
        return out;
    }
    // Returns -999 when nobody answered: the callback never ran and the list stayed empty. No
    // value used in these tests equals it.
    int Read(K key) {
        auto v = Read({key});
        return v.empty() ? -999 : v[0];
    }
    // Leaving out the callback is what makes the event a write.
    void Write(K key, int value) {
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{key, value}}));
    }
};

TEST_F(GameSettingsTest, FreshInstallValues) {
    GameSettings settings;
    struct Case {
        K key;
        int value;
    };
    const Case cases[] = {
        {K::TeamA, 1},       {K::TeamB, 2},          {K::Overs, 5},
        {K::GameMode, 1},    {K::IsSavedSession, 0}, {K::CurrentMatchEnergyRequired, 0},
        {K::Ground, 0},      {K::MasterVolume, 100}, {K::MusicVolume, 100},
        {K::SFXVolume, 100}, {K::CrowdVolume, 100},  {K::CommentaryVolume, 100},
        {K::EquippedBat, 0}, {K::GameDifficulty, 0}, {K::TextLanguage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.key)));
        EXPECT_EQ(Read(c.key), c.value);
    }
    // One slot for each GameSettingType member.
    EXPECT_EQ(settings.parameterLength, 25);
}

// Members from Ground on come back after a restart; the match set-up members do not.
TEST_F(GameSettingsTest, RestartKeepsOnlyPersistentMembers) {
    {
        // The inner block ends the first object's life before the restart, so the later answers
        // can come only from the second one.
        GameSettings settings;
        Write(K::MusicVolume, 40);
        Write(K::Overs, 10);
        Write(K::GameDifficulty, 2);
        Write(K::TeamA, 7);
        Write(K::CurrentMatchEnergyRequired, 3);
        EXPECT_EQ(Read(K::Overs), 10);
        // The store key is the member's name behind the "@#$" prefix.
        EXPECT_EQ(SaveManager::GetInt("@#$Overs", -1), 10);  // stored on write, not read back
    }
    Restart();
    // Must be built after Restart, which empties the bus and would drop an earlier subscription.
    GameSettings relaunched;
    EXPECT_EQ(Read(K::MusicVolume), 40);
    EXPECT_EQ(Read(K::GameDifficulty), 2);
    // Back to the default 5, although 10 is still in the store under this key.
    EXPECT_EQ(Read(K::Overs), 5);
    EXPECT_EQ(Read(K::TeamA), 1);
    EXPECT_EQ(Read(K::CurrentMatchEnergyRequired), 0);
}

TEST_F(GameSettingsTest, ReadAnswersInTheSameArrayInKeyOrder) {
    GameSettings settings;
    Write(K::GameMode, 5);
    // Two valid keys are mixed with one above and one below the valid range, to show that a bad
    // key neither stops the answer nor shifts the others.
    auto pairs = std::make_shared<GameSettingsEvent::Pairs>(GameSettingsEvent::Pairs{
        {K::GameMode, -1}, {static_cast<K>(30), 77}, {K::Overs, -1}, {static_cast<K>(-1), 55}});
    GameSettingsEvent::Pairs* answered = nullptr;
    GameSettingsEvent e;
    e.SetKeyPairs(pairs);
    e.SetCallback([&](GameSettingsEvent::Pairs& p) { answered = &p; });
    EventAsync(e);
    // The same address means the values were filled in place, so a requester that keeps the shared
    // array can read them there.
    ASSERT_EQ(answered, pairs.get());
    // This 5 is the written game mode; the one at index 2 is the default number of overs.
    EXPECT_EQ((*pairs)[0].val, 5);
    EXPECT_EQ((*pairs)[1].val, 77);  // out of range: left as the requester put it
    EXPECT_EQ((*pairs)[2].val, 5);
    EXPECT_EQ((*pairs)[3].val, 55);
}

TEST_F(GameSettingsTest, OutOfRangeWriteChangesAndStoresNothing) {
    GameSettings settings;
    // A copy taken before the raise, so the comparison covers every slot.
    const auto before = settings.parameters;
    // 25 is the first number past the last slot, and -3 lies below the first.
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{static_cast<K>(25), 9}, {static_cast<K>(-3), 9}}));
    EXPECT_EQ(settings.parameters, before);
    // Zero keys in total also shows that constructing GameSettings writes nothing to the store.
    EXPECT_EQ(engine::Prefs::Count(), 0);
}

TEST_F(GameSettingsTest, MenuRequestResetsMatchEnergy) {
    GameSettings settings;
    Write(K::CurrentMatchEnergyRequired, 4);
    // Loading another scene leaves the energy alone; only the menu request below clears it.
    EventAsync(GameEvents::LoadSceneEvent("Game", true));
    EXPECT_EQ(Read(K::CurrentMatchEnergyRequired), 4);
    EventAsync(GameEvents::LoadSceneEvent("Menu", false));
    EXPECT_EQ(Read(K::CurrentMatchEnergyRequired), 0);
    EXPECT_EQ(SaveManager::GetInt("@#$CurrentMatchEnergyRequired", -1),
              4);  // the reset is not stored
}

TEST_F(GameSettingsTest, RaisesAtOnceSeeEachOtherInOrderAndQueuedReadsWaitForTheDrain) {
    GameSettings settings;
    Write(K::GameMode, 3);
    EXPECT_EQ(Read(K::GameMode), 3);
    Write(K::GameMode, 4);
    EXPECT_EQ(Read(K::GameMode), 4);

    int queued = -1;
    // The event is passed as a shared pointer because it has to outlive this statement: it is
    // delivered during the Update below.
    EventSync(std::make_shared<GameSettingsEvent>(
        [&](GameSettingsEvent::Pairs& p) { queued = p[0].val; }, std::vector<K>{K::GameMode}));
    EXPECT_EQ(queued, -1);
    EventManager::Instance().Update();
    EXPECT_EQ(queued, 4);
}

TEST_F(GameSettingsTest, NoAnswerAfterTheBusIsEmptiedUntilRegisteredAgain) {
    GameSettings settings;
    // Release drops the subscriptions, but the settings object and its values live on.
    EventManager::Instance().Release();
    EXPECT_EQ(Read(K::Overs), -999);
    Write(K::Overs, 9);  // lost
    settings.RegisterEvent();
    // Still 5: the write raised in between was dropped, not kept for later delivery.
    EXPECT_EQ(Read(K::Overs), 5);
}

}  // namespace
}  // namespace cricket
