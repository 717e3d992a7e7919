/*
 * Reads and writes the "k=v,k=v" texts of websocket messages. SplitPairs cuts a text into pairs
 * with Split and Trim, and the number readers, which share ReadInteger, then turn values into
 * integers or player ids. The strict readers throw ParseError, while the lenient ones report
 * failure by their result. On the way out, EscapeValue hides the separators inside free texts, and
 * DecodeValue brings them back after the split.
 */
#include "game/online/MessageContents.h"

#include <charconv>

namespace cricket::MessageContents {

namespace {

// A fixed set, so the result does not depend on the locale as isspace does.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte must be unsigned: a negative char would give an index outside kHex. A comma (0x2C)
// becomes "%2C".
void AppendEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
}

// from_chars takes a leading minus but no plus, so one plus is skipped by hand and "+" or "++5"
// fails. The whole text must be used up. On false, out may already be changed: "12x" leaves 12 in
// it.
template <class T>
bool ReadInteger(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    if (*b == '+') ++b;
    if (b == e || *b == '+') return false;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

}  // namespace

const std::string& Pair::Value() const {
    if (!value) throw ParseError("no value for key " + key);
    return *value;
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// Gives one part more than there are separators, empty parts included: "a,,b" gives three, and an
// empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<Pair> SplitPairs(std::string_view content, bool trim) {
    std::vector<Pair> out;
    for (const std::string& item : Split(content, ',')) {
        std::vector<std::string> parts = Split(item, '=');
        Pair p;
        // parts[0] exists even for an empty item, because Split returns at least one part. Empty
        // content therefore yields a single pair with an empty key and no value.
        p.key = trim ? Trim(parts[0]) : parts[0];
        if (parts.size() > 1) p.value = trim ? Trim(parts[1]) : parts[1];
        out.push_back(std::move(p));
    }
    return out;
}

// Blanks are not trimmed here, so " 5" throws, whereas TryInt accepts it.
int StrictInt(std::string_view text) {
    int v = 0;
    if (!ReadInteger(text, v)) throw ParseError("not an integer: " + std::string(text));
    return v;
}

int64_t StrictInt64(std::string_view text) {
    int64_t v = 0;
    if (!ReadInteger(text, v)) throw ParseError("not an integer: " + std::string(text));
    return v;
}

int LenientInt(std::string_view text, int fallback) {
    int v = 0;
    return TryInt(text, v) ? v : fallback;
}

// The temporary from Trim lives until ReadInteger returns, so the view passed to it stays valid.
bool TryInt(std::string_view text, int& out) { return ReadInteger(Trim(text), out); }

// "7_12" gives 7 and 12. An empty text throws too, so the empty string that JoinPlayers makes of
// an empty list does not read back.
std::vector<int> PlayerList(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& part : Split(text, '_')) {
        if (part.empty()) throw ParseError("empty player id");
        ids.push_back(StrictInt(part));
    }
    return ids;
}

std::string JoinPlayers(const std::vector<int>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out.push_back('_');
        out += std::to_string(ids[i]);
    }
    return out;
}

std::string EscapeValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass unchanged, so UTF-8 names keep their form.
        if (c < 0x20 || c == 0x7f || c == '%' || c == ',' || c == '=' || c == '_' || c == '~' ||
            c == '/')
            AppendEscape(out, c);
        else
            out.push_back(ch);
    }
    return out;
}

std::string DecodeValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. Decoded
        // characters are not read again: "%252C" becomes "%2C", not a comma.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Works byte by byte, so a two-byte UTF-8 letter becomes two escapes.
std::string EncodePathSegment(std::string_view text) {
    std::string out;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain)
            out.push_back(ch);
        else
            AppendEscape(out, c);
    }
    return out;
}

}  // namespace cricket::MessageContents
