#pragma once
// The "k=v,k=v" contents of websocket messages: the pair walk and the integer and player-list
// reads of incoming messages, the escaping of free texts (names, team names, picture
// addresses) in outgoing ones, and the percent-encoding of ids in URL paths.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cricket::MessageContents {

// A message that does not read; its text is the reason.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One item of a pair list: the key, and the value when the item had an "=".
struct Pair {
    std::string key;
    std::optional<std::string> value;
    // The value; throws ParseError for an item without one.
    const std::string& Value() const;
};

// Split at every ","; each item at every "=", the first part the key and the second the value
// (further parts ignored); both trimmed unless `trim` is false.
std::vector<Pair> SplitPairs(std::string_view content, bool trim = true);

std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

// A decimal integer in the 32-bit range; ParseError otherwise.
int StrictInt(std::string_view text);
// The same in the 64-bit range.
int64_t StrictInt64(std::string_view text);
// `fallback` when the text is no such integer.
int LenientInt(std::string_view text, int fallback);
// True, with the value, when the (trimmed) text is a decimal integer in the 32-bit range.
bool TryInt(std::string_view text, int& out);

// Player ids joined by "_"; an empty part throws ParseError.
std::vector<int> PlayerList(std::string_view text);
// Ids joined by "_" (empty for an empty list).
std::string JoinPlayers(const std::vector<int>& ids);

// A free text made safe for a content value: "%" "," "=" "_" "~" "/" and control characters
// percent-encoded, so that a name cannot add, cut or override keys of the message.
std::string EscapeValue(std::string_view text);
// Undoes the percent-encoding of a received value; a "%" not followed by two hex digits stays.
std::string DecodeValue(std::string_view text);

// One URL path segment: every byte but letters, digits and "-" "." "_" "~" percent-encoded.
std::string EncodePathSegment(std::string_view text);

}  // namespace cricket::MessageContents
