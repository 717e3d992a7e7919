/*
 * Runs the toss as a row of stages: a UI event executes the stage held in currentTossState and
 * then raises the counter, so the counter names the stage to run next. Initalize asks for the game
 * mode and, in real-time modes, for the player's details, whose tossResult and battingDecision
 * replace local chance. A player who lost a networked toss stays at MAX until OnStateUpdate sees
 * the opponent's decision or gives up. EndState then announces who bats and completes the state.
 */
#include "game/match/states/TossGameState.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/states/InGameManager.h"
#include "game/match/states/MatchAbandon.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using Stage = TossAnimState;

// If the state is destroyed between HeadOrTail and Tossing, the solo pause would otherwise stay in
// force.
TossGameState::~TossGameState() { TimeScaleStack::Pop(TimeScaleOwner::Toss); }

void TossGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "TossGameState")(
        "canShowChangeDecisionButton", canShowChangeDecisionButton)("maxAutoDecisionWaitingTime",
                                                                    maxAutoDecisionWaitingTime);
}

// Modes other than these two are played with a local, random toss.
bool TossGameState::IsMultiplayer() const {
    return mode == GameMode::RealTimeMultiplayer || mode == GameMode::ContestRealTime;
}

void TossGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    // The callbacks hold a weak pointer that expires with this state, so an answer that comes
    // after its destruction is dropped before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    EventSync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            if (alive.expired() || pairs.empty()) return;
            OnGetGameModeListener(pairs.front().val);
        },
        {GameSettingType::GameMode}));
}

void TossGameState::OnGetGameModeListener(int value) {
    // An integer that matches no mode becomes None, which is handled as a solo match.
    mode = FromInt<GameMode>(value).value_or(GameMode::None);
    if (!IsMultiplayer()) return;
    currentTossState = ToInt(Stage::Begin);
    std::weak_ptr<bool> alive = alive_;
    EventSync(std::make_shared<MySocialDetailsEvent>(
        [this, alive](std::shared_ptr<SocialUserDetails> details) {
            if (!alive.expired()) mydetails = std::move(details);
        }));
}

void TossGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                 int layer) {
    GameState::OnStateEnter(a, info, layer);
    SendTossDecisionIfBot();
}

void TossGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                int layer) {
    GameState::OnStateExit(a, info, layer);
    TimeScaleStack::Pop(TimeScaleOwner::Toss);
}

void TossGameState::RegisterEvents() { subscriptions_.Add(this, &TossGameState::OnUIInGame); }
void TossGameState::UnRegisterEvents() { subscriptions_.Clear(); }

// A bot sends no packet of its own, so when the user has lost the toss its choice is made here and
// raised as if it had been received from the network.
void TossGameState::SendTossDecisionIfBot() {
    if (!mydetails || !mydetails->isOpponentBot || mydetails->tossResult != 0) return;
    // The remainder is 0 or 1, for example 37 gives 1, meaning that the sender bats.
    const uint8_t decision = static_cast<uint8_t>(engine::Random::Range(0, 100) % 2);
    EventSync(ReceiveNetworkPacketEvent(std::make_shared<TossDecisionPacket>(decision)));
}

void TossGameState::OnUIInGame(UI::InGame::UIInGameEvent& e) {
    // The networked path also needs the details. Until they are there, the choice is handled as in
    // a solo match.
    const bool multiplayer = IsMultiplayer() && mydetails;
    if (e.IsKeyExits("IsBattingChoosen")) {
        // The pointer form of any_cast gives null for a wrong type instead of throwing, so a
        // malformed event is logged and the stage still advances.
        const bool* chosen = std::any_cast<bool>(&e.parmaters().at("IsBattingChoosen"));
        if (!chosen) {
            engine::Debug::LogError("TossState - IsBattingChoosen is not a bool, ignored");
        } else if (!multiplayer) {
            isUserSelectedBatting = *chosen;
        } else if (mydetails->tossResult != 0) {
            isUserSelectedBatting = *chosen;
        }
    }
    // The toss winner's decision goes to the opponent as the toss ends, also when the choice
    // screen's countdown ran out without a choice (the decision then stands as it was).
    if (multiplayer && mydetails->tossResult == 1 && currentTossState == ToInt(Stage::ShakeHand))
        EventSync(SendNetworkPacketEvent(
            std::make_shared<TossDecisionPacket>(isUserSelectedBatting ? 1 : 0)));
    // Returns before the counter moves, so it stays at MAX and OnStateUpdate can go on waiting for
    // the decision.
    if (multiplayer && mydetails->tossResult == 0 && currentTossState == ToInt(Stage::MAX)) return;
    MoveToNextState(currentTossState);
    currentTossState += 1;
}

void TossGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (!IsMultiplayer() || !mydetails || currentTossState != ToInt(Stage::MAX) || abandoned_)
        return;
    // A value of -1 stands for no decision yet. The countdown uses unscaled time, so a paused game
    // does not stretch it.
    if (mydetails->battingDecision == -1) {
        timerForAutoDecision -= engine::Time::unscaledDeltaTime;
        // The opponent never decided: the match cannot start.
        if (timerForAutoDecision <= 0.0f) {
            // Set first so that later updates return early and the match is abandoned once.
            abandoned_ = true;
            AbandonMatch(inGameManager, "no toss decision from the opponent", true);
        }
        return;
    }
    // The packet speaks from the sender's view: 1 means the opponent bats, so the user bats on 0.
    isUserSelectedBatting = mydetails->battingDecision == 0;
    MoveToNextState(ToInt(Stage::MAX));
    // Moves the counter past MAX, which makes the check at the top fail from now on and keeps the
    // state from ending twice.
    currentTossState += 1;
    mydetails->battingDecision = -1;
}

void TossGameState::MoveToNextState(int stage) {
    // Each stage starts with an empty parameter set, so keys from the stage before do not leak
    // into this one.
    ClearSubStateParameters();
    const bool multiplayer = IsMultiplayer();
    switch (stage) {
        case ToInt(Stage::Begin):
            break;
        case ToInt(Stage::HeadOrTail):
            // A solo toss freezes time while the user calls; a networked one keeps running.
            // Tossing releases the hold.
            if (!multiplayer) TimeScaleStack::Push(TimeScaleOwner::Toss, 0.0f);
            break;
        case ToInt(Stage::Tossing):
            // The full waiting time is restored here, before the stage at which OnStateUpdate
            // counts it down.
            timerForAutoDecision = maxAutoDecisionWaitingTime;
            TimeScaleStack::Pop(TimeScaleOwner::Toss);
            break;
        case ToInt(Stage::WonOrLoose): {
            // The random result stands in solo play, or while the networked result is still -1.
            // Otherwise tossResult decides, with 1 for a win.
            bool won = engine::Random::value() < kUserWinChance;
            if (multiplayer && mydetails && mydetails->tossResult != -1)
                won = mydetails->tossResult == 1;
            AddSubStateKeyPair(kKeyUserWon, won);
            if (multiplayer && mydetails && mydetails->tossResult == 0) {
                AddSubStateKeyPair(kKeyOpponentBats, !isUserSelectedBatting);
            } else if (!won) {
                // One draw feeds both values so they cannot contradict each other: 0.7 lets the
                // user bat and sets the opponent key to false, 0.3 does the reverse.
                const float r = engine::Random::value();
                isUserSelectedBatting = r >= 0.5f;
                AddSubStateKeyPair(kKeyOpponentBats, r < 0.5f);
            }
            AddSubStateKeyPair(kKeyShowChangeDecision, canShowChangeDecisionButton);
            break;
        }
        case ToInt(Stage::ShakeHand):
            break;
        case ToInt(Stage::MAX):
            EndState();
            break;
        default:
            engine::Debug::Log("TossState - State not defined for, " + std::to_string(stage));
            break;
    }
    // Comes last so that the keys added above are in place when the sub-state changes.
    ChangeSubState(stage);
}

void TossGameState::EndState() {
    // isUserSelectedBatting must be final by now, whether it came from the user, the random draw
    // or the opponent's packet.
    EventAsync(InGameEvents::SetBattingTeam(isUserSelectedBatting));
    CompleteCurrentState();
}

}  // namespace cricket
