/*
 * Turns bytes into Base64 text and back. Encode indexes the alphabet directly and Decode uses an
 * inverse table built from it at compile time, so the two directions cannot drift apart. Both move
 * three bytes to or from four characters through one 24-bit value.
 */
#include "game/core/Base64.h"

#include <array>

namespace cricket::Base64 {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    // -1 marks a character outside the alphabet; real values are 0 to 63, so the sign alone tells
    // them apart.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();
}  // namespace

std::string Encode(const std::vector<uint8_t>& bytes) {
    // Rounds up to whole groups, so 4 bytes give 8 characters. Prefilling with '=' lets the tail
    // write just its data characters.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const uint8_t* b = bytes.data();
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap for inputs under two bytes.
    for (; i + 2 < bytes.size(); i += 3, o += 4) {
        const uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest) {
        // One leftover byte 77 gives the indexes 19 and 16, hence "TQ==".
        const uint32_t v = (b[i] << 16) | (rest == 2 ? b[i + 1] << 8 : 0);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Only the last one or two characters of the text may be padding.
                if (!last || k < 2) return std::nullopt;
                ++pad;
                // Padding still shifts, so the real bytes stay at their usual bit positions.
                v <<= 6;
                continue;
            }
            if (pad) return std::nullopt;
            const int8_t d = kTable[static_cast<unsigned char>(c)];
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out[n++] = static_cast<uint8_t>(v >> 16);
        if (pad < 2) out[n++] = static_cast<uint8_t>(v >> 8);
        if (pad < 1) out[n++] = static_cast<uint8_t>(v);
    }
    out.resize(n);
    return out;
}

}  // namespace cricket::Base64
