#pragma once
// The challenge family. Its challenge rules are not built yet: each plays as a cricket match on
// the state machine it names.
#include "game/modes/CricketMode.h"

namespace cricket::GameLogic {

class ChallengeMode : public CricketMode {};

class StoryMode : public ChallengeMode {};
class ChallengeFriendMode : public ChallengeMode {};

class PlayerChallengeMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        ChallengeMode::Initialize(mode);
        gameStateController = "States/PlayerChallengeModeController";
    }
};
class LiveChallengeMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        ChallengeMode::Initialize(mode);
        gameStateController = "States/LiveChallengeModeController";
    }
};
class CareerMode : public ChallengeMode {
public:
    void Initialize(GameMode mode) override {
        ChallengeMode::Initialize(mode);
        gameStateController = "States/CareerModeController";
    }
};

}  // namespace cricket::GameLogic
