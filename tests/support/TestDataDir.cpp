// Gives every test process its own saved-state folder, so tests that run in parallel never
// share a preferences file, and points the built-in resources at the project's data folder.
// Fixtures that need particular folders still set their own.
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
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "cricket-test-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            dir_ = tmpl;
            engine::Paths::dataDir = dir_;
        }
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

const auto* kRegistered = ::testing::AddGlobalTestEnvironment(new TestDataDir());

}  // namespace

namespace cricket::testing {

const std::string& SourceDir() {
    static const std::string dir = CRICKET_SOURCE_DIR;
    return dir;
}

}  // namespace cricket::testing
