/*
 * Turns the "k=v,k=v" text of messages into pairs and back into values fit for forwarding, and
 * checks the ids, squads and URL segments that arrive with them. The functions hold no state.
 * ParsePairs feeds PairValue and HasPair, while StrictInt is the number check that CleanSquad
 * applies to each id. CleanValue escapes first, then cuts to length, and ends with Utf8Prefix so
 * the cut cannot split a character.
 */
#include "server/game/Contents.h"

#include <cctype>
#include <charconv>

namespace cricket::server {

namespace {
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Pairs ParsePairs(const std::string& content) {
    Pairs out;
    size_t start = 0;
    // "<=" allows start to equal the size: after a trailing comma the last item is empty, is
    // skipped, and the loop ends.
    while (start <= content.size()) {
        size_t comma = content.find(',', start);
        std::string item =
            content.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) {
            size_t eq = item.find('=');
            if (eq == std::string::npos)
                out.emplace_back(Trim(item), std::string());
            else
                out.emplace_back(Trim(item.substr(0, eq)), Trim(item.substr(eq + 1)));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string PairValue(const Pairs& pairs, const std::string& key) {
    std::string v;
    for (auto& [k, value] : pairs)
        if (k == key) v = value;
    return v;
}

bool HasPair(const Pairs& pairs, const std::string& key) {
    for (auto& p : pairs)
        if (p.first == key) return true;
    return false;
}

std::optional<int64_t> StrictInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars takes a "-" but no "+", so a leading plus is stepped over here.
    if (*b == '+') ++b;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    // p != e refuses trailing text such as "12a", and ec covers a number beyond 64 bits.
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    return v;
}

std::string CleanValue(const std::string& value, size_t maxBytes) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < 0x20 || c == 0x7f) continue;
        if (c == ',') {
            out += "%2C";
        } else if (c == '=') {
            out += "%3D";
        } else if (c == '%') {
            // An encoding the client made stays; a bare "%" is encoded itself.
            bool encoded =
                i + 2 < value.size() && HexValue(value[i + 1]) >= 0 && HexValue(value[i + 2]) >= 0;
            out += encoded ? "%" : "%25";
        } else {
            out.push_back(static_cast<char>(c));
        }
        // An escape adds three bytes at once, so out may pass the limit by two; the resize below
        // trims that.
        if (out.size() >= maxBytes) break;
    }
    if (out.size() > maxBytes) out.resize(maxBytes);
    // Never end inside an escape or inside a UTF-8 sequence.
    size_t pct = out.rfind('%');
    // With maxBytes 4, "ab," grows to "ab%2C" and is cut to "ab%2"; the "%" at 2 lacks its second
    // digit, so "ab" remains.
    if (pct != std::string::npos && pct + 3 > out.size()) out.resize(pct);
    out.resize(Utf8Prefix(out));
    return out;
}

// Steps back over continuation bytes to the lead byte and compares the bytes present with the
// length it announces. For "a" followed by E2 82, the lead wants 3 bytes but 2 are there, so the
// result is 1.
size_t Utf8Prefix(const std::string& text) {
    size_t n = text.size();
    size_t lead = n;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead == 0) return n;
    unsigned char c = static_cast<unsigned char>(text[lead - 1]);
    size_t want = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 1;
    return n - (lead - 1) < want ? lead - 1 : n;
}

bool PlainId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (unsigned char c : id)
        if (c <= 0x20 || c == 0x7f || c == '/' || c == ',' || c == '=' || c == '~') return false;
    return true;
}

bool ListableId(const std::string& id) {
    return PlainId(id) && id.find_first_of("[]") == std::string::npos;
}

std::string CleanSquad(const std::string& players) {
    if (players.empty()) return {};
    std::string out;
    size_t start = 0, count = 0;
    while (true) {
        size_t u = players.find('_', start);
        std::string part =
            players.substr(start, u == std::string::npos ? std::string::npos : u - start);
        auto id = StrictInt(part);
        // An empty part fails StrictInt, so "1__2" or a trailing "_" empties the whole squad.
        if (!id || *id < 0 || *id > 1000000 || ++count > 11) return {};
        if (!out.empty()) out.push_back('_');
        // Written back from the number, so "+07" becomes "7".
        out += std::to_string(*id);
        if (u == std::string::npos) break;
        start = u + 1;
    }
    return out;
}

std::optional<std::string> DecodeSegment(const std::string& segment) {
    std::string out;
    for (size_t i = 0; i < segment.size(); ++i) {
        char c = segment[i];
        if (c == '%') {
            if (i + 2 >= segment.size()) return std::nullopt;
            int hi = HexValue(segment[i + 1]), lo = HexValue(segment[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so "%00" is refused as well as a raw NUL.
        if (c == '\0') return std::nullopt;
        out.push_back(c);
    }
    return out;
}

}  // namespace cricket::server
