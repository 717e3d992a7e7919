// The match overlays: timing meter, skill label, catch game and tutorial hints.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/TimeScaleStack.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GameRules.h"
#include "game/ui/hud/MatchOverlays.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using Presentation::MiniCatch;
using Presentation::TimingMeter;

namespace {
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->UseTransform<engine::RectTransform>()->SetParent(parent->transform(), false);
    return go;
}
}  // namespace

TEST_F(HudTest, TimingMeterShowsEachShot) {
    LoadHud();
    StartInnings(true);
    auto* meter = ui->GetComponentInChildren<TimingMeter>(true);
    ASSERT_NE(meter, nullptr);
    EXPECT_FALSE(meter->gameObject()->activeSelf());
    // The mapping: early at the top, late at the bottom, limited to +-80.
    const std::pair<float, float> map[] = {
        {0.05f, 0}, {-0.5f, 80}, {-0.15f, 80}, {0.25f, -80}, {0.1f, -20}};
    for (auto [diff, target] : map)
        EXPECT_NEAR(TimingMeter::MarkerTarget(diff, 0.1f), target, 1e-4f) << diff;

    TimingEvent shot;
    shot.timeDiff = 0.05f;  // d = 0: the middle
    shot.minimumRange = 0.1f;
    EventAsync(shot);
    EXPECT_TRUE(meter->gameObject()->activeSelf());
    Frame(54);  // 0.9 s: still rising
    EXPECT_TRUE(meter->markerRunning());
    Frame(12);  // 1.1 s: stopped just below the middle
    EXPECT_FALSE(meter->markerRunning());
    auto* marker = meter->markerTransform;
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(marker->anchoredPosition().y, 0.0f);
    EXPECT_GT(marker->anchoredPosition().y, -100.0f / 60.0f - 0.01f);
    // A second shot within the show time: the first shot's timer still hides the meter.
    EventAsync(shot);
    Frame(60);  // 2.2 s after the first shot
    EXPECT_FALSE(meter->gameObject()->activeSelf());
    // Any state change hides it; a disabled timing event shows nothing.
    EventAsync(shot);
    EventAsync(InGameStateEvent(InGameStateType::UI, {}, StateOperation::Enter));
    EXPECT_FALSE(meter->gameObject()->activeSelf());
    shot.enable = false;
    EventAsync(shot);
    EXPECT_FALSE(meter->gameObject()->activeSelf());
    // The perfect band grows with the batsman's skill only.
    SkillUpdateEvent skill;
    skill.cricketerType = CricketerType::Batsman;
    skill.skillValue = 60;
    EventAsync(skill);
    EXPECT_FLOAT_EQ(meter->perfectTransform->localScale().y, 0.3f);
    skill.cricketerType = CricketerType::Bowler;
    skill.skillValue = 100;
    EventAsync(skill);
    EXPECT_FLOAT_EQ(meter->perfectTransform->localScale().y, 0.3f);
}

TEST_F(HudTest, SkillLabelFollowsTheHead) {
    auto* label = engine::GameObject::Create("SkillCanvas");
    auto* text = Child(label, "Skill_Txt")->AddComponent<engine::Text>();
    auto* skill = label->AddComponent<Presentation::SkillUI>();
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.00025f);
    skill->UpdateValue(72);
    EXPECT_EQ(text->text(), "Skill : 72%");
    auto* head = engine::GameObject::Create("Head");
    head->transform()->SetPosition({1, 1.7f, 3});
    skill->headTrans = head->transform();
    label->SetActive(true);
    Frame();
    EXPECT_NEAR(label->transform()->position().y, 1.8f, 1e-5f);
    EXPECT_NEAR(label->transform()->position().z, 3.0f, 1e-5f);
}

class CatchTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        auto* root = engine::GameObject::Create("pfMiniCatchGame");
        root->UseTransform<engine::RectTransform>();
        Child(root, "patternPanel");
        auto* input = Child(root, "inputPanel");
        for (const char* l : {"A", "B", "C", "D"}) {
            auto* b = Child(input, l);
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
        }
        game = root->AddComponent<MiniCatch>();
        Frame();
    }
    void Type(const std::string& letters) {
        for (char c : letters) ASSERT_TRUE(engine::UITestDriver::Click(std::string(1, c)));
    }
    // Runs the game to its input window and types; the number of successful calls.
    int Play(const std::string& pattern, const std::string& typed) {
        int calls = 0;
        game->StartGame([&calls](bool ok) { calls += ok ? 1 : 0; });
        game->generatedText = pattern;
        Type(typed);
        for (int i = 0; i < 400 && game->CurrentState() != MiniCatch::MiniStateType::None; ++i)
            Frame();
        return calls;
    }
    MiniCatch* game = nullptr;
};

TEST_F(CatchTest, TypedPatternDecidesTheCatch) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"ABC", "ABC", true}, {"ABC", "ABD", false}, {"ABC", "AB", false},
        {"AAA", "AAA", true}, {"ABC", "CBA", false}, {"ABC", "ABCA", false},
    };
    for (const auto& [pattern, typed, ok] : cases) {
        SCOPED_TRACE(pattern + " typed " + typed);
        EXPECT_EQ(Play(pattern, typed) > 0, ok);
        EXPECT_FALSE(game->startGame);
    }
    // Patterns come from the letter set, repeats allowed.
    for (int i = 0; i < 20; ++i) {
        auto p = game->GeneratePattern("ABCD", 3);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p.find_first_not_of("ABCD"), std::string::npos);
    }
}

TEST_F(CatchTest, TimeScaleRampsOnRealTimeAndComesBack) {
    TimeScaleStack::Push(TimeScaleOwner::SlowMotion, 0.5f);  // something already slowed the game
    game->StartGame([](bool) {});
    EXPECT_TRUE(engine::UITestDriver::Find("inputPanel")->activeSelf());
    Frame(30);  // half of the 1 s ramp
    EXPECT_NEAR(engine::Time::timeScale, 0.4f, 0.02f);
    // A second catch chance during a game is ignored.
    bool second = false;
    game->StartGame([&](bool) { second = true; });
    Frame(32);
    EXPECT_EQ(game->CurrentState(), MiniCatch::MiniStateType::InputPattern);
    EXPECT_NEAR(engine::Time::timeScale, 0.3f, 1e-4f);
    Frame(48);  // the 0.8 s window on real time
    EXPECT_EQ(game->CurrentState(), MiniCatch::MiniStateType::Result);
    EXPECT_FALSE(engine::UITestDriver::Find("inputPanel", true)->activeSelf());
    Frame(70);
    EXPECT_EQ(game->CurrentState(), MiniCatch::MiniStateType::None);
    EXPECT_NEAR(engine::Time::timeScale, 0.5f, 1e-4f) << "back to the scale from before, not 1";
    EXPECT_FALSE(TimeScaleStack::Holds(TimeScaleOwner::CatchGame));
    EXPECT_FALSE(second);
    TimeScaleStack::Pop(TimeScaleOwner::SlowMotion);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(HudTest, TutorialHintsStepThroughAndRecordCompletion) {
    LoadHud();
    StartInnings(true);
    std::vector<int> batting, bowling;
    Listen<BattingTutorialStateEvent>(
        [&](BattingTutorialStateEvent& e) { batting.push_back(static_cast<int>(e.state)); });
    Listen<BowlingTutorialStateEvent>(
        [&](BowlingTutorialStateEvent& e) { bowling.push_back(static_cast<int>(e.state)); });

    EventAsync(BattingTutorialStateEvent(BattingTutorialState::SHOW_BATSMAN_POSITION_HINT));
    EXPECT_TRUE(Active("BAT_PositionHint"));
    batting.clear();
    ASSERT_TRUE(engine::UITestDriver::Click("ContinueBtn"));
    EXPECT_FALSE(Active("BAT_PositionHint"));
    Frame();
    EXPECT_EQ(batting, (std::vector<int>{4, 5}));

    // Bowling: the hint holds play; dismissing it resumes, and 1.5 s of game time later the
    // field hint opens with play held again.
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT));
    EXPECT_TRUE(Active("BOWL_OverTheWicketHint"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED));
    EXPECT_FALSE(Active("BOWL_OverTheWicketHint"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    Frame(80);
    EXPECT_FALSE(Active("BOWL_FieldHint"));
    Frame(20);
    EXPECT_TRUE(Active("BOWL_FieldHint"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // Using the preset dismisses the field hint.
    FieldingPresetUIEvent preset;
    preset.presetBeingUsed_Btn_GS = true;
    EventAsync(preset);
    Frame(2);
    EXPECT_FALSE(Active("BOWL_FieldHint"));

    // A resume gives back what held the scale before the hint (the pause screen here).
    TimeScaleStack::Push(TimeScaleOwner::Pause, 0.0f);
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_SPIN_HINT));
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SPIN_HINT_CLICKED));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    TimeScaleStack::Pop(TimeScaleOwner::Pause);
    EXPECT_EQ(SaveManager::GetString(Presentation::SampleTutorialUI::kBowlingDoneKey, ""), "true");
    EXPECT_EQ(SaveManager::GetString(Presentation::SampleTutorialUI::kBattingDoneKey, ""), "");
    EventAsync(BattingTutorialStateEvent(BattingTutorialState::COMPLETED));
    EXPECT_EQ(SaveManager::GetString(Presentation::SampleTutorialUI::kBattingDoneKey, ""), "true");
}

TEST_F(HudTest, FreeHitRibbonGoesAfterAValidBall) {
    LoadHud();
    StartInnings(true);
    // The rules component is built after the UI, as the match set-up does.
    auto* rulesGo = engine::GameObject::Create("GameRules");
    auto* rules = rulesGo->AddComponent<GameLogic::GameRules>();
    rules->ballData = std::make_shared<BallData>();
    rules->ballData->ballType = BallType::LegNoBall;
    NewDelivery();
    EventAsync(FreeHitEvent());
    EXPECT_TRUE(Active("FreeHitRibbon"));
    rules->ballData->ballType = BallType::Wide;  // the free hit carries over a wide
    NewDelivery();
    EXPECT_TRUE(Active("FreeHitRibbon"));
    rules->ballData->ballType = BallType::Valid;
    NewDelivery();
    EXPECT_FALSE(Active("FreeHitRibbon"));
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The authored catch game: the pattern's letters are copies of the letter tiles, not pressable;
// the keypad's letters are.
TEST_F(HudTest, AuthoredCatchGameShowsThePattern) {
    LoadHud();  // the match canvas brings the event system
    auto t = engine::Assets::Load<engine::ObjectTemplate>("MiniGames/pfMiniCatchGame");
    ASSERT_TRUE(t);
    auto* go = engine::Instantiate(*t);
    auto* game = go->GetComponent<Presentation::MiniCatch>();
    ASSERT_NE(game, nullptr);
    Frame();
    int calls = 0;
    game->StartGame([&](bool ok) { calls += ok ? 1 : 0; });
    ASSERT_NE(game->patternPanel, nullptr);
    const auto& copies = game->patternPanel->transform()->children();
    ASSERT_EQ(copies.size(), 3u);
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->gameObject()->name, std::string(1, game->generatedText[i]));
        EXPECT_FALSE(copies[i]->gameObject()->GetComponent<engine::Button>()->IsInteractable());
    }
    Frame(20);
    for (char c : game->generatedText) {
        auto* key = Presentation::FindChild(game->inputPanel->transform(), std::string(1, c));
        ASSERT_NE(key, nullptr);
        engine::UITestDriver::TapAt(engine::UITestDriver::ScreenCenter(key));
        Frame(2);
    }
    EXPECT_EQ(game->typedText(), game->generatedText);
    for (int i = 0; i < 200 && game->CurrentState() != MiniCatch::MiniStateType::None; ++i) Frame();
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(game->patternPanel->transform()->children().empty() ||
                !game->patternPanel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(HudTest, AuthoredSkillLabel) {
    auto t = engine::Assets::Load<engine::ObjectTemplate>("CommonResources/SkillCanvas");
    ASSERT_TRUE(t);
    auto* go = engine::Instantiate(*t);
    auto* label = go->GetComponent<Presentation::SkillUI>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->skill_Txt, nullptr);
    label->UpdateValue(64);
    EXPECT_EQ(label->skill_Txt->text(), "Skill : 64%");
}

}  // namespace cricket::uitest
