// The escaping of free texts in contents and of ids in URL paths.
#include <gtest/gtest.h>

#include "game/online/MessageContents.h"

namespace cricket::onlinetest {
namespace {

namespace mc = MessageContents;

// Sends texts full of separators through EscapeValue and back, and checks that each stays a single
// value on the way.
TEST(MessageContents, EscapedTextsComeBackAsTheyWere) {
    const std::string texts[] = {"x,bot=1",     "x,players=1_1_1", "a~b/c",   "100%",
                                 "%2C literal", "tab\there",       "Ünïcødé", ""};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        const std::string escaped = mc::EscapeValue(t);
        // These characters separate pairs, lists and path parts, so none may survive escaping.
        for (char c : {',', '=', '_', '~', '/'})
            EXPECT_EQ(escaped.find(c), std::string::npos) << escaped;
        EXPECT_EQ(mc::SplitPairs("name=" + escaped).size(), 1u);
        EXPECT_EQ(mc::DecodeValue(escaped), t);
    }
    // What a peer sent unescaped is read as it stands.
    EXPECT_EQ(mc::DecodeValue("100%"), "100%");
    // A percent sign without two hex digits after it is kept as plain text.
    EXPECT_EQ(mc::DecodeValue("%zz%4"), "%zz%4");
}

TEST(MessageContents, PathSegmentsCannotAddSegmentsOrAQuery) {
    EXPECT_EQ(mc::EncodePathSegment("G12ab-_.~"), "G12ab-_.~");
    // The slash, question mark, ampersand, space and hash would change how the address is split,
    // so they become hex codes.
    EXPECT_EQ(mc::EncodePathSegment("a/b?1&x #"), "a%2Fb%3F1%26x%20%23");
    EXPECT_EQ(mc::EncodePathSegment(""), "");
}

TEST(MessageContents, StrictAndLenientIntegers) {
    EXPECT_EQ(mc::StrictInt("42"), 42);
    EXPECT_EQ(mc::StrictInt("-7"), -7);
    // 2147483648 is one more than the largest 32-bit int; the others are empty, incomplete or hold
    // characters that do not belong.
    for (const char* bad : {"", "4x", "2147483648", " 1", "0x10", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(mc::StrictInt(bad), mc::ParseError);
    }
    EXPECT_EQ(mc::StrictInt64("9000000000"), 9000000000LL);
    // The lenient reader ignores spaces around a number and returns the given fallback when there
    // is none.
    EXPECT_EQ(mc::LenientInt(" 5 ", -1), 5);
    EXPECT_EQ(mc::LenientInt("five", -1), -1);
    EXPECT_EQ(mc::PlayerList("3_1_4"), (std::vector<int>{3, 1, 4}));
    EXPECT_THROW(mc::PlayerList(""), mc::ParseError);
    // An empty entry between two underscores fails the whole list.
    EXPECT_THROW(mc::PlayerList("3__4"), mc::ParseError);
}

}  // namespace
}  // namespace cricket::onlinetest
