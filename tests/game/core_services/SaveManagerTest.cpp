/*
 * Checks SaveManager directly against the preferences store that the fixture opens in a temporary
 * folder. Setters write typed values under string keys, and getters take a default for keys that
 * are absent. Booleans have no storage of their own but go through the integers.
 */
#include "CoreFixture.h"
#include "game/core/SaveManager.h"

namespace cricket {
namespace {

using SaveManagerTest = testing::CoreFixture;

// Any stored number other than zero reads as true, including -1, while SetBool itself writes just
// 1 or 0.
TEST_F(SaveManagerTest, BoolIsStoredAsOneOrZero) {
    SaveManager::SetInt("two", 2);
    SaveManager::SetInt("minus", -1);
    SaveManager::SetInt("zero", 0);
    struct Case {
        const char* key;
        bool def;
        bool expected;
    };
    // The default counts only for an absent key: "zero" reads false even with a default of true.
    const Case cases[] = {
        {"two", false, true},   {"minus", false, true},   {"zero", true, false},
        {"absent", true, true}, {"absent", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.def ? " default true" : " default false"));
        EXPECT_EQ(SaveManager::GetBool(c.key, c.def), c.expected);
    }
    SaveManager::SetBool("flag", false);
    // The default 9 is neither 0 nor 1, so the answer must have come from the store.
    EXPECT_EQ(SaveManager::GetInt("flag", 9), 0);
    SaveManager::SetBool("flag", true);
    EXPECT_EQ(SaveManager::GetInt("flag", 9), 1);
}

TEST_F(SaveManagerTest, GettersAnswerDefaultsAndStoreNothing) {
    EXPECT_EQ(SaveManager::GetString("nothing", "dflt"), "dflt");
    EXPECT_EQ(SaveManager::GetInt("nothing", 7), 7);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("nothing", 1.5f), 1.5f);
    // Asked after three reads of the same key, to show that a default is never saved by reading
    // it.
    EXPECT_FALSE(SaveManager::HasKey("nothing"));

    // Commas, semicolons and quotes in the value, and symbols in the key, must come back unchanged
    // from the store.
    SaveManager::SetString("@#$MasterVolume", "x,y;'\"");
    SaveManager::SetFloat("f", 0.25f);
    EXPECT_EQ(SaveManager::GetString("@#$MasterVolume", ""), "x,y;'\"");
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("f", 0), 0.25f);
    SaveManager::DeleteKey("f");
    EXPECT_FALSE(SaveManager::HasKey("f"));
}

TEST_F(SaveManagerTest, ValuesSurviveRestartAndClearRemovesAll) {
    SaveManager::SetInt("a", 11);
    SaveManager::SetString("b", "text");
    Restart();
    EXPECT_EQ(SaveManager::GetInt("a", 0), 11);
    EXPECT_EQ(SaveManager::GetString("b", ""), "text");

    // Must exist before the clearing call, since it has to catch the line logged there.
    engine::LogCapture log;
    SaveManager::ClearSaveData();
    EXPECT_FALSE(SaveManager::HasKey("a"));
    EXPECT_FALSE(SaveManager::HasKey("b"));
    EXPECT_TRUE(log.Contains("all stored keys deleted"));
}

}  // namespace
}  // namespace cricket
