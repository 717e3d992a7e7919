#pragma once
// The challenge family: each mode names its series file and progress key, owns a challenge
// controller, starts the match from the chosen challenge's situation and ends it when the
// challenge is decided.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/modes/CricketMode.h"
#include "game/modes/challenges/ChallengeController.h"

namespace cricket {
namespace GameEvents::UI {
class UIChallengeEvent;
}

namespace GameLogic {

class ChallengeMode : public CricketMode {
public:
    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    bool OnLoading(int index) override;
    void RaiseSessionManagerInitEvent() override;
    virtual void onUIChallengeEvent(GameEvents::UI::UIChallengeEvent& e);
    virtual void onChallengeCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent& e);

    std::unique_ptr<ControlLayer::ChallengeController> controller;
    std::shared_ptr<IChallenge> currentChallenge;
    int currentChallengeId = -1;
    bool isDailyChallengesType = false;
    std::string challengeSeriesName;
    std::string saveKey;

private:
    // The match already ended on the challenge's first decision.
    bool matchEnded_ = false;
    EventSubscriptions subscriptions_;
};

class StoryMode : public ChallengeMode {};
class ChallengeFriendMode : public ChallengeMode {};

class PlayerChallengeMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        challengeSeriesName = "Challenges/PlayerChallenges";
        isDailyChallengesType = false;
        saveKey = "Ms2a2cIi@ej9qv8b";
        ChallengeMode::Initialize(mode);
        gameStateController = "States/PlayerChallengeModeController";
    }
};
class LiveChallengeMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        challengeSeriesName = "DailyContent/LiveChallenges/LiveChallenges";
        isDailyChallengesType = true;
        saveKey = "T3u1Zu@gj8vb0i";
        ChallengeMode::Initialize(mode);
        gameStateController = "States/LiveChallengeModeController";
    }
};
class CareerMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        challengeSeriesName = "Challenges/CareerChallenges";
        isDailyChallengesType = false;
        saveKey = "S@d74yHp@ke4av5f";
        ChallengeMode::Initialize(mode);
        gameStateController = "States/CareerModeController";
    }
};

}  // namespace GameLogic
}  // namespace cricket
