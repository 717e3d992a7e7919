// Mutated copies of every shipped template, scene, state machine and data asset, fed through
// the loaders the game uses (template instantiation and layout, scene loading with its
// handlers, data-asset factories): nothing may crash, abort or hang, and the originals still
// load afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The kind selects the loader in Exercise, and scenes also get fewer rounds.
enum class Kind { Template, Scene, StateMachine, DataAsset };

// The file lies in the temporary copy and is overwritten with each mutation. The original text is
// kept in memory, both as the base of every mutation and to restore the file afterwards.
struct Target {
    fs::path file;
    std::string assetPath;  // path without extension under resources/, or the scene name
    Kind kind;
    std::string original;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Values that have broken readers before: out-of-range numbers, wrong types, deep nesting.
json Hostile(std::mt19937& rng) {
    // Several numbers sit just past a limit: 3.5e38 overflows a float but not a double, and
    // 2147483648 and -2147483649 are one step outside a 32-bit int.
    static const std::vector<json> values = {-1.7e308,
                                             1.7e308,
                                             3.5e38,
                                             -3.5e38,
                                             1e39,
                                             -1,
                                             0,
                                             2147483648.0,
                                             -2147483649.0,
                                             9223372036854775807LL,
                                             "",
                                             "x",
                                             std::string(100000, 'w'),
                                             json::array(),
                                             json::object(),
                                             nullptr,
                                             true,
                                             json::array({1, 2, 3}),
                                             json::object({{"x", 1}})};
    return values[rng() % values.size()];
}

// About half the calls edit the parsed document, so the result is normally valid JSON that gets
// past the parser and reaches the readers behind it. The others damage the raw text and mostly
// test the parser. A document that is neither object nor array takes the text route.
std::string Mutate(const std::string& text, const json& parsed, std::mt19937& rng) {
    if (rng() % 2 == 0 && parsed.is_structured()) {
        json doc = parsed;
        int edits = 1 + static_cast<int>(rng() % 3);
        std::string deepMarker;
        for (int e = 0; e < edits; ++e) {
            json flat = doc.flatten();  // again: an earlier edit may have replaced a parent
            if (flat.empty()) break;
            auto it = flat.begin();
            std::advance(it, rng() % flat.size());
            // Flattened keys are JSON pointers such as /children/0/name. If an edit replaced the
            // root with a scalar, the only key is the empty pointer, which has no parent to move
            // up to.
            json::json_pointer ptr(it.key());
            if (rng() % 4 == 0 && !ptr.empty()) ptr = ptr.parent_pointer();  // a whole object
            if (rng() % 10 == 0) {
                // Deep nesting is first marked by a string and spliced in after dump, because dump
                // recurses and would itself go 30000 levels deep on a real nested value.
                deepMarker = "@@deep@@";
                doc[ptr] = deepMarker;
            } else {
                doc[ptr] = Hostile(rng);
            }
        }
        std::string out = doc.dump();
        if (!deepMarker.empty()) {
            int depth = rng() % 2 ? 200 : 30000;
            std::string deep = std::string(depth, '[') + std::string(depth, ']');
            // The search includes the quotes, so the whole string literal of 8 + 2 characters is
            // replaced by bare brackets. A later edit may have overwritten the marker, hence the
            // check for npos.
            auto at = out.find("\"" + deepMarker + "\"");
            if (at != std::string::npos) out.replace(at, deepMarker.size() + 2, deep);
        }
        return out;
    }
    std::string s = text;
    const std::string alphabet = "{}[]\":,0123456789-.eEtrufalsn\\ abcxyz";
    int edits = 1 + static_cast<int>(rng() % 4);
    // A cut at position 0 empties the string, and the modulo below would then divide by zero, so
    // the loop stops there.
    for (int e = 0; e < edits && !s.empty(); ++e) {
        size_t at = rng() % s.size();
        switch (rng() % 5) {
            case 0:
                s.resize(at);
                break;
            case 1:
                s.erase(at, 1 + rng() % 8);
                break;
            case 2:
                s[at] = alphabet[rng() % alphabet.size()];
                break;
            case 3:
                s.insert(at, 1, alphabet[rng() % alphabet.size()]);
                break;
            default:
                // The exponent goes in before the digit: 72 hit at its second digit becomes
                // 7e3082, far outside the range of a double.
                if (std::isdigit(static_cast<unsigned char>(s[at]))) s.insert(at, "e308");
                break;
        }
    }
    return s;
}

class ContentFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The process id keeps test processes that run side by side out of each other's folders.
        base = fs::temp_directory_path() / ("cricket-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        // CRICKET_RESOURCES must be set to the resource folder. Working on a copy lets the test
        // overwrite files without touching the real ones.
        fs::copy(std::getenv("CRICKET_RESOURCES"), base / "data", fs::copy_options::recursive);
        fs::create_directories(base / "saved");
        engine::Paths::resources = (base / "data").string();
        engine::Paths::dataDir = (base / "saved").string();
        engine::Http::SetReachabilityOverride(0);  // offline: nothing leaves the machine
        // The paths and the offline override are set before this call, so start-up already reads
        // the copy, saves to the temporary folder and stays offline. If it fails, the test body is
        // skipped but TearDown still runs.
        ASSERT_TRUE(cricket::app::Setup(cricket::app::Options{}));
        for (const auto& e : fs::recursive_directory_iterator(base / "data")) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            Target t{e.path(), "", Kind::Template, ReadAll(e.path())};
            // With exceptions off, a file that does not parse gives a discarded value, which is no
            // object and is skipped on the next line.
            json doc = json::parse(t.original, nullptr, false);
            if (!doc.is_object()) continue;
            auto rel = fs::relative(e.path(), base / "data");
            // The first folder decides how a file is named to its loader: scenes/a.json becomes
            // "a", while resources/a/b.json becomes "a/b".
            if (*rel.begin() == "scenes") {
                t.kind = Kind::Scene;
                t.assetPath = e.path().stem().string();
            } else if (*rel.begin() == "resources") {
                t.assetPath = fs::relative(e.path(), base / "data" / "resources")
                                  .replace_extension()
                                  .string();
                // The value call checks for a string first, because indexing a missing key on a
                // mutable document would insert it. A state machine is recognised before the _type
                // test, and whatever is left needs a name to count as a template.
                if (doc.value("type", json()).is_string() && doc["type"] == "AnimatorController")
                    t.kind = Kind::StateMachine;
                else if (doc.contains("_type"))
                    t.kind = Kind::DataAsset;
                else if (!doc.contains("name"))
                    continue;  // other formats (bundle limits, version file) have their own tests
            } else {
                continue;
            }
            targets.push_back(std::move(t));
        }
    }
    void TearDown() override {
        engine::Prefs::Close();
        // Shutdown runs while the engine is still offline and the folder still exists, so late
        // requests stay blocked and late saves have a place to go.
        cricket::app::Shutdown();
        engine::Http::SetReachabilityOverride(-1);
        fs::remove_all(base);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    // Loads one target the way the game does; true when it was accepted.
    bool Exercise(const Target& t) {
        // Without this, a load could return the asset cached from an earlier round and the file
        // just written would not be read.
        engine::Assets::ClearCache();
        switch (t.kind) {
            case Kind::Template: {
                auto* go = engine::InstantiateTemplate("", t.assetPath);
                Frames(2);
                if (go) engine::Destroy(go);
                // One more frame lets the destruction finish before the next target is loaded.
                Frames(1);
                return go != nullptr;
            }
            case Kind::Scene: {
                bool ok = engine::SceneManager::LoadSceneNow(t.assetPath);
                Frames(3);
                return ok;
            }
            case Kind::StateMachine:
                return engine::Assets::Load<engine::AnimatorController>(t.assetPath) != nullptr;
            case Kind::DataAsset:
                return engine::Assets::LoadDataAsset("", t.assetPath) != nullptr;
        }
        return false;
    }

    fs::path base;
    std::vector<Target> targets;
};

TEST_F(ContentFuzz, MutatedContentNeverCrashesTheLoaders) {
    int rounds = 30;
    // Text that is not a number reads as 0 and leaves the default of 30.
    if (const char* r = std::getenv("CRICKET_FUZZ_ROUNDS"); r && std::atoi(r) > 0)
        rounds = std::atoi(r);
    // An empty or wrong resource folder would otherwise let the loop below pass without testing
    // anything.
    ASSERT_GT(targets.size(), 10u);
    std::mt19937 rng(20261227);
    int accepted = 0, refused = 0;
    for (const auto& t : targets) {
        SCOPED_TRACE(t.file.string());
        if (!Exercise(t)) continue;  // a class no module registers yet: nothing to mutate
        json parsed = json::parse(t.original, nullptr, false);
        // Scenes get a third of the rounds but at least one: 30 gives 10, and 2 gives 1 instead of
        // 0.
        int n = t.kind == Kind::Scene ? std::max(1, rounds / 3) : rounds;
        for (int round = 0; round < n; ++round) {
            // The stream is a temporary that closes at the end of the statement, so the data is on
            // disk before Exercise reads it. Each round mutates the original, so damage does not
            // pile up.
            std::ofstream(t.file, std::ios::binary | std::ios::trunc)
                << Mutate(t.original, parsed, rng);
            Exercise(t) ? ++accepted : ++refused;
        }
        // The file is restored before the next target, which may refer to it. Loading it again
        // also shows that the damaged rounds left no lasting harm in the engine.
        std::ofstream(t.file, std::ios::binary | std::ios::trunc) << t.original;
        EXPECT_TRUE(Exercise(t)) << "the original no longer loads";
    }
    // Both outcomes must occur: with nothing accepted the mutations would never get past the
    // loaders' first checks, and with nothing refused they would be too mild.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    RecordProperty("accepted", accepted);
    RecordProperty("refused", refused);
}

}  // namespace
