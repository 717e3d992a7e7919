/*
 * Checks sound clips, sources and devices without needing sound hardware. The fixture installs a
 * null device that keeps time by engine steps, so tests play a generated tone, step a number of
 * frames and read back voices and volumes. One test swaps in the real mixer on SDL's dummy driver,
 * and another builds a source from JSON with its clip loaded from a temporary resource folder.
 * Device, listener settings, log and resource path are global, so each test depends on SetUp,
 * TearDown or its own last lines to put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"

using namespace engine;

namespace {
// Mono square wave with a period of 50 samples, so 22050 / 50 = 441 Hz. 0.5 s makes 11025 samples.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    std::vector<int16_t> s(static_cast<size_t>(22050 * seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i % 50 < 25) ? 4000 : -4000);
    return AudioClip::Create(name, s, 1, 22050);
}
}  // namespace

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Engine::Instance().Reset();
        Audio::Init(false);
        Audio::InstallHooks();
        // Static values outlive a test: the volume test leaves the listener at 0.5, which would
        // halve the volumes read in the next one.
        AudioListener::volume = 1;
        AudioListener::pause = false;
    }
    void TearDown() override {
        // The scene is cleared while the device still exists, the reverse of the order in SetUp.
        Engine::Instance().Reset();
        Audio::Shutdown();
        Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Step();
    }
};

TEST_F(AudioTest, ClipsFromWavBytesAndBadFiles) {
    auto c = Tone("beep", 0.5f);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->length(), 0.5f, 1e-3f);
    EXPECT_EQ(c->frequency(), 22050);
    const auto path =
        std::filesystem::temp_directory_path() / ("clip-" + std::to_string(getpid()) + ".wav");
    // The temporary stream closes at the end of this statement, so the file is flushed before it
    // is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c->wav().data()), c->wav().size());
    auto loaded = AudioClip::LoadFromFile(path.string());
    ASSERT_NE(loaded, nullptr);
    EXPECT_NEAR(loaded->length(), 0.5f, 1e-3f);
    std::ofstream(path, std::ios::binary) << "not a wave";
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadFromFile(path.string()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a WAV file"));
    std::filesystem::remove(path);
}

TEST_F(AudioTest, NullDeviceKeepsTimeForOnceLoopAndOneShots) {
    auto& dev = static_cast<NullAudioDevice&>(Audio::device());
    ASSERT_TRUE(dev.isNull());
    auto* src = GameObject::Create("Commentary")->AddComponent<AudioSource>();
    src->clip = Tone("line", 0.5f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // 20 frames at 60 per second are 0.33 s, inside the 0.5 s clip; the next 20 reach 0.67 s, past
    // its end.
    Frames(20);  // 1/3 s
    EXPECT_TRUE(src->isPlaying());
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
    // Looping never ends by itself; a one-shot layers over it and Stop ends both.
    src->loop = true;
    src->Play();
    src->PlayOneShot(Tone("click", 0.1f), 0.5f);
    EXPECT_EQ(dev.voiceCount(), 2);
    // Two seconds: the loop has gone round four times, while the 0.1 s click ended after about 6
    // frames and gave up its voice.
    Frames(120);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(dev.voiceCount(), 1);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(dev.voiceCount(), 0);
}

TEST_F(AudioTest, VolumeMuteAndListenerReachThePlayingVoice) {
    auto& dev = static_cast<NullAudioDevice&>(Audio::device());
    auto* src = GameObject::Create("Crowd")->AddComponent<AudioSource>();
    src->clip = Tone("crowd", 5);
    src->loop = true;
    src->volume = 0.8f;
    src->Play();
    src->PlayOneShot(src->clip, 0.5f);
    // Find the two voices by their volumes.
    int main = 0, shot = 0;
    // The source does not tell its voice numbers, so they are searched for; 0 stands for not
    // found. The loop plays at 0.8 and the one-shot at 0.8 * 0.5 = 0.4, compared with a tolerance
    // because it is a product.
    for (int v = 1; v < 100; ++v) {
        if (dev.Volume(v) == 0.8f) main = v;
        if (std::abs(dev.Volume(v) - 0.4f) < 1e-6f) shot = v;
    }
    ASSERT_TRUE(main && shot);
    src->volume = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(dev.Volume(main), 0.25f);
    // The one-shot keeps its own scale of 0.5 and follows the source: 0.25 * 0.5.
    EXPECT_FLOAT_EQ(dev.Volume(shot), 0.125f);
    src->mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(dev.Volume(main), 0.0f);
    src->mute = false;
    AudioListener::volume = 0.5f;
    Frames(1);
    // Source 0.25 times listener 0.5. The same voice number answers after the mute, so muting
    // silences a voice without ending it.
    EXPECT_FLOAT_EQ(dev.Volume(main), 0.125f);
    // Disabling the source stops it.
    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndMissingClips) {
    LogCapture log;
    auto* go = GameObject::Create("Music");
    // Inactive before the component is added, so the clip can be set before the source wakes and
    // starts to play.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Tone("music", 1);
    EXPECT_FALSE(src->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    auto* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no clip"));
    EXPECT_EQ(log.Count("[error]"), 0);
}

TEST_F(AudioTest, MixerPlaysAndStopsOnSdlsDummyDriver) {
    // SDL reads the variable when it opens audio, so it must be set before Init.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    Audio::Init(true);
    ASSERT_FALSE(Audio::device().isNull()) << "SDL_mixer did not open the dummy driver";
    auto* src = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    // Two seconds, so that the clip cannot run out in real time before the checks.
    src->clip = Tone("hit", 2);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(Tone("bounce", 2));
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    // TearDown calls Shutdown again, so a second call has to be harmless.
    Audio::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, SourcesNamedByDataLoadClipsAsAssets) {
    namespace fs = std::filesystem;
    RegisterAudioClasses();
    const fs::path root = fs::temp_directory_path() / ("audio-res-" + std::to_string(getpid()));
    fs::create_directories(root / "resources" / "Sounds");
    auto tone = Tone("hit", 0.25f);
    std::ofstream(root / "resources" / "Sounds" / "Hit.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(tone->wav().data()),
               static_cast<std::streamsize>(tone->wav().size()));
    const std::string saved = Paths::resources;
    Paths::resources = root.string();
    // Follows each change of the resource root, so that assets loaded under one root do not answer
    // for the other.
    Assets::Reset();
    const auto j = nlohmann::json::parse(
        R"({"name": "Sfx", "components": [{"type": "AudioSource", "clip": "Sounds/Hit", "loop": true, "volume": 0.5}]})");
    GameObject* go = ObjectBuilder::BuildAndWake(j, nullptr, nullptr);
    auto* src = go->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    ASSERT_NE(src->clip, nullptr);
    EXPECT_NEAR(src->clip->length(), 0.25f, 1e-3f);
    // Loading the name again returns the same clip object, not a second copy.
    EXPECT_EQ(src->clip, Assets::Load<AudioClip>("Sounds/Hit"));
    EXPECT_TRUE(src->isPlaying());  // play on awake
    Paths::resources = saved;
    Assets::Reset();
    fs::remove_all(root);
}
