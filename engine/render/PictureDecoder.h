#pragma once
// Decoding of pictures that come from addresses other people chose: only PNG and JPEG, within
// a byte size and pixel dimensions, read by the image decoder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct PictureLimits {
    uint64_t maxBytes = 2u * 1024u * 1024u;
    int maxWidth = 1024;
    int maxHeight = 1024;
};

// The picture, or null with the reason in `why`.
std::shared_ptr<Texture2D> DecodeLimitedPicture(const std::vector<uint8_t>& bytes,
                                                const PictureLimits& limits,
                                                std::string* why = nullptr);

}  // namespace engine
