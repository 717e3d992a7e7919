#pragma once
#include <map>
#include <memory>

namespace engine {

class AudioClip;

// Plays clips on voices. The mixer device plays through SDL_mixer; the null device keeps
// time only, so sources report playing for a clip's length without a sound card.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual bool isNull() const { return false; }
    // A voice handle (> 0), or 0 when the clip cannot play.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Advances time-keeping voices.
    virtual void Update(float unscaledDelta) { (void)unscaledDelta; }
    // Frees a clip's decoded form.
    virtual void Release(const AudioClip& clip) { (void)clip; }
};

class NullAudioDevice : public AudioDevice {
public:
    const char* name() const override { return "null"; }
    bool isNull() const override { return true; }
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void Update(float unscaledDelta) override;
    float Volume(int voice) const;  // -1 when not playing
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        float length, elapsed, volume;
        bool loop, paused;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

// Device service: the mixer when an audio device opens, the null device otherwise.
class Audio {
public:
    // Tries the sound card unless `useDevice` is false. Never fails; the fallback is logged.
    static void Init(bool useDevice);
    static void Shutdown();
    static AudioDevice& device();
    // Installs the per-frame update (voice volumes, null-device time). Idempotent.
    static void InstallHooks();
};

void RegisterAudioClasses();

}  // namespace engine
