#pragma once
// The "k=v,k=v" message contents of the game's websocket protocol, as the server reads and
// writes them. Clients write values without escaping, so reading is lenient (split at the
// first "=" of each item, keys and values trimmed); values the server forwards are cleaned
// so that they cannot add or cut keys on the receiving side.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cricket::server {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Items split at ",", each at its first "=" (an item without "=" has an empty value).
Pairs ParsePairs(const std::string& content);
// The last value of `key` (the client's pair walk lets the last one win); empty when absent.
std::string PairValue(const Pairs& pairs, const std::string& key);
bool HasPair(const Pairs& pairs, const std::string& key);

// A plain decimal integer (optional sign), else nothing.
std::optional<int64_t> StrictInt(const std::string& text);

// A value safe to forward: "%", "," and "=" percent-encoded (what the client already encoded
// stays as it is), control characters dropped, at most `maxBytes` bytes.
std::string CleanValue(const std::string& value, size_t maxBytes = 256);

// The length of the longest prefix of `text` that does not end inside a UTF-8 sequence.
size_t Utf8Prefix(const std::string& text);

// An id the server keeps or routes by: 1..128 printable bytes, no "/", ",", "=" or "~".
bool PlainId(const std::string& id);
// A plain id that can also stand in the bracketed request lists (no "[" or "]").
bool ListableId(const std::string& id);

// A squad: integer ids joined by "_" (at most 11); empty when anything in it is malformed.
std::string CleanSquad(const std::string& players);

// Percent-decoding of one URL path segment; nothing when malformed or holding a NUL.
std::optional<std::string> DecodeSegment(const std::string& segment);

}  // namespace cricket::server
