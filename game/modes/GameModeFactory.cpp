/*
 * Switches the running mode by taking the old object down completely before the next one is made,
 * so it never owns two modes at a time. SetGameMode drives the life cycle: Create, Initialize and
 * RegisterEvents for the new object, UnRegisterEvents and Release for the old. The update and
 * registration calls in between reach whichever object is current and do nothing without one.
 */
#include "game/modes/GameModeFactory.h"

#include "game/modes/ChallengeModes.h"
#include "game/modes/EmptyModes.h"
#include "game/modes/QuickPlayModes.h"
#include "game/modes/TournamentMode.h"

namespace cricket::GameLogic {

// Takes the last mode down in the same order as SetGameMode: unhooked from the events first, then
// released.
GameModeFactory::~GameModeFactory() {
    if (currentMode) {
        currentMode->UnRegisterEvents();
        currentMode->Release();
    }
}

std::unique_ptr<IGameMode> GameModeFactory::Create(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Exibition:
            return std::make_unique<ExhibitionMode>();
        case GameMode::QuickPlay:
            return std::make_unique<QuickPlayMode>();
        case GameMode::Tournament:
            return std::make_unique<TournamentMode>();
        case GameMode::NetPractice:
            return std::make_unique<NetPracticeMode>();
        case GameMode::TestMatch:
            return std::make_unique<TestMatchMode>();
        case GameMode::BeachCricket:
            return std::make_unique<BeachCricketMode>();
        case GameMode::KeeperMode:
            return std::make_unique<KeeperMode>();
        case GameMode::StoryChallenge:
            return std::make_unique<StoryMode>();
        case GameMode::ChallengeFriend:
            return std::make_unique<ChallengeFriendMode>();
        case GameMode::PlayerChallenges:
            return std::make_unique<PlayerChallengeMode>();
        case GameMode::LiveChallenges:
            return std::make_unique<LiveChallengeMode>();
        case GameMode::CareerMode:
            return std::make_unique<CareerMode>();
        case GameMode::RealTimeMultiplayer:
            return std::make_unique<RealTimeMultiplayerMode>();
        case GameMode::Trivia:
            return std::make_unique<TriviaMode>();
        case GameMode::Prediction:
            return std::make_unique<PredictionMode>();
        case GameMode::ContestRealTime:
            return std::make_unique<ContestRealTimeMode>();
        default:
            return nullptr;
    }
}

IGameMode* GameModeFactory::SetGameMode(GameMode gameMode) {
    // The stored value is compared, not the object: a repeated choice is not initialised or
    // registered again, and a value that Create answered with null gives null again without
    // another try.
    if (gameMode == currentGameMode_) return currentMode.get();
    if (currentMode) {
        currentMode->UnRegisterEvents();
        currentMode->Release();
        currentMode.reset();
    }
    currentGameMode_ = gameMode;
    currentMode = Create(gameMode);
    if (!currentMode) return nullptr;
    // Initialize precedes RegisterEvents so that handlers find the members it fills, such as the
    // lobby rooms of the multiplayer mode.
    currentMode->Initialize(gameMode);
    currentMode->RegisterEvents();
    return currentMode.get();
}

void GameModeFactory::RegisterEvents() {
    if (currentMode) currentMode->RegisterEvents();
}
void GameModeFactory::UnRegisterEvents() {
    if (currentMode) currentMode->UnRegisterEvents();
}
void GameModeFactory::Update() {
    if (currentMode) currentMode->Update();
}

}  // namespace cricket::GameLogic
