/*
 * Plays clips on numbered voices, through SDL_mixer when a sound card opens and otherwise on a
 * null device that only counts time. Audio holds the current device in one shared state; Init and
 * Shutdown swap it, and sources reach it through Audio::device(). After each LateUpdate the
 * installed hook first lets the device retire finished voices and then has the sources push their
 * volume and pause state. Voice handles belong to the device that gave them out, so sources are
 * stopped before a swap.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"

namespace engine {

int NullAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    int id = next_++;
    voices_[id] = {clip.length(), 0.0f, volume, loop, false};
    return id;
}

// A voice that has ended is no longer in the map, so a late call with its handle does nothing;
// SetPaused works the same way.
void NullAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPaused(int voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

float NullAudioDevice::Volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

// Erasing a voice is what ends it, since IsPlaying just looks it up. A 1 second clip with steps of
// 0.4 reaches 0.4, 0.8 and 1.2 and goes on the third call. Paused voices keep their elapsed time
// and looping ones stay until stopped.
void NullAudioDevice::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.elapsed += dt;
        if (!v.loop && v.elapsed >= v.length)
            it = voices_.erase(it);
        else
            ++it;
    }
}

namespace {

// SDL_mixer voices: a handle names one play on one channel, so a reused channel does not
// answer for an earlier play.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;
    MixerAudioDevice() : owner_(kChannels, 0) { Mix_AllocateChannels(kChannels); }
    // Playback halts before the chunks it reads are freed, and the chunks go before the mixer
    // closes. Each clip's pointer is cleared because clips may outlive the device and would
    // otherwise hand freed memory to the next one.
    ~MixerAudioDevice() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_) {
            Mix_FreeChunk(c);
            clip->chunk = nullptr;
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return "SDL_mixer"; }

    // Decodes a clip on its first play and keeps the chunk on the clip, so later plays reuse it.
    int Play(const AudioClip& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = static_cast<Mix_Chunk*>(clip.chunk);
        if (!chunk) {
            SDL_RWops* rw =
                SDL_RWFromConstMem(clip.wav().data(), static_cast<int>(clip.wav().size()));
            chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
            if (!chunk) {
                Debug::LogError("Audio : cannot decode " + clip.name + " (" + Mix_GetError() + ")");
                return 0;
            }
            clip.chunk = chunk;
            // Recorded so that the destructor can find each clip still holding a chunk.
            chunks_[&clip] = chunk;
        }
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            Debug::LogWarning("Audio : no free channel for " + clip.name);
            return 0;
        }
        // A mixer channel keeps the volume of its previous play, so it is set for each new one.
        Mix_Volume(ch, ToMixer(volume));
        // Counting up before use makes the first handle 1, which leaves 0 free to mean no voice.
        int handle = ++serial_;
        owner_[static_cast<size_t>(ch)] = handle;
        channelOf_[handle] = ch;
        return handle;
    }
    void Stop(int voice) override {
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
        channelOf_.erase(voice);
    }
    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }
    void SetPaused(int voice, bool paused) override {
        if (int ch = Channel(voice); ch >= 0) paused ? Mix_Pause(ch) : Mix_Resume(ch);
    }
    // Mix_Playing also counts a paused channel as playing, so a held voice keeps its handle here
    // and in Update.
    bool IsPlaying(int voice) const override {
        int ch = Channel(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void Update(float) override {
        for (auto it = channelOf_.begin(); it != channelOf_.end();)
            if (Channel(it->first) < 0 || !Mix_Playing(it->second))
                it = channelOf_.erase(it);
            else
                ++it;
    }
    // A chunk must not be freed while a channel still reads it, so channels playing it are halted
    // first.
    void Release(const AudioClip& clip) override {
        auto* c = static_cast<Mix_Chunk*>(clip.chunk);
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == c && Mix_Playing(ch)) Mix_HaltChannel(ch);
        chunks_.erase(&clip);
        Mix_FreeChunk(c);
        clip.chunk = nullptr;
    }

private:
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
    static int ToMixer(float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    // Gives the channel of a voice, or -1 once another play has taken it. If handle 5 ended on
    // channel 3 and handle 9 now plays there, owner_[3] is 9 and a lookup of 5 fails, even while
    // channelOf_ still lists it.
    int Channel(int voice) const {
        auto it = channelOf_.find(voice);
        if (it == channelOf_.end() || owner_[static_cast<size_t>(it->second)] != voice) return -1;
        return it->second;
    }
    std::vector<int> owner_;
    std::map<int, int> channelOf_;
    std::map<const AudioClip*, Mix_Chunk*> chunks_;
    int serial_ = 0;
};

struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    int hook = 0;
};
AudioState& A() {
    static AudioState* a = new AudioState();  // outlives components destroyed at exit
    return *a;
}

// Opening ALSA without a sound card prints errors of its own; look for a device first.
bool DeviceLikely() {
    namespace fs = std::filesystem;
    // Passing an error code keeps the filesystem calls from throwing; a missing /dev/snd just
    // skips the loop.
    std::error_code ec;
    // A driver chosen through the environment is left for SDL to try, without looking for
    // hardware.
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); d && *d) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        if (fs::exists(fs::path(run) / "pulse" / "native", ec) ||
            fs::exists(fs::path(run) / "pipewire-0", ec))
            return true;
    }
    for (auto it = fs::directory_iterator("/dev/snd", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
}

}  // namespace

void Audio::Init(bool useDevice) {
    // Puts the null device in place first, so each early return below leaves a working device.
    Shutdown();
    if (!useDevice) {
        Debug::Log("Audio : null device");
        return;
    }
    if (!DeviceLikely()) {
        Debug::Log("Audio : no audio device, using the null device");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio : no audio device (") + SDL_GetError() +
                   "), using the null device");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(std::string("Audio : cannot open the audio device (") + Mix_GetError() +
                   "), using the null device");
        // No MixerAudioDevice exists yet to undo the subsystem start in its destructor, so it is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    A().device = std::make_unique<MixerAudioDevice>();
    Debug::Log(std::string("Audio : SDL_mixer on ") +
               (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
}

void Audio::Shutdown() {
    // Sources forget their voices; clips drop their decoded form with the device.
    for (AudioSource* s : AudioSource::All()) s->Stop();
    A().device = std::make_unique<NullAudioDevice>();
}

AudioDevice& Audio::device() { return *A().device; }

void Audio::InstallHooks() {
    auto& eng = Engine::Instance();
    // Replaces the earlier hook; two of them would advance null-device time twice per frame.
    eng.RemoveHook(A().hook);
    A().hook = eng.AddHook(FramePhase::AfterLateUpdate, [] {
        // Unscaled time keeps clip lengths independent of the game's time scale.
        A().device->Update(Time::unscaledDeltaTime);
        for (AudioSource* s : AudioSource::All()) s->ApplyVolume();
    });
}

void RegisterAudioClasses() {
    // Clips load as assets (WAV), one shared clip per file.
    Assets::RegisterKind<AudioClip>({".wav"}, [](const AssetFile& f) -> std::shared_ptr<AudioClip> {
        auto bytes = f.ReadBytes();
        return bytes ? AudioClip::FromWav(std::move(*bytes), f.name) : nullptr;
    });
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
