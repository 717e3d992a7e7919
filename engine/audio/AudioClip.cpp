/*
 * Turns WAV bytes into shared clips and works out their length, channel count and rate. File
 * loads, asset data and raw samples all pass through FromWav, which checks the bytes with SDL and
 * then keeps them in their encoded form. Create first writes a WAV header around its samples so
 * that it can take the same path.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Debug.h"

namespace engine {

// The chunk belongs to the mixer device, which clears this pointer when it is destroyed, so a clip
// that outlives the device makes no Release call here.
AudioClip::~AudioClip() {
    if (chunk) Audio::device().Release(*this);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("AudioClip : cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto c = FromWav(std::move(bytes), path);
    if (!c) Debug::LogError("AudioClip : not a WAV file: " + path);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) return nullptr;
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // SDL reads straight from bytes, so they may be moved into the clip only after the parse.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) return nullptr;
    // The samples were needed just for the format and len; the mixer decodes wav_ itself later.
    SDL_FreeWAV(buf);
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name = name;
    c->wav_ = std::move(bytes);
    c->channels_ = wav.channels;
    c->frequency_ = wav.freq;
    // A frame is one sample for each channel. 16-bit stereo has 4 bytes per frame, so 176400 bytes
    // at 44100 Hz last 176400 / 4 / 44100 = 1 second.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    c->length_ = bytesPerFrame > 0 && wav.freq > 0
                     ? static_cast<float>(len) / bytesPerFrame / wav.freq
                     : 0.0f;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromData(const AudioData& data) {
    return FromWav(data.wav, data.name);
}

namespace {
// RIFF numbers are little-endian whatever the host: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutTag(std::vector<uint8_t>& v, const char* t) { v.insert(v.end(), t, t + 4); }
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name,
                                             const std::vector<int16_t>& samples, int channels,
                                             int frequency) {
    if (channels <= 0 || frequency <= 0) return nullptr;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> w;
    PutTag(w, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36. 100 mono samples give 200 data bytes and a size of 236.
    Put32(w, 36 + dataBytes);
    PutTag(w, "WAVE");
    PutTag(w, "fmt ");
    Put32(w, 16);
    Put16(w, 1);  // PCM
    Put16(w, static_cast<uint16_t>(channels));
    Put32(w, static_cast<uint32_t>(frequency));
    Put32(w, static_cast<uint32_t>(frequency * channels * 2));
    Put16(w, static_cast<uint16_t>(channels * 2));
    Put16(w, 16);
    PutTag(w, "data");
    Put32(w, dataBytes);
    for (int16_t s : samples) Put16(w, static_cast<uint16_t>(s));
    return FromWav(std::move(w), name);
}

}  // namespace engine
