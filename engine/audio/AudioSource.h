#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Hears every source; `volume` scales them all, `pause` holds them.
class AudioListener : public Component {
public:
    static float volume;
    static bool pause;
};

// Plays a clip (looping or once) and one-shots layered over it, at its own volume.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    // Starts the clip from the beginning (a playing clip restarts).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;

    // Pushes volume, mute and the listener's settings to the playing voices.
    void ApplyVolume();
    float effectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const nlohmann::json& fields) override;

    static const std::vector<AudioSource*>& All();

private:
    void Prune();
    int voice_ = 0;
    std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
    bool paused_ = false;
};

}  // namespace engine
