// Gives every test process its own saved-state folder, so tests that run in parallel never
// share a preferences file, and its own temporary folder (TMPDIR, also for the programs it
// starts), removed with everything in it when the process ends; and points the built-in
// resources at the project's data folder. Fixtures that need particular folders still set
// their own, under the temporary folder, and remove them themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "tests/support/SourceDir.h"

namespace {

class TestDataDir : public ::testing::Environment {
public:
    void SetUp() override {
        // Built-in resources: the project's data folder, as CTest passes it.
        if (const char* r = std::getenv("CRICKET_RESOURCES"); r && *r) engine::Paths::resources = r;
        const auto system = std::filesystem::temp_directory_path();
        std::string tmp = (system / "cricket-tmp-XXXXXX").string();
        if (mkdtemp(tmp.data())) {
            tmp_ = tmp;
            ::setenv("TMPDIR", tmp_.c_str(), 1);
        }
        std::string tmpl = (system / "cricket-test-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            dir_ = tmpl;
            engine::Paths::dataDir = dir_;
        }
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
        if (!tmp_.empty()) std::filesystem::remove_all(tmp_, ec);
    }

private:
    std::string dir_;
    std::string tmp_;
};

const auto* kRegistered = ::testing::AddGlobalTestEnvironment(new TestDataDir());

}  // namespace

namespace cricket::testing {

const std::string& SourceDir() {
    static const std::string dir = CRICKET_SOURCE_DIR;
    return dir;
}

}  // namespace cricket::testing
