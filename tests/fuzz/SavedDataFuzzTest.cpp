// Seeded mutation of the texts the game keeps in its preferences store, fed through the readers
// that take them back: the saved test match (the record, the test-match part, its innings
// records and the innings engine's part), the profile's statistics texts and the challenge
// progress text. Nothing may crash, abort or hang; what a reader takes, it writes back as it
// read it. CRICKET_FUZZ_ROUNDS sets the inputs per reader; CI runs the short default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "game/content/UserProfileManager.h"
#include "game/core/SaveManager.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/match/test_match/TestMatchManager.h"
#include "game/modes/challenges/ChallengeSaveSystem.h"

namespace {

using namespace cricket;
using GameLogic::TestMatchManager;
using Mode = GameLogic::TestMatchData::TestMatchModeType;

// Reads the count again on each call. atoi gives 0 for text that is not a number, so an unset,
// empty, zero, negative or unreadable value falls back to 3000 and a run never has zero rounds.
int Rounds() {
    if (const char* r = std::getenv("CRICKET_FUZZ_ROUNDS"); r && std::atoi(r) > 0)
        return std::atoi(r);
    return 3000;
}

// Pieces that have broken readers before: numbers out of every range, other kinds, separators.
const std::vector<std::string> kTokens = {"-2147483648",
                                          "2147483648",
                                          "4294967296",
                                          "1e9",
                                          "-1",
                                          "1e300",
                                          "-0",
                                          "0.5",
                                          "NaN",
                                          "null",
                                          "true",
                                          "\"\"",
                                          "[]",
                                          "{}",
                                          "[[[[",
                                          "}}",
                                          ":",
                                          ",",
                                          "|",
                                          "@",
                                          "-",
                                          "_",
                                          "\\u0000",
                                          "\"",
                                          "99999999999999999999",
                                          "18446744073709551616",
                                          "[1,2,3]",
                                          "{\"a\":"};

// One mutation of `text`: a byte changed, inserted or removed, a stretch cut, repeated or moved,
// or a token written over a number or a piece.
std::string Mutate(std::string text, std::mt19937& rng) {
    // One to four edits are stacked on the same text. Size and position are worked out afresh for
    // each, because an earlier edit may have shortened the text or emptied it.
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int n = 0; n < edits; ++n) {
        const size_t size = text.size();
        const size_t at = size ? rng() % size : 0;
        // For text that is not empty, `at` is a valid index, so size - at is at least 1 and the
        // modulo never divides by zero. With size 10 and at 7 the stretch is 1 to 3 bytes long, so
        // it cannot run past the end. Empty text gives 0 for both.
        const size_t len = size ? 1 + rng() % std::min<size_t>(size - at, 24) : 0;
        switch (rng() % 8) {
            case 0:
                if (size) text[at] = static_cast<char>(rng() % 256);
                break;
            // Works on empty text too, where `at` is 0 and the byte becomes the whole text.
            case 1:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at),
                            static_cast<char>(rng() % 256));
                break;
            case 2:
                if (size) text.erase(at, len);
                break;
            case 3:
                // The stretch is put in again in front of itself. The limit keeps repeated
                // doubling from growing a text without bound as mutated inputs are mutated again.
                if (size && text.size() < 100000) text.insert(at, text.substr(at, len));
                break;
            case 4:
                // Keeps only what stands before `at`, like a write that was cut off; when `at` is
                // 0 nothing is left.
                text = text.substr(0, at);
                break;
            case 5: {
                const std::string& t = kTokens[rng() % kTokens.size()];
                // The token replaces the stretch, so it can land across a separator or in the
                // middle of a name. On empty text it is simply inserted.
                text.replace(at, size ? len : 0, t);
                break;
            }
            case 6: {
                // A number replaced whole by a token.
                size_t b = text.find_first_of("-0123456789", at);
                // With no digit or minus from `at` onward, this edit changes nothing.
                if (b == std::string::npos) break;
                // The minus sign counts as part of a number here, so joined pieces go as one: in
                // "3@2-301_1" searched from index 2, b is 2 and e is 7, and "2-301" is replaced
                // whole.
                size_t e = text.find_first_not_of("0123456789.eE+-", b + 1);
                // Only the first three tokens are drawn: the lowest 32-bit int, one past the
                // highest, and 2 to the power 32. The result stays well-formed where a number is
                // allowed, so it gets past the parser to the range checks.
                text.replace(b, (e == std::string::npos ? text.size() : e) - b, kTokens[rng() % 3]);
                break;
            }
            default:
                // About one edit in 400 puts 20000 open brackets in front, to see that a reader
                // survives nesting that deep.
                if (rng() % 50 == 0) text = std::string(20000, '[') + text;
                break;
        }
    }
    return text;
}

// Shared loop for the three tests below. Each one builds valid seed texts and hands Run a function
// that loads one input and asserts on what was taken; Run does the mutating and stops at the first
// failure.
class SavedDataFuzz : public ::testing::Test {
protected:
    // The switch is static and outlives the test, so TearDown turns the console back on for
    // whatever runs next in the process.
    void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { engine::Debug::SetConsoleEnabled(true); }

    // Runs `feed` on mutated copies of the seeds (and of mutated copies), Rounds() times.
    static void Run(const std::vector<std::string>& seeds,
                    const std::function<void(const std::string&)>& feed, unsigned seed) {
        // A fixed seed makes the inputs repeat from run to run, so the index in a failure message
        // is enough to reach the same input again. A larger round count only adds inputs after the
        // ones a shorter run makes.
        std::mt19937 rng(seed);
        std::vector<std::string> pool = seeds;
        const int rounds = Rounds();
        for (int i = 0; i < rounds; ++i) {
            // Mutate takes its text by value, so the pool entry itself stays as it was.
            std::string input = Mutate(pool[rng() % pool.size()], rng);
            feed(input);
            // About one input in 16 joins the pool, so later mutations build on earlier ones and
            // drift further from the seeds. The input is moved from here, so nothing below may
            // read it.
            if (pool.size() < 64 && rng() % 16 == 0) pool.push_back(std::move(input));
            // New entries are added at the back, so cutting the pool to the seed count leaves
            // exactly the original seeds.
            if (pool.size() >= 64 && rng() % 64 == 0) pool.resize(seeds.size());
            // An ASSERT inside `feed` returns only from that function. This check is what ends the
            // loop, before thousands of further inputs repeat the failure.
            if (HasFailure()) {
                ADD_FAILURE() << "after input " << i;
                return;
            }
        }
        std::cout << "[ fuzz     ] " << rounds << " inputs\n";
    }

    static bool HasFailure() { return ::testing::Test::HasFailure(); }
};

// Builds the innings engine's part by hand, with team entries written by TeamSession itself. The
// ids 12 and 13 are the pair the test match managers below are made with, and SavedTestMatch
// checks that CanRestore takes the result before any mutation starts.
std::string EngineText() {
    auto team = [](uint8_t id) {
        Sessions::TeamSession t(nullptr, id, "T", "T", std::vector<int>(11, 0), nullptr, nullptr);
        t.SetSessionAvailable(SessionType::Batting, false);
        t.SetSessionAvailable(SessionType::Bowling, false);
        return t.ToJson();
    };
    nlohmann::ordered_json e;
    e["TeamA"] = 12;
    e["TeamB"] = 13;
    e["numberOfOversInMatch"] = 30;
    e["isUserBattingInSavingSession"] = true;
    e["currentOverBallsData"] = nlohmann::ordered_json::array();
    e["noOfSessionsCompleted"] = 1;
    e["targetScore"] = 210;
    e["wicketsFallen"] = 3;
    e["totalOversSetForThisInnings"] = 30;
    e["teamSessionJsonClass"] = {team(12), team(13)};
    return e.dump();
}

TEST_F(SavedDataFuzz, SavedTestMatch) {
    TestMatchInningsData innings;
    innings.battingTeamIndex = 12;
    innings.score = 310;
    innings.wickets = 10;
    innings.oversPlayed = 88.3f;
    innings.topBatsmansInfo.push_back({4, 120, true});
    innings.topBowlersInfo.push_back({7, 55, 4});
    TestMatchManager manager(12, 13, 30, false, Mode::Pro);
    manager.inningsWiseData[0] = std::make_shared<TestMatchInningsData>(innings);
    manager.battingTeamIndex = 13;
    manager.currentScore = 45;
    const std::string managerText = manager.ToJson();
    const std::string engineText = EngineText();
    nlohmann::ordered_json record;
    // Both parts are stored as strings inside the record, so dump escapes their quotes. The member
    // names, odd spelling included, must match the ones the feed function looks up below, or the
    // nested parts would never be reached.
    record["TestMacthManagerSerializeData"] = managerText;
    record["SessionManagerSerializeData"] = engineText;
    record["BowlerSide"] = 1;
    {
        // The unmutated parts must be accepted first. If they were refused, the rounds below would
        // mostly exercise rejection and prove little.
        TestMatchManager back(12, 13, 30, true, Mode::Pro);
        ASSERT_TRUE(back.FromJson(managerText));
        std::string why;
        ASSERT_TRUE(SessionManager::CanRestore(engineText, why)) << why;
    }
    Run(
        {record.dump(), managerText, engineText, innings.ToJson()},
        [](const std::string& input) {
            // The whole record as the controller reads it, then each part as its reader does.
            std::vector<std::string> parts = {input};
            // With exceptions turned off, a text that does not parse gives a discarded value, for
            // which is_object is false. Such input is still tried as a plain text below.
            auto r = nlohmann::json::parse(input, nullptr, false);
            if (r.is_object())
                for (const char* m :
                     {"TestMacthManagerSerializeData", "SessionManagerSerializeData"})
                    if (r.contains(m) && r[m].is_string()) parts.push_back(r[m].get<std::string>());
            // Each text goes to all three readers whatever it was written for, so a reader also
            // meets well-formed JSON of the wrong kind.
            for (const auto& text : parts) {
                TestMatchManager m(12, 13, 30, true, Mode::Pro);
                if (m.FromJson(text)) {
                    const std::string again = m.ToJson();
                    TestMatchManager back(12, 13, 30, true, Mode::Pro);
                    // The comparison is between the first and second writing, not with the input,
                    // since a reader may drop or adjust pieces of a mutated text. What it wrote
                    // itself must then load and come out unchanged.
                    ASSERT_TRUE(back.FromJson(again));
                    ASSERT_EQ(back.ToJson(), again);
                    for (const auto& i : m.inningsWiseData)
                        if (i) {
                            // Range checks on what an accepted text left behind; slots without an
                            // innings are null and passed over.
                            ASSERT_LE(i->wickets, 10);
                            ASSERT_GE(i->score, 0);
                        }
                }
                TestMatchInningsData d;
                if (d.FromJson(text)) {
                    TestMatchInningsData back;
                    ASSERT_TRUE(back.FromJson(d.ToJson()));
                    ASSERT_EQ(back.ToJson(), d.ToJson());
                }
                std::string why;
                // The answer is not checked, because a mutated text may rightly go either way. The
                // call only has to return.
                SessionManager::CanRestore(text, why);
            }
        },
        47);
}

// One profile object lives through all the rounds, so each input is loaded over the state the
// previous one left.
TEST_F(SavedDataFuzz, ProfileTexts) {
    SaveManager::SetString("playedForFirstTime", "No");
    UserProfileManager profile(UserStats::Coins, GameMode::None,
                               UserStatsModeSpecific::TotalMatchesPlayed);
    const std::string user =
        "Coins:250,Energy:4,TotalRuns:1200,FoursCount:80,SixesCount:12,WicketsTaken:30,"
        "TrophiesWon:1,HalfCenturiesCount:6,CenturiesCount:2,HighestScore:134,Experience:5400,"
        "HattrickCount:0,Revive:1";
    const std::string modes = "None:0,0|QuickPlay:12,7|TestMatch:2,1";
    // The third seed joins both texts, and each input goes to both loaders, so either one meets
    // the separators and names of the other.
    Run(
        {user, modes, user + "|" + modes},
        [&](const std::string& input) {
            profile.LoadPlayerDataFromJsonString(input);
            profile.LoadModeSpecificDataFromString(input);
            // These hold after every input, whether it was taken, partly taken or refused.
            ASSERT_GE(profile.GetPlayerDataForKey(0), 0) << "coins";
            ASSERT_GE(profile.GetPlayerDataForKey(1), 0) << "energy";
            // What was taken is written back as it reads.
            const std::string userText = profile.GetStringFromPlayerData();
            const std::string modeText = profile.GetStringFromModeSpecificData();
            profile.LoadPlayerDataFromJsonString(userText);
            profile.LoadModeSpecificDataFromString(modeText);
            ASSERT_EQ(profile.GetStringFromPlayerData(), userText);
            ASSERT_EQ(profile.GetStringFromModeSpecificData(), modeText);
        },
        48);
}

TEST_F(SavedDataFuzz, ChallengeProgressText) {
    const char* key = "fuzzChallenges";
    ChallengeSaveSystem progress;
    Run(
        {"1@3-101_3,102_1|2@1-201_2", "7@0-", "3@2-301_1,302_2,303_3|4@9-401_0"},
        [&](const std::string& input) {
            // Load takes a key and not a text, so each input has to pass through the preferences
            // store first.
            SaveManager::SetString(key, input);
            progress.Load(key);
            const std::string text = progress.ToText();
            SaveManager::SetString(key, text);
            // A fresh object shows that the written text alone carries the progress, with nothing
            // left over from earlier rounds, as there could be in `progress`.
            ChallengeSaveSystem back;
            back.Load(key);
            ASSERT_EQ(back.ToText(), text);
        },
        49);
}

}  // namespace
