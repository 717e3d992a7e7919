// A match of overs from the menu, and the user's side of its deliveries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/states/InGameSettings.h"
#include "game/simulation/Bowling_System.h"
#include "game/ui/framework/UITypes.h"

namespace cricket::app::autoplay {

namespace {

// The match a mode plays, as the start line names it: "a quick match", "an exhibition match".
std::string MatchKind(GameMode mode) {
    switch (mode) {
        case GameMode::QuickPlay:
            return "a quick match";
        case GameMode::Exibition:
            return "an exhibition match";
        case GameMode::BeachCricket:
            return "a beach cricket match";
        case GameMode::TestMatch:
            return "a test match";
        case GameMode::NetPractice:
            return "a net practice session";
        default:
            return "a " + std::string(ToString(mode)) + " match";
    }
}

// The strokes a swipe plays, tried in order (a left-hander's swipe is mirrored first), as the
// batting system chooses them.
std::vector<BattingAnimation> StrokesFor(SwipeDirection d, bool leftHanded) {
    using BA = BattingAnimation;
    if (leftHanded) {
        switch (d) {
            case SwipeDirection::Right:
                d = SwipeDirection::Left;
                break;
            case SwipeDirection::Left:
                d = SwipeDirection::Right;
                break;
            case SwipeDirection::UpRight:
                d = SwipeDirection::Upleft;
                break;
            case SwipeDirection::Upleft:
                d = SwipeDirection::UpRight;
                break;
            case SwipeDirection::DownRight:
                d = SwipeDirection::DownLeft;
                break;
            case SwipeDirection::DownLeft:
                d = SwipeDirection::DownRight;
                break;
            default:
                break;
        }
    }
    switch (d) {
        case SwipeDirection::Down:
            return {BA::Down_StraightDrive};
        case SwipeDirection::Left:
            return {BA::Left_SquareCut, BA::UpLeft_LowerLateCut, BA::UpLeft_UpperCut};
        case SwipeDirection::Right:
        case SwipeDirection::UpRight:
            return {BA::Right_Pull, BA::UpRight_Hook, BA::UpRight_Sweep};
        case SwipeDirection::Upleft:
            return {BA::UpLeft_UpperCut, BA::Left_SquareCut, BA::UpLeft_ReverseSweep,
                    BA::UpLeft_LowerLateCut};
        case SwipeDirection::DownLeft:
            return {BA::DownLeft_OffDrive};
        case SwipeDirection::DownRight:
            return {BA::DownRight_OnDrive};
        default:
            return {BA::Up_Defence};
    }
}

}  // namespace

void AutoPlayer::OnStriker(BatsmanTransformEvent& e) { striker_ = e.batsmanTransform; }

void AutoPlayer::OnBatHit(BatHitEvent& e) {
    struck_ = true;
    struckWith_ = e.direction;
    strokeType_ = e.shotType;
}

// A standard normal draw from the game's random numbers (Box-Muller).
float AutoPlayer::Normal() {
    const float u = std::max(engine::Random::Range(0.0f, 1.0f), 1e-6f);
    const float v = engine::Random::Range(0.0f, 1.0f);
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

void AutoPlayer::OnRelease(Ball::BallReleaseEvent& e) {
    release_ = e.preFixedPosition;
    hasRelease_ = true;
}

void AutoPlayer::StartNewMatch(GameMode mode) {
    const bool test = mode == GameMode::TestMatch;
    if (!TakeMatchEnergy(mode)) {
        Fail("not enough energy for the match");
        return;
    }
    engine::Console::Note("Autoplay: starting " + MatchKind(mode) + " of " +
                          std::to_string(S().options.overs) +
                          (test                            ? " overs a day"
                           : mode == GameMode::NetPractice ? " overs"
                                                           : " overs a side"));
    GameSettingsEvent::Pairs settings{{GameSettingType::GameMode, ToInt(mode)},
                                      {GameSettingType::Overs, S().options.overs},
                                      {GameSettingType::IsSavedSession, 0}};
    if (S().options.difficulty >= 0)
        settings.emplace_back(GameSettingType::GameDifficulty, S().options.difficulty);
    EventAsync(GameSettingsEvent(std::move(settings)));
    // The main menu's quick-match button: two teams drawn, the match scene loaded.
    EventSync(UIEvent(1, "QuickPlay", false));
}

// A match started from the menu costs the energy its start button charges: the main menu's
// "QuickPlayWithEnergy" and the team screen's "PlayWithEnergy" (exhibition, beach and test
// matches) take one point and leave it as the price of a restart. Net practice has no
// start button and costs nothing.
bool AutoPlayer::TakeMatchEnergy(GameMode mode) {
    if (mode == GameMode::NetPractice) return true;
    constexpr int kMatchEnergy = 1;
    EnsureEnergyForOneMatch();
    bool taken = false;
    EventAsync(CheckEnergyBeforeDelegateInvokeEvent(kMatchEnergy, [&](bool ok) { taken = ok; }));
    if (!taken) return false;
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, kMatchEnergy}}));
    return true;
}

// Leaves the nets as a player does: the HUD's pause button, the pause menu's "Quit" and yes
// to its question; the run's line sums the session up.
void AutoPlayer::LeaveNets(double dt) {
    if (leaveNetsIn_ < 0.0 || (leaveNetsIn_ -= dt) > 0.0) return;
    leaveNetsIn_ = -1.0;
    const auto& m = lastMatchData_;
    char overs[32];
    std::snprintf(overs, sizeof overs, "%.1f", static_cast<double>(m.oversBowled));
    S().result = "net practice over after " + std::to_string(balls_) +
                 " balls: " + m.battingTeamName + " " + std::to_string(m.battingTeamScore) + "/" +
                 std::to_string(m.battingTeamWicketsFallenCount) + " (" + overs +
                 " ov); the session is left through the pause menu";
    matchOver_ = true;
    sceneTime_ = 0.0;
    engine::Debug::Log("Autoplay: the pause button, then the pause menu's Quit");
    EventSync(UIEvent(ToInt(GameScreenID::HUD), "Pause", false));
    EventSync(UIEvent(ToInt(GameScreenID::PauseMenu), "Quit", false));
}

// Batting, the batsmen run when the run button lights up after a stroke, as a player
// presses it: a moment to look, and at most three runs a ball.
void AutoPlayer::RunCalls(double dt) {
    runLookIn_ -= dt;
    // Off the pad the batsmen stay: a leg bye is no run for a batsman who played no stroke.
    if (runLookIn_ > 0.0 || runsCalled_ >= 3 || !struck_) return;
    runLookIn_ = 0.25;
    auto* go = Find(runButton_, "RUN");
    if (!go || !go->activeInHierarchy()) return;
    auto* b = go->GetComponent<engine::Button>();
    if (!b || !b->IsInteractable()) return;
    ++runsCalled_;
    runLookIn_ = 0.6;
    b->Press();
}

void AutoPlayer::OnDeliveryStep(GamePlayStateType step) {
    tapIn_ = -1.0f;
    switch (step) {
        case GamePlayStateType::MarkerPlacement:
            if (!userBatting_) {
                // As a bowler plans: mostly a good length just outside the off stump,
                // where the batsman must play or leave; now and then a full ball at the
                // stumps. The line is measured where the ball reaches the stumps.
                const bool atTheStumps = engine::Random::Range(0, 100) < kFullBallPercent;
                const float off = atTheStumps ? engine::Random::Range(0.0f, kOffStump)
                                              : engine::Random::Range(kOffStump, kWidestLine);
                const float line = strikerLeftHanded_ ? off : -off;
                const float z = atTheStumps ? engine::Random::Range(kFullLength, kFullestLength)
                                            : engine::Random::Range(kShortestLength, kGoodLength);
                float x = hasRelease_ ? Bowling_System::MarkerXForLine(
                                            line, z, release_, Bowling_System::kBattingStumpsZ)
                                      : line;
                // A ball at the stumps from wide of the crease is pitched in line with
                // them, not outside the leg stump (where it could never be leg before).
                if (atTheStumps)
                    x = strikerLeftHanded_ ? std::max(x, -kOffStump) : std::min(x, kOffStump);
                PitchMarkerPositionEvent m;
                m.position = {x, 0.0f, z};
                EventSync(std::move(m));
            }
            break;
        case GamePlayStateType::TapToContinue:
            // Bowling, the speed and then the swing meter run until a tap stops them: the
            // speed is stopped on a mark the bowler picks under the no-ball limit.
            if (userBatting_) {
                EventSync(TAPEvent());
            } else {
                Watch("SpeedOverlay", engine::Random::Range(kSlowestMark, kFastestMark));
            }
            break;
        case GamePlayStateType::SwingDirection:
            // The swing meter is stopped near its middle: the ball moves a little either
            // way and stays on the line it was aimed at.
            if (!userBatting_)
                Watch("Swinger", engine::Random::Range(0.5f - kMostSwing, 0.5f + kMostSwing));
            break;
        case GamePlayStateType::BattingReady:
            if (userBatting_) {
                // The swing starts the bat's hit moment before the ball arrives: a lofted
                // stroke is timed to it, others a shade early at times.
                const bool loft = ChooseStroke();
                float lead = loft ? kSwingLead : engine::Random::Range(kSwingLead, 0.27f);
                if (S().options.timingSpread > 0.0f) lead += S().options.timingSpread * Normal();
                swipeIn_ = std::max(0.0f, timeToReach_ - lead);
            }
            break;
        default:
            break;
    }
}

// ---- Seeded runs: every over starts from the seed and the match position -------------------

void AutoPlayer::OnOverCompleted(OverCompletedEvent&) {
    // A net session has no end of its own: after the run's overs the player leaves it.
    if (AutoPlayModeFromName(S().options.mode) == ToInt(GameMode::NetPractice) &&
        ++oversDone_ >= S().options.overs && !leavingNets_) {
        leavingNets_ = true;
        leaveNetsIn_ = 1.0;
    }
    overStarts_ = true;
    // The next over's bowler releases from his own hand: aim it as a resumed over would.
    hasRelease_ = false;
}

// An over's numbers start with its first delivery's opening step, before the computer draws
// its marker (and again when an innings or session starts); the marker step, once the score
// is announced, logs where the over stands.
void AutoPlayer::ReseedAtOverStart(int subState) {
    if (subState == ToInt(GamePlayStateType::None) && overStarts_) {
        ReseedForOver();
        deliverySeeded_ = true;
    }
    if (subState != ToInt(GamePlayStateType::MarkerPlacement)) return;
    if (overStarts_) {
        // Still pending here only when the innings started after its first delivery's
        // opening step (a resumed over): the session start has just reseeded. When the
        // computer bowls it has already drawn its marker on this step from that seed, so a
        // second reseed would repeat its numbers for the rest of the delivery.
        if (userBatting_) {
            overStarts_ = false;
        } else {
            ReseedForOver();
            deliverySeeded_ = true;
        }
    }
    if (logOverStart_) LogOverStart();
}

void AutoPlayer::ReseedForOver() {
    overStarts_ = false;
    logOverStart_ = true;
    if (!S().options.seed) return;
    // A test match's over is named by its day, innings and overs left that day, all read
    // back from the saved match before the innings restarts; other matches' by the score.
    const auto p = TestPosition();
    std::vector<int> key{p.day, p.innings, p.oversLeftToday};
    if (p.day < 0)
        key = {static_cast<int>(lastMatchData_.oversBowled * 10.0f + 0.5f),
               lastMatchData_.battingTeamScore, lastMatchData_.battingTeamWicketsFallenCount,
               userBatting_ ? 1 : 0};
    // A tournament's fixtures share their positions: the sides tell them apart.
    const bool fixture = AutoPlayModeFromName(S().options.mode) == ToInt(GameMode::Tournament);
    engine::Random::InitState(fixture
                                  ? OverSeed(*S().options.seed, key, lastMatchData_.battingTeamName,
                                             lastMatchData_.bowlingTeamName)
                                  : OverSeed(*S().options.seed, key));
}

void AutoPlayer::OnBattingParams(BattingParamSetEvent& e) {
    timeToReach_ = e.timeToReachPlayer;
    contact_ = e.contactPoint;
}

// ---- The user's strokes and deliveries, as a player makes them -----------------------------

// The batsman looks where the ball will meet him and plays a stroke that reaches it, in a
// direction the stroke can take (the strokes of the batting system and its swipe table);
// a ball that only a defensive push reaches is pushed. A ball that an attacking stroke
// reaches is lofted now and then. True when the stroke is lofted.
bool AutoPlayer::ChooseStroke() {
    LoadStrokeData();
    stroke_ = SwipeDirection::Up;
    bool loft = false;
    if (const auto* t = striker_.get(); t && reach_ && miss_) {
        const float x0 = t->position().x, scale = t->localScale().x;
        const BattingStyle style =
            strikerLeftHanded_ ? BattingStyle::LeftHand : BattingStyle::RightHand;
        BatHitEvent probe;
        auto reaches = [&](BattingAnimation a) {
            const auto i = static_cast<size_t>(ToInt(a));
            if (i >= reach_->animationData.size()) return false;
            const Animdata& d = reach_->animationData[i];
            const float side = strikerLeftHanded_ ? -scale : scale;
            return Animdata::isInLimit(contact_.y, scale * d.ballMinY, scale * d.ballMaxY) &&
                   Animdata::isInLimit(contact_.x, x0 + side * d.ballMinDistanceX,
                                       x0 + side * d.ballMaxDistanceX);
        };
        std::vector<SwipeDirection> attacking;
        for (SwipeDirection d :
             {SwipeDirection::Down, SwipeDirection::DownLeft, SwipeDirection::DownRight,
              SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::UpRight,
              SwipeDirection::Upleft}) {
            if (!miss_->Reaches(contact_, x0, style, d, probe)) continue;
            for (BattingAnimation a : StrokesFor(d, strikerLeftHanded_))
                if (reaches(a)) {
                    attacking.push_back(d);
                    break;
                }
        }
        if (!attacking.empty()) {
            stroke_ = attacking[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int32_t>(attacking.size())))];
            // A bad ball goes over the top: one pitched up (it meets the bat low) or a
            // long hop (it sits up high); a good length is kept on the ground.
            loft = contact_.y < kPitchedUpHeight || contact_.y > kLongHopHeight;
        }
    }
    EventSync(InGameSettingsEvent(
        InGameSettingsEvent::Pairs{{InGameSettingType::ShotType, loft ? 1 : 0}}));
    return loft;
}

void AutoPlayer::LoadStrokeData() {
    if (reach_ && miss_) return;
    using Load = GameEvents::Data::AssetInfo::LoadScriptableObjectEvent;
    EventAsync(Load(BatAnimationValidator::kBundle, BatAnimationValidator::kPath,
                    [this](std::shared_ptr<engine::DataAsset> a) {
                        reach_ = std::dynamic_pointer_cast<BatAnimationValidator>(a);
                    }));
    EventAsync(Load(SwipeDirectionMiss::kBundle, SwipeDirectionMiss::kPath,
                    [this](std::shared_ptr<engine::DataAsset> a) {
                        miss_ = std::dynamic_pointer_cast<SwipeDirectionMiss>(a);
                    }));
}

// The bowler watches a meter (the speed bar, then the swing meter) and taps on his mark (a
// tap reaches the controls on the next frame, when the meter has moved on by one frame's
// step at most).
void AutoPlayer::Watch(const char* meter, float mark) {
    meter_ = meter;
    mark_ = mark;
    lastFill_ = -1.0f;
    watchedFor_ = 0.0f;
}

void AutoPlayer::WatchMeter() {
    auto* bar = Find(meterObject_, meter_);
    auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
    watchedFor_ += engine::Time::unscaledDeltaTime;
    if (!image || !bar->activeInHierarchy()) {
        // The meter is not up yet (a fresh scene shows it a frame later than a running
        // one): wait for it, and tap blind only when it never comes.
        if (watchedFor_ < kLongestWatch) return;
        TapOnMark();
        return;
    }
    // A coarse frame step can carry the meter over the mark's window: a meter passing the
    // mark either way is stopped there too, and one never caught after a few seconds.
    const float fill = image->fillAmount();
    const bool inWindow = fill >= mark_ && fill <= mark_ + 0.05f;
    const bool passed = lastFill_ >= 0.0f && (lastFill_ - mark_) * (fill - mark_) < 0.0f;
    lastFill_ = fill;
    if (!inWindow && !passed && watchedFor_ < kLongestWatch) return;
    TapOnMark();
}

void AutoPlayer::TapOnMark() {
    meter_.clear();
    EventSync(TAPEvent());
    // A tap the controls ignore (a hint still to come) is repeated.
    tapIn_ = 0.5f;
}

}  // namespace cricket::app::autoplay
