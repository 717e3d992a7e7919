/*
 * Drives one main voice and any number of layered one-shots per source on the current audio
 * device. Play and PlayOneShot store the handles the device returns, and Prune forgets them once
 * the device reports them finished. Enabled sources sit in a shared list, through which the audio
 * hook calls ApplyVolume each frame, so changes to volume, mute or the listener reach sounds that
 * are already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Debug.h"
#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

namespace engine {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

namespace {
std::vector<AudioSource*>& Sources() {
    static auto* v = new std::vector<AudioSource*>();  // outlives components destroyed at exit
    return *v;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

// Copies the settings but not the voices or the paused state: with shared handles, stopping the
// copy would silence the original. The copy joins the shared list in its own OnEnable.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      mute(o.mute),
      loop(o.loop),
      playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() {
    Stop();
    std::erase(Sources(), this);
}

// Both factors are clamped before multiplying: volume 0.8 with a listener at 0.5 gives 0.4.
float AudioSource::effectiveVolume() const {
    return mute ? 0.0f : Mathf::Clamp01(volume) * Mathf::Clamp01(AudioListener::volume);
}

void AudioSource::Play() {
    auto& dev = Audio::device();
    if (voice_) dev.Stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip) {
        Debug::LogWarning("AudioSource : " + name() + " has no clip to play");
        return;
    }
    // The device returns 0 when it cannot play the clip, which reads as no voice everywhere else.
    voice_ = dev.Play(*clip, loop, effectiveVolume());
}

void AudioSource::Stop() {
    auto& dev = Audio::device();
    if (voice_) dev.Stop(voice_);
    voice_ = 0;
    for (auto& [v, scale] : oneShots_) dev.Stop(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    if (voice_) Audio::device().SetPaused(voice_, true);
    for (auto& [v, scale] : oneShots_) Audio::device().SetPaused(v, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    // A paused listener still holds the voices, so the source's own flag is cleared but the sound
    // stays on hold until the listener resumes.
    if (voice_) Audio::device().SetPaused(voice_, AudioListener::pause);
    for (auto& [v, scale] : oneShots_) Audio::device().SetPaused(v, AudioListener::pause);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("AudioSource : " + name() + " PlayOneShot without a clip");
        return;
    }
    Prune();
    // A play that fails returns 0 and is not stored. The scale is kept beside the handle so that
    // ApplyVolume can recompute the volume: 0.4 with a scale of 0.5 plays at 0.2.
    if (int v =
            Audio::device().Play(*oneShot, false, effectiveVolume() * Mathf::Clamp01(volumeScale)))
        oneShots_.push_back({v, volumeScale});
}

void AudioSource::Prune() {
    auto& dev = Audio::device();
    std::erase_if(oneShots_, [&](auto& p) { return !dev.IsPlaying(p.first); });
    if (voice_ && !dev.IsPlaying(voice_)) voice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto& dev = Audio::device();
    if (voice_ && dev.IsPlaying(voice_)) return true;
    for (auto& [v, scale] : oneShots_)
        if (dev.IsPlaying(v)) return true;
    return false;
}

void AudioSource::ApplyVolume() {
    // Finished handles go first, so the calls below reach voices that still play.
    Prune();
    auto& dev = Audio::device();
    const float v = effectiveVolume();
    const bool hold = paused_ || AudioListener::pause;
    if (voice_) {
        dev.SetVolume(voice_, v);
        dev.SetPaused(voice_, hold);
    }
    for (auto& [voice, scale] : oneShots_) {
        dev.SetVolume(voice, v * Mathf::Clamp01(scale));
        dev.SetPaused(voice, hold);
    }
}

void AudioSource::OnEnable() {
    // The list holds each source once; a second entry would update it twice per frame.
    if (std::find(Sources().begin(), Sources().end(), this) == Sources().end())
        Sources().push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Sources(), this);
}

// Without a clip path the current clip is kept; a path that fails to load leaves it null, with a
// warning.
void AudioSource::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "AudioSource");
    r("volume", volume)("mute", mute)("loop", loop)("playOnAwake", playOnAwake);
    std::string path;
    r("clip", path);
    if (!path.empty()) {
        AssetStatus status;
        clip = Assets::Load<AudioClip>(path, &status);
        if (!clip) Debug::LogWarning("AudioSource : clip \"" + path + "\" " + ToString(status));
    }
}

}  // namespace engine
