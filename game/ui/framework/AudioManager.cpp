/*
 * Owns one audio source for each of four channels, music, effects, commentary and crowd, and
 * decides how loud and whether a clip plays. Initialize reads the stored mute flags and creates
 * the missing sources, so it must come before any playback. A play request passes the master mute,
 * then the channel's mute, and then gets a gain made of the master and channel volumes. The volume
 * setters update the stored values and the live sources together, so sounds already playing change
 * as well.
 */
#include "game/ui/framework/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"

namespace cricket {

void AudioManager::Awake() {
    DoNotDestroyOnLoad(true);
    CheckForAppQuitting(false);
    Initialize();
}

void AudioManager::Initialize() {
    // Makes further calls harmless: the flags aren't read again and no second set of sources is
    // added.
    if (initialized_) return;
    initialized_ = true;
    // Reads a mute flag, where any value but 0 means muted. A key that doesn't exist yet is
    // written as 0, so a first run starts unmuted.
    auto flag = [](const char* key, bool& out) {
        if (engine::Prefs::HasKey(key)) {
            out = engine::Prefs::GetInt(key, 0) != 0;
        } else {
            out = false;
            engine::Prefs::SetInt(key, 0);
        }
    };
    flag(muteMaster, MuteMaster);
    flag(muteBGM, MuteBGM);
    flag(muteSFX, MuteSFX);
    flag(muteCommentary, MuteCommentary);
    flag(muteCrowdNoise, MuteCrowdNoise);
    auto* go = gameObject();
    // A source that is already set is kept; one is added only where none exists.
    if (!bgmSource) bgmSource = go->AddComponent<engine::AudioSource>();
    bgmSource->playOnAwake = false;
    if (!sfxSource) sfxSource = go->AddComponent<engine::AudioSource>();
    if (!commentarySource) commentarySource = go->AddComponent<engine::AudioSource>();
    if (!crowdNoiseSource) crowdNoiseSource = go->AddComponent<engine::AudioSource>();
    go->GetOrAddComponent<engine::AudioListener>();
}

engine::AudioSource* AudioManager::Source(AudioChannelType channel) const {
    switch (channel) {
        case AudioChannelType::SFX:
            return sfxSource.get();
        case AudioChannelType::BGM:
            return bgmSource.get();
        case AudioChannelType::Commentary:
            return commentarySource.get();
        case AudioChannelType::CrowdNoise:
            return crowdNoiseSource.get();
        default:
            return nullptr;
    }
}

// Volumes run from 0 to 100 and the result from 0 to 1: master 80 with channel 50 gives 0.8 * 50 /
// 100 = 0.4. Nothing is clamped, and an unknown channel gets 0.
float AudioManager::Gain(AudioChannelType channel) const {
    float v = 0;
    switch (channel) {
        case AudioChannelType::SFX:
            v = sfxVolume;
            break;
        case AudioChannelType::BGM:
            v = bgmVolume;
            break;
        case AudioChannelType::Commentary:
            v = commentaryVolume;
            break;
        case AudioChannelType::CrowdNoise:
            v = crowdNoiseVolume;
            break;
        default:
            return 0;
    }
    return masterVolume / 100.0f * v / 100.0f;
}

void AudioManager::PlayAudioInSpecifiedChannel(const std::shared_ptr<engine::AudioClip>& clip,
                                               AudioChannelType channelType, bool shouldLoop) {
    // Mutes are tested only when a sound starts, so setting one doesn't silence what is already
    // playing.
    if (MuteMaster || !clip) return;
    bool muted = false;
    switch (channelType) {
        case AudioChannelType::SFX:
            muted = MuteSFX;
            break;
        case AudioChannelType::BGM:
            muted = MuteBGM;
            break;
        case AudioChannelType::Commentary:
            muted = MuteCommentary;
            break;
        case AudioChannelType::CrowdNoise:
            muted = MuteCrowdNoise;
            break;
        default:
            return;
    }
    auto* source = Source(channelType);
    if (muted || !source) return;
    const float gain = Gain(channelType);
    // A loop becomes the source's own clip and replaces the one before it, while a single sound
    // goes through PlayOneShot and leaves that clip in place.
    if (shouldLoop) {
        source->clip = clip;
        source->Play();
        source->loop = true;
        source->volume = gain;
        source->ApplyVolume();
    } else {
        // A new commentary line cuts off the previous one so that two never talk over each other.
        // The other channels are not stopped first.
        if (channelType == AudioChannelType::Commentary && source->isPlaying()) source->Stop();
        source->PlayOneShot(clip, gain);
        source->loop = false;
    }
    if (channelType == AudioChannelType::CrowdNoise)
        StartCoroutine(FadeIn(kFadeSpeed, source->volume));
}

engine::Routine AudioManager::FadeIn(float speed, float target) {
    // Starts at the smaller of 0.2 and the target and never passes the target, so a silent
    // crowd or master volume stays silent.
    float value = std::min(kFadeStart, target);
    if (auto* s = crowdNoiseSource.get()) {
        s->volume = value;
        s->ApplyVolume();
    }
    // If speed were 0.1 and the target 0.5, the volume would go 0.2, 0.3, 0.4, 0.5 with a wait
    // after each step. Speed must be above 0, or the loop would not end.
    while (value < target) {
        value = std::min(target, value + speed);
        // Fetched anew on each pass, because the source may have gone during the wait.
        if (auto* s = crowdNoiseSource.get()) {
            s->volume = value;
            s->ApplyVolume();
        }
        co_await engine::WaitForSeconds{kFadeStep};
    }
}

// Gives false when there is no music source. The match controller asks this before it starts its
// crowd loop.
bool AudioManager::IsBGPlaying() const {
    auto* s = bgmSource.get();
    return s && s->isPlaying();
}

void AudioManager::StopChannel(AudioChannelType channelType) {
    if (auto* s = Source(channelType)) s->Stop();
}

void AudioManager::StopAllChannels() {
    StopChannel(AudioChannelType::CrowdNoise);
    StopChannel(AudioChannelType::Commentary);
    StopChannel(AudioChannelType::SFX);
    StopChannel(AudioChannelType::BGM);
}

namespace {
// A missing source is skipped; the setters have stored the value by then, so later playback still
// uses it.
void Apply(engine::AudioSource* s, float v) {
    if (!s) return;
    s->volume = v;
    s->ApplyVolume();
}
}  // namespace

// The master volume is part of every channel's gain, so all four sources are recomputed, with the
// same formula as Gain.
void AudioManager::SetMasterVolume(float v) {
    masterVolume = v;
    Apply(bgmSource.get(), v / 100.0f * bgmVolume / 100.0f);
    Apply(sfxSource.get(), v / 100.0f * sfxVolume / 100.0f);
    Apply(commentarySource.get(), v / 100.0f * commentaryVolume / 100.0f);
    Apply(crowdNoiseSource.get(), v / 100.0f * crowdNoiseVolume / 100.0f);
}
void AudioManager::SetBGMVolume(float v) {
    // Must be stored before the next line, since Gain reads the member; the other channel setters
    // keep the same order.
    bgmVolume = v;
    Apply(bgmSource.get(), Gain(AudioChannelType::BGM));
}
void AudioManager::SetSFXVolume(float v) {
    sfxVolume = v;
    Apply(sfxSource.get(), Gain(AudioChannelType::SFX));
}
void AudioManager::SetCommentaryVolume(float v) {
    commentaryVolume = v;
    Apply(commentarySource.get(), Gain(AudioChannelType::Commentary));
}
void AudioManager::SetCrowdVolume(float v) {
    crowdNoiseVolume = v;
    Apply(crowdNoiseSource.get(), Gain(AudioChannelType::CrowdNoise));
}

}  // namespace cricket
