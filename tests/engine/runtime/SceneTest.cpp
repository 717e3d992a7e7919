/*
 * Exercises scene loading from JSON files: at once, on a later frame, additively and with a held
 * activation. The fixture writes small scene files into a temporary directory and points the
 * engine's resource path there. A scene-loaded callback writes into the same journal as the
 * recording component, so the notification's place among the lifecycle callbacks can be compared
 * directly.
 */
#include <filesystem>
#include <fstream>

#include "Fixture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentRegistry::Register<Recorder>("Recorder");
        // The process id and the test name make the directory unique, so tests running in parallel
        // processes do not overwrite or delete each other's scenes.
        dir = std::filesystem::temp_directory_path() /
              ("cricket-scenes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scenes");
        // The resource path is global to the process. It is kept here and put back in TearDown, or
        // later tests would look for resources in a deleted directory.
        saved = engine::Paths::resources;
        engine::Paths::resources = dir.string();
        Write("One", R"({"objects": [{"name": "one", "components": [{"type": "Recorder"}]}]})");
        Write("Two", R"({"objects": [{"name": "two", "components": [{"type": "Recorder"}]}]})");
        // Cut off inside the array on purpose, so that the file exists but fails to parse.
        Write("Broken", R"({"objects": [)");
        loadedId = SceneManager::AddSceneLoaded([](engine::Scene* s, LoadSceneMode m) {
            Journal().push_back("loaded " + s->name() +
                                (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        Journal().clear();
    }
    void TearDown() override {
        engine::Paths::resources = saved;
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it is flushed and closed at the end of the statement, so the
        // scene is complete on disk before a load reads it.
        std::ofstream(dir / "scenes" / (name + ".json")) << text;
    }
    std::filesystem::path dir;
    std::string saved;
    int loadedId = 0;
};

TEST_F(SceneTest, AsyncSingleLoadHoldsAtNinetyUntilActivation) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    Frames(1);
    Journal().clear();
    auto op = SceneManager::LoadSceneAsync("Two");
    // Has to be set before the next frame runs. With it off, the load stops at 0.9 and the old
    // scene stays alive however many frames pass.
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("one"), nullptr);
    Journal().clear();
    op->allowSceneActivation = true;
    // A single frame does the whole swap and also gives the new object its first Start, Update and
    // LateUpdate.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // Old objects are gone before the new ones wake; the notification precedes Start.
    std::vector<std::string> expected = {"one:OnDisable", "one:OnDestroy",     "two:Awake",
                                         "two:OnEnable",  "loaded Two single", "two:Start",
                                         "two:Update",    "two:LateUpdate"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_EQ(GameObject::Find("one"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheOldScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(GameObject::Find("one"), nullptr);
    EXPECT_NE(GameObject::Find("two"), nullptr);
    // An additive load does not change the active scene, so code that asks for it still gets One.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "loaded Two additive"),
              Journal().end());
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesSingleLoads) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    auto* keeper = GameObject::Create("keeper");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(keeper->transform());
    auto* r = child->AddComponent<Recorder>();
    engine::DontDestroyOnLoad(child);  // moves the whole root
    engine::Ref<Recorder> ref(r);
    SceneManager::LoadScene("Two");
    Frames(2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(keeper->scene(), engine::World::Instance().persistentScene());
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    // One recorder is the kept child's and the other came with Two. The one from scene One is
    // gone, or the count would be 3.
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(SceneTest, MissingOrBrokenSceneFailsWithLogLine) {
    struct Case {
        const char* scene;
        const char* logged;
    };
    for (const auto& c : {Case{"Nowhere", "Scene 'Nowhere' not found"},
                          Case{"Broken", "Scene 'Broken' is not valid JSON"}}) {
        SCOPED_TRACE(c.scene);
        engine::LogCapture log;
        EXPECT_FALSE(SceneManager::LoadSceneNow(c.scene));
        auto op = SceneManager::LoadSceneAsync(c.scene);
        Frames(1);
        // A failed load also counts as done, so code that waits on isDone gets out but has to ask
        // failed() before it relies on the scene.
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
}

}  // namespace
