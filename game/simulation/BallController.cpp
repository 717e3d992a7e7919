/*
 * Turns match events into orders for one ball. Handlers store the latest marker, speed, radii and
 * bowler's skill, and later events work from what earlier ones stored: a release uses the marker
 * and speed already set, and a hit uses the radii from the ground data. The static rules for
 * speed, shot and trail colour touch no member state, so they run without a ball. Handlers that
 * drive the ball return quietly while none is loaded. Camera changes go out through one reused
 * follow event, and statistics copies stay in a list until they are destroyed together.
 */
#include "game/simulation/BallController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/ProfileEvents.h"
#include "game/simulation/BallCollider.h"
#include "game/simulation/BallShadow.h"
#include "game/simulation/CricketBall.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using engine::Vec3;
using engine::Vector3;
using Assets = GameEvents::Data::AssetInfo::LoadPrefabEvent;
using TextureLoad = GameEvents::Data::AssetInfo::LoadTextureEvent;

namespace {

// Keys of the delivery's settings (the match state host owns the enumeration).
constexpr auto kBowlingSpin = static_cast<InGameSettingType>(3);
constexpr auto kBowlingSpeed = static_cast<InGameSettingType>(4);
// Spinners' deliveries take this much longer over the same distance.
constexpr float kSpinFlightFactor = 1.4f;

// Any style outside these four keeps the plain distance-over-speed flight time in
// OnBallReleaseEvent.
bool IsSpinner(BowlingStyle s) {
    return s == BowlingStyle::RightArmOffSpin || s == BowlingStyle::RightArmLegSpin ||
           s == BowlingStyle::LeftArmOffSpin || s == BowlingStyle::LeftArmLegSpin;
}

// Two ends of a blend: a draw of 0 gives low and a draw of 100 gives high.
struct Range {
    float low, high;
};

// Headings in degrees, with 0 along +z and 90 along +x. The sideways, downward and diagonal swipes
// get sectors about 45 degrees wide. Up spans 90 to 275, but ComputeShot keeps that shot to
// roughly one unit of distance. Other directions may go anywhere on the circle.
Range HeadingRange(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up:
            return {90, 275};
        case SwipeDirection::Right:
            return {69, 113};
        case SwipeDirection::Down:
            return {159, 203};
        case SwipeDirection::Left:
            return {248, 293};
        case SwipeDirection::UpRight:
            return {23, 68};
        case SwipeDirection::Upleft:
            return {294, 338};
        case SwipeDirection::DownRight:
            return {114, 158};
        case SwipeDirection::DownLeft:
            return {204, 248};
        default:
            return {0, 360};
    }
}

// The share of power that timing contributes, before the bat stroke's share is added. The bands do
// not fall steadily with lateness: LATE_BUT_GOOD (0.6 to 0.7) hits harder than GOOD (0.4 to 0.6).
Range TimingRange(ShotTiming t) {
    switch (t) {
        case ShotTiming::EARLY:
            return {0.2f, 0.3f};
        case ShotTiming::GOOD:
            return {0.4f, 0.6f};
        case ShotTiming::PERFECT:
            return {0.9f, 1.0f};
        case ShotTiming::LATE_BUT_GOOD:
            return {0.6f, 0.7f};
        case ShotTiming::LATE:
            return {0.4f, 0.5f};
        default:
            // ComputeShot clamps the blend at 0, so between -1 and 0 each draw ends as 0 and a
            // miss adds no power.
            return {-1, 0};
    }
}

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kCyan{0, 1, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// The event must exist before a ball is loaded, because OnGroundParameterEvent writes its radius
// without testing the pointer.
BallController::BallController()
    : cameraFollowEvent(std::make_shared<FreeCameraFollowObjectEvent>()) {}

BallController::~BallController() = default;

// One set shared by all controllers, built on first use. Its functions start empty, and calling an
// empty std::function throws, so callers test the one they need first.
BallRecordReaders& BallController::RecordReaders() {
    static BallRecordReaders readers;
    return readers;
}

void BallController::Initialize() {
    RegisterEvents();
    // The slowest speed replaces the default until a speed setting arrives; without Globals the
    // default of 10 stays.
    if (auto g = Globals::Instance()) bowlingSpeed = g->ballMinSpeed;
}

void BallController::Release() { UnRegisterEvents(); }

void BallController::RegisterEvents() {
    subscriptions_.Add(this, &BallController::OnBallGameLoaded);
    subscriptions_.Add(this, &BallController::OnSessionStartedListener);
    subscriptions_.Add(this, &BallController::OnInGameSettingEvent);
    subscriptions_.Add(this, &BallController::OnMarkerPlacedListener);
    subscriptions_.Add(this, &BallController::OnBallReleaseEvent);
    subscriptions_.Add(this, &BallController::OnBatsmanHitEvent);
    subscriptions_.Add(this, &BallController::OnBallStateEvent);
    subscriptions_.Add(this, &BallController::OnGroundParameterEvent);
    subscriptions_.Add(this, &BallController::OnPlayerGrabBallEvent);
    subscriptions_.Add(this, &BallController::OnFielderThrowEvent);
    subscriptions_.Add(this, &BallController::OnKeeperMissListener);
    subscriptions_.Add(this, &BallController::OnBallCollisionListener);
    subscriptions_.Add(this, &BallController::OnSkillUpdateEventListener);
    subscriptions_.Add(this, &BallController::onInitStatsStateFakeBowlingBallEvent);
    subscriptions_.Add(this, &BallController::onStatsStateInitFakeBatsmanBall);
    subscriptions_.Add(this, &BallController::onStatsStateDestroyFakeBallEvent);
}

void BallController::UnRegisterEvents() { subscriptions_.Clear(); }

// ---- pure rules ----

float BallController::BowlingSpeedFor(int setting, float skill, float minSpeed, float maxSpeed) {
    // Skill narrows the speed band from both ends. With speeds 5 to 13 and skill 75, L is 4 * 0.75
    // = 3, so settings 0 to 100 cover 8 to 10 and setting 50 gives 9. At skill 100 the band closes
    // on the middle speed, and at skill 0 it is the full 5 to 13.
    const float L = (maxSpeed - minSpeed) / 2 * std::clamp(skill / 100.0f, 0.0f, 1.0f);
    const float speed =
        (minSpeed + L) + ((maxSpeed - L) - (minSpeed + L)) * static_cast<float>(setting) / 100.0f;
    // Settings above 100 (long diagonal swipes) would bowl faster than the fastest ball.
    return std::min(speed, maxSpeed);
}

// One draw drives the heading, the timing's power and the fixed-range shots, so the same event
// gives the same shot wherever it is computed with equal radii and pace. The order of the steps
// matters: the late rule overrides the general one, and the Up rule comes last, replacing distance
// and time but keeping the heading chosen so far.
ShotTarget BallController::ComputeShot(const BatHitEvent& e, float single, float four, float pace) {
    // The draw is 0 to 100; a remote stroke could carry more, which would stretch the tables.
    const float r = static_cast<float>(std::clamp(e.randomFactor, 0, 100)) / 100.0f;
    const Range h = HeadingRange(e.direction);
    ShotTarget out;
    out.theta = h.low + (h.high - h.low) * r;
    const Range tr = TimingRange(e.timing);
    const float p = std::clamp(tr.low + r * (tr.high - tr.low), 0.0f, 1.0f);
    const float b = std::clamp(static_cast<float>(e.batStroke) / 100.0f, 0.0f, 1.0f);
    // With GOOD timing, a draw of 50 and a bat stroke of 50, p and b are both 0.5, so radii 12 and
    // 38 give P = 50.
    const float P = (p + b) * (four + single);
    // A zero or negative pace counts as 1, which keeps the divisions below from giving infinite or
    // negative times.
    const float speed = pace > 0.0f ? pace : 1.0f;
    switch (e.shotType) {
        // At pace 1 the lofted ball covers 5.5 units per unit of time, or 3 when hit early, so an
        // early loft hangs longer. P = 50 takes about 9.1, or 16.7 when early.
        case ShotType::LOFT:
            out.distance = P;
            out.time = (e.timing == ShotTiming::EARLY ? P / 3.0f : P / 5.5f) / speed;
            break;
        case ShotType::GROUNDED:
            // A sixth of the reach in P / 36 of time is a pace of 6: P = 50 rolls 8.3 units in
            // about 1.4.
            out.distance = P / 6.0f;
            out.time = P / 36.0f / speed;
            break;
        default:
            out.distance = P;
            out.time = 0.25f;
            break;
    }
    // A late touch goes short, within 90 degrees either side of +z, and the parity of the draw
    // picks the side. A draw of 50 gives 45 + 270 = 315 degrees; a draw of 25 stays at 22.5. These
    // times are not divided by pace.
    if (e.timing == ShotTiming::LATE) {
        out.theta = 90.0f * r;
        if (static_cast<int>(100.0f * r) % 2 == 0) out.theta += 270.0f;
        out.distance = std::clamp(out.distance, 1.5f, 2.5f);
        out.time = std::clamp(out.time, 0.8f, 1.2f);
    }
    // The ball drops between 0.45 and 1.1 units away whatever the timing or stroke power, so this
    // shot has a positive distance even on a miss.
    if (e.direction == SwipeDirection::Up) {
        out.distance = 0.45f + 0.65f * r;
        out.time = 0.25f + 0.11f * r;
    }
    return out;
}

engine::Color BallController::HawkEyeColor(bool wicket, int runs) {
    // Tested before the runs, so a wicket ball is red even if runs were scored from it.
    if (wicket) return kRed;
    switch (runs) {
        case 1:
            return kYellow;
        case 2:
        case 3:
            return kBlue;
        case 4:
            return kCyan;
        case 6:
            return kGreen;
        default:
            return kWhite;
    }
}

// The palette differs from HawkEyeColor: here red means six rather than a wicket, blue means four,
// and twos and threes fall to white.
engine::Color BallController::WagonWheelColor(int runs) {
    switch (runs) {
        case 1:
            return kYellow;
        case 4:
            return kBlue;
        case 6:
            return kRed;
        default:
            return kWhite;
    }
}

// ---- handlers ----

void BallController::OnBallGameLoaded(GameBallLoaded& e) {
    actualBall = e.ball;
    CricketBall* ball = TheBall();
    if (!ball) return;
    ball->AllowPredictionCalculation(true);
    ball->gameObject()->GetOrAddComponent<Presentation::BallCollider>();
    // A new event bound to this ball replaces the old one, so the radius has to be set on it
    // again.
    cameraFollowEvent = std::make_shared<FreeCameraFollowObjectEvent>(ball->transform());
    cameraFollowEvent->maxRadius = doubleRadius;
    // Ground data may already have arrived or may still come; OnGroundParameterEvent repeats this
    // call in the second case.
    ball->SetBoundaryParamaters(groundCenter, fourRadius);
    // The read-out spans the slowest (a spinner at the lowest speed) to the fastest delivery.
    if (auto g = Globals::Instance()) {
        // A spinner takes 1.4 times as long, so its average speed is divided by 1.4: a lowest
        // speed of 5 reads as about 3.6.
        ball->minKMPHMagnitude = g->ballMinSpeed / kSpinFlightFactor;
        ball->maxKMPHMagnitude = g->ballMaxSpeed;
    }
    if (enableBallShadow)
        EventAsync(Assets(
            "CommonResources", "CommonResources/pfShadow",
            [this](std::shared_ptr<engine::ObjectTemplate> t) { OnShadowTemplate(std::move(t)); }));
}

void BallController::OnShadowTemplate(std::shared_ptr<engine::ObjectTemplate> t) {
    // The ball is looked up again here instead of being captured with the request, so a ball gone
    // by now means no shadow is made.
    if (!t || !TheBall()) return;
    engine::GameObject* go = engine::Instantiate(*t);
    if (!go) return;
    auto* shadow = go->GetOrAddComponent<BallShadow>();
    // Until this reference is set, the shadow's LateUpdate returns without moving it.
    shadow->cricketBall = TheBall();
    ballShadow = shadow;
}

void BallController::OnSessionStartedListener(InGameEvents::OnTeamSessionStartedEvent&) {
    int id = -1;
    // The answer is written to a local variable, so it has to come before EventAsync returns. With
    // no answer the id stays -1 and the ball keeps its present look.
    EventAsync(GetUserEquippedBallEvent([&id](int ballId) { id = ballId; }));
    if (id < 0) return;
    EventAsync(TextureLoad("InventoryData", "Inventory/Ball/Ball_" + std::to_string(id),
                           [this](std::shared_ptr<const engine::ImageData> image) {
                               OnBallTexture(std::move(image));
                           }));
}

void BallController::OnBallTexture(std::shared_ptr<const engine::ImageData> image) {
    CricketBall* ball = TheBall();
    // Each missing piece from here on ends the method before the material is touched, so a failed
    // load leaves the old texture in place.
    if (!image || !ball) return;
    auto* renderer = ball->GetComponent<engine::MeshRenderer>();
    if (!renderer)
        renderer = ball->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    auto texture = engine::Texture2D::FromImage(*image);
    if (!texture) return;
    renderer->material()->mainTexture = std::move(texture);
}

void BallController::OnInGameSettingEvent(InGameSettingsEvent& e) {
    // Queries travel as the same event type and carry no new values to apply.
    if (e.IsGetEvent() || !TheBall() || !e.KeyPairs()) return;
    auto g = Globals::Instance();
    const float minSpeed = g ? g->ballMinSpeed : 5.0f;
    const float maxSpeed = g ? g->ballMaxSpeed : 13.0f;
    const float maxSwing = g ? g->ballMaxSwing : 1.0f;
    for (const auto& pair : *e.KeyPairs()) {
        if (pair.key == kBowlingSpeed) {
            // The skill held at this moment is worked into the speed; a later skill update counts
            // from the next speed setting.
            bowlingSpeed = BowlingSpeedFor(pair.val, skill, minSpeed, maxSpeed);
        } else if (pair.key == kBowlingSpin) {
            // Maps 0 to 100 onto -maxSwing to +maxSwing, so 50 is straight and, with a maximum of
            // 1, 75 gives 0.5.
            TheBall()->SetSwing(2 * maxSwing * static_cast<float>(pair.val) / 100.0f - maxSwing);
        }
    }
}

void BallController::OnMarkerPlacedListener(MarkerPlacementEvent& e) {
    // Events flagged as the start of a drag leave the previous marker in force.
    if (!e.dragStart) markerPosition = e.markerPosition;
}

void BallController::OnBallReleaseEvent(Ball::BallReleaseEvent& e) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    const Vector3 r = e.preFixedPosition;
    // The release point is dropped to height 0, so the length is measured along the ground and not
    // from the bowler's hand.
    const float d = Vec3::Distance(Vector3(r.x, 0, r.z), markerPosition);
    // A marker 20 units away at speed 10 takes 2, or 2.8 for a spinner. The duration is handed
    // over before StartBowling launches the ball.
    float T = d / bowlingSpeed;
    if (IsSpinner(e.style)) T *= kSpinFlightFactor;
    ball->SetBowlingDuration(T);
    // The flight's steps then fall on the same frames after the release on every device.
    engine::Engine::Instance().RestartFixedSteps();
    ball->StartBowling(r, markerPosition);
}

void BallController::OnBatsmanHitEvent(BatHitEvent& e) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    auto g = Globals::Instance();
    const ShotTarget shot = ComputeShot(e, singleRadius, fourRadius, g ? g->shotPaceScale : 1.0f);
    // Written as a negation so that a NaN distance is dropped along with zero, as when a miss
    // comes with no bat stroke.
    if (!(shot.distance > 0)) return;
    const float rad = shot.theta * engine::Mathf::Deg2Rad;
    // Headings start at +z, hence sine on x and cosine on z. D has no height, so the target lies
    // level with the ball's present position.
    const Vector3 D(std::sin(rad), 0, std::cos(rad));
    const Vector3 target = ball->transform()->position() + D * shot.distance;
    std::ostringstream line;
    line << "Target Position: (" << target.x << ", " << target.y << ", " << target.z
         << ") Time: " << shot.time;
    engine::Debug::Log(line.str());
    ball->OnBatsmanHit(target, shot.time);
    // Sent after the hit, so the camera receives the velocity the ball has once struck.
    SendFollow(true, true);
}

// Answers in place: the sender's own event is filled in and passed to its callback. Without a ball
// the callback is not run, so a batting query then leads to no stroke.
void BallController::OnBallStateEvent(BallStateEvent& e) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    e.ballState = ball->CurrentBallState();
    e.timeElapsed = ball->GetTimeElapsed();
    if (e.callback) e.callback(e);
}

void BallController::OnGroundParameterEvent(GroundDataEvent& e) {
    // The reader writes straight into the three radii; without data or a reader they keep their
    // earlier values.
    if (e.data && RecordReaders().groundRadii)
        RecordReaders().groundRadii(*e.data, singleRadius, doubleRadius, fourRadius);
    groundCenter = e.groundCenter;
    if (CricketBall* ball = TheBall()) ball->SetBoundaryParamaters(groundCenter, fourRadius);
    cameraFollowEvent->maxRadius = doubleRadius;
}

// Without withVelocity the reused event still carries the direction and radius of the previous
// send. A null followObject tells the camera to let go.
void BallController::SendFollow(bool followBall, bool withVelocity) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    cameraFollowEvent->followObject = followBall ? ball->transform() : nullptr;
    if (withVelocity) {
        cameraFollowEvent->direction = ball->CurrentVelocity();
        cameraFollowEvent->maxRadius = doubleRadius;
    }
    EventSync(cameraFollowEvent);
}

void BallController::OnPlayerGrabBallEvent(PlayerGrabBallEvent& e) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    // No wrist means the ball is let go: it is detached and the camera is left as it was.
    if (!e.playerWristTransform) {
        ball->ResetParent();
        return;
    }
    SendFollow(false, false);
    ball->AttachToPlayer(e.playerWristTransform);
}

void BallController::OnFielderThrowEvent(FieldingThrowEvent& e) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    ball->FielderThrow(e.targetPosition, e.duration);
    SendFollow(true, false);
}

void BallController::OnKeeperMissListener(InGameEvents::KeeperMissEvent&) {
    CricketBall* ball = TheBall();
    if (!ball) return;
    // A ball still in its delivery keeps its velocity and changes state to KeeperMiss. In any
    // other state the flight is untouched, though the camera still follows.
    if (ball->CurrentBallState() == BallState::Bowling)
        ball->ApplyVelocityByState(ball->CurrentVelocity(), BallState::KeeperMiss);
    SendFollow(true, true);
}

void BallController::OnBallCollisionListener(BallCollisionEvent& e) {
    if (e.ballState == BallState::PlayerCollision) SendFollow(true, true);
}

void BallController::OnSkillUpdateEventListener(InGameEvents::SkillUpdateEvent& e) {
    // Batting_System takes the batsman's value from the same event.
    if (e.cricketerType == CricketerType::Bowler) skill = static_cast<float>(e.skillValue);
}

// ---- statistics copies ----

engine::GameObject* BallController::MakeStatsCopy(const StatsReplay& replay, bool wagonWheel) {
    CricketBall* ball = TheBall();
    if (!ball) return nullptr;
    engine::GameObject* copy = engine::Instantiate(ball->gameObject());
    if (!copy) return nullptr;
    // Listed before it is dressed, so onStatsStateDestroyFakeBallEvent can find it whatever
    // follows.
    fakeBallsList.emplace_back(copy);
    // The copy replays a recorded flight: its contacts stay off, so it judges nothing and
    // knocks over no stumps. The match ball keeps its own.
    if (auto* contacts = copy->GetComponent<Presentation::BallCollider>())
        contacts->SetEnabled(false);
    if (auto* b = copy->GetComponent<CricketBall>()) b->DropPrediction();
    if (auto* trail = copy->GetComponentInChildren<engine::TrailRenderer>(true)) {
        // One white material serves the copies, since their colours are set on the trails
        // themselves.
        if (!hawkEyeTrailMaterial)
            hawkEyeTrailMaterial =
                engine::Material::Create(engine::Color::white(), engine::ShaderKind::Unlit);
        trail->SetSharedMaterial(hawkEyeTrailMaterial);
        trail->startColor = replay.trailColor;
        trail->endColor = replay.trailColor;
        trail->time = 10.0f;
        if (wagonWheel) {
            trail->widthMultiplier = 0.5f;
            // Equal widths at both ends give an even line, 0.5 wide after the multiplier.
            trail->widthCurve.keys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
        }
    }
    return copy;
}

void BallController::onInitStatsStateFakeBowlingBallEvent(Ball::StatsStateInitFakeBowlingBall& e) {
    // An event without a record, an uninstalled reader or a record the reader declines gives no
    // copy.
    if (!e.ballData || !RecordReaders().bowlingReplay) return;
    const auto replay = RecordReaders().bowlingReplay(*e.ballData);
    if (!replay) return;
    engine::GameObject* copy = MakeStatsCopy(*replay, false);
    if (!copy) return;
    if (auto* b = copy->GetComponent<CricketBall>())
        b->SimulateBowlingBall(replay->initialPosition, replay->velocity, replay->swing);
}

void BallController::onStatsStateInitFakeBatsmanBall(Ball::StatsStateInitFakeBatsmanBall& e) {
    if (!e.batsmanBallData || !RecordReaders().battingReplay) return;
    const auto replay = RecordReaders().battingReplay(*e.batsmanBallData);
    if (!replay) return;
    engine::GameObject* copy = MakeStatsCopy(*replay, true);
    if (!copy) return;
    // A struck ball is replayed from its start and velocity; the record's swing is not passed on.
    if (auto* b = copy->GetComponent<CricketBall>())
        b->SimulateBattingBall(replay->initialPosition, replay->velocity);
}

void BallController::onStatsStateDestroyFakeBallEvent(Ball::StatsStateDestroyFakeBalls&) {
    for (auto& ref : fakeBallsList)
        if (auto* go = ref.get()) engine::Destroy(go);
    fakeBallsList.clear();
}

}  // namespace cricket::ControlLayer
