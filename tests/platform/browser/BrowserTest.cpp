/*
 * Checks which links the application hands on to the browser opener and which it refuses. The
 * fixture silences the console and captures the log, and its teardown puts back the opener and
 * console setting, which are shared through static calls. One test installs a recorder as the
 * opener and compares what reached it with a table; the other clears the opener and expects a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "platform/browser/Browser.h"

namespace {

class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        engine::Application::SetURLOpener({});
        engine::Debug::SetConsoleEnabled(true);
    }
    engine::LogCapture log;
};

TEST_F(OpenURLTest, OnlyHttpsLinksReachTheOpener) {
    auto& recorder = platform::URLRecorder::Install();
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/store?item=3", true},
        {"HTTPS://example.org", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https:///no-host", false},
        {"https://", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
    };
    // Holds the admitted links in table order, so the comparison catches a missing link, an extra
    // one or a changed spelling such as a lowered HTTPS.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.opened) << c.url;
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(recorder.opened, expected);
    // Each refusal is logged, without the link itself.
    EXPECT_EQ(log.Count("refused"), 10);
    EXPECT_FALSE(log.Contains("passwd"));
    EXPECT_TRUE(log.Contains("scheme \"file\""));
}

TEST_F(OpenURLTest, WithoutAnOpenerTheLinkIsDroppedWithALogLine) {
    engine::Application::SetURLOpener({});
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no browser"));
}

}  // namespace
