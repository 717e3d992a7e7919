// The shipped actor data: state machines, clips and their hooks, release points, catch grids,
// field presets and the character templates.
#include <cmath>
#include <map>
#include <set>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorValidator.h"
#include "game/content/ContentReader.h"
#include "game/core/CommandCreator.h"
#include "game/simulation/actors/ActorAssets.h"
#include "game/simulation/actors/Cricketer.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

// The result can be null when the asset does not load, so callers assert on it before using it.
std::shared_ptr<engine::AnimatorController> Machine(const std::string& path) {
    return ContentReader::LoadAssetType<engine::AnimatorController>(path, "PlayerModel");
}

// Function name -> clip seconds of each call, per state name.
std::multimap<std::string, float> Hooks(const engine::AnimatorController& c,
                                        const std::string& state) {
    // A state may call the same function more than once, hence a multimap. Event times are stored
    // as fractions of the clip, so an event at 0.6 in a 3 second clip comes out as 1.8. Only the
    // first layer is searched, and an unknown state gives an empty result.
    std::multimap<std::string, float> out;
    for (const auto& s : c.layers[0].states)
        if (s.name == state)
            for (const auto& e : s.events) out.emplace(e.functionName, e.time * s.length);
    return out;
}

using ActorAssets = ActorTest;

TEST_F(ActorAssets, StateMachinesPassTheValidator) {
    for (const char* path : {ActorSpawner::kBatsmanAnimator, ActorSpawner::kFielderAnimator,
                             ActorSpawner::kUmpireController}) {
        // Adds the path to any failure in this pass of the loop, including the bare check that the
        // machine loaded.
        SCOPED_TRACE(path);
        auto c = Machine(path);
        ASSERT_TRUE(c);
        const auto problems = engine::AnimatorValidator::Validate(*c);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(ActorAssets, PlayerParametersHaveTheKindsTheCodeWrites) {
    using K = engine::AnimatorControllerParameterType;
    // The names are the exact spellings in the data, "AniticipationType" included: they are looked
    // up by hash, so a corrected letter on one side alone would find nothing. Both player machines
    // must carry all eleven, and the umpire's is not part of this check.
    const std::map<std::string, K> kinds = {
        {"PlayerType", K::Int},       {"PlayerState", K::Int},        {"PlayerSide", K::Int},
        {"SubState", K::Float},       {"Variation", K::Float},        {"Style", K::Int},
        {"Mirror", K::Bool},          {"KeeperSidestep", K::Trigger}, {"BatsmanMovement", K::Float},
        {"BattingAnimation", K::Int}, {"AniticipationType", K::Float}};
    for (const char* path : {ActorSpawner::kBatsmanAnimator, ActorSpawner::kFielderAnimator}) {
        auto c = Machine(path);
        ASSERT_TRUE(c);
        for (const auto& [name, kind] : kinds) {
            const auto* p = c->FindParameter(engine::StringToHash(name));
            ASSERT_TRUE(p) << path << " " << name;
            EXPECT_EQ(p->type, kind) << path << " " << name;
        }
    }
}

// Each row names a state, a hook and the second at which its clip should call it. Game code that
// waits for a release, a throw or the toss depends on these moments, so retiming a clip means
// changing its row too.
TEST_F(ActorAssets, ClipsCallTheHooksAtTheirAuthoredTimes) {
    struct Case {
        const char* machine;
        const char* state;
        const char* hook;
        float seconds;
    };
    // The same figure is required of the keeper's catch durations in
    // ReleasePointsCatchGridsAndPresets, so the miss is raised just as the catch time runs out.
    // The two have to change together.
    const float G = 0.36666667f;
    for (const Case& k :
         {Case{ActorSpawner::kFielderAnimator, "BowlPaceRight", "RunCompleted", 1.8f},
          Case{ActorSpawner::kFielderAnimator, "BowlPaceRight", "ReleaseBall", 2.1f},
          Case{ActorSpawner::kFielderAnimator, "BowlPaceLeft", "EnableSwipeWindow", 0.1f},
          Case{ActorSpawner::kFielderAnimator, "BowlSpinRight", "ReleaseBall", 1.5f},
          Case{ActorSpawner::kFielderAnimator, "BowlSpinLeft", "DisableSwipeWindow", 1.02f},
          Case{ActorSpawner::kFielderAnimator, "Throw_0", "FielderThrow", 0.45f},
          Case{ActorSpawner::kFielderAnimator, "Throw_1", "FielderThrow", 0.25f},
          Case{ActorSpawner::kFielderAnimator, "KeeperTake_6", "RaiseKeeperMiss", G},
          Case{ActorSpawner::kBatsmanAnimator, "StepRight", "Move", 0.05f},
          Case{ActorSpawner::kUmpireController, "Toss", "InstantitateCoin", 0.3f},
          Case{ActorSpawner::kUmpireController, "Toss", "OnTossAnimationPause", 1.5f},
          Case{ActorSpawner::kUmpireController, "Toss", "OnTossAnimationDone", 3.0f},
          Case{ActorSpawner::kUmpireController, "SignalSkip", "QuitState", 0.05f}}) {
        auto c = Machine(k.machine);
        ASSERT_TRUE(c);
        auto hooks = Hooks(*c, k.state);
        auto range = hooks.equal_range(k.hook);
        // An empty range has no entry to read, so this must stop the test before the next line
        // follows the iterator.
        ASSERT_NE(range.first, range.second) << k.state << " calls " << k.hook;
        // Equal keys keep their insertion order, so this is the first matching event in the
        // state's list; later calls of the same hook are not compared.
        EXPECT_NEAR(range.first->second, k.seconds, 1e-3) << k.state << " " << k.hook;
        // The clip holds the function only by name. Finding it in the registry shows that the
        // spelling in the data, such as "InstantitateCoin", is one the code answers to.
        EXPECT_TRUE(engine::AnimationEvents::Has(k.hook)) << k.hook << " is a registered hook";
    }
}

TEST_F(ActorAssets, StatesReportToTheCodeWithTheirActionTypes) {
    auto batting = Machine(ActorSpawner::kBatsmanAnimator);
    auto fielding = Machine(ActorSpawner::kFielderAnimator);
    auto umpire = Machine(ActorSpawner::kUmpireController);
    ASSERT_TRUE(batting && fielding && umpire);
    // Gathers the distinct action types that behaviours of one class carry in the first layer. A
    // behaviour without the field adds an empty string, which would break the exact comparison for
    // the batsman.
    auto reported = [](const engine::AnimatorController& c, const std::string& type) {
        std::set<std::string> out;
        for (const auto& s : c.layers[0].states)
            for (const auto& b : s.behaviours)
                if (b.type == type) out.insert(b.fields.value("actionType", std::string()));
        return out;
    };
    // The batting set must match exactly, so a new action type in the data has to be added here.
    // The fielding check below only asks that the listed types are present and lets others
    // through.
    EXPECT_EQ(reported(*batting, "BatsmanBehaviour"),
              (std::set<std::string>{"Run", "RunToIdle", "BatIdelStance"}));
    const auto f = reported(*fielding, "FielderBehaviour");
    for (const char* a : {"Catch", "Throw", "Celebration", "Appealing", "Stumping", "KeeperCatch"})
        EXPECT_TRUE(f.count(a)) << a;
    int ends = 0;
    for (const auto& s : umpire->layers[0].states)
        for (const auto& b : s.behaviours) ends += b.type == "UmpireBehaviour";
    EXPECT_EQ(ends, 1);
}

TEST_F(ActorAssets, ReleasePointsCatchGridsAndPresets) {
    auto release = engine::Assets::Load<BowlerReleaseInfo>(BowlerReleaseInfo::kPath);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->overTheWicket.size(), 9u);
    EXPECT_EQ(release->aroundTheWicket.size(), 9u);
    for (const char* path : {CatchGrid::kFielderPath, CatchGrid::kKeeperPath}) {
        auto grid = engine::Assets::Load<CatchGrid>(path);
        ASSERT_TRUE(grid) << path;
        EXPECT_GE(grid->catchesInfo.size(), 6u) << path;
    }
    auto keeper = engine::Assets::Load<CatchGrid>(CatchGrid::kKeeperPath);
    // The pointer needs no check of its own, since the loop above has already asserted that this
    // path loads.
    for (const auto& c : keeper->catchesInfo) EXPECT_NEAR(c.duration, 0.36666667f, 1e-6);
    auto config = engine::Assets::Load<FieldPresetConfig>(FieldPresetConfig::kPath);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->presets.size(), 10u);
    for (const auto& p : config->presets)
        for (const auto& pt : p.fielderPosition) {
            // Positions are fractions of the field and not metres: (0.6, 0.7) lies about 0.92 from
            // the centre and passes, while (0.7, 0.7) lies about 0.99 out and fails.
            EXPECT_LT(std::hypot(pt.x, pt.y), 0.97f) << "inside the boundary";
            // The limit is 0.05 to either side, and it applies at any depth: a fielder at x 0.04
            // fails even far behind the wicket.
            EXPECT_GE(std::fabs(pt.x), 2.0f / 40.0f) << "off the pitch strip";
        }
    auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
    ASSERT_TRUE(staging);
    staging->Initialize();
    // The count must equal the number of presets in the configuration above, so a preset added
    // there has to reach the staging object as well. The presets are read only after Initialize.
    EXPECT_EQ(staging->GetFieldingPresets().Count(), 10u);
}

TEST_F(ActorAssets, TemplatesHaveEveryAccessoryTheActorsLookFor) {
    // Spawn gives null when the created actor is not a Cricketer, which the assertion below
    // catches before any member is read.
    auto* batsman = Spawn<Cricketer>(CricketerType::Batsman);
    auto* fielder = Spawn<Cricketer>(CricketerType::Fielder4);
    ASSERT_TRUE(batsman && fielder);
    for (Cricketer* c : {batsman, fielder}) {
        // The pointers are joined in one condition, so a failure says that something in the group
        // is missing but not which part.
        EXPECT_TRUE(c->face && c->hand && c->palm && c->body && c->numPlate1 && c->numPlate2);
        EXPECT_TRUE(c->rightWristPos && c->leftWristPos && c->leftKnee && c->rightKnee && c->head);
        EXPECT_EQ(c->beards.size(), 3u);
        EXPECT_EQ(c->hairStyles.size(), 3u);
        EXPECT_TRUE(c->shadow()) << "the blob shadow";
    }
    // Headgear and pads depend on the role, so they are checked apart from the parts both
    // templates share.
    EXPECT_TRUE(batsman->helmet && batsman->leftPad && batsman->rightPad);
    EXPECT_TRUE(fielder->cap) << "fielders wear a cap or hat";
    EXPECT_EQ(batsman->gameObject()->name, "Batsman");
    EXPECT_EQ(fielder->gameObject()->name, "Fielder4");
}

}  // namespace
}  // namespace cricket::testing
