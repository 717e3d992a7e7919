#pragma once
// What all players share: the accessories of the character model, the kit, skin colour and
// height of the player's record, the state value and its animation link, a one-shot timer, a
// straight-line run interpolated over time and a blob shadow.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/simulation/actors/IActor.h"
#include "game/simulation/actors/PlayerAnimation.h"

namespace engine {
class GameObject;
class Transform;
class MeshRenderer;
}  // namespace engine

namespace cricket {

class PlayerData;

class Cricketer : public IActor {
public:
    // Not registered itself: subclasses that are not registered (test doubles) answer this.
    std::string GetTypeName() const override { return "Cricketer"; }

    // Creation step, run inside AddComponent: accessories, subclass set-up, shadow.
    void Awake() override;
    void Start() override {}
    void Update() override { UpdateActor(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize() override;
    int GetActorType() const override { return ToInt(_playerType); }
    void SetPlayerType(int type) override;
    void EnableShadows(bool isEnable) override;
    std::shared_ptr<engine::Material> GetJersy() const override;
    void SetJersy(std::shared_ptr<engine::Material> material) override;
    void Command(int commandType, const std::any& parameter) override;
    void Execute(const IGameCommand& command) override;

    virtual void ApplyProperties(const std::shared_ptr<PlayerData>& playerData);
    virtual void OnStateChanged() {}
    virtual void OnActionDone() {}
    virtual void IntializeAccessories();
    // The per-frame update: timer and shadow.
    virtual void UpdateActor();
    virtual void RunToTarget(const engine::Vector3& targetPosition,
                             std::function<void(bool)> onRunCompleteCallback);
    virtual void OnTimerDone() {}

    void SetStateTo(int state);
    void StartTimer(int behaviourType, float duration);
    void HideJersyNumber();
    float GetRunningSpeed() const;
    // One step of the interpolated run; its end calls OnActionDone.
    void RunStep();

    CricketerType playerType() const { return _playerType; }
    int PlayerID() const { return playerID; }
    int currentAction() const { return currentPlayerAction; }
    PlayerAnimation* animation() const { return _playerAnimationSys.get(); }
    engine::Transform* shadow() const { return shadowObject; }

    // Accessories (any may be absent).
    engine::GameObject *face = nullptr, *hand = nullptr, *palm = nullptr, *cap = nullptr,
                       *gloves = nullptr, *helmet = nullptr, *pads = nullptr, *body = nullptr,
                       *pant = nullptr, *numPlate1 = nullptr, *numPlate2 = nullptr, *bat = nullptr,
                       *hair = nullptr;
    std::vector<engine::GameObject*> beards, hairStyles;
    bool hasBeards = false, hasHairStyles = false;
    engine::GameObject *leftPad = nullptr, *rightPad = nullptr;
    engine::Transform *rightWristPos = nullptr, *leftWristPos = nullptr, *leftKnee = nullptr,
                      *rightKnee = nullptr, *head = nullptr, *bodyTransform = nullptr;

    int playerID = 0;
    engine::Vector3 runStartPosition{0, 0, 0}, runDestination{0, 0, 0}, runDirection{0, 0, 0};
    float runDuration = 0.0f;
    float countDownTimer = 0.0f;
    int currentPlayerAction = 0;
    float timer = 0.0f;
    bool timerStarted = false;
    int behaviourType = -1;
    int animationCounter = 0;
    // Drops a pending one-shot timer.
    void CancelTimer() {
        timerStarted = false;
        timer = 0.0f;
        behaviourType = -1;
    }

protected:
    // Helmet under the head (hair hidden) and a pad under each knee.
    void EnableHelmetAndPads();
    // Instantiates a template (bundle, path) under `parent`; null when it does not load.
    engine::GameObject* Spawn(const std::string& bundle, const std::string& path,
                              engine::Transform* parent);
    void ShowDigit(engine::GameObject* plate, char digit);

    engine::Transform* shadowObject = nullptr;
    CricketerType _playerType = CricketerType::Fielder1;
    std::unique_ptr<PlayerAnimation> _playerAnimationSys;
    engine::GameObject* tempNumberPlate = nullptr;
    float baseScaleY_ = 1.0f;
};

// The first object named `name` in depth-first order, the root first, inactive included.
engine::GameObject* FindInHierarchy(engine::GameObject* root, const std::string& name);
// The renderer of an object that carries the kit (its own MeshRenderer).
engine::MeshRenderer* KitRenderer(engine::GameObject* go);

}  // namespace cricket
