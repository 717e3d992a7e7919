#pragma once
// Per-scene audio: the scene's play list, the player's volumes kept in step with the settings,
// and events turned into sounds (menu music and clicks; bat, ball, crowd and commentary in a
// match).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/routine/Routine.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/content/AudioClipsHolder.h"
#include "game/core/IController.h"
#include "game/events/SettingsEvent.h"

namespace engine {
class AudioClip;
}

namespace cricket {

class AudioManager;

namespace GameEvents {
class UIEvent;
class BatHitEvent;
class BowlerRunCompletedEvent;
class BallCollisionEvent;
class FieldingStartedEvent;
class InGameStateEvent;
class FSMSubStateEvent;
class RunScoredEvent;
struct LoadSceneEvent;
namespace Ball {
class BallCrossedBoundary;
class BallCrossedBatsman;
}  // namespace Ball
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class WicketFallEvent;
class BallCompleted;
}  // namespace InGameEvents
}  // namespace GameEvents

// The clips of one scene; an index within an array is the scene's sound value for that channel.
class PlayList : public engine::DataAsset {
public:
    // Clip paths are loaded from the play list's own bundle, else the built-in resources.
    void ReadFields(const nlohmann::json& f) override;
    std::vector<std::shared_ptr<engine::AudioData>> commonClips, bgClips, sfxClips, crowdNoiseClips;
    std::vector<std::shared_ptr<AudioClipsHolder>> commentaryClips;

    static constexpr const char* kBundle = "AudioData";
    static constexpr const char* kMenuPath = "Audio/AudioPlayLists/MenuAudioPlayList";
    static constexpr const char* kInGamePath = "Audio/AudioPlayLists/InGameAudioPlayList";
};

enum class Pavilo_MenuSFXSoundsEnum : int { ButtonClick = 0 };
enum class Pavilo_MenuBGMSoundsEnum : int { BackgroundMusic = 0, Tempbg = 1 };
enum class Pavilo_InGameSFXSoundsEnum : int {
    ButtonClick = 0,
    BatHit = 1,
    BowlerRunComplete = 2,
    WicketHit = 3,
    DanceSong = 4
};
enum class Pavilo_InGameCrowdSoundsEnum : int {
    CrowdNoiseBG = 0,
    CrowdCheerBoundary = 1,
    CrowdClap = 2,
    WicketTaken = 3,
    CrowdNoiseBowlingRun = 4,
    TeamIntroCheer = 5
};
enum class Pavilo_InGameCommentarySoundsEnum : int {
    BallMiss = 0,
    BatsmanIntro = 1,
    Bowled = 2,
    Catch = 3,
    Defence = 4,
    DotBall = 5,
    Fielding = 6,
    Four = 7,
    FreeHit = 8,
    Hattrik = 9,
    Idle = 10,
    Intro = 11,
    LBW = 12,
    OneRun = 13,
    RunOut = 14,
    Six = 15,
    ThreeRun = 16,
    TwoRun = 17,
    Wide = 18
};

class AudioController : public IController {
public:
    void Initialize() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    virtual void LoadPlaylist() = 0;
    virtual void PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) = 0;

    void LoadPlayListFile(const std::string& filePath);
    void StopAllAudio();
    void OnSettingsUpdatedEvent(GameEvents::GameSettingsEvent& e);
    void GetDefaultAudioSettings(GameEvents::GameSettingsEvent::Pairs& pairs);

    // A playable clip for a loaded sound (decoded once per sound).
    static std::shared_ptr<engine::AudioClip> ClipOf(const std::shared_ptr<engine::AudioData>& d);

    AudioManager* audioManager = nullptr;
    std::shared_ptr<PlayList> audioPlayList;

protected:
    // Plays a non-commentary clip of the play list; commentary takes are chosen by the caller.
    void PlayFromArray(AudioChannelType channelType, int clipIndex, bool shouldLoop);
    void PlayClip(const std::shared_ptr<engine::AudioData>& d, AudioChannelType channelType,
                  bool shouldLoop);
    void ApplySetting(GameSettingType key, int value);
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    // Every listener of the controller, its subclasses' too: UnRegisterEvents clears it.
    EventSubscriptions subscriptions_;
};

namespace Pavilo {

class MenuAudioController : public AudioController {
public:
    void Update() override {}
    void LoadPlaylist() override;
    void PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) override;
    void RegisterEvents() override;
    void OnUIEvent(GameEvents::UIEvent& e);
};

class InGameAudioController : public AudioController {
public:
    void Update() override {}
    void Release() override;
    void LoadPlaylist() override;
    void PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) override;
    void RegisterEvents() override;
    void PlayAudioWithDelay(AudioChannelType audioChannelType, int clipindex, bool loop,
                            float delay);
    void StopCommentoryAudio();

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBallCrossedBatsman(GameEvents::Ball::BallCrossedBatsman& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnRunScored(GameEvents::RunScoredEvent& e);
    void OnBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnLoadScene(GameEvents::LoadSceneEvent& e);

    std::array<uint8_t, 19> AudioNumber{};
    bool isBallCrossedWicket = false;
    bool isWicketFallen = false;
    bool isAudioPlayable = false;
    bool isTeamIntro = false;

private:
    engine::Routine DelayedPlay(AudioChannelType channel, int clip, bool loop, float delay,
                                std::weak_ptr<int> alive);
    void Commentary(Pavilo_InGameCommentarySoundsEnum line);
    void Crowd(Pavilo_InGameCrowdSoundsEnum clip);
    void Sfx(Pavilo_InGameSFXSoundsEnum clip);
};

}  // namespace Pavilo
}  // namespace cricket
