// The player controller's routing: the no-catch flag of a leg no-ball or free hit, the end a
// broken wicket is judged at, the fielders dressed at an innings start and after a ball, and
// online toss and bats from the peer, real-time shadows, and nothing heard after unregistering.
#include "game/content/PlayerData.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/actors/ActorEvents.h"
#include "tests/game/fielding/FieldingFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// The tests steer the controller mostly by raising events and read the outcome from the player
// manager or from caught events. The run-out test also sets batsman state directly, since the
// judgement depends on it.
class PlayerControllerTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        controller.Initialize();
        actors = ActorSpawner::CreateAll(players->transform());
        // Has to follow Initialize: the actors reach the controller only as the payload of this
        // event, so it must already be listening.
        EventAsync(PlayersLoaded(actors));
        manager = controller.manager();
    }
    void TearDown() override {
        controller.Release();
        ActorTest::TearDown();
    }
    // Only the ID is filled in, which is enough for tests that tell players apart by PlayerID.
    static std::shared_ptr<PlayerData> Record(int id) {
        auto p = std::make_shared<PlayerData>();
        p->ID = id;
        return p;
    }
    // The type must belong to an actor that is a Cricketer, because the cast result is used
    // without a check.
    int IdOf(CricketerType t) const {
        return dynamic_cast<Cricketer*>(manager->GetActor(t))->PlayerID();
    }

    PlayerController controller;
    std::vector<IActor*> actors;
    // Borrowed from the controller, never deleted here, and set only once SetUp has loaded the
    // actors.
    PlayerManager* manager = nullptr;
};

TEST_F(PlayerControllerTest, NoCatchFlagLastsUntilTheNextStateChange) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool sets;
    };
    const Case cases[] = {
        {"leg no-ball",
         [] {
             ExtraBallEvent e;
             e.ballType = BallType::LegNoBall;
             EventAsync(e);
         },
         true},
        {"wide",
         [] {
             ExtraBallEvent e;
             e.ballType = BallType::Wide;
             EventAsync(e);
         },
         false},
        {"free hit", [] { EventAsync(FreeHitEvent()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared flag, so a true afterwards can only come from the event
        // it raises.
        manager->SetIgnoreWicket(false);
        c.raise();
        EXPECT_EQ(manager->ignoreWicket, c.sets);
        // Leaving the Umpire state is the change that drops the flag. The wide never set it, so
        // for that case this only confirms it stays false.
        EventAsync(InGameStateEvent(InGameStateType::Umpire, {}, StateOperation::Exit));
        EXPECT_FALSE(manager->ignoreWicket);
    }
}

// Eleven records go in and nine slots come out: with keeper 103 and bowler 107 skipped, the other
// nine keep their list order, so Fielder3 gets 104 and Fielder6 gets 108.
TEST_F(PlayerControllerTest, FieldersFillNineSlotsWithoutKeeperAndBowler) {
    auto data = std::make_shared<GameLogic::MatchData>();
    data->activeBowlerInfo = std::make_shared<BowlerInfo>();
    data->activeBowlerInfo->playerData = Record(107);
    OnTeamSessionStartedEvent start;
    start.matchData = data;
    start.keeperPlayerData = Record(103);
    for (int id = 101; id <= 111; ++id) start.fieldersPlayerData.push_back(Record(id));
    EventAsync(start);
    EXPECT_EQ(controller.KeeperIdForThisSession(), 103);
    EXPECT_EQ(IdOf(CricketerType::Keeper), 103);
    EXPECT_EQ(IdOf(CricketerType::Bowler), 107);
    const int expected[] = {101, 102, 104, 105, 106, 108, 109, 110, 111};
    // Fielder1 has the type value 5, so k = 0 to 8 covers types 5 to 13.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(IdOf(static_cast<CricketerType>(5 + k)), expected[k]) << "Fielder" << k + 1;

    // After a ball with a new bowler and a shorter list: the last slots keep their players.
    data->activeBowlerInfo->playerData = Record(101);
    // This event is given no keeper, so 103 must still be skipped from the session start. Of 101
    // to 106, bowler 101 and keeper 103 drop out and 102, 104, 105, 106 fill slots one to four.
    // Slot five keeps its earlier 106, which is why that id is expected twice.
    MatchDataAfterBallCompleteEvent after;
    after.matchData = data;
    for (int id = 101; id <= 106; ++id) after.fieldersPlayerData.push_back(Record(id));
    EventAsync(after);
    EXPECT_EQ(IdOf(CricketerType::Bowler), 101);
    const int afterExpected[] = {102, 104, 105, 106, 106, 108, 109, 110, 111};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(IdOf(static_cast<CricketerType>(5 + k)), afterExpected[k]) << "Fielder" << k + 1;
}

TEST_F(PlayerControllerTest, BallInHandOnTheStumpsIsJudgedAtThatEnd) {
    Caught<RunOutEvent> out;
    manager->striker()->playerID = 1;
    manager->nonStriker()->playerID = 2;
    // Both must be running, since a batsman who stands still or has reached is not given out.
    manager->striker()->runState = RunState::Running;
    manager->nonStriker()->runState = RunState::Running;
    auto* batting = engine::GameObject::Create("pfWickets_Batting");
    auto* bowling = engine::GameObject::Create("pfWickets_Bowling");
    // The two objects differ only in name, so the name decides the end. The batting wicket puts
    // out the non-striker, id 2, who runs towards it; the bowling wicket puts out the striker, id
    // 1.
    for (auto [object, expected] : {std::pair{batting, 2}, std::pair{bowling, 1}}) {
        BallCollisionEvent e;
        e.ballState = BallState::PlayerHand;
        e.colliderObject = object;
        EventAsync(e);
        ASSERT_FALSE(out.events.empty());
        EXPECT_EQ(out.events.back().batsmanId, expected) << object->name;
    }
    BallCollisionEvent flying;
    flying.ballState = BallState::Throw;
    flying.colliderObject = batting;
    EventAsync(flying);
    // The count stays at the two run-outs from the loop, although both batsmen are still running
    // and the same wicket is hit.
    EXPECT_EQ(out.events.size(), 2u) << "a thrown ball hitting the stumps is judged elsewhere";
}

TEST_F(PlayerControllerTest, OnlineMatchTakesTheTossAndTheOpponentsBatFromThePeer) {
    using namespace GameEvents::NetworkEvents;
    auto me = std::make_shared<SocialUserDetails>();
    me->opponentBatId = 102;
    // Answers the request for social details within the event itself. The record is captured by
    // reference, so the toss result each case writes before starting its session is the one handed
    // back.
    auto social = EventManager::EventDelegate<MySocialDetailsEvent>::Bind(
        this, [&me](MySocialDetailsEvent& e) {
            if (e.callback) e.callback(me);
        });
    EventManager::Instance().AddListener(social);
    Caught<EquippedBatsmanIDEvent> bats;
    struct Case {
        int tossResult;
        bool userBats;
        bool exchanged;
        int firstBat;  // -1: the user's equipped bat, not checked here
        int afterReady;
    };
    // Jerseys are exchanged in each case but the one with toss result 1. When the opponent bats,
    // bat 102 from the social details comes first and the ready packet's 101 replaces it.
    const Case cases[] = {
        {1, false, false, 102, 101},  // won the toss, the opponent bats with his own bat
        {0, false, true, 102, 101},
        {-1, false, true, 102, 101},
        {0, true, true, -1, -1},  // the user bats: the peer's bat changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "toss " << c.tossResult << " user bats " << c.userBats);
        me->tossResult = c.tossResult;
        bats.events.clear();
        OnTeamSessionStartedEvent start;
        start.isMultiplayer = true;
        start.isUserTeamBatting = c.userBats;
        EventAsync(start);
        EXPECT_EQ(manager->exchangeJersy, c.exchanged);
        ASSERT_FALSE(bats.events.empty());
        if (c.firstBat >= 0) {
            EXPECT_EQ(bats.events.back().equippedBatID, c.firstBat);
        }
        // Counted after the session start, so the bat announced there is not mistaken for an
        // answer to the ready packet.
        const size_t before = bats.events.size();
        EventAsync(ReceiveNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(101)));
        if (c.afterReady < 0) {
            EXPECT_EQ(bats.events.size(), before);
        } else {
            ASSERT_EQ(bats.events.size(), before + 1);
            EXPECT_EQ(bats.events.back().equippedBatID, c.afterReady);
        }
    }
    // A ready packet of the wrong shape is dropped; an unknown bat id plays the default bat.
    auto misshapen = std::make_shared<TossDecisionPacket>(1);
    // The type field now claims a ready packet while the object is still a toss decision, so
    // trusting the field alone would read a bat id that is not there.
    misshapen->packetType = PacketType::ReadyToPlay;
    // A new session is needed because the last case had the user batting, and then a peer's bat is
    // ignored whatever the packet holds.
    OnTeamSessionStartedEvent start;
    start.isMultiplayer = true;
    EventAsync(start);
    bats.events.clear();
    engine::LogCapture log;
    EventAsync(ReceiveNetworkPacketEvent(misshapen));
    EXPECT_TRUE(bats.events.empty());
    EXPECT_TRUE(log.Contains("ready packet of the wrong shape dropped"));
    EventAsync(ReceiveNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(-7)));
    ASSERT_FALSE(bats.events.empty());
    EXPECT_EQ(bats.events.back().equippedBatID, Runner::kDefaultBatId);
    // The listener refers to a local of this test, and the event manager outlives it; left
    // registered, a later request would call into a dead reference.
    EventManager::Instance().RemoveListener(social);
}

TEST_F(PlayerControllerTest, RealTimeShadowsTurnTheBlobShadowsOff) {
    std::vector<engine::Transform*> shadows;
    for (IActor* a : actors)
        if (auto* c = dynamic_cast<Cricketer*>(a); c && c->shadow()) shadows.push_back(c->shadow());
    // Pins the number collected, because with an empty list the loop below would pass without
    // checking anything.
    ASSERT_EQ(shadows.size(), 13u) << "every player has a blob shadow";
    // Goes on, off and on again, so that both directions of the switch are seen and not just the
    // first.
    for (bool realTime : {true, false, true}) {
        EventAsync(ShadowEvent(realTime));
        for (auto* s : shadows) EXPECT_EQ(s->gameObject()->activeSelf(), !realTime);
    }
}

TEST_F(PlayerControllerTest, UnregisteredHearsNothing) {
    auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
    ASSERT_TRUE(staging);
    staging->Initialize();
    // Raised while the controller still listens; after UnRegisterEvents this event would go
    // unheard too.
    EventAsync(GamePlayStateEnter(staging));
    controller.UnRegisterEvents();
    EventAsync(BatsmanStartRunEvent());
    FreeHitEvent freeHit;
    EventAsync(freeHit);
    EXPECT_EQ(manager->striker()->runState, RunState::None);
    // A few frames pass so that a run started in spite of the unregistering would have time to
    // show.
    Frames(3);
    EXPECT_TRUE(manager->striker()->IsRunSequenceDone());
    EXPECT_FALSE(manager->ignoreWicket);
    controller.RegisterEvents();
    // The same event now sets the flag, which proves that the earlier false came from not
    // listening and not from an event without effect.
    EventAsync(freeHit);
    EXPECT_TRUE(manager->ignoreWicket);
}

}  // namespace
}  // namespace cricket::testing
