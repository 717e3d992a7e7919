// The challenge modes: the series file and progress of each, the menu's choice, the session
// from the challenge, and the match ended once by the challenge's decision.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"
#include "game/modes/ChallengeModes.h"
#include "game/modes/GameModeFactory.h"
#include "tests/game/flow/Resources.h"
#include "tests/support/GameReset.h"

namespace cricket::modestest {
namespace {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;
using namespace GameEvents::InGameEvents;

// Runs the challenge modes against the real application set-up and the project's own resources,
// with the fixture standing in for the listeners a mode talks to. It answers load requests and
// records each session reset and each match end, so a test can send an event and then look at what
// came out. Some events act at once through EventAsync, while others wait in a queue until
// EventManager's Update. The tests check on which side of that call each effect appears.
class ChallengeModesTest : public ::testing::Test {
protected:
    // The order matters: state left by an earlier test is cleared first, and the listeners are
    // added last, once the application and its resources are ready.
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        ASSERT_TRUE(app::Setup(o));
        flowtest::UseProjectResources();
        ListenAll();
    }
    // The application is shut down before the state is cleared, so the next test starts from
    // nothing.
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }
    // The content reader's answer, the session resets and the match ends.
    void ListenAll() {
        auto& bus = EventManager::Instance();
        using Load = Data::AssetInfo::LoadScriptableObjectEvent;
        // The callback is called inside the handler, so a load is answered before the event call
        // returns.
        bus.AddListener<Load>(EventManager::EventDelegate<Load>::Bind(token.get(), [](Load& e) {
            if (e.callback)
                e.callback(engine::Assets::Load<engine::DataAsset>(e.assetRelativePath));
        }));
        bus.AddListener<SessionControllerReset>(
            EventManager::EventDelegate<SessionControllerReset>::Bind(
                token.get(), [this](SessionControllerReset& e) { resets.push_back(e); }));
        bus.AddListener<MatchCompletedEvent>(EventManager::EventDelegate<MatchCompletedEvent>::Bind(
            token.get(), [this](MatchCompletedEvent& e) {
                // The cast gives null when the match ended with another kind of data. The entry is
                // still stored, so the count stays right and the test can check the type.
                ends.push_back(
                    std::dynamic_pointer_cast<CricketChallengeCompleted>(e.matchCompletedData));
            }));
    }
    // The ids are collected in a local variable and returned straight away, which works because
    // EventAsync calls back before it returns. With no answer, or a null list, the result is
    // empty.
    std::vector<int> SeriesIds() {
        std::vector<int> ids;
        EventAsync(GetChallengeSeriesEvent([&](std::vector<std::shared_ptr<SeriesData>>* s) {
            if (s)
                for (auto& x : *s) ids.push_back(x->SeriesId);
        }));
        return ids;
    }

    // Its address is the owner under which the listeners are bound; the number itself is not used.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<SessionControllerReset> resets;
    std::vector<std::shared_ptr<CricketChallengeCompleted>> ends;
};

// The shipped series write their series and challenge types by name.
TEST_F(ChallengeModesTest, ShippedSeriesNameTheirTypes) {
    // The capture starts before the first load, so a warning about unread fields in any of the
    // three files is seen at the end.
    engine::LogCapture log;
    for (const char* path : {"Challenges/CareerChallenges", "Challenges/PlayerChallenges",
                             "DailyContent/LiveChallenges/LiveChallenges"}) {
        SCOPED_TRACE(path);
        auto a = std::dynamic_pointer_cast<ChallengeSeries>(
            engine::Assets::Load<engine::DataAsset>(path));
        ASSERT_TRUE(a && a->SeriesInfo && a->Series);
        for (const auto& series : *a->SeriesInfo) EXPECT_NE(series->seriesType, SeriesType::None);
        for (const auto& c : *a->Series) EXPECT_NE(c->challengeType, ChallengeType::None);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "fields not read"));
}

TEST_F(ChallengeModesTest, EachModeLoadsItsSeriesAtTheNextDrain) {
    struct Case {
        GameMode mode;
        // The ids expected after the load; an empty list means that the mode offers no series.
        std::vector<int> series;
    } cases[] = {
        {GameMode::CareerMode, {1, 2}},  {GameMode::PlayerChallenges, {0}},
        {GameMode::LiveChallenges, {1}}, {GameMode::StoryChallenge, {}},
        {GameMode::ChallengeFriend, {}},
    };
    // One factory goes through all the modes, so each row also replaces the mode of the row
    // before.
    GameLogic::GameModeFactory factory;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ASSERT_NE(factory.SetGameMode(c.mode), nullptr);
        // From the second row on, this also shows that the previous mode's series are no longer
        // given as the answer.
        EXPECT_TRUE(SeriesIds().empty()) << "queued, not loaded at once";
        EventManager::Instance().Update();
        EXPECT_EQ(SeriesIds(), c.series);
    }
}

TEST_F(ChallengeModesTest, ChoiceStartsTheSessionAndTheFirstDecisionEndsTheMatch) {
    GameLogic::GameModeFactory factory;
    auto* mode = dynamic_cast<GameLogic::ChallengeMode*>(factory.SetGameMode(GameMode::CareerMode));
    ASSERT_NE(mode, nullptr);
    // The series have to be loaded before one of their challenges can be chosen, so the queue is
    // emptied first.
    EventManager::Instance().Update();
    // No Update follows the choice, so the checks below pass only if the challenge is built during
    // this call.
    EventAsync(UI::UIChallengeEvent(2));
    auto chosen = std::dynamic_pointer_cast<Challenges::CricketChallenge>(mode->currentChallenge);
    ASSERT_NE(chosen, nullptr) << "built at once, before any scene load";
    EXPECT_EQ(chosen->Id, 2);
    EXPECT_EQ(mode->currentChallengeId, 2);

    mode->RaiseSessionManagerInitEvent();
    // The reset is queued by the call above and reaches the listener only here.
    EventManager::Instance().Update();
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_FALSE(resets[0].isSavedSession);
    EXPECT_EQ(resets[0].challengeInfo, chosen) << "the session starts from the challenge";

    // A saved match text wins over the challenge.
    SaveManager::SetString("GameLogic.CareerMode", "{\"saved\":1}");
    // The answer is ignored. What matters is the order: the question comes after the text is
    // stored and before the session is started.
    EventAsync(IsSavedGameAvailable([](bool) {}));
    mode->RaiseSessionManagerInitEvent();
    EventManager::Instance().Update();
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_TRUE(resets[1].isSavedSession);
    EXPECT_EQ(resets[1].savedGameData, "{\"saved\":1}");
    EXPECT_EQ(resets[1].challengeInfo, nullptr);

    // A decision on a ball mid-over ends the match; later reports do not end it again.
    EventAsync(ChallengeCompletedEvent(chosen, true, 1));
    // This report carries two stars, but the match has already ended, so the single record keeps
    // the one star of the first.
    EventAsync(ChallengeCompletedEvent(chosen, true, 2));
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_NE(ends[0], nullptr);
    EXPECT_TRUE(ends[0]->isUserWon);
    EXPECT_EQ(ends[0]->starsAchieved, 1);
    // The result points to the same challenge object that was chosen, not to a copy.
    EXPECT_EQ(ends[0]->challengeData, chosen);

    // The next match (set-up step 0) ends on its own first decision; a failure carries no stars.
    mode->OnLoading(0);
    // Without the set-up step above, this decision would be ignored like the second report before
    // it.
    EventAsync(ChallengeCompletedEvent(chosen, false, 2));
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FALSE(ends[1]->isUserWon);
    // The event carried two stars, yet the lost match records 0.
    EXPECT_EQ(ends[1]->starsAchieved, 0);
}

}  // namespace
}  // namespace cricket::modestest
