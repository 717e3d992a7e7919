/*
 * Checks what happens to the ball's state and velocity when it meets stumps, a body or the rope,
 * and how the stumps place themselves and fall. The contact tests build a collision by hand and
 * pass it straight to BallCollider, then compare the ball's new state with the BallCollisionEvent
 * it raised. In an online match where the user bowls, body contacts come instead from the
 * opponent's device and are replayed at a given flight time. The stumps tests load the real prefab
 * and drive it through events, because the stumps learn their position, hits and resets that way.
 * BallCollider keeps flags for the current delivery, so GamePlayStateEnter has to be sent to start
 * a fresh one.
 */
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/World.h"
#include "game/core/DefaultUtils.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/BallCollider.h"
#include "game/simulation/Stumps.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using engine::Vector3;
using namespace GameEvents;
using Presentation::BallCollider;
using Presentation::Stumps;

// Standard positions: only the stumps matter here.
class StumpsAt : public DefaultUtils {
public:
    // The keeper's end is at positive z, which is where the batting side's stumps are expected.
    // The remaining overrides only satisfy the interface.
    Vector3 GetStumpsPosition(WicketSide side) const override {
        return side == WicketSide::KeeperEnd ? Vector3(0, 0, 10.06f) : Vector3(0, 0, -10.06f);
    }
    Vector3 GetBatsmanPosition(BattingStyle) const override { return {}; }
    Vector3 GetRunnerPosition(PlayerSide) const override { return {}; }
    Vector3 GetKeeperPosition(BowlingStyle) const override { return {}; }
    Vector3 GetBowlerPosition(BowlingStyle, PlayerSide) const override { return {}; }
    const FieldingPresets& GetFieldingPresets() const override { return presets; }
    FieldingPresets presets;
};

// Adds a collider and the contact component to the ball of the field fixture. The boundary is a
// circle of 60 m around the origin, which the rope test relies on when it puts the ball at z 60.
class ContactsTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        auto* sphere = ball->gameObject()->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.05f;
        ball->SetBoundaryParamaters({0, 0, 0}, 60);
        contacts = ball->gameObject()->AddComponent<BallCollider>();
        Frames(1);  // starts the contact component
    }
    engine::GameObject* Other(const std::string& name, const std::string& tag) {
        auto* go = engine::GameObject::Create(name);
        go->tag = tag;
        return go;
    }
    // Makes the collision the physics engine would pass on, with its points at the ball's present
    // position. Asking for zero points gives a touch that has no normal to bounce from.
    engine::Collision Contact(engine::GameObject* other, Vector3 normal, int points = 1) {
        engine::Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        for (int i = 0; i < points; ++i) c.contacts.push_back({Pos(), normal});
        return c;
    }
    BallCollider* contacts = nullptr;
};

// Each row sets the ball's state and calls the contact directly. A bounce needs the batting side's
// stumps and a ball that is bowled, struck or off a body. A missed ball is reported without
// bouncing, and a throw does neither.
TEST_F(ContactsTest, StumpsBounceTheBallOnlyAtTheStrikersEndAndNeverReportAThrow) {
    auto* batting = Other("BattingSideStumps", "Stump");
    auto* bowling = Other("BowlingSideStumps", "Stump");
    struct Case {
        engine::GameObject* stumps;
        BallState state;
        bool bounces;
        bool reported;
    };
    const Case cases[] = {
        {batting, BallState::BatHit, true, true},
        {batting, BallState::Bowling, true, true},
        {batting, BallState::PlayerCollision, true, true},
        {batting, BallState::KeeperMiss, false, true},
        {batting, BallState::Throw, false, false},
        {bowling, BallState::BatHit, false, true},
        {bowling, BallState::Throw, false, false},
    };
    Heard<BallCollisionEvent> heard;
    for (const auto& c : cases) {
        heard.events.clear();
        ball->ApplyVelocityByState({0, 0, 10}, c.state);
        contacts->OnCollisionEnter(Contact(c.stumps, {0, 0, -1}));
        const std::string what = c.stumps->name + " in state " + std::to_string(int(c.state));
        EXPECT_EQ(ball->CurrentBallState(), c.bounces ? BallState::StumpCollision : c.state)
            << what;
        if (c.bounces) {
            // The ball arrives at 10 along z and the normal points back at it. Reflection gives
            // -10 and half the speed is lost, which leaves -5.
            EXPECT_NEAR(ball->CurrentVelocity().z, -5.0f, 1e-5f) << what;
        }
        ASSERT_EQ(heard.events.size(), c.reported ? 1u : 0u) << what;
        if (c.reported) {
            EXPECT_EQ(heard.events[0].colliderObject, c.stumps) << what;
            // The event must carry the state after the contact, so a bounced ball is already in
            // StumpCollision when listeners hear of it.
            EXPECT_EQ(heard.events[0].ballState, ball->CurrentBallState()) << what;
        }
    }
    // A contact without points reports without a bounce.
    heard.events.clear();
    ball->ApplyVelocityByState({0, 0, 10}, BallState::Bowling);
    contacts->OnCollisionEnter(Contact(batting, {0, 0, -1}, 0));
    EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(ContactsTest, BodyContactsOnlyForABowledBallTheBatsmanHasNotLeft) {
    auto* body = Other("Batsman", "Player");
    auto* untagged = Other("Umpire", "Untagged");
    Heard<BallCollisionEvent> heard;
    struct Case {
        const char* what;
        BallState state;
        // A plain function pointer is enough because the lambdas in the rows capture nothing. It
        // runs after the ball is set moving and just before the contact.
        void (*before)(BallCollider*);
        engine::GameObject* other;
        int points;
        bool contact;
    };
    auto none = [](BallCollider*) {};
    // The order of the rows matters. The stroke and the leave each set something that lasts for
    // the delivery, and the next-delivery row follows them to show that GamePlayStateEnter clears
    // it. The manual flag comes last because nothing in the loop puts it back.
    const Case cases[] = {
        {"bowled ball", BallState::Bowling, none, body, 1, true},
        {"struck ball", BallState::BatHit, none, body, 1, false},
        {"keeper miss", BallState::KeeperMiss, none, body, 1, false},
        {"no contact point", BallState::Bowling, none, body, 0, false},
        {"no tag", BallState::Bowling, none, untagged, 1, false},
        {"in the hitting zone", BallState::Bowling,
         [](BallCollider*) { EventAsync(BatCanHitBallEvent()); }, body, 1, false},
        {"left alone", BallState::Bowling,
         [](BallCollider*) { EventAsync(InGameEvents::BatsmanLeaveBallEvent()); }, body, 1, false},
        {"next delivery", BallState::Bowling,
         [](BallCollider*) { EventAsync(GamePlayStateEnter()); }, body, 1, true},
        {"the opponent's device reports it", BallState::Bowling,
         [](BallCollider* b) { b->enableManualCollsion = true; }, body, 1, false},
    };
    for (const auto& c : cases) {
        heard.events.clear();
        ball->ApplyVelocityByState({0, -2, 10}, c.state);
        // Set after the velocity is applied, so that changing the state cannot overwrite it. The
        // event must report these 0.7 s as the time spent in the state the ball was in before the
        // contact.
        ball->timeElapsed = 0.7f;
        c.before(contacts);
        contacts->OnCollisionEnter(Contact(c.other, {0, 0, -1}, c.points));
        if (c.contact) {
            ASSERT_EQ(heard.events.size(), 1u) << c.what;
            EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerCollision) << c.what;
            EXPECT_EQ(heard.events[0].colliderObject, body) << c.what;
            EXPECT_EQ(heard.events[0].previousStateTimeStamp, 0.7f) << c.what;
            EXPECT_EQ(heard.events[0].appliedVelocity, ball->CurrentVelocity()) << c.what;
            EXPECT_EQ(heard.events[0].ballPosition, Pos()) << c.what;
        } else {
            EXPECT_TRUE(heard.events.empty()) << c.what;
            EXPECT_EQ(ball->CurrentBallState(), c.state) << c.what;
        }
    }
}

TEST_F(ContactsTest, RopeBouncesALowBallOncePerDelivery) {
    Heard<BallCollisionEvent> heard;
    struct Case {
        float height;
        Vector3 velocity;
        bool bounces;
        Vector3 after;
    };
    // Along z at s: turned to (0, -0.7071 s, -0.7071 s), reflected, x 0.6, + 1 along z.
    const Case cases[] = {
        {0.15f, {0, 0, 10}, true, {0, -6, 1}},
        {0.3f, {0, 0, 10}, false, {0, 0, 10}},
        // Straight down there is no axis to turn about: sent back up.
        {0.1f, {0, -5, 0}, true, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        heard.events.clear();
        // Starts a new delivery, without which the bounce in the first row would block the one in
        // the third.
        EventAsync(GamePlayStateEnter());
        ball->transform()->SetPosition({0, c.height, 60});
        ball->ApplyVelocityByState(c.velocity, BallState::BatHit);
        EventAsync(Ball::BallCrossedBoundary());
        EXPECT_EQ(contacts->isBallCrossedBoundary, c.bounces) << c.height;
        const Vector3 v = ball->CurrentVelocity();
        // A ball falling straight down leaves a zero axis for the turn, and normalising that could
        // spread NaN into the velocity.
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(v.x, c.after.x, 1e-4f) << c.height;
        EXPECT_NEAR(v.y, c.after.y, 1e-4f) << c.height;
        EXPECT_NEAR(v.z, c.after.z, 1e-4f) << c.height;
        ASSERT_EQ(heard.events.size(), c.bounces ? 1u : 0u);
        if (c.bounces) {
            // There is no object for the rope, so the ball names itself as the collider and
            // listeners tell the case by the BoundaryCollision state.
            EXPECT_EQ(heard.events[0].colliderObject, ball->gameObject());
            EXPECT_EQ(heard.events[0].ballState, BallState::BoundaryCollision);
            // Once per delivery.
            EventAsync(Ball::BallCrossedBoundary());
            EXPECT_EQ(heard.events.size(), 1u);
        }
    }
}

// Starts an online session in which the user's team bowls. That combination switches the contact
// component to waiting for the opponent's report of a body contact.
class ReplayTest : public ContactsTest {
protected:
    void SetUp() override {
        ContactsTest::SetUp();
        MakeController();  // answers the ball-state query
        InGameEvents::OnTeamSessionStartedEvent e;
        e.isMultiplayer = true;
        e.isUserTeamBatting = false;
        EventAsync(e);
    }
};

TEST_F(ReplayTest, RemoteBodyContactIsReplayedAtTheSameFlightTime) {
    ASSERT_TRUE(contacts->enableManualCollsion);
    Heard<BallCollisionEvent> heard;
    ball->SetBowlingDuration(1.5f);
    ball->StartBowling({0, 2, -9}, {0, 0, 6});
    // Placed after StartBowling so that the flight is already half a second old. The report names
    // 0.9 s, which leaves a timer of 0.4 s.
    ball->timeElapsed = 0.5f;
    contacts->OnRemoteBattingInfo(true, 0.9f, {1, 2, -3}, {0.2f, 0.5f, 9.5f});
    EXPECT_NEAR(contacts->timer, 0.4f, 1e-5f);
    float waited = 0;
    // The limit of two seconds ends the loop if the replay does not happen. The time waited may
    // differ from 0.4 s by one frame, since the change is only seen between frames.
    while (ball->CurrentBallState() == BallState::Bowling && waited < 2) {
        Frames(1);
        waited += engine::Time::deltaTime;
    }
    EXPECT_NEAR(waited, 0.4f, engine::Time::deltaTime + 1e-4f);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerCollision);
    ASSERT_EQ(heard.events.size(), 1u);
    // The contact took place on the other device, so there is no local object to name and
    // listeners must accept a null collider.
    EXPECT_EQ(heard.events[0].colliderObject, nullptr);
    EXPECT_FALSE(contacts->manualPlayerCollision);
}

TEST_F(ReplayTest, RemoteBodyContactOffTheGroundOrNotFiniteIsRefused) {
    struct Case {
        const char* what;
        float time;
        Vector3 velocity, position;
    };
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // One value at a time is made unusable while the others stay ordinary. With the rope at 60 m,
    // z 300 is off the ground, and the heights of -40 and 400 cannot be reached by a ball at the
    // batsman. NaN has to be tested for by itself, because range comparisons with it are false.
    const Case cases[] = {
        {"NaN velocity", 0.9f, {nan, 0, 0}, {0, 0.5f, 9.5f}},
        {"infinite position", 0.9f, {1, 2, 3}, {0, inf, 9.5f}},
        {"NaN time", nan, {1, 2, 3}, {0, 0.5f, 9.5f}},
        {"beyond the rope", 0.9f, {1, 2, 3}, {0, 0.5f, 300}},
        {"far below the ground", 0.9f, {1, 2, 3}, {0, -40, 9.5f}},
        {"far above the ground", 0.9f, {1, 2, 3}, {0, 400, 9.5f}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        ball->SetBowlingDuration(1.5f);
        ball->StartBowling({0, 2, -9}, {0, 0, 6});
        contacts->OnRemoteBattingInfo(true, c.time, c.velocity, c.position);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << c.what;
        EXPECT_FALSE(contacts->manualPlayerCollision) << c.what;
        // One second goes past the reported 0.9 s of flight, so a contact that was logged as
        // refused but still scheduled would show up here.
        Frames(60);
        EXPECT_NE(ball->CurrentBallState(), BallState::PlayerCollision) << c.what;
    }
}

// Manual contacts need both an online session and the user's team in the field. Offline, and
// online with the user batting, the contact is decided on this device.
TEST_F(ContactsTest, OfflineAndBattingInningsUseTheEnginesBodyContacts) {
    InGameEvents::OnTeamSessionStartedEvent e;
    e.isMultiplayer = false;
    EventAsync(e);
    EXPECT_FALSE(contacts->enableManualCollsion);
    e.isMultiplayer = true;
    e.isUserTeamBatting = true;
    EventAsync(e);
    EXPECT_FALSE(contacts->enableManualCollsion);
}

class StumpsTest : public FieldTest {
protected:
    // The template is written into a local captured by reference, so the loader must call back
    // before EventAsync returns. The name is set after instantiation and before the first frame,
    // because it tells the component which end it stands at.
    engine::GameObject* MakeStumps(const std::string& name) {
        std::shared_ptr<engine::ObjectTemplate> t;
        EventAsync(Data::AssetInfo::LoadPrefabEvent(
            "CommonResources", "CommonResources/pfWickets",
            [&](std::shared_ptr<engine::ObjectTemplate> loaded) { t = std::move(loaded); }));
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        auto* go = engine::Instantiate(*t);
        go->name = name;
        return go;
    }
    // Answers the stumps' request for staging data. The delegate is kept in a member so that
    // TearDown can remove the very one that was added, and the shared pointer in its capture keeps
    // the data alive until then.
    void AnswerStaging() {
        auto utils = std::make_shared<StumpsAt>();
        answer = std::make_unique<EventManager::EventDelegate<CommanderUtilsEvent>>(
            EventManager::EventDelegate<CommanderUtilsEvent>::Bind(
                this, [utils](CommanderUtilsEvent& e) { e.callback(utils); }));
        EventManager::Instance().AddListener(*answer);
    }
    void TearDown() override {
        if (answer) EventManager::Instance().RemoveListener(*answer);
        FieldTest::TearDown();
    }
    std::unique_ptr<EventManager::EventDelegate<CommanderUtilsEvent>> answer;
};

// Placement waits for one second. At 60 frames per second, 50 frames are 0.83 s and the stumps are
// still at the origin, while 90 frames are 1.5 s and both sets are in place. Two sets are placed
// but only the batting end publishes its bounds.
TEST_F(StumpsTest, PlacedFromStagingDataAfterOneSecondAndBattingEndPublishesBounds) {
    AnswerStaging();
    Heard<StumpIntializedEvent> bounds;
    auto* batting = MakeStumps("BattingSideStumps");
    auto* bowling = MakeStumps("BowlingSideStumps");
    Frames(50);  // under a second
    EXPECT_TRUE(bounds.events.empty());
    EXPECT_EQ(batting->transform()->position(), Vector3(0, 0, 0));
    Frames(40);
    EXPECT_EQ(batting->transform()->position(), Vector3(0, 0, 10.06f));
    EXPECT_EQ(bowling->transform()->position(), Vector3(0, 0, -10.06f));
    ASSERT_EQ(bounds.events.size(), 1u);
    const auto& b = bounds.events[0];
    EXPECT_NEAR(b.stumpsBounds.center.z, 10.06f, 1e-4f);
    // The zones must lie inside one another, with the buffer wider than the stumps and the narrow
    // zone slimmer.
    EXPECT_GT(b.bufferBounds.extents.x, b.stumpsBounds.extents.x);
    EXPECT_LT(b.narrowBounds.extents.x, b.stumpsBounds.extents.x);
}

TEST_F(StumpsTest, MissingZonesAreLoggedAndNoBoundsPublished) {
    AnswerStaging();
    Heard<StumpIntializedEvent> bounds;
    auto* batting = MakeStumps("BattingSideStumps");
    // Removed immediately and not at the end of a frame, so that the zone is already gone when the
    // component first looks for it.
    engine::DestroyImmediate(
        Utils::FindChildGameObject(batting->transform(), "NarrowCollider", true));
    engine::LogCapture log;
    Frames(90);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Narrow Collider not found in stumps."));
    EXPECT_FALSE(log.Contains("Buffer Collider not found"));
    EXPECT_TRUE(bounds.events.empty());
    EXPECT_EQ(batting->transform()->position(), Vector3(0, 0, 10.06f));  // placed all the same
}

TEST_F(StumpsTest, BowledWhenHitAndStandingAgainForTheNextDeliveryOrReplay) {
    auto* batting = MakeStumps("BattingSideStumps");
    auto* bowling = MakeStumps("BowlingSideStumps");
    Frames(1);
    auto* anim = batting->GetComponent<engine::Animator>();
    ASSERT_TRUE(anim && anim->hasController());
    BallCollisionEvent hit;
    // Every set of stumps hears the event, and the collider object decides which one falls. The
    // other end must keep its Bowled flag off.
    hit.colliderObject = batting;
    EventAsync(hit);
    EXPECT_TRUE(anim->GetBool("Bowled"));
    EXPECT_FALSE(bowling->GetComponent<engine::Animator>()->GetBool("Bowled"));
    // The clip knocks the middle stump back and sends the bails off.
    auto* middle = Utils::FindChildGameObject(batting->transform(), "MiddleStump", true);
    auto* bail = Utils::FindChildGameObject(batting->transform(), "LeftBail", true);
    const float bailHeight = bail->transform()->localPosition().y;
    Frames(30);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Bowled"));
    // The z part of the stump's up direction is the sine of its lean, so more than 0.5 means it
    // has tipped by over 30 degrees.
    EXPECT_GT(middle->transform()->TransformDirection(Vector3(0, 1, 0)).z, 0.5f);  // leaning back
    EXPECT_NE(bail->transform()->localPosition().y, bailHeight);
    batting->GetComponent<Stumps>()->PerformStumped();
    EXPECT_TRUE(anim->GetBool("Stumped"));
    // Leaving a state must not raise the stumps, so Bowled is checked between exit and enter.
    // Entering GamePlay or Replay stands them up again, but entering UI does not, so an overlay
    // during play leaves them broken. The hit is sent again in each round because the previous one
    // may have reset them.
    for (auto state : {InGameStateType::UI, InGameStateType::GamePlay, InGameStateType::Replay}) {
        hit.colliderObject = batting;
        EventAsync(hit);
        InGameStateEvent exit(state, {}, StateOperation::Exit);
        EventAsync(exit);
        EXPECT_TRUE(anim->GetBool("Bowled"));
        InGameStateEvent enter(state, {}, StateOperation::Enter);
        EventAsync(enter);
        EXPECT_EQ(anim->GetBool("Bowled"), state == InGameStateType::UI) << static_cast<int>(state);
    }
    // Standing again: the stumps are back in place.
    Frames(10);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Standing"));
    EXPECT_NEAR(middle->transform()->TransformDirection(Vector3(0, 1, 0)).y, 1.0f, 1e-5f);
    EXPECT_NEAR(bail->transform()->localPosition().y, bailHeight, 1e-5f);
    // Without a state machine the operations do nothing.
    auto* bare = engine::GameObject::Create("BattingSideStumps")->AddComponent<Stumps>();
    bare->PerformBowled();
    bare->ResetStumps();
}

}  // namespace
}  // namespace cricket::testing
