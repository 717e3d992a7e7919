#pragma once
// Base64 text of bytes: the standard alphabet with padding, no line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cricket::Base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
// The bytes of a text in that form; nothing for any other text (wrong length, a character
// outside the alphabet, padding in the wrong place).
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace cricket::Base64
