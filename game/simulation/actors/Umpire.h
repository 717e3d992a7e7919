#pragma once
// The standing umpire: shows the decision after each ball through its own animation
// parameters, spawns the toss coin and reports the points of its toss animation.
#include <functional>
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/simulation/actors/IActor.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace cricket {

class BallData;

// What the umpire reads of a completed ball. The ball's record belongs to the match engine,
// which installs the reader when it registers its classes.
struct UmpireBallFacts {
    BallType ballType = BallType::Valid;
    int playerScored = 0;
    int extrasScored = 0;
    WicketType wicketType = WicketType::None;
};

class Umpire : public IActor {
public:
    using BallReader = std::function<bool(const BallData&, UmpireBallFacts&)>;
    static BallReader& ballReader() {
        static BallReader reader;
        return reader;
    }

    void Initialize() override;
    int GetActorType() const override { return ToInt(CricketerType::Umpire); }
    void SetPlayerType(int type) override { (void)type; }
    void EnableShadows(bool isEnable) override;
    void Command(int commandType, const std::any& parameter) override;
    void Execute(const IGameCommand& command) override;
    void OnDestroy() override;

    void ShowUmpireActions();
    void ResetUmpire();

    // Clip hooks.
    void QuitState();
    void InstantitateCoin();
    void OnTossAnimationPause(int state);
    void OnTossAnimationDone(int state);

    std::shared_ptr<BallData> currentBallData;
    bool isNotOut = false;
    bool showBounceWarning = false;
    std::function<void(FielderActionType)> UmpireAnimationDone;
    engine::GameObject* TossCoin = nullptr;
    // Outside online matches the toss clip is played once: left at the toss state, the umpire
    // would start it again and its pause would move the toss on without the player. Online,
    // the toss is timed by the server's decision and the clip runs as it always has.
    bool playTossOnce = false;
    bool initialized() const { return initialized_; }

private:
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnNotOut(GameEvents::InGameEvents::NotOutEvent&) { isNotOut = true; }
    void OnBounceWarning(GameEvents::Ball::FirstBounceWarningEvent&) { showBounceWarning = true; }
    void SetInt(int id, int v);
    void SetBool(int id, bool v);
    void Quit();

    engine::Animator* animator_ = nullptr;
    int extra_ = 0, score_ = 0, freeHit_ = 0, skip_ = 0, playerState_ = 0, special_ = 0;
    GameEvents::UmpireQuitEvent umpireQuitEvent;
    bool initialized_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
