/*
 * Turns a swipe, a computer decision or a remote packet into one batsman action. Each source fills
 * the shared batsmanActionEvent and then queries the ball's state; the callback completes the
 * action and raises it if the ball is still being bowled. A swipe gets its timing and animation in
 * that callback, while the other sources set theirs beforehand. Online, one packet per ball
 * reports the stroke, a body contact or a miss, and Reset opens the next ball. The reach table and
 * the contact point decide whether a stroke can meet the ball.
 */
#include "game/simulation/Batting_System.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/simulation/AdaptiveAI.h"
#include "game/simulation/SwipeDirectionMiss.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::NetworkEvents;
using BA = BattingAnimation;

// ---- Reach data ------------------------------------------------------------------------------

// {"animationData": [{"shotName", "ballMinY", "ballMaxY", "ballMinDistanceX",
// "ballMaxDistanceX"}, ...]}
bool BatAnimationValidator::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    const auto* list = r.Find("animationData");
    // With the list absent, the reader's own verdict is returned and the present table is kept.
    if (!list) {
        error = r.Errors();
        return r.ok();
    }
    if (!list->is_array()) {
        error = "animationData";
        return false;
    }
    std::vector<Animdata> rows;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        Animdata a;
        engine::FieldReader f((*list)[i]);
        f("shotName", a.shotName)("ballMinY", a.ballMinY)("ballMaxY", a.ballMaxY);
        f("ballMinDistanceX", a.ballMinDistanceX)("ballMaxDistanceX", a.ballMaxDistanceX);
        // A faulty row is reported but still added, because the table is indexed by animation
        // number and leaving it out would shift the rows after it.
        if (!f.ok()) {
            ok = false;
            error += "animationData[" + std::to_string(i) + "] (" + f.Errors() + ") ";
        }
        rows.push_back(std::move(a));
    }
    // The table is replaced in one go after the loop, even when some rows failed and the result is
    // false.
    animationData = std::move(rows);
    return ok;
}

// ---- Construction ----------------------------------------------------------------------------

Batting_System::Batting_System(BattingStateAccess gamePlayGameState)
    : gamePlayGameState_(std::move(gamePlayGameState)),
      ballStateEvent([this](BallStateEvent& e) { OnBallStateCallback(e); }) {
    // The mode selects the timing table in CalculateTimingByDiff. An empty reply or a number
    // FromInt does not know leaves gameMode at its initial value.
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& pairs) {
            if (pairs.empty()) return;
            if (auto mode = FromInt<GameMode>(pairs[0].val)) gameMode = *mode;
        },
        {GameSettingType::GameMode}));
    subscriptions_.Add(this, &Batting_System::OnBattingTutorialStateEventListener);
    subscriptions_.Add(this, &Batting_System::OnBattingParamSetEventListener);
    subscriptions_.Add(this, &Batting_System::OnSkillUpdateEventListener);
    // The callback writes to this local, so it has to run before the request returns. The flag
    // separates no reply at all from a reply with the wrong asset; both end with an empty reach
    // table, and then no stroke can reach the ball.
    bool answered = false;
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        BatAnimationValidator::kBundle, BatAnimationValidator::kPath,
        [this, &answered](std::shared_ptr<engine::DataAsset> asset) {
            answered = true;
            auto validator = std::dynamic_pointer_cast<BatAnimationValidator>(asset);
            if (!validator) {
                engine::Debug::LogError("Batsman - BatAnimation Validator is null");
                return;
            }
            battingAnimData = validator->animationData;
        }));
    if (!answered) engine::Debug::LogError("Batsman - BatAnimation Validator is null");
    Reset();
}

// The handlers are bound to this object, so they are dropped before its members go.
Batting_System::~Batting_System() { subscriptions_.Clear(); }

void Batting_System::OnBattingTutorialStateEventListener(BattingTutorialStateEvent& e) {
    battingTutorialState = e.state;
}
void Batting_System::OnBattingParamSetEventListener(BattingParamSetEvent& e) {
    // SelectAnimation measures reach against this point, so it has to be set before a stroke is
    // chosen.
    contactPt = e.contactPoint;
}
void Batting_System::OnSkillUpdateEventListener(SkillUpdateEvent& e) {
    // Skill scales the timing windows as a percentage. The clamp keeps them from turning negative
    // or growing beyond the table's values.
    if (e.cricketerType == CricketerType::Batsman) skill = std::clamp(e.skillValue, 0, 100);
}

// ---- Owner's operations ----------------------------------------------------------------------

void Batting_System::Reset() {
    // Lets SendPacket work again; without this, nothing would be reported for the next ball.
    networkpacketSent = false;
    waitForBattingState = false;
    if (batInfoPacket) batInfoPacket->Reset();
    if (botBattingPacket) {
        auto& p = *botBattingPacket;
        // The position and animation are not cleared here; AskBotToBat writes both before it sends
        // the packet.
        p.elapsedTime = 0;
        p.randomFactor = 0;
        p.shotType = 0;
        p.swipeDirection = 0;
        p.timing = 0;
        p.canReachBall = false;
        p.isPlayerCollision = 0;
    }
}

void Batting_System::EnableMultiplayerMode(bool isUserBatting) {
    // The packet's presence is the online switch: other methods test the pointer, not a flag. The
    // event wraps the same packet, so fields filled in later are part of what is sent. When the
    // other player bats, both go and this side reports nothing.
    if (isUserBatting) {
        batInfoPacket = std::make_shared<BattingInfoPacket>();
        battingNetEvent = std::make_shared<SendNetworkPacketEvent>(batInfoPacket);
    } else {
        batInfoPacket.reset();
        battingNetEvent.reset();
    }
}

void Batting_System::SetBatsmanPosition(float x) {
    if (batInfoPacket) batInfoPacket->pos_x = x;
}

void Batting_System::SetBatsmanTransform(engine::Transform* batsman) {
    // A null is logged but still stored; the reach test then takes a scale of 1 and a position of
    // 0.
    if (!batsman) engine::Debug::LogError("Batsman Transform is null");
    batsmanTransform = batsman;
}

void Batting_System::EnableBot() {
    botBattingPacket = std::make_shared<BattingInfoPacket>();
    // The packet is wrapped as a received one, so the bot's stroke is delivered like a remote
    // player's.
    botBattingPacketEvent = std::make_shared<ReceiveNetworkPacketEvent>(botBattingPacket);
}

// Until this has been called, the computer's lofted shots are not restricted.
void Batting_System::SetLoftMeterValue(bool allowLoft) {
    loftMeterEnabled = true;
    isAllowLoft = allowLoft;
}

// Serves a remote stroke that arrived before the batsman was ready. The flag is cleared before the
// query, so a waiting stroke is played once.
void Batting_System::Update() {
    if (!waitForBattingState || !gamePlayGameState_.currentState) return;
    if (gamePlayGameState_.currentState() != GamePlayStateType::BattingReady) return;
    waitForBattingState = false;
    RaiseBallStateQuery();
}

void Batting_System::RaiseBallStateQuery() {
    // The event is reused, so the last answer is wiped first. BallController fills it in and runs
    // the callback given in the constructor.
    ballStateEvent.ballState = BallState::None;
    ballStateEvent.timeElapsed = 0;
    EventAsync(ballStateEvent);
}

// ---- Timing ----------------------------------------------------------------------------------

ShotTiming Batting_System::CalculateTimingByDiff(float diff) {
    Globals::GameDifficultyValues table;
    if (auto g = Globals::Instance()) table = g->GetGameDifficultyValues(gameMode);
    // Better skill widens the windows. If the table held 0.1 and 0.2, skill 50 would give t1 =
    // 0.05 and t2 = 0.1. A diff of 0.02 is then PERFECT, 0.07 GOOD and 0.1 EARLY; on the other
    // side -0.02 is LATE_BUT_GOOD, -0.07 LATE and -0.1 MISS. Too soon still hits, too late does
    // not.
    const float t1 = static_cast<float>(skill) / 100.0f * table.batHitTiming1;
    const float t2 = static_cast<float>(skill) / 100.0f * table.batHitTiming2;
    ShotTiming timing;
    if (diff >= 0)
        timing = diff >= t2   ? ShotTiming::EARLY
                 : diff >= t1 ? ShotTiming::GOOD
                              : ShotTiming::PERFECT;
    else
        timing = diff <= -t2   ? ShotTiming::MISS
                 : diff <= -t1 ? ShotTiming::LATE
                               : ShotTiming::LATE_BUT_GOOD;
    // The meter gets the raw difference and the inner window along with the verdict. It is raised
    // here, before a tutorial can change the timing.
    TimingEvent meter;
    meter.enable = true;
    meter.timeDiff = diff;
    meter.minimumRange = t1;
    meter.shotTiming = timing;
    EventAsync(meter);
    engine::Debug::Log("Timing Diff :" + std::to_string(diff));
    engine::Debug::Log("Shot Timing :" + std::string(ToString(timing)));
    return timing;
}

void Batting_System::OnBallStateCallback(BallStateEvent& ballInfo) {
    // In any other state no action is raised, but the substate change at the end still happens.
    if (ballInfo.ballState == BallState::Bowling) {
        auto& a = batsmanActionEvent;
        a.timeElapsedSinceBallRelease = ballInfo.timeElapsed;
        // Set for a swipe, whose timing depends on when it was made. The computer and remote
        // strokes arrive with timing, reach and animation already chosen, and these are kept.
        if (isCalcuteTime) {
            const float hitFrame =
                Globals::Instance() ? Globals::Instance()->batsmanHitFrame : 0.2f;
            // Time left until the ball arrives, less the time the bat needs to reach its hitting
            // frame. Arrival at 1.2, a swipe at 0.9 and a hit frame of 0.2 leave 0.1, so the bat
            // is early; a negative result is late.
            const float diff = timeToReachPlayer - ballInfo.timeElapsed - hitFrame;
            a.timing = CalculateTimingByDiff(diff);
            // During the timing lesson whatever swipe is made counts as perfect. The COMPLETED
            // event is one this class also listens for, and that state is not among the three
            // tested here.
            if (battingTutorialState == BattingTutorialState::WAITING_FOR_TIMING_HINT ||
                battingTutorialState == BattingTutorialState::SHOW_TIMING_HINT ||
                battingTutorialState == BattingTutorialState::TIMING_HINT_COMPLETED) {
                a.timing = ShotTiming::PERFECT;
                EventSync(BattingTutorialStateEvent(BattingTutorialState::COMPLETED));
            }
            // SelectAnimation sets this to true but does not set it to false, so it has to be
            // cleared first.
            a.canReach = false;
            if (a.timing != ShotTiming::MISS && a.timing != ShotTiming::NONE)
                a.battingAnimation = SelectAnimation(a.swipeDirection, a.canReach);
            else
                a.battingAnimation = BA::Up_Defence;
            if (battingNetEvent && batInfoPacket) {
                batInfoPacket->timing = ToInt(a.timing);
                batInfoPacket->elapsedTime = ballInfo.timeElapsed;
                batInfoPacket->canReachBall = a.canReach;
                batInfoPacket->battingAnimation = ToInt(a.battingAnimation);
                // A stroke that cannot reach is not sent yet: the ball may still touch the body or
                // pass, and OnPlayerCollision or OnBallCrossedDelayed then sends the report.
                if (a.canReach)
                    SendPacket("Bat Hit Network from ball state callback, Time : ", true);
            }
        }
        EventAsync(a);
    }
    // Done for each answer, whether or not an action was raised.
    if (gamePlayGameState_.ChangeSubStateToBatting) gamePlayGameState_.ChangeSubStateToBatting();
}

// ---- Stroke choice ---------------------------------------------------------------------------

// A batsman without a style bats as a right-hander: his swipe is not mirrored and neither is
// his reach.
BattingAnimation Batting_System::SelectAnimation(SwipeDirection swipeDir, bool& canReachball) {
    // The rows below are written for a right-hander, so a left-hander's swipe is mirrored first.
    // Candidates are tried in order and the first within reach is played, so their order is the
    // preference. If none reaches, the fallback is played as a show stroke and canReachball stays
    // as the caller set it.
    const SwipeDirection d = SwipeDirectionMiss::AsRightHander(swipeDir, battingStyle);
    struct Row {
        std::vector<BA> candidates;
        BA fallback;
    };
    Row row;
    switch (d) {
        case SwipeDirection::Up:
            // The defence is tried first, so the batsman leaves or ducks a ball that he cannot
            // block.
            row = {{BA::Up_Defence, BA::Up_Leave, BA::Up_Duck}, BA::Up_Defence};
            break;
        case SwipeDirection::Down:
            row = {{BA::Down_StraightDrive}, BA::Down_StraightDrive};
            break;
        case SwipeDirection::Left:
            row = {{BA::Left_SquareCut, BA::UpLeft_LowerLateCut, BA::UpLeft_UpperCut},
                   BA::Left_SquareCut};
            break;
        case SwipeDirection::Right:
        case SwipeDirection::UpRight:
            row = {{BA::Right_Pull, BA::UpRight_Hook, BA::UpRight_Sweep}, BA::Right_Pull};
            break;
        case SwipeDirection::Upleft:
            // The fallback here is the square cut, not the first candidate.
            row = {{BA::UpLeft_UpperCut, BA::Left_SquareCut, BA::UpLeft_ReverseSweep,
                    BA::UpLeft_LowerLateCut},
                   BA::Left_SquareCut};
            break;
        case SwipeDirection::DownLeft:
            row = {{BA::DownLeft_OffDrive}, BA::DownLeft_OffDrive};
            break;
        case SwipeDirection::DownRight:
            row = {{BA::DownRight_OnDrive}, BA::DownRight_OnDrive};
            break;
        default:
            // A swipe of None, as CheckRemotePacket can produce, has no row: the batsman defends
            // without reaching.
            engine::Debug::Log("Batting - no stroke for swipe " + std::to_string(ToInt(d)));
            return BA::Up_Defence;
    }
    for (BA candidate : row.candidates) {
        if (!CanReachBallforThisAnimation(candidate)) continue;
        engine::Debug::Log("Batting - " + std::string(ToString(candidate)));
        // Leaving or ducking counts as found but not as contact, so the method returns before
        // canReachball is set.
        if (candidate == BA::Up_Leave || candidate == BA::Up_Duck) {
            // The ball's contacts then ignore the batsman's body.
            EventAsync(BatsmanLeaveBallEvent());
            return candidate;
        }
        canReachball = true;
        return candidate;
    }
    engine::Debug::Log("Batting - " + std::string(ToString(row.fallback)) + " cannot reach");
    return row.fallback;
}

bool Batting_System::CanReachBallforThisAnimation(BattingAnimation animation) const {
    // The enum number is the row number, so the rows must follow the order of BattingAnimation. A
    // negative number becomes a huge index and fails the size test.
    const auto index = static_cast<size_t>(ToInt(animation));
    // Without reach data no stroke reaches the ball.
    if (index >= battingAnimData.size()) return false;
    const Animdata& a = battingAnimData[index];
    const float s = batsmanTransform ? batsmanTransform->localScale().x : 1.0f;
    const float x0 = batsmanTransform ? batsmanTransform->position().x : 0.0f;
    const bool height = Animdata::isInLimit(contactPt.y, s * a.ballMinY, s * a.ballMaxY);
    // Sideways limits are offsets from the batsman, scaled by his size and mirrored for a
    // left-hander. At x 0.2 with scale 1 and limits 0.3 to 0.8, a right-hander covers 0.5 to 1.0,
    // while a left-hander's limits become -0.1 and -0.6, the larger one first. Height is scaled
    // but not offset.
    const float side = battingStyle == BattingStyle::LeftHand ? -s : s;
    const bool sideways = Animdata::isInLimit(contactPt.x, x0 + side * a.ballMinDistanceX,
                                              x0 + side * a.ballMaxDistanceX);
    return height && sideways;
}

// ---- Strokes ---------------------------------------------------------------------------------

void Batting_System::Process_UserInput_To_Bat(const SwipeEvent& swipeEvent, ShotType shotType,
                                              InputControlsType controlsType) {
    if (controlsType != InputControlsType::Swipe) return;
    // Tells the callback to measure the timing, which needs the ball's elapsed time from the query
    // below.
    isCalcuteTime = true;
    auto& a = batsmanActionEvent;
    a.swipeDirection = swipeEvent.swipeDirection;
    a.shotType = shotType;
    // Drawn once and also put in the packet, so the other device works out the shot from the same
    // number.
    a.randomFactor = engine::Random::Range(0, 101);
    if (batInfoPacket) {
        // Half of the packet is filled here; the callback adds timing, elapsed time, reach and
        // animation, so the query has to come last.
        batInfoPacket->shotType = ToInt(a.shotType);
        batInfoPacket->swipeDirection = ToInt(a.swipeDirection);
        batInfoPacket->randomFactor = a.randomFactor;
    }
    RaiseBallStateQuery();
}

void Batting_System::ComputerTimingForRate(float r, int draw, ShotTiming& timing, ShotType& shot) {
    // Two bands, above 4.5 and from just over 2.5 up to 3, also fix the shot type; elsewhere the
    // caller's choice stands. A rate of 3 is PERFECT with the shot as drawn, exactly 2.5 is GOOD
    // with the shot as drawn, and at 1 or below the draw's parity picks late or early.
    if (r > 4.5f) {
        shot = ShotType::LOFT;
        timing = ShotTiming::PERFECT;
    } else if (r >= 3.0f) {
        timing = ShotTiming::PERFECT;
    } else if (r > 2.5f) {
        shot = ShotType::GROUNDED;
        timing = ShotTiming::GOOD;
    } else if (r > 1.0f) {
        timing = ShotTiming::GOOD;
    } else {
        timing = draw % 2 == 0 ? ShotTiming::LATE : ShotTiming::EARLY;
    }
}

void Batting_System::Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) {
    if (!adaptiveAI) {
        engine::Debug::LogError("Adaptive AI is null, this should never happen");
        return;
    }
    const float r = adaptiveAI->GetRequiredRunrate();
    // Keeps the callback from replacing the timing chosen below.
    isCalcuteTime = false;
    auto& a = batsmanActionEvent;
    const int draw = engine::Random::Range(0, 100);
    a.swipeDirection = static_cast<SwipeDirection>(engine::Random::Range(1, 9));
    // Three remainders out of four are lofted: a draw of 8 stays grounded, while 9, 10 and 11 go
    // up.
    a.shotType = draw % 4 != 0 ? ShotType::LOFT : ShotType::GROUNDED;
    // Only the lowest rates draw again (early or late), so the draws after it stay in order.
    const int lowRateDraw = r <= 1.0f ? engine::Random::Range(0, 100) : 0;
    ComputerTimingForRate(r, lowRateDraw, a.timing, a.shotType);
    a.randomFactor = engine::Random::Range(0, 101);
    a.canReach = false;
    a.battingAnimation = SelectAnimation(a.swipeDirection, a.canReach);
    // Has to follow ComputerTimingForRate, which would otherwise put the loft back for rates above
    // 4.5.
    if (loftMeterEnabled && !isAllowLoft) a.shotType = ShotType::GROUNDED;
    a.timeElapsedSinceBallRelease = 0.05f;
    RaiseBallStateQuery();
}

void Batting_System::BotTimingForRate(float r, BattingInfoPacket& p) {
    // These bands are lower than the ones in ComputerTimingForRate: a rate of 3.5 lofts perfectly
    // here but keeps its drawn shot there. Each branch sets shot type and timing, and the swipe
    // changes just between 0.25 and 0.5, where Up makes a short dab. At 0.25 or less randomFactor
    // decides, so the caller draws it first.
    if (r > 3.0f) {
        p.shotType = ToInt(ShotType::LOFT);
        p.timing = ToInt(ShotTiming::PERFECT);
    } else if (r > 1.0f) {
        p.shotType = ToInt(ShotType::LOFT);
        p.timing = ToInt(ShotTiming::GOOD);
    } else if (r >= 0.5f) {
        p.shotType = ToInt(ShotType::GROUNDED);
        p.timing = ToInt(ShotTiming::PERFECT);
    } else if (r > 0.25f) {
        p.shotType = ToInt(ShotType::GROUNDED);
        p.timing = ToInt(ShotTiming::GOOD);
        p.swipeDirection = ToInt(SwipeDirection::Up);
    } else if (p.randomFactor % 2 == 0) {
        p.shotType = ToInt(ShotType::LOFT);
        p.timing = ToInt(ShotTiming::LATE);
    } else {
        p.shotType = ToInt(ShotType::GROUNDED);
        p.timing = ToInt(ShotTiming::EARLY);
    }
}

void Batting_System::AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& marker) {
    // EnableBot has to be called first; without its packet the request is ignored.
    if (!botBattingPacket) return;
    // Without an adaptive AI the rate of 1.6 falls in the lofted, GOOD band.
    const float r = adaptiveAI ? adaptiveAI->GetRequiredRunrate() : 1.6f;
    auto& p = *botBattingPacket;
    p.timing = engine::Random::Range(1, 7);
    p.randomFactor = engine::Random::Range(0, 100);
    const int a = engine::Random::Range(0, 100);
    p.swipeDirection = engine::Random::Range(1, 9);
    p.shotType = a % 2;
    BotTimingForRate(r, p);
    const float batsmanX = batsmanTransform ? batsmanTransform->position().x : 0.0f;
    // The marker has to be on x 0 or on the negative side for a right-hander, the positive side
    // for a left-hander. A batsman without a style stays where he is.
    const bool towardBall = (battingStyle == BattingStyle::RightHand && marker.x <= 0) ||
                            (battingStyle == BattingStyle::LeftHand && marker.x >= 0);
    // About half the time the bot steps to the midpoint between itself and the marker, provided
    // that lies more than 0.05 from x 0. A marker at -0.5 and a batsman at 0.1 give -0.2. The draw
    // is made just when the first two tests pass.
    if (towardBall && std::fabs(marker.x + batsmanX) > 0.1f &&
        engine::Random::Range(0, 100) % 2 == 0)
        p.pos_x = (marker.x + batsmanX) / 2.0f;
    else
        p.pos_x = batsmanX;
    p.elapsedTime = engine::Random::Range(0.0f, 0.2f);
    const auto timing = static_cast<ShotTiming>(p.timing);
    if (timing != ShotTiming::MISS && timing != ShotTiming::NONE) {
        bool reach = false;
        p.battingAnimation =
            ToInt(SelectAnimation(static_cast<SwipeDirection>(p.swipeDirection), reach));
        p.canReachBall = reach;
    } else {
        p.canReachBall = false;
        p.battingAnimation = ToInt(BA::Up_Defence);
    }
    EventSync(botBattingPacketEvent);
}

// Repairs the packet in place so that the casts in Process_Multiplayer_To_Bat yield known enum
// values. One fault rejects it, a position that is not finite; the others are replaced by a
// harmless value and logged.
bool Batting_System::CheckRemotePacket(BattingInfoPacket& p) {
    auto warn = [](const std::string& what) {
        engine::Debug::LogWarning("Batting_System : remote batting packet " + what);
    };
    if (!FromInt<SwipeDirection>(p.swipeDirection)) {
        warn("swipe " + std::to_string(p.swipeDirection) + " unknown, played as none");
        p.swipeDirection = ToInt(SwipeDirection::None);
    }
    if (!FromInt<ShotType>(p.shotType)) {
        warn("shot type " + std::to_string(p.shotType) + " unknown, played grounded");
        p.shotType = ToInt(ShotType::GROUNDED);
    }
    if (p.randomFactor < 0 || p.randomFactor > 100) {
        warn("random factor " + std::to_string(p.randomFactor) + " out of 0-100, clamped");
        p.randomFactor = std::clamp(p.randomFactor, 0, 100);
    }
    if (!FromInt<ShotTiming>(p.timing)) {
        warn("timing " + std::to_string(p.timing) + " unknown, played as a miss");
        p.timing = ToInt(ShotTiming::MISS);
        // Reach is withdrawn too, since a stroke taken as a miss must not claim contact.
        p.canReachBall = false;
    }
    if (!FromInt<BattingAnimation>(p.battingAnimation)) {
        warn("animation " + std::to_string(p.battingAnimation) + " unknown, played as a defence");
        p.battingAnimation = ToInt(BA::Up_Defence);
        p.canReachBall = false;
    }
    // NaN compares false with everything, so the test against 0 alone would let it through.
    if (!std::isfinite(p.elapsedTime) || p.elapsedTime < 0) {
        warn("elapsed time " + std::to_string(p.elapsedTime) + " not usable, 0 taken");
        p.elapsedTime = 0;
    }
    // Comes before the limit below, because std::clamp would hand a NaN back unchanged.
    if (!std::isfinite(p.pos_x)) {
        // Nothing to stand the batsman at: the stroke cannot be replayed.
        warn("batsman position not a number, dropped");
        return false;
    }
    if (std::fabs(p.pos_x) > kRemoteMaxBatsmanX) {
        warn("batsman position " + std::to_string(p.pos_x) + " off the crease, clamped");
        p.pos_x = std::clamp(p.pos_x, -kRemoteMaxBatsmanX, kRemoteMaxBatsmanX);
    }
    const float contact[] = {p.playerHitBallVel_x, p.playerHitBallVel_y, p.playerHitBallVel_z,
                             p.playerHitBallPos_x, p.playerHitBallPos_y, p.playerHitBallPos_z};
    const bool contactOk = std::all_of(std::begin(contact), std::end(contact),
                                       [](float v) { return std::isfinite(v); });
    // The contact is kept or dropped as a whole: one unusable number clears the flag and the six
    // values together. The stroke itself is still played.
    if (!contactOk || (p.isPlayerCollision != 0 && p.isPlayerCollision != 1)) {
        warn("body contact not usable, dropped");
        p.isPlayerCollision = 0;
        p.playerHitBallVel_x = p.playerHitBallVel_y = p.playerHitBallVel_z = 0;
        p.playerHitBallPos_x = p.playerHitBallPos_y = p.playerHitBallPos_z = 0;
    }
    return true;
}

void Batting_System::Process_Multiplayer_To_Bat(const BattingInfoPacket& received) {
    // The check alters its argument, so it works on a copy and the received packet stays as it
    // came.
    BattingInfoPacket p = received;
    if (!CheckRemotePacket(p)) return;
    auto& a = batsmanActionEvent;
    a.swipeDirection = static_cast<SwipeDirection>(p.swipeDirection);
    a.shotType = static_cast<ShotType>(p.shotType);
    a.timing = static_cast<ShotTiming>(p.timing);
    a.randomFactor = p.randomFactor;
    a.timeElapsedSinceBallRelease = p.elapsedTime;
    a.battingAnimation = static_cast<BattingAnimation>(p.battingAnimation);
    a.canReach = p.canReachBall;
    // The sender's timing is used as it stands; measuring again here would judge the stroke by
    // this device's clock.
    isCalcuteTime = false;
    batsmanMoveEvent.targetPointX = p.pos_x;
    batsmanMoveEvent.slerp = true;
    // The batsman is sent to the sender's position before the ball is queried for the stroke.
    EventAsync(batsmanMoveEvent);
    if (gamePlayGameState_.currentState &&
        gamePlayGameState_.currentState() == GamePlayStateType::BattingReady)
        RaiseBallStateQuery();
    else
        waitForBattingState = true;
}

// ---- Online reporting ------------------------------------------------------------------------

void Batting_System::SendPacket(const std::string& logLine, bool asError) {
    // One report per ball: whichever of the stroke, the body contact or the miss comes first is
    // sent, and the rest are ignored until Reset.
    if (networkpacketSent || !battingNetEvent) return;
    EventAsync(battingNetEvent);
    networkpacketSent = true;
    const std::string line = logLine + std::to_string(engine::Time::time);
    // Chooses the log level and nothing else; the packet has gone out by now.
    if (asError)
        engine::Debug::LogError(line);
    else
        engine::Debug::Log(line);
}

void Batting_System::OnPlayerCollision(const engine::Vector3& ballPosition, float batsmanPos,
                                       const engine::Vector3& velocity, float elapsedTime) {
    // A ball off the body is reported as a miss together with its position and velocity, so the
    // other side can be given the same deflection. If the stroke was already sent, the packet is
    // left untouched.
    if (!batInfoPacket || networkpacketSent) return;
    auto& p = *batInfoPacket;
    p.pos_x = batsmanPos;
    p.elapsedTime = elapsedTime;
    p.playerHitBallVel_x = velocity.x;
    p.playerHitBallVel_y = velocity.y;
    p.playerHitBallVel_z = velocity.z;
    p.isPlayerCollision = 1;
    p.playerHitBallPos_x = ballPosition.x;
    p.playerHitBallPos_y = ballPosition.y;
    p.playerHitBallPos_z = ballPosition.z;
    p.timing = ToInt(ShotTiming::MISS);
    SendPacket("Sending Player Collision Network Packet, Time : ", false);
}

// Stores the position for OnBallCrossedDelayed, which reports later and should give the place
// where the batsman stood as the ball passed.
void Batting_System::OnBallCrossedStump(float playerPos, bool) { playerPosTempHolder = playerPos; }

void Batting_System::OnBallCrossedDelayed() {
    // The last resort for a ball that met neither bat nor body: if nothing has been sent by now, a
    // miss is reported.
    if (!batInfoPacket || networkpacketSent) return;
    batInfoPacket->pos_x = playerPosTempHolder;
    batInfoPacket->timing = ToInt(ShotTiming::MISS);
    SendPacket("Sending Ball Crossed Delay Network Packet, Time : ", true);
}

}  // namespace cricket
