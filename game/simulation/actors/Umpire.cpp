/*
 * Turns the facts of the last completed ball into animator parameters, so that the animation state
 * machine picks the umpire's signal. Events store the ball and raise flags; ShowUmpireActions
 * later reads them and either leaves a signal playing or quits at once. Quitting clears the flags
 * and parameters and raises the quit event. Initialize has to run first, since it finds the
 * animator and fills the parameter ids that the setters use. The toss shares the same animator,
 * with hooks that create the coin, report to UmpireAnimationDone and remove the coin.
 */
#include "game/simulation/actors/Umpire.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/actors/Cricketer.h"

namespace cricket {

using namespace GameEvents;

void Umpire::Initialize() {
    // A second call stops here, so the handlers are not subscribed twice.
    if (initialized_) return;
    initialized_ = true;
    gameObject()->name = std::string(ToString(CricketerType::Umpire));
    animator_ = GetComponent<engine::Animator>();
    subscriptions_.Add(this, &Umpire::OnBallCompleted);
    subscriptions_.Add(this, &Umpire::OnNotOut);
    subscriptions_.Add(this, &Umpire::OnBounceWarning);
    extra_ = engine::StringToHash("Extra");
    score_ = engine::StringToHash("Score");
    freeHit_ = engine::StringToHash("FreeHit");
    skip_ = engine::StringToHash("Skip");
    playerState_ = engine::StringToHash("PlayerState");
    special_ = engine::StringToHash("Special");
}

void Umpire::OnDestroy() { subscriptions_.Clear(); }

void Umpire::SetInt(int id, int v) {
    // Without an animator, for instance before Initialize, the write is dropped.
    if (animator_) animator_->SetInteger(id, v);
}
void Umpire::SetBool(int id, bool v) {
    if (animator_) animator_->SetBool(id, v);
}

void Umpire::EnableShadows(bool isEnable) {
    if (auto* s = FindInHierarchy(gameObject(), "pfShadow")) s->SetActive(isEnable);
}

void Umpire::Command(int commandType, const std::any& parameter) {
    auto type = FromInt<ActorCommandType>(commandType);
    // any_cast needs the exact type: a float sent for PlayerState throws instead of converting to
    // int, and is logged and ignored.
    try {
        if (type == ActorCommandType::Position) {
            transform()->SetPosition(std::any_cast<engine::Vector3>(parameter));
            return;
        }
        if (type == ActorCommandType::Orientation) {
            transform()->SetEulerAngles(std::any_cast<engine::Vector3>(parameter));
            return;
        }
        if (type == ActorCommandType::LookAt) {
            transform()->LookAt(std::any_cast<engine::Vector3>(parameter));
            return;
        }
        if (type == ActorCommandType::PlayerState) {
            SetInt(playerState_, std::any_cast<int>(parameter));
            return;
        }
    } catch (const std::bad_any_cast&) {
        engine::Debug::LogError("Umpire : Actor Command " + std::to_string(commandType) +
                                " with a parameter of the wrong type");
        return;
    }
    engine::Debug::Log("Umpire : Unknown Actor Command ... " + std::to_string(commandType));
}

void Umpire::Execute(const IGameCommand& command) {
    const auto* c = dynamic_cast<const GameCommands::UmpireCommand*>(&command);
    if (!c) return;
    if (!engine::IsUnset(c->position)) transform()->SetLocalPosition(c->position);
    if (!engine::IsUnset(c->orientation)) transform()->SetLocalEulerAngles(c->orientation);
    // Applied after the orientation, so the look-at decides the facing when both are set.
    if (!engine::IsUnset(c->lookAt)) transform()->LookAt(c->lookAt);
    SetInt(playerState_, c->animState);
}

void Umpire::OnBallCompleted(InGameEvents::BallCompleted& e) { currentBallData = e._balldata; }

void Umpire::Quit() {
    // Reset before the event, so its handlers find the flags already cleared. The stored ball is
    // kept.
    ResetUmpire();
    EventAsync(umpireQuitEvent);
}

void Umpire::ShowUmpireActions() {
    UmpireBallFacts ball;
    auto& reader = ballReader();
    // No stored ball, no installed reader or a reader that returns false leaves nothing to signal,
    // yet the quit event is still raised.
    if (!currentBallData || !reader || !reader(*currentBallData, ball)) {
        Quit();
        return;
    }
    bool extra = true;
    switch (ball.ballType) {
        case BallType::LegNoBall:
        case BallType::HighNoBall:
            SetInt(extra_, 2);
            SetBool(freeHit_, true);
            break;
        case BallType::Wide:
            SetInt(extra_, 1);
            SetBool(freeHit_, false);
            break;
        default:
            SetInt(extra_, 0);
            SetBool(freeHit_, false);
            extra = false;
            break;
    }
    // The checks run in order of priority and the first match returns. A no-ball hit for four
    // gives extra 2, free hit true and score 4, and a pending not-out flag is not looked at.
    if (ball.playerScored == 4 || ball.playerScored == 6) {
        SetInt(score_, ball.playerScored);
        return;
    }
    if (ball.extrasScored >= 4) {
        SetInt(score_, 4);
        return;
    }
    // A wicket shares the score parameter with the runs, as the value 10.
    if (ball.wicketType != WicketType::None) {
        SetInt(score_, 10);
        return;
    }
    if (isNotOut) {
        SetInt(special_, 1);
        return;
    }
    if (showBounceWarning) {
        SetInt(special_, 2);
        return;
    }
    SetInt(score_, 0);
    // A wide or no-ball without runs keeps its signal on show until QuitState; a plain ball quits
    // straight away.
    if (extra) return;
    Quit();
}

void Umpire::ResetUmpire() {
    isNotOut = false;
    showBounceWarning = false;
    SetInt(extra_, 0);
    SetInt(score_, 0);
    SetBool(skip_, false);
    SetBool(freeHit_, false);
    SetInt(playerState_, 0);
    SetInt(special_, 0);
}

void Umpire::QuitState() { Quit(); }

void Umpire::InstantitateCoin() {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    // The callback has to run before EventAsync returns: tpl is a local captured by reference and
    // is read on the next line.
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "CommonResources", "CommonResources/pfCoin",
        [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = std::move(t); }));
    if (!tpl) return;
    engine::Vector3 offset{0, 0, 0};
    if (auto g = Globals::Instance()) offset = g->UmpireCoinOffset;
    // The offset is subtracted: an umpire at x 2 with an offset of 0.5 puts the coin at x 1.5.
    TossCoin = engine::Instantiate(*tpl, nullptr, transform()->position() - offset,
                                   engine::Quat::Euler(0, 180, 0));
    if (TossCoin) TossCoin->transform()->SetLocalScale(transform()->localScale());
}

void Umpire::OnTossAnimationPause(int state) {
    if (UmpireAnimationDone) UmpireAnimationDone(static_cast<FielderActionType>(state));
}

void Umpire::OnTossAnimationDone(int state) {
    if (playTossOnce) SetInt(playerState_, 0);
    if (!UmpireAnimationDone) return;
    // The listener is told before the coin is destroyed, so TossCoin is still there during the
    // call.
    UmpireAnimationDone(static_cast<FielderActionType>(state));
    if (TossCoin) {
        engine::Destroy(TossCoin);
        TossCoin = nullptr;
    }
}

}  // namespace cricket
