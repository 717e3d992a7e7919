/*
 * Runs the cheap checks on encoded bytes before the costly one: byte count, signature, header
 * dimensions, then the full decode. A failed check leaves through Refuse, which returns null and
 * passes on the reason if the caller asked for it.
 */
#include "engine/render/PictureDecoder.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
bool IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t kMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= sizeof(kMagic) && std::equal(kMagic, kMagic + sizeof(kMagic), b.begin());
}
bool IsJpeg(const std::vector<uint8_t>& b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}
std::shared_ptr<Texture2D> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return nullptr;
}
}  // namespace

std::shared_ptr<Texture2D> DecodeLimitedPicture(const std::vector<uint8_t>& bytes,
                                                const PictureLimits& limits, std::string* why) {
    if (bytes.empty()) return Refuse(why, "no bytes");
    if (bytes.size() > limits.maxBytes)
        return Refuse(why, std::to_string(bytes.size()) + " bytes, more than " +
                               std::to_string(limits.maxBytes));
    // stb_image can read further formats such as BMP and GIF, so the signature is tested before it
    // sees the bytes.
    if (!IsPng(bytes) && !IsJpeg(bytes)) return Refuse(why, "neither PNG nor JPEG");
    int w = 0, h = 0, n = 0;
    // Reads the dimensions without decoding pixels. A small file declaring 20000x20000 is thus
    // refused before some 1.6 GB of RGBA is allocated.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n))
        return Refuse(why, "unreadable picture header");
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight)
        return Refuse(why, std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " +
                               std::to_string(limits.maxWidth) + "x" +
                               std::to_string(limits.maxHeight));
    // The 1x1 size is temporary; LoadImage replaces it with the decoded size, which must then
    // match the header that passed the limits.
    auto picture = Texture2D::Create(1, 1);
    if (!picture || !picture->LoadImage(bytes)) return Refuse(why, "not a picture");
    if (picture->width() != w || picture->height() != h)
        return Refuse(why, "decoded size differs from its header");
    return picture;
}

}  // namespace engine
