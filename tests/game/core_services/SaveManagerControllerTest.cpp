/*
 * Checks the controller that stands between the event bus and SaveManager. The fixture creates it
 * by class name and initializes it, which subscribes it to the save events. Each value type has
 * its own event: with a callback it asks for a stored value or the given default, without one it
 * stores. Emptying the bus cuts the controller off until RegisterEvents is called again.
 */
#include "CoreFixture.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/CoreServices.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveManagerController.h"

namespace cricket {
namespace {

class SaveManagerControllerTest : public testing::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Must come before CreateController, which looks the class up by its name.
        RegisterCoreServiceClasses();
        controller = CreateController("SaveManagerController");
        // A fatal failure here makes googletest skip the test body, so no test uses a null
        // controller.
        ASSERT_TRUE(controller);
        controller->Initialize();
    }
    std::shared_ptr<IController> controller;
};

TEST_F(SaveManagerControllerTest, ReadsAnswerStoredValueOrDefaultAndWritesStore) {
    EventAsync(SaveManagerEventInt("CurrentSelectedPresetIndex", 5));
    int got = -1;
    EventAsync(SaveManagerEventInt([&](int v) { got = v; }, "CurrentSelectedPresetIndex", 0));
    EXPECT_EQ(got, 5);
    // The default is only handed back, not stored; the HasKey check at the end relies on that.
    EventAsync(SaveManagerEventInt([&](int v) { got = v; }, "never", 7));
    EXPECT_EQ(got, 7);

    // Starts as true so that the false below proves the callback ran.
    bool flag = true;
    EventAsync(SaveManagerEventBool([&](bool v) { flag = v; }, "Tuto_next", false));
    EXPECT_FALSE(flag);
    EventAsync(SaveManagerEventBool("Tuto_next", true));
    // Booleans share the integer storage, with true kept as 1.
    EXPECT_EQ(SaveManager::GetInt("Tuto_next", 0), 1);

    EventAsync(SaveManagerEventFloat("f", 2.5f));
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("f", 0), 2.5f);

    std::string text;
    EventAsync(SaveManagerEventString("teamSquadCust12", "1-2-3"));
    EventAsync(SaveManagerEventString([&](std::string v) { text = v; }, "teamSquadCust12", ""));
    EXPECT_EQ(text, "1-2-3");
    EXPECT_FALSE(SaveManager::HasKey("never"));
}

TEST_F(SaveManagerControllerTest, SubscribesAgainAfterTheBusIsEmptied) {
    EventManager::Instance().Release();
    int got = -1;
    EventAsync(SaveManagerEventInt([&](int v) { got = v; }, "k", 3));
    // Without a subscriber the callback is not called, not even with the default 3.
    EXPECT_EQ(got, -1);
    controller->RegisterEvents();
    controller->RegisterEvents();  // a second subscription has no effect
    int calls = 0;
    // Counts calls instead of looking at the value, since a double subscription would deliver the
    // same value twice.
    EventAsync(SaveManagerEventInt([&](int) { ++calls; }, "k", 3));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace cricket
