#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioData;

// A sound held as WAV bytes; the mixer decodes it on first play.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Null (logged) when the file is missing or not a WAV file.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
    static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> bytes, const std::string& name);
    static std::shared_ptr<AudioClip> FromData(const AudioData& data);
    // 16-bit PCM samples, interleaved by channel.
    static std::shared_ptr<AudioClip> Create(const std::string& name,
                                             const std::vector<int16_t>& samples, int channels,
                                             int frequency);

    std::string name;
    float length() const { return length_; }  // seconds
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const std::vector<uint8_t>& wav() const { return wav_; }

    // Decoded form owned by the mixer device.
    mutable void* chunk = nullptr;

private:
    AudioClip() = default;
    std::vector<uint8_t> wav_;
    float length_ = 0.0f;
    int channels_ = 0, frequency_ = 0;
};

}  // namespace engine
