/*
 * Checks how a singleton component is created, found again and refused once its object is gone.
 * Solo stands for a singleton with the template's defaults, GameManager for one that is kept
 * across scene loads. Both are reached through Instance(), and the tests look at the game object,
 * the scene and the warnings that result.
 */
#include "ShellFixture.h"

namespace cricket::shelltest {

class Solo : public SingleTon<Solo> {};

namespace {

// Counts in the loaded scenes and in the persistent one, so a duplicate is found wherever it was
// put. Objects already marked destroyed but still listed are left out.
int CountNamed(const std::string& name) {
    int n = 0;
    for (auto* s : engine::World::Instance().scenes())
        for (auto* go : s->AllObjects())
            if (go->name == name && !go->destroyed()) ++n;
    for (auto* go : engine::World::Instance().persistentScene()->AllObjects())
        if (go->name == name && !go->destroyed()) ++n;
    return n;
}

TEST_F(ShellTest, SingletonIsCreatedOnceUnderItsName) {
    Solo* a = Solo::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name, "(singleton) shelltest.Solo");
    EXPECT_EQ(Solo::Instance(), a);
    EXPECT_EQ(CountNamed("(singleton) shelltest.Solo"), 1);
    // Without the keep-across-loads setting the object stays in an ordinary scene, unlike the
    // manager's below.
    EXPECT_NE(a->gameObject()->scene(), engine::World::Instance().persistentScene());
}

TEST_F(ShellTest, ManagerIsKeptAcrossSceneLoadsUnderItsName) {
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->gameObject()->name, "(singleton) GameManager");
    EXPECT_EQ(gm->gameObject()->scene(), engine::World::Instance().persistentScene());
    EXPECT_TRUE(GameManager::DoNotDestroyOnLoad());
}

TEST_F(ShellTest, TwoComponentsInTheSceneWarnAndTheFirstIsUsed) {
    auto* first = engine::GameObject::Create("first")->AddComponent<Solo>();
    engine::GameObject::Create("second")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Singleton] Something went really wrong  - there should never be "
                             "more than 1 singleton! Reopenning the scene might fix it.first"));
    // A component found in the scene is used as it is, so no object with the singleton name is
    // made. The warning above ends in "first", the name of the object chosen.
    EXPECT_EQ(CountNamed("(singleton) shelltest.Solo"), 0);
}

TEST_F(ShellTest, DestroyedSingletonAnswersNullUnlessQuitCheckIsOff) {
    Solo* a = Solo::Instance();
    engine::DestroyImmediate(a->gameObject());
    EXPECT_EQ(Solo::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Singleton] Instance 'shelltest.Solo' already destroyed on "
                             "application quit. Won't create again - returning null."));
    // The null answer lasts until this check is turned off; the next Instance() call then creates
    // a new object.
    Solo::CheckForAppQuitting(false);
    Solo* b = Solo::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
}

}  // namespace
}  // namespace cricket::shelltest
