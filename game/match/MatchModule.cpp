/*
 * Wires the match code into the rest of the game. The first half registers state behaviours,
 * components, data classes and controllers under string names; the second installs small reader
 * functions through which the umpire, rewards, ball, player and computer-opponent code get plain
 * values out of match records. The readers capture nothing, so they hold no match alive and work
 * on whichever record is passed to them. Lookups and reads made before this has run will not find
 * what it installs.
 */
#include "game/match/MatchModule.h"

#include <cmath>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "game/content/RewardController.h"
#include "game/core/CommandCreator.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/CricketUtils.h"
#include "game/core/StatStatesGlobals.h"
#include "game/events/NetworkEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GameRules.h"
#include "game/match/rules/GroundData.h"
#include "game/match/states/BallDataGameState.h"
#include "game/match/states/CricketSceneHandler.h"
#include "game/match/states/GameController.h"
#include "game/match/states/GamePlayGameState.h"
#include "game/match/states/GameRulesController.h"
#include "game/match/states/GameState.h"
#include "game/match/states/HawkeyeGameState.h"
#include "game/match/states/LoftMeterController.h"
#include "game/match/states/ReplayGameState.h"
#include "game/match/states/TossGameState.h"
#include "game/match/states/WagonWheelGameState.h"
#include "game/match/test_match/TestMatchController.h"
#include "game/simulation/AdaptiveAI.h"
#include "game/simulation/BallController.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/Umpire.h"

namespace cricket {

void RegisterMatchClasses() {
    // The umpire's signal reads the match engine's record of the ball.
    Umpire::ballReader() = [](const BallData& ball, UmpireBallFacts& facts) {
        // Copies just the four values the signal needs and returns true for every ball.
        facts.ballType = ball.ballType;
        facts.playerScored = ball.scoreInfo.playerScored;
        facts.extrasScored = ball.scoreInfo.extrasScored;
        facts.wicketType = ball.wicketInfo.wicketType;
        return true;
    };
    engine::ComponentRegistry::Register<GameLogic::GameRules>("GameLogic.GameRules");
    auto& states = engine::StateBehaviourRegistry::Instance();
    // The string is the key the registry receives, not the C++ class name. Renaming a class is
    // harmless as long as its string stays; changing the string breaks whatever still asks for the
    // old one.
    states.Register<GameState>("GameState");
    states.Register<EmptyGameState>("EmptyGameState");
    states.Register<FielderCelebrationState>("FielderCelebrationState");
    states.Register<OverEconomyGameState>("OverEconomyGameState");
    states.Register<InitialIngameState>("InitialIngameState");
    states.Register<FieldingPresetsState>("FieldingPresetsState");
    states.Register<BatsmanIntroState>("BatsmanIntroState");
    states.Register<BatsmanExitState>("BatsmanExitState");
    states.Register<BatsmanTaunting>("BatsmanTaunting");
    states.Register<BatsmanMilestoneGameState>("BatsmanMilestoneGameState");
    states.Register<UmpireGameState>("UmpireGameState");
    states.Register<AutoSessionState>("AutoSessionState");
    states.Register<BallDataGameState>("BallDataGameState");
    states.Register<UIGameState>("UIGameState");
    states.Register<GamePlayGameState>("GamePlayGameState");
    states.Register<TossGameState>("TossGameState");
    states.Register<ReplayGameState>("ReplayGameState");
    states.Register<HawkeyeGameState>("HawkeyeGameState");
    states.Register<WagonWheelGameState>("WagonWheelGameState");

    // The key comes from the class's own constant, so there is no second copy of the name to keep
    // in step.
    engine::Assets::RegisterDataClass<CommandCreator>(CommandCreator::kTypeName);

    // Controllers go into their own registry, again by name. The test match classes add theirs
    // through a separate function called in the middle of this list.
    RegisterController<SessionsController>("SessionsController");
    ControlLayer::RegisterTestMatchClasses();
    RegisterController<CricketGameController>("CricketGameController");
    RegisterController<CricketMatchController>("CricketMatchController");
    RegisterController<KeeperGameController>("KeeperGameController");
    RegisterController<TriviaGameController>("TriviaGameController");
    RegisterController<PredictionGameController>("PredictionGameController");
    RegisterController<ControlLayer::LoftMeterController>("LoftMeterController");
    RegisterController<ControlLayer::GameRulesController>("GameRulesController");

    engine::ComponentRegistry::Register<CricketSceneHandler>("CricketSceneHandler");

    // The reward tally reads the delivery and batsman records through these.
    RewardController::SetMatchRecordReaders(
        [](const BallData& b) {
            // The values are matched to BallFacts by position, so their order must follow that
            // struct. A legal ball hit for four with no wicket gives 4, false, true; a batsman
            // with no battingInfo counts as 0 runs in the reader that follows.
            return RewardController::BallFacts{b.scoreInfo.playerScored,
                                               b.wicketInfo.wicketType != WicketType::None,
                                               b.ballType == BallType::Valid};
        },
        [](const BatsmanInfo& i) { return i.battingInfo ? int(i.battingInfo->RunsScored()) : 0; });

    // The innings engine collects the optional statistics the configuration switches on.
    SessionManager::StatStatesProvider() = [] {
        // The configuration is read on each call, not once at registration. When there is no
        // globals instance, the flags go back with their default values.
        StatStateFlags flags;
        if (auto g = StatStatesGlobals::Instance()) {
            flags.wagonWheelState = g->wagonWheelState;
            flags.hawkeyeState = g->hawkeyeState;
            flags.overEconomyState = g->overEconomyState;
        }
        return flags;
    };

    // The ball controller reads the ground radii and the statistics views' records.
    auto& readers = ControlLayer::BallController::RecordReaders();
    // Mind the argument order: this reader fills four then double, while groundRadii below fills
    // single, double, four. All are floats, so a swap would compile and quietly exchange the
    // radii.
    FieldPresetController::groundReader() = [](const GroundData& g, float& four, float& dbl) {
        four = g.fourRadius;
        dbl = g.doubleRadius;
    };
    readers.groundRadii = [](const GroundData& g, float& single, float& dbl, float& four) {
        single = g.singleRadius;
        dbl = g.doubleRadius;
        four = g.fourRadius;
    };
    // The player controller reads the match's active players and the batsman records.
    auto& players = PlayerController::Readers();
    // Each role is filled on its own. Between batsmen, for example, a missing record leaves that
    // one member at its default while the others are still reported.
    players.activePlayers = [](const GameLogic::MatchData& m) {
        PlayerControllerReaders::ActivePlayers a;
        if (m.activeBatsmanInfo) a.striker = m.activeBatsmanInfo->playerData;
        if (m.activeRunnerInfo) a.nonStriker = m.activeRunnerInfo->playerData;
        if (m.activeBowlerInfo) a.bowler = m.activeBowlerInfo->playerData;
        return a;
    };
    // Gives -1 when the record has no player attached, so callers must not treat the result as a
    // valid ID without checking.
    players.batsmanId = [](const BatsmanInfo& b) { return b.playerData ? b.playerData->ID : -1; };
    // Rebuilds the bowled ball's path from its release: start position, velocity and swing. The
    // trail colour depends on whether a wicket fell as well as on the runs scored.
    readers.bowlingReplay = [](const MiniBallData& d) -> std::optional<ControlLayer::StatsReplay> {
        ControlLayer::StatsReplay r;
        r.initialPosition = d.releaseBallInfo.initialPosition;
        r.velocity = d.releaseBallInfo.velocity;
        r.swing = d.releaseBallInfo.swing;
        r.trailColor = ControlLayer::BallController::HawkEyeColor(
            d.wicketInfo.wicketType != WicketType::None, d.scoreInfo.playerScored);
        return r;
    };
    // The path here starts where bat met ball, not at release. Swing is left at its default, and
    // the colour depends on the batsman's runs alone.
    readers.battingReplay =
        [](const BatsmanBallData& d) -> std::optional<ControlLayer::StatsReplay> {
        ControlLayer::StatsReplay r;
        r.initialPosition = d.BatHitBallInfo.initialPosition;
        r.velocity = d.BatHitBallInfo.velocity;
        r.trailColor = ControlLayer::BallController::WagonWheelColor(d.ScoringData.playerScored);
        return r;
    };

    // The computer's batting target reads the innings and match records.
    auto& ai = AdaptiveAI::Readers();
    ai.totalOvers = [](const GameLogic::MatchData& m) { return m.totalOvers; };
    ai.battingScore = [](const GameLogic::MatchData& m) { return int(m.battingTeamScore); };
    // Overs are written overs.balls (2.3 is two overs and three balls).
    ai.ballsBowled = [](const GameLogic::MatchData& m) {
        // The cast drops the fraction and leaves the completed overs, so 2.3 gives 2.
        const int whole = static_cast<int>(m.oversBowled);
        // Rounding matters because 2.3 has no exact float form: the remainder times ten comes out
        // just under 3, and a plain cast would make it 2. Rounded, the result is 2 * 6 + 3 = 15
        // balls.
        return whole * 6 + static_cast<int>(std::lround((m.oversBowled - whole) * 10.0f));
    };
    ai.ballRuns = [](const BallData& b, int& runs, bool& legal) {
        // Takes the delivery's total, where the reward and replay readers above use playerScored
        // alone. A ball of any type other than Valid still reports its runs but comes back with
        // legal false, so the caller can add the runs without counting the ball.
        runs = b.scoreInfo.TotalScore();
        legal = b.ballType == BallType::Valid;
    };
    ai.totalRuns = [](const TeamSessionInfo& t) { return static_cast<int>(t.totalRunsScored()); };
    ai.userWon = [](const GameCompletedBase& g) { return g.isUserWon; };
    // The level of the signed-in player's current opponent, by the experience rule.
    ai.opponentLevel = [](const SocialUserDetails& d) {
        // The level is worked out from the opponent's total experience on each call, so it follows
        // opponentXP whenever that changes.
        return CricketUtils::GetCurrentLevelFromTotalXP(d.opponentXP);
    };
}

}  // namespace cricket
