/*
 * Pins the defaults, constructor choices and small helpers of the event types that subsystems
 * exchange. Most tests build an event and read its fields back without a bus, since a changed
 * default would still compile and only show up in whoever receives the event. The last test sends
 * two event types over a real bus to see which listeners hear them.
 */
#include <string>

#include "BusFixture.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"

namespace cricket::bustest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

TEST(Vocabulary, DefaultsOtherSubsystemsRelyOn) {
    EXPECT_EQ(Ball::BallReleaseEvent().style, BowlingStyle::RightArmMedium);
    EXPECT_EQ(RunOutEvent().batsmanId, -1);
    EXPECT_FLOAT_EQ(Ball::BowlingVelocityEvent().kmph, 1.0f);
    TimingEvent timing;
    EXPECT_TRUE(timing.enable);
    EXPECT_FLOAT_EQ(timing.minimumRange, 0.1f);
    EXPECT_EQ(BattingParamSetEvent().contactPoint, engine::Vector3(1, 1, 1));
    EXPECT_EQ(UpdateCurrentPresetString().presetName, "Preset");
    EXPECT_EQ(FieldingEditorUIEvent().currentSelectedPresetIndex, -1);
    EXPECT_EQ(AudioEvent().audioIndex, -1);
    EXPECT_EQ(TournamentEvents::OnTournamentMatchComplete().leagueID, -1);
    EXPECT_EQ(TournamentEvents::OnTournamentMatchComplete().winnerTeam, 0);
    EXPECT_TRUE(TournamentEvents::TournamentStageCompleted(TournamentStage::Finals).isUserExists);
    // The timing default depends on the constructor: naming a swipe and a shot gives GOOD, giving
    // nothing gives NONE.
    EXPECT_EQ(BatsmanActionEvent(SwipeDirection::Up, ShotType::LOFT).timing, ShotTiming::GOOD);
    EXPECT_EQ(BatsmanActionEvent().timing, ShotTiming::NONE);
    EXPECT_EQ(Store::RemovePlayedWithMultiplayerFriendDetails().numberOfDeletions, 0);
}

TEST(Vocabulary, SessionControllerResetConstructors) {
    struct Case {
        const char* name;
        SessionControllerReset e;
        bool saved;
        int overs;
        int teamA;
    };
    // An overs argument of -1 means "not given" and leaves noOfOvers at 0, while 20 is taken over.
    // In the new match (3, 7, 5, true), 3 becomes teamA and 5 the overs. The challenge case passes
    // a typed null pointer, which picks that overload and must be accepted.
    const Case cases[] = {
        {"resume_keeps_overs", SessionControllerReset("{saved}", -1), true, 0, 0},
        {"resume_overrides_overs", SessionControllerReset("{saved}", 20), true, 20, 0},
        {"new_match", SessionControllerReset(3, 7, 5, true), false, 5, 3},
        {"challenge", SessionControllerReset(std::shared_ptr<Challenges::CricketChallenge>()),
         false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.isSavedSession, c.saved);
        EXPECT_EQ(c.e.noOfOvers, c.overs);
        EXPECT_EQ(c.e.teamA, c.teamA);
    }
    // The saved text is carried along unchanged; the constructor does not need it to be a valid
    // save.
    EXPECT_EQ(SessionControllerReset("{saved}", -1).savedGameData, "{saved}");
    EXPECT_TRUE(SessionControllerReset(3, 7, 5, true).isMultiplayer);
}

TEST(Vocabulary, SubStateParametersAreUniqueAndClearedThroughTheSubScreenEvent) {
    FSMSubStateEvent state(static_cast<int>(InGameStateType::Toss));
    state.SetKeyPair(1, true);
    state.SetKeyPair(2, std::string("AI"));
    state.SetKeyPair(1, false);
    // Setting key 1 a second time replaces its value where it stands: two pairs remain, key 1 is
    // still first, and its value is now false.
    ASSERT_EQ(state.keyPairs->size(), 2u);
    EXPECT_EQ((*state.keyPairs)[0].key, 1);
    EXPECT_FALSE(std::any_cast<bool>((*state.keyPairs)[0].value));

    // The UI controller forwards the state's own list; the screen manager's reset empties it.
    UISubScreenEvent screen;
    // The list is shared, not copied, so emptying it through the screen event also empties it for
    // the state event and any other holder.
    screen.SetEventData(state.mainState, state.subState, state.keyPairs);
    screen.SetScreenID(4);
    screen.ResetDataPairs();
    EXPECT_TRUE(state.keyPairs->empty());

    // The shared list stays usable after being emptied. ResetKeyPairs clears it too and leaves the
    // pointer set, so it can be read right after.
    state.SetKeyPair(3, 1);
    state.ResetKeyPairs();
    EXPECT_TRUE(state.keyPairs->empty());
    UISubScreenEvent none;
    none.ResetDataPairs();  // no list: nothing to empty
    EXPECT_EQ(none.dataPairs, nullptr);
}

TEST(Vocabulary, InGameEventNamesOncePerUseUntilReset) {
    engine::LogCapture log;
    UI::InGame::UIInGameEvent e;
    EXPECT_TRUE(e.AddParamter("IsBattingChoosen", true));
    // Here the first value wins: a repeated name is refused with false and a warning that names
    // it, and the stored true stays. SetKeyPair on the sub-state event does the opposite and
    // overwrites.
    EXPECT_FALSE(e.AddParamter("IsBattingChoosen", false));
    EXPECT_TRUE(std::any_cast<bool>(e.GetKeyPairValue("IsBattingChoosen")));
    EXPECT_TRUE(e.IsKeyExits("IsBattingChoosen"));
    // An unknown name gives an empty std::any, not an exception. Callers must check has_value()
    // first, as any_cast to a value type throws on an empty one.
    EXPECT_FALSE(e.GetKeyPairValue("Revive").has_value());
    EXPECT_FALSE(e.IsKeyExits("Revive"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "IsBattingChoosen"));
    e.ResetKeyPairs();
    EXPECT_TRUE(e.parmaters().empty());
    // After a reset the name is free again, so the same event object can be filled anew.
    EXPECT_TRUE(e.AddParamter("IsBattingChoosen", false));
    EXPECT_FALSE(std::any_cast<bool>(e.GetKeyPairValue("IsBattingChoosen")));
}

TEST(Vocabulary, PopUpConstructorsChooseTheirKind) {
    int calls = 0;
    // A single callback makes kind 0 and is stored as cancelEvent; the yes and no callbacks stay
    // empty.
    UIPopUP::UIPopUPEvent info("Title", "Message", [&] { ++calls; });
    EXPECT_EQ(static_cast<int>(info.type), 0);
    EXPECT_TRUE(info.cancelEvent);
    EXPECT_FALSE(info.yesEvent);
    EXPECT_FALSE(info.noEvent);
    EXPECT_TRUE(info.stopUIScreenManagerOnEscape);

    UIPopUP::UIPopUPEvent infoKeepsEscape("Title", "Message", nullptr, false);
    EXPECT_EQ(static_cast<int>(infoKeepsEscape.type), 0);
    EXPECT_FALSE(infoKeepsEscape.stopUIScreenManagerOnEscape);

    // Two callables make a prompt, even captureless ones.
    UIPopUP::UIPopUPEvent prompt(
        "Title", "Message", [] {}, [] {});
    // A captureless lambda can turn into a function pointer and then into bool, so the second one
    // might also fit the bool parameter used just above. Kind 1 shows that it was taken as a
    // callback.
    EXPECT_EQ(static_cast<int>(prompt.type), 1);
    EXPECT_TRUE(prompt.yesEvent && prompt.noEvent);
    EXPECT_FALSE(prompt.cancelEvent);

    UIPopUP::UIPopUPEvent withIcon(
        "Title", nullptr, "Message", [&] { ++calls; }, nullptr, false);
    // Kind 1 although the second callback is null: the kind follows from the constructor used, not
    // from how many callbacks are set.
    EXPECT_EQ(static_cast<int>(withIcon.type), 1);
    EXPECT_EQ(withIcon.message, "Message");
    EXPECT_FALSE(withIcon.stopUIScreenManagerOnEscape);
    EXPECT_FLOAT_EQ(withIcon.timeToClose, 0.0f);
}

TEST(Vocabulary, SmallHelpers) {
    // Key table sized to the enumeration the scene's UI controller names.
    EXPECT_EQ(UIControllerDataPairsEnumCountEvent(GameMode::None).enumsCount, 17);
    // Only the type of the argument counts, not its value: any GameMode stands for its 17 members,
    // the same count the profile event reports further down.
    EXPECT_EQ(UIControllerDataPairsEnumCountEvent(StateOperation::Exit).enumsCount, 2);

    LoftMeterValueEvent loft;
    // Brackets the threshold: 0.98 is too low, and 0.99 itself is already enough.
    loft.meter = 0.98f;
    EXPECT_FALSE(loft.EnableLoft());
    loft.meter = 0.99f;
    EXPECT_TRUE(loft.EnableLoft());

    // Moves the fields away from their cleared values first, so that Reset has something to undo;
    // timing starts as GOOD through this constructor. Cleared does not mean zero throughout: the
    // animation goes to Up_Leave and the shot to GROUNDED.
    BatsmanActionEvent action(SwipeDirection::Left, ShotType::LOFT);
    action.timeElapsedSinceBallRelease = 1.5f;
    action.randomFactor = 7;
    action.canReach = true;
    action.battingAnimation = BattingAnimation::Right_Pull;
    action.Reset();
    EXPECT_EQ(action.battingAnimation, BattingAnimation::Up_Leave);
    EXPECT_EQ(action.swipeDirection, SwipeDirection::None);
    EXPECT_EQ(action.shotType, ShotType::GROUNDED);
    EXPECT_EQ(action.timing, ShotTiming::NONE);
    EXPECT_EQ(action.timeElapsedSinceBallRelease, 0.0f);
    EXPECT_EQ(action.randomFactor, 0);
    EXPECT_FALSE(action.canReach);

    // Only the last argument differs between the two events: without a callback the event counts
    // as a get, with one it does not.
    UI::StadiumSelectionEvent get(2, ClimateType::Night, GroundType::Dusty, nullptr);
    EXPECT_TRUE(get.isGet());
    UI::StadiumSelectionEvent set(2, ClimateType::Night, GroundType::Dusty,
                                  [](UI::StadiumSelectionEvent&) {});
    EXPECT_FALSE(set.isGet());

    UserProfileInitEvent init(UserStats{}, GameMode::None, UserStatsModeSpecific{});
    // The event records types, not the values passed in, so a receiver can ask for the
    // enumeration's member count and names. An event built without arguments holds no type.
    EXPECT_TRUE(init.userStatsType.Is<UserStats>());
    EXPECT_TRUE(init.gameModeEnumType.Is<GameMode>());
    EXPECT_EQ(init.gameModeEnumType.count(), 17u);
    EXPECT_EQ(init.gameModeEnumType.MemberName(1), "Exibition");
    EXPECT_TRUE(UserProfileInitEvent().userStatsType.empty());
}

TEST(Vocabulary, ContestMatchIdText) {
    struct Case {
        const char* text;
        int64_t id;
        bool warned;
    };
    // The whole text must be a number that fits 64 bits. A minus sign is fine, but an empty text,
    // a leading space or trailing letters are not, and the last case exceeds the largest int64_t,
    // 9223372036854775807. Each failure gives 0 and a warning, which tells it from a real 0. The
    // first case would not fit 32 bits.
    const Case cases[] = {
        {"123456789012", 123456789012, false},
        {"-4", -4, false},
        {"", 0, true},
        {"12x", 0, true},
        {" 12", 0, true},
        {"match-7", 0, true},
        {"99999999999999999999", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture per case, so a warning from an earlier text cannot count for this one.
        engine::LogCapture log;
        EXPECT_EQ(ContestMatchIDEvent(c.text).contestMatchId, c.id);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ContestMatchIDEvent"), c.warned);
    }
}

class VocabularyBus : public BusTest {
protected:
    template <class E>
    void Listen(Journal* into, const char* tag) {
        // The listener keeps both raw pointers, so the journal and the tag must outlive its
        // registration; the callers pass string literals and the fixture's journal.
        bus().AddListener(
            EventManager::EventDelegate<E>::Bind(tag, [into, tag](E&) { into->push_back(tag); }));
    }
};

TEST_F(VocabularyBus, DerivedEventsReachOnlyTheirOwnClassListeners) {
    Listen<MatchDataAfterBallCompleteEvent>(&journal, "matchData");
    Listen<OnTeamSessionStartedEvent>(&journal, "sessionStarted");
    EventAsync(OnTeamSessionStartedEvent{});
    EventAsync(MatchDataAfterBallCompleteEvent{});
    // One entry per event, in sending order: neither event reached the other's listener. No frame
    // is stepped before this check, so delivery does not wait for one.
    EXPECT_EQ(journal, (Journal{"sessionStarted", "matchData"}));
    // Drops both listeners, so the second half can register one class alone. The other event then
    // reaches nobody and is reported in the log by its full name.
    bus().Release();
    journal.clear();
    Listen<MatchDataAfterBallCompleteEvent>(&journal, "matchData");
    EventAsync(OnTeamSessionStartedEvent{});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(
        log.Contains("Event: GameEvents.InGameEvents.OnTeamSessionStartedEvent has no listeners"));
}

}  // namespace
}  // namespace cricket::bustest
