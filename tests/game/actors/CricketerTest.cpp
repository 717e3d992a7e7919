// The actor base: dressing from player records, state changes, staged commands, the one-shot
// timer and the straight-line run.
#include "engine/render/MeshRenderer.h"
#include "game/content/PlayerData.h"
#include "game/simulation/actors/Fielder.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using GameCommands::PlayerCommand;

// Drives single actors directly, with no player manager involved. Record builds the player data
// that ApplyProperties reads. Player spawns a plain Cricketer for the dressing and command tests,
// while Counting assembles a CountingFielder whose overridden callbacks only keep tallies. The
// timer and run tests then let time pass with Seconds or Frames and compare those tallies with the
// actor's own fields. Each test makes its own actor, so no state carries over between them.
std::shared_ptr<PlayerData> Record(int id, PlayerHeight height, int number = 7) {
    auto r = std::make_shared<PlayerData>();
    r->ID = id;
    r->Height = height;
    r->JersyNo = number;
    return r;
}

// A fielder that counts its completed actions and timers.
class CountingFielder : public Fielder {
public:
    void OnActionDone() override { ++actionsDone; }
    void OnTimerDone() override {
        ++timersDone;
        // Re-arms at most once: the field is cleared after use, so the second expiry starts
        // nothing. Type 0 would count as a real type, since only negative values mean "do not
        // re-arm".
        if (rearmWith >= 0) {
            StartTimer(rearmWith, 1.0f);
            rearmWith = -1;
        }
    }
    void OnStateChanged() override { ++stateChanges; }
    int actionsDone = 0, timersDone = 0, stateChanges = 0, rearmWith = -1;
};

class CricketerTest : public ActorTest {
protected:
    Cricketer* Player() {
        auto* c = Spawn<Cricketer>(CricketerType::Fielder3);
        EXPECT_TRUE(c);
        return c;
    }
    CountingFielder* Counting() {
        auto* go = engine::GameObject::Create("Counting", nullptr);
        go->transform()->SetParent(players->transform(), false);
        // The Animator is added before the fielder, so it is already on the object when the
        // fielder component arrives.
        go->AddComponent<engine::Animator>();
        auto* f = go->AddComponent<CountingFielder>();
        f->SetPlayerType(ToInt(CricketerType::Fielder2));
        // State changes made during setup are dropped from the tally, so a test counts only those
        // it causes itself.
        f->stateChanges = 0;
        return f;
    }
};

TEST_F(CricketerTest, HeightVariesAroundTheCreationScale) {
    struct Case {
        PlayerHeight height;
        float y;
    };
    Cricketer* c = Player();
    int id = 1;
    // Each record applies to the base height, so the order of records does not compound.
    for (const Case& k : {Case{PlayerHeight::Short, 0.95f}, Case{PlayerHeight::Long, 1.05f},
                          Case{PlayerHeight::Medium, 1.0f}, Case{PlayerHeight::Long, 1.05f}}) {
        // The ids run 2, 3, 4, 5. A repeated id would be skipped as the same player, as the next
        // test shows, so every record needs a fresh one.
        c->ApplyProperties(Record(++id, k.height));
        EXPECT_FLOAT_EQ(c->transform()->localScale().y, k.y);
        EXPECT_FLOAT_EQ(c->transform()->localScale().x, 1.0f) << "only the height changes";
    }
}

TEST_F(CricketerTest, SameRecordTwiceChangesNothingAndNumbersShowTwoDigits) {
    Cricketer* c = Player();
    c->ApplyProperties(Record(42, PlayerHeight::Short, 5));
    auto* plate1 = c->numPlate1->GetComponent<engine::MeshRenderer>();
    auto* plate2 = c->numPlate2->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(plate1->sharedMaterial()->mainTexture && plate2->sharedMaterial()->mainTexture);
    const auto zero = plate1->sharedMaterial()->mainTexture;
    const auto five = plate2->sharedMaterial()->mainTexture;
    EXPECT_NE(zero->GetPixels32(), five->GetPixels32()) << "plate 1 shows 0, plate 2 shows 5";
    // No height gives a scale of 2, so a second dressing would show up at once.
    c->transform()->SetLocalScale({1, 2, 1});
    // Height and number differ but the id is still 42; the id alone decides whether a record is
    // applied.
    c->ApplyProperties(Record(42, PlayerHeight::Long, 9));
    EXPECT_FLOAT_EQ(c->transform()->localScale().y, 2.0f) << "the same player stays dressed";
    EXPECT_EQ(plate2->sharedMaterial()->mainTexture, five);

    // A model without the second plate shows only the first digit.
    c->numPlate2 = nullptr;
    // The new id 43 gets past the same-player check. Of 23, plate 1 takes the 2; the detached
    // second plate must keep its old 5.
    c->ApplyProperties(Record(43, PlayerHeight::Medium, 23));
    EXPECT_EQ(plate2->sharedMaterial()->mainTexture, five);
    EXPECT_NE(plate1->sharedMaterial()->mainTexture, zero);
}

TEST_F(CricketerTest, SetStateToTheSameStateStillWritesTheParameter) {
    CountingFielder* f = Counting();
    f->SetStateTo(3);
    EXPECT_EQ(f->stateChanges, 1);
    f->SetStateTo(3);
    EXPECT_EQ(f->stateChanges, 1) << "no second change";
    EXPECT_EQ(f->currentPlayerAction, 3);
}

TEST_F(CricketerTest, StagedCommandsLeaveUnsetFieldsAndCycleVariations) {
    Cricketer* c = Player();
    auto* animator = c->GetComponent<engine::Animator>();
    c->transform()->SetLocalPosition({1, 0, 2});
    PlayerCommand cmd;
    // MaxValue in x marks the whole position as unset, so the zeros in y and z are not applied
    // either.
    cmd.position = {engine::Mathf::MaxValue, 0, 0};
    cmd.animState = 17;
    // A negative variation asks for a cycle: -2 steps through two values, giving 0, 1, 0, 1 over
    // four calls.
    cmd.variation = -2;
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        c->Execute(cmd);
        seen.push_back(animator->GetFloat("Variation"));
    }
    EXPECT_EQ(c->transform()->localPosition(), engine::Vector3(1, 0, 2));
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(animator->GetInteger("PlayerState"), 17);
    EXPECT_NE(c->currentPlayerAction, 17) << "staged states bypass the actor's own state";
    cmd.position = {3, 0, 4};
    // A positive variation is written to the animator as it stands, fractions included.
    cmd.variation = 2.5f;
    c->Execute(cmd);
    EXPECT_EQ(c->transform()->localPosition(), engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(animator->GetFloat("Variation"), 2.5f);
}

TEST_F(CricketerTest, UnknownOrMistypedCommandsAreLoggedAndIgnored) {
    engine::LogCapture log;
    Cricketer* c = Player();
    const engine::Vector3 before = c->transform()->position();
    c->Command(42, 0);
    EXPECT_TRUE(log.Contains("Cricketer : Unknown Actor Command"));
    // The command type is valid but its payload is a string, so the actor must check the type
    // before using it.
    c->Command(ToInt(ActorCommandType::Position), std::string("not a vector"));
    EXPECT_EQ(c->transform()->position(), before);
    EXPECT_TRUE(log.Contains("wrong type"));
}

TEST_F(CricketerTest, ATimerThatArmsAnotherKeepsThatTypePending) {
    CountingFielder* f = Counting();
    f->rearmWith = 2;
    f->StartTimer(1, 0.1f);
    Seconds(0.2f);
    EXPECT_EQ(f->timersDone, 1);
    // The type armed inside OnTimerDone must outlive the clean-up of the timer that just ran out.
    EXPECT_EQ(f->behaviourType, 2) << "the re-armed type stays";
    EXPECT_TRUE(f->timerStarted);
    // Longer than the re-armed second, however much of the earlier 0.2 seconds already counted
    // towards it.
    Seconds(1.1f);
    EXPECT_EQ(f->timersDone, 2);
    EXPECT_EQ(f->behaviourType, -1) << "nothing armed: back to -1";
}

TEST_F(CricketerTest, RunsToTheirOwnPositionOrWithNoDurationFinishInOneStep) {
    CountingFielder* f = Counting();
    f->transform()->SetPosition({4, 0, 4});
    // Start and target coincide, so the way to run has length zero and cannot be normalised by
    // plain division.
    f->RunToTarget({4, 0, 4}, nullptr);
    EXPECT_EQ(f->runDirection, engine::Vector3(0, 0, 0)) << "no direction, no NaN";
    Frames(1);  // the Run state steps
    EXPECT_EQ(f->actionsDone, 1);
    EXPECT_EQ(f->transform()->position(), engine::Vector3(4, 0, 4));
    Frames(2);
    EXPECT_EQ(f->actionsDone, 3) << "again on every later step";

    // A run to a far point with its duration forced to zero also completes at once.
    f->RunToTarget({10, 0, 4}, nullptr);
    // Overrides the duration after RunToTarget has set up the run, so it must come after that
    // call.
    f->runDuration = 0.0f;
    f->actionsDone = 0;
    Frames(1);
    EXPECT_EQ(f->transform()->position(), engine::Vector3(10, 0, 4));
    EXPECT_EQ(f->actionsDone, 1);
}

}  // namespace
}  // namespace cricket::testing
