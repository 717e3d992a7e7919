#pragma once
// Small menu widgets that keep themselves up to date through the bus: the energy display with
// its regeneration countdown, the coin counter that counts credits up or down, and the Play
// Games icon tinted by the sign-in state.
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"

namespace engine {
class Animator;
class Text;
class Image;
}  // namespace engine

namespace cricket {

namespace GameEvents {
class UserProfileEvent;
class UserProfileRewardEvent;
}  // namespace GameEvents

class EnergyDisplay : public engine::UIBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnEnergyValueReturned(float energy, double minutesToNext);
    void FillEnergy(float value, bool animate);
    void OnProfileListener(GameEvents::UserProfileEvent& e);
    // "MM : SS" of a time left; empty when both are 0.
    static std::string CountDownText(float secondsLeft);
    // Whether the server clock has its time; tests put a source of their own here.
    static std::function<bool()>& ClockSource();

    engine::Text* energyValueText = nullptr;
    engine::Text* countDownTime = nullptr;
    float maxEnergyLimit = 5.0f;
    float maxEnergyRegenTime = 0.0f;
    float timeLeft = 0.0f;
    bool isTimeReceived = false;
    engine::Animator* animator = nullptr;

private:
    static bool ClockHasTime();
    void AskTimeToRegen();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

class CoinsTicker : public engine::UIBehaviour {
public:
    void OnEnable() override;
    void Start() override;

    void OnCoinsValueReturend(int coins);
    void OnUserProfileEvent(GameEvents::UserProfileRewardEvent& e);
    void updateCoins(int amount, bool replaceExistingValue);
    void TickValue(float current, int amount, engine::Text* text, float step);
    bool IsCounting() const { return counting_; }

    engine::Text* textElement = nullptr;
    int targetValue = 0;

private:
    engine::Routine Count(float current, float step);
    void ReadCoins(bool queued, bool finish);
    bool counting_ = false;
    int runId_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

namespace Presentation {

class GPGSIconChecker : public engine::UIBehaviour {
public:
    void OnEnable() override;
    void onLoggedInfo(bool signedIn);
    engine::Image* GPGSIcon = nullptr;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Presentation
}  // namespace cricket
