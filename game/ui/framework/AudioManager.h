#pragma once
// The application's one audio player: four sources, one per channel, a volume per channel, a
// master volume and five mute flags read from the preferences store.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/base/GameConsts.h"
#include "game/core/SingleTon.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace cricket {

class AudioManager : public SingleTon<AudioManager> {
public:
    static constexpr const char* muteMaster = "Mut@Master";
    static constexpr const char* muteBGM = "Mut@BGM";
    static constexpr const char* muteSFX = "Mut@SFX";
    static constexpr const char* muteCommentary = "Mut@Commentary";
    static constexpr const char* muteCrowdNoise = "Mut@CrowdNoise";

    void Awake() override;
    // Reads the mute flags (storing false for missing ones) and makes the missing sources.
    void Initialize();

    void PlayAudioInSpecifiedChannel(const std::shared_ptr<engine::AudioClip>& clip,
                                     AudioChannelType channelType, bool shouldLoop);
    bool IsBGPlaying() const;
    void StopChannel(AudioChannelType channelType);
    void StopAllChannels();

    void SetMasterVolume(float v);
    void SetBGMVolume(float v);
    void SetSFXVolume(float v);
    void SetCommentaryVolume(float v);
    void SetCrowdVolume(float v);

    // Gain of a channel from 0 to 1: master x channel volume, both on a 0 to 100 scale.
    float Gain(AudioChannelType channel) const;
    engine::AudioSource* Source(AudioChannelType channel) const;

    bool MuteMaster = false, MuteBGM = false, MuteSFX = false, MuteCommentary = false,
         MuteCrowdNoise = false;
    float masterVolume = 0, bgmVolume = 0, sfxVolume = 0, commentaryVolume = 0,
          crowdNoiseVolume = 0;
    engine::Ref<engine::AudioSource> bgmSource, sfxSource, commentarySource, crowdNoiseSource;

    static constexpr float kFadeStart = 0.2f;
    static constexpr float kFadeSpeed = 0.1f;
    static constexpr float kFadeStep = 0.1f;  // seconds of game time between steps

private:
    engine::Routine FadeIn(float speed, float target);
    bool initialized_ = false;
};

}  // namespace cricket
