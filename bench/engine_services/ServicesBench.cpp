// Preferences: 10,000 SetInt in one frame plus that frame's commit; 10,000 reads.
// Templates: loading (from disk, cache cleared) and instantiating a 50-object template.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace {

// Names the folder by tag and process id, so benchmarks and processes running side by side don't
// share one. Anything already there is deleted first: the library may call a benchmark function
// several times while it settles the iteration count, and each call has to start from an empty
// folder.
fs::path TempDir(const char* what) {
    fs::path d = fs::temp_directory_path() /
                 ("cricket-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Builds the names ahead of the timed loops, so string building isn't measured. Keys(2) gives
// "@#$Key0" and "@#$Key1"; n of 0 or less gives an empty list.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("@#$Key" + std::to_string(i));
    return keys;
}

// Gives a benchmark its own preference store. The order matters: a store left open is closed
// before dataDir changes, and the new folder and the hooks are in place before Open.
void StartPrefs(const fs::path& dir) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    engine::Prefs::Close();
    engine::Paths::dataDir = dir.string();
    engine::Prefs::InstallHooks();
    engine::Prefs::Open();
}

void BM_PrefsSetIntFrameAndCommit(benchmark::State& state) {
    fs::path dir = TempDir("prefs-write");
    StartPrefs(dir);
    auto keys = Keys(10000);
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Adding the round gives each key a new value every frame: key 5 gets 6 in the first frame
        // and 7 in the second, so no write repeats the stored value.
        for (int i = 0; i < 10000; ++i) engine::Prefs::SetInt(keys[i], i + round);
        engine::Engine::Instance().Step();  // the frame's commit
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    // The store is closed before its folder is deleted.
    engine::Prefs::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_PrefsSetIntFrameAndCommit)->Unit(benchmark::kMillisecond);

void BM_PrefsGetInt(benchmark::State& state) {
    fs::path dir = TempDir("prefs-read");
    StartPrefs(dir);
    auto keys = Keys(10000);
    for (int i = 0; i < 10000; ++i) engine::Prefs::SetInt(keys[i], i);
    // Saved before timing starts, so the loop below holds reads alone.
    engine::Prefs::Save();
    for (auto _ : state) {
        int64_t sum = 0;
        // Every key was set to 0 or more, so the -1 passed here can't be mistaken for a stored
        // value.
        for (int i = 0; i < 10000; ++i) sum += engine::Prefs::GetInt(keys[i], -1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::Prefs::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);

class Part : public engine::Component {
public:
    float weight = 0;
    std::string label;
    // A key missing from the JSON leaves the field as it was, because the current value is passed
    // as the default. A key of the wrong type makes value() throw.
    void ReadFields(const nlohmann::json& j) override {
        weight = j.value("weight", weight);
        label = j.value("label", label);
    }
};

// A root with 7 groups of 7 children: 50 objects, each with one component.
void WriteTemplate(const fs::path& resources) {
    nlohmann::json root = {{"name", "Team"},
                           {"components", {{{"type", "Part"}, {"weight", 1}, {"label", "root"}}}}};
    for (int g = 0; g < 7; ++g) {
        nlohmann::json group = {
            {"name", "Group" + std::to_string(g)},
            {"transform", {{"position", {g, 0, 0}}}},
            {"components", {{{"type", "Part"}, {"weight", g}, {"label", "group"}}}}};
        // Six members under each of seven groups: 1 root + 7 groups + 42 members = 50 objects.
        for (int c = 0; c < 6; ++c)
            group["children"].push_back(
                {{"name", "Member" + std::to_string(c)},
                 {"transform", {{"position", {0, c, 0}}, {"rotation", {0, 90, 0}}}},
                 {"components", {{{"type", "Part"}, {"weight", c}, {"label", "member"}}}}});
        // push_back copies the group, so its children have to be complete by now; later changes to
        // `group` wouldn't reach the root.
        root["children"].push_back(group);
    }
    fs::create_directories(resources / "resources" / "Prefabs");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(resources / "resources" / "Prefabs" / "Team.json") << root.dump(2);
}

struct TemplateSetup {
    fs::path dir = TempDir("templates");
    // Member initialisers run before the constructor body, so this holds the path from before the
    // body replaces it.
    std::string saved = engine::Paths::resources;
    TemplateSetup() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        engine::Assets::Reset();
        engine::ComponentRegistry::Register<Part>("Part");
        WriteTemplate(dir);
        engine::Paths::resources = dir.string();
    }
    // Undoes the setup in the order its parts depend on each other: assets and objects go first,
    // then the old resource path returns, and the folder is deleted last.
    ~TemplateSetup() {
        engine::Assets::Reset();
        engine::Engine::Instance().Reset();
        engine::Paths::resources = saved;
        fs::remove_all(dir);
    }
};

void BM_TemplateLoad50(benchmark::State& state) {
    TemplateSetup setup;
    for (auto _ : state) {
        // Without this, only the first iteration would have to read and parse the file.
        engine::Assets::ClearCache();
        auto t = engine::Assets::Load<engine::ObjectTemplate>("Prefabs/Team");
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(BM_TemplateLoad50)->Unit(benchmark::kMicrosecond);

void BM_TemplateInstantiate50(benchmark::State& state) {
    TemplateSetup setup;
    auto t = engine::Assets::Load<engine::ObjectTemplate>("Prefabs/Team");
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(*t, nullptr);
        benchmark::DoNotOptimize(go);
        // The copy is destroyed with the clock stopped. This keeps destruction out of the result
        // and stops the scene from growing by 50 objects per iteration.
        state.PauseTiming();
        engine::DestroyImmediate(go);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateInstantiate50)->Unit(benchmark::kMicrosecond);

void BM_LiveCopy50(benchmark::State& state) {
    TemplateSetup setup;
    auto t = engine::Assets::Load<engine::ObjectTemplate>("Prefabs/Team");
    // Stays alive for the whole loop as the source of every copy, so this measures copying a live
    // object tree, where the benchmark above builds from the loaded template.
    engine::GameObject* original = engine::Instantiate(*t, nullptr);
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(original);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        engine::DestroyImmediate(go);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiveCopy50)->Unit(benchmark::kMicrosecond);

}  // namespace
