// The cricket executable with and without a display.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/render/Xvfb.h"

namespace fs = std::filesystem;

namespace {
struct RunResult {
    int code = -1;
    std::string output;
};

// Runs the program through the shell and waits for it, so its files are complete on return. env
// goes unquoted before the command, as an assignment or an env call. args is pasted unquoted too,
// so the shell splits it into words and the caller must quote the paths in it.
RunResult Cricket(const std::string& env, const std::string& args, const fs::path& dir) {
    const fs::path log = dir / "out.txt";
    const std::string cmd = env + " '" CRICKET_EXE "' --data-dir '" + (dir / "data").string() +
                            "' " + args + " > '" + log.string() + "' 2>&1";
    RunResult r;
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code. A shell that did not exit normally
    // gives -1, which matches no real exit code, as those run from 0 to 255.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The console, then the game's log in the data folder.
    std::stringstream ss;
    for (const fs::path& p : {log, dir / "data" / "cricket.log"}) {
        std::ifstream in(p);
        ss << in.rdbuf();
    }
    r.output = ss.str();
    return r;
}

class AppWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("cricket-app-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};
}  // namespace

TEST_F(AppWindowTest, WindowedRunWritesTheLastFrameAsPng) {
    std::string why;
    if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server for GL tests: " << why;
    const fs::path shot = dir_ / "last.png";
    RunResult r =
        Cricket("SDL_AUDIODRIVER=dummy", "--frames 3 --screenshot '" + shot.string() + "'", dir_);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("opengl renderer"), std::string::npos) << r.output;
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds; n receives the file's own channel count. A
    // missing or unreadable file gives null.
    unsigned char* img = stbi_load(shot.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(img, nullptr) << r.output;
    // The command line passes no size, so this is the program's default.
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    stbi_image_free(img);
}

TEST_F(AppWindowTest, HeadlessRunNeedsNoDisplayAndOpensNoWindow) {
    struct Case {
        const char* what;
        const char* args;
        const char* line;
    };
    const Case cases[] = {
        {"asked for", "--headless --frames 5", "headless, null renderer"},
        {"no display", "--frames 5", "no display, running headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are removed for the child alone. The second case passes no --headless and
        // has to notice the missing display by itself.
        RunResult r = Cricket("env -u DISPLAY -u WAYLAND_DISPLAY", c.args, dir_);
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("Window :"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Quit after 5 frames"), std::string::npos) << r.output;
    }
    // A screenshot the null renderer cannot give fails the run instead of passing silently.
    const fs::path shot = dir_ / "none.png";
    RunResult r = Cricket("env -u DISPLAY",
                          "--headless --frames 2 --screenshot '" + shot.string() + "'", dir_);
    EXPECT_NE(r.code, 0);
    EXPECT_FALSE(fs::exists(shot));
}
