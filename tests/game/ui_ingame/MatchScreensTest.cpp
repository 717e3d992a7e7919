// The pause menu, the revive offer, the default screen, the player cards and the fielding
// editor on the match canvas.
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/events/FieldEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/ui/ingame/MatchScreens.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Opens the in-match screens on the loaded canvas and checks what they show, what they send and
// whether game time runs. Listeners take the part of the profile, the test match and the innings,
// and the tests steer their answers through variables those listeners read when an event arrives.
// Settings are written and read back through events, so a check sees the stored value and not just
// the widget. The usual order is listeners first, then LoadMatchUI, then the state that opens the
// screen, because the screens ask their questions as they open.
class MatchScreensTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        // Reset here as well as at the declaration, because ReviveOfferPerPriceCoinsAndVideo calls
        // SetUp again on the same object.
        coins = 0;
        // The profile's coin balance.
        Listen<GetUserStatsEvent>([this](GetUserStatsEvent& e) {
            // Only coin entries are filled in and other keys keep their value. The balance is read
            // when the event comes, so a test can set coins after SetUp, provided it does so
            // before the screen opens.
            for (auto& p : *e.KeyPairs())
                if (p.key == UserStats::Coins) p.val = coins;
            if (e.Callback()) e.Callback()(*e.KeyPairs());
        });
    }
    int coins = 0;
    // The callback writes into a local, so the answer has to arrive before EventAsync returns. A
    // result of -1 means that nothing answered.
    int Setting(GameSettingType key) {
        int v = -1;
        EventAsync(GameSettingsEvent([&](GameSettingsEvent::Pairs& p) { v = p[0].val; }, {key}));
        return v;
    }
    void Write(GameSettingType key, int v) {
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{key, v}}));
    }
    // The name must belong to an object on the canvas.
    engine::Toggle* ToggleNamed(const std::string& n) {
        return Obj(n)->GetComponent<engine::Toggle>();
    }
    // The pause button sits on the HUD of GamePlay, hence the state change first. A failed click
    // ends this helper and not the test that called it.
    void OpenPause() {
        EnterState(InGameStateType::GamePlay);
        ASSERT_TRUE(ClickIn("HUD", "Pause"));
        Frame(20);
    }
    // The frames give the menu time to close; the tests expect the time scale to be back at 1
    // afterwards.
    void Resume() {
        ASSERT_TRUE(ClickIn("PauseMenu", "Resume"));
        Frame(30);
    }
};

// Showing a stored value and storing a changed one use the same widgets, so the test makes sure
// that opening the menu does not write anything different back.
TEST_F(MatchScreensTest, PauseMenuShowsAndKeepsTheStoredSettings) {
    ASSERT_NE(LoadMatchUI(), nullptr);
    // The stored numbers pick a toggle: camera 0 is BroadCast and 1 is Keeper, graphics 2 is High,
    // batting control 1 is TAP.
    Write(GameSettingType::CameraView, 0);
    Write(GameSettingType::Graphics, 2);
    Write(GameSettingType::BattingControl, 1);
    Write(GameSettingType::MusicVolume, 40);
    Write(GameSettingType::MasterVolume, 70);
    // The second round shows that closing and reopening the menu leaves the stored values as they
    // were.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenPause();
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_TRUE(ToggleNamed("BroadCast")->isOn());
        EXPECT_TRUE(ToggleNamed("High")->isOn());
        EXPECT_TRUE(ToggleNamed("TAP")->isOn());
        EXPECT_EQ(Obj("Music")->GetComponent<engine::Slider>()->value(), 40.0f);
        // Setting the sliders on opening must not leak into the store, so the volumes are read
        // back while the menu is up.
        EXPECT_EQ(Setting(GameSettingType::MusicVolume), 40);
        EXPECT_EQ(Setting(GameSettingType::MasterVolume), 70);
        EXPECT_EQ(Setting(GameSettingType::Graphics), 2);
        // The preview swatch is labelled with the quality it shows.
        auto* preview = Obj("QualityImage")->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->text(), "High detail");
        Resume();
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
    // Keeper view stored, and shown next time.
    OpenPause();
    // Switching the toggle from code stands for the user's tap, and the new view has to be stored
    // at once, before the menu closes.
    ToggleNamed("Keeper")->SetIsOn(true);
    EXPECT_EQ(Setting(GameSettingType::CameraView), 1);
    // The master slider writes only the master volume.
    Obj("MasterSound")->GetComponent<engine::Slider>()->SetValue(25);
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), 25);
    EXPECT_EQ(Setting(GameSettingType::MusicVolume), 40);
    Resume();
    OpenPause();
    EXPECT_TRUE(ToggleNamed("Keeper")->isOn());
}

TEST_F(MatchScreensTest, PauseOutOfRangeValueSwitchesNothing) {
    ASSERT_NE(LoadMatchUI(), nullptr);
    // High is 2, so 3 has no toggle to match it.
    Write(GameSettingType::Graphics, 3);
    Write(GameSettingType::BattingControl, 5);
    OpenPause();
    // No toggle is switched for them, so nothing is written back.
    EXPECT_EQ(Setting(GameSettingType::Graphics), 3);
    EXPECT_EQ(Setting(GameSettingType::BattingControl), 5);
}

// "Declare" follows the test match's answer; with no answer it keeps the scene's state.
TEST_F(MatchScreensTest, PauseDeclareFollowsTheTestMatchAndDeclares) {
    // None means that the listener hears the question and stays silent, as when no test match is
    // running.
    enum Answer { None, May, MayNot };
    struct Case {
        Answer answer;
        bool shownInScene, shown;
    };
    // The three answers are crossed with both scene states. With None the flag stays as it was,
    // May turns false into true, and MayNot turns true into false.
    const Case cases[] = {{None, false, false}, {None, true, true},    {May, false, true},
                          {May, true, true},    {MayNot, true, false}, {MayNot, false, false}};
    Answer answer = None;
    int asked = 0, declared = 0;
    // The handler reads answer by reference, so one listener serves all the cases. It counts the
    // question even when it gives no reply.
    Listen<InGameEvents::GetTestTeamScoresEvent>([&](InGameEvents::GetTestTeamScoresEvent& e) {
        ++asked;
        if (answer != None && e.callback) e.callback(answer == May, 180, 240, 2);
    });
    Listen<InGameEvents::DeclareCurrentInnings>(
        [&](InGameEvents::DeclareCurrentInnings&) { ++declared; });
    ASSERT_NE(LoadMatchUI(), nullptr);
    auto* declare = Under("PauseMenu", "Declare");
    ASSERT_NE(declare, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", scene " << c.shownInScene);
        answer = c.answer;
        // The scene's state is set before opening, since the menu decides about the button as it
        // opens.
        declare->SetActive(c.shownInScene);
        const int before = asked;
        OpenPause();
        EXPECT_EQ(asked, before + 1);
        // activeSelf reads the button's own flag, whatever its parents are doing.
        EXPECT_EQ(declare->activeSelf(), c.shown);
        Resume();
    }
    // Opening and closing the menu six times must not declare anything; only the click below may.
    EXPECT_EQ(declared, 0);

    answer = May;
    OpenPause();
    ASSERT_TRUE(ClickIn("PauseMenu", "Declare"));
    Frame(30);
    EXPECT_EQ(declared, 1) << "queued once";
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the pause screen has closed";
}

// Price, balance and video decide together which of the two ways back into the match is offered.
TEST_F(MatchScreensTest, ReviveOfferPerPriceCoinsAndVideo) {
    struct Case {
        const char* name;
        int price, coins;
        bool video;
        // The coin button can be on show and still refuse a press, so the two are kept apart; the
        // video button is only checked for being usable.
        bool coinShown, coinUsable, videoUsable;
    };
    // A price of -1 hides the coin button even with 500 coins. At 0 it works with an empty purse.
    // At 50 with 20 coins it is shown but locked. With a video ready it is locked even though 500
    // covers 50.
    const Case cases[] = {
        {"withdrawn coin option", -1, 500, false, false, false, false},
        {"free revive", 0, 0, false, true, true, false},
        {"too poor", 50, 20, false, true, false, false},
        {"video replaces coins", 50, 500, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas for each case. SetUp puts coins back to 0, so the balance is set after
        // it.
        TearDown();
        SetUp();
        ASSERT_NE(LoadMatchUI(), nullptr);
        // The price is set on the component before the offer opens, since the buttons are worked
        // out from it then.
        Obj("Revive")->GetComponent<Pavilo::ReviveUI>()->coinsToRevive = c.price;
        coins = c.coins;
        videoReady = c.video;
        // Sub-state 1 of ProcessBallData brings up the offer; ReviveAnswers opens it through 2 and
        // 3 as well.
        SubState(InGameStateType::ProcessBallData, 1);
        ASSERT_TRUE(Active("Revive"));
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_EQ(Obj("reviveByCoin")->activeSelf(), c.coinShown);
        if (c.coinShown) {
            EXPECT_EQ(Obj("reviveByCoin")->GetComponent<engine::Button>()->interactable(),
                      c.coinUsable);
        }
        EXPECT_EQ(Obj("reviveByVideo")->GetComponent<engine::Button>()->interactable(),
                  c.videoUsable);
    }
}

// Goes through the three ways to answer the offer, with a return to play between them so that it
// opens anew.
TEST_F(MatchScreensTest, ReviveAnswers) {
    ASSERT_NE(LoadMatchUI(), nullptr);
    coins = 500;
    videoReady = false;
    SubState(InGameStateType::ProcessBallData, 1);
    auto* coin = Obj("reviveByCoin")->GetComponent<engine::Button>();
    ASSERT_TRUE(coin->interactable());
    // A press needs both the button and the canvas groups above it to allow it. Checking them
    // first shows which one stands in the way if the click fails.
    ASSERT_TRUE(engine::CanvasGroup::GroupsAllowInteraction(coin->gameObject()));
    ASSERT_TRUE(Click("reviveByCoin"));
    Frame(2);
    ASSERT_FALSE(answers.empty());
    // An accepted revive is an entry under "Revive" in the last answer.
    EXPECT_TRUE(answers.back().count("Revive"));
    EXPECT_FALSE(Active("Revive"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // A later cancel answers with no entry at all.
    EnterState(InGameStateType::GamePlay);
    SubState(InGameStateType::ProcessBallData, 2);
    ASSERT_TRUE(Click("reviveCancel"));
    Frame(2);
    EXPECT_TRUE(answers.back().empty());
    // Offline, the video button reports the missing network and the offer stays.
    videoReady = true;
    EnterState(InGameStateType::GamePlay);
    SubState(InGameStateType::ProcessBallData, 3);
    Offline(true);
    ASSERT_TRUE(Click("reviveByVideo"));
    Frame(2);
    // A popup is noted as its title, a bar and its message.
    EXPECT_EQ(popups.back(), "ALERT|No internet connectivity");
    EXPECT_TRUE(Active("Revive"));
}

TEST_F(MatchScreensTest, DefaultScreenBannerAndCelebration) {
    ASSERT_NE(LoadMatchUI(), nullptr);
    auto* view = Obj("DefaultInGameUI")->GetComponent<Pavilo::DefaultInGameUI>();
    view->SetTextInfo("WIDE");
    EXPECT_TRUE(Active("TextInfo"));
    EXPECT_EQ(Text("TextInfo"), "WIDE");
    Seconds(2.2f);
    EXPECT_FALSE(Active("TextInfo"));
    // The number picks the effect: 6 shows the object "6", while 0 falls back to "out" with the
    // text on it.
    view->EnableGratification("CAUGHT", 0);
    EXPECT_TRUE(Active("out"));
    EXPECT_FALSE(Active("6"));
    EXPECT_EQ(Text("out"), "CAUGHT");
    // The second call comes while the first celebration is still up and has to replace its effect.
    view->EnableGratification("SIX", 6);
    EXPECT_TRUE(Active("6"));
    Seconds(3.2f);
    EXPECT_FALSE(Active("gratification"));
    // The match canvas's default screen has no tap prompt of its own: nothing happens.
    view->EnableTapToContinue(true);
    // With no prompt object the pointer is null, and the call above must cope with that.
    EXPECT_EQ(view->tapToCointinue, nullptr);
}

// The banner and the celebration window run on game time; each text keeps its full time.
TEST_F(MatchScreensTest, BannerTimesOnGameTime) {
    ASSERT_NE(LoadMatchUI(), nullptr);
    auto* view = Obj("DefaultInGameUI")->GetComponent<Pavilo::DefaultInGameUI>();
    EXPECT_FALSE(Active("TextInfo")) << "starts hidden";
    // A step acts, lets its seconds pass and then compares both objects. The steps run on one
    // canvas and build on each other, so their order and times belong together.
    struct Step {
        const char* what;
        std::function<void()> act;
        float seconds;
        bool banner, window;
    };
    // The waits fall just before and just after a limit: the banner is still up at 1.9 s and gone
    // at 1.9 + 0.2 = 2.1 s.
    const Step steps[] = {
        {"shown", [&] { view->SetTextInfo("PERFECT"); }, 1.9f, true, false},
        {"gone after 2 s", [] {}, 0.2f, false, false},
        {"a second text 1 s after the first",
         [&] {
             view->SetTextInfo("GOOD");
             Seconds(1.0f);
             // At the check 1.5 s later, "GOOD" is 2.5 s old and "NO BALL" 1.5 s. The banner must
             // be up, so the timer of the first text may not hide the second. After another 0.6 s
             // the second is past its own 2 s.
             view->SetTextInfo("NO BALL");
         },
         1.5f, true, false},
        {"keeps its own 2 s", [] {}, 0.6f, false, false},
        {"empty text hides at once",
         [&] {
             view->SetTextInfo("WIDE");
             view->EnableGratification("SIX", 6);
             Frame();
             // An empty text means hide now, without waiting for the timer, which is why this step
             // has no wait.
             view->SetTextInfo("");
             view->EnableGratification("", 0);
         },
         0.0f, false, false},
        {"window for 3 s", [&] { view->EnableGratification("FOUR", 4); }, 2.9f, false, true},
        {"window gone", [] {}, 0.2f, false, false},
        {"paused: both stay",
         [&] {
             view->SetTextInfo("LATE");
             view->EnableGratification("BOWLED", 0);
             // With the scale at 0 the next 5 seconds use up none of the display time. Once
             // resumed, 2.1 s end the banner, and 1.0 s more make 3.1 s and end the window.
             engine::Time::timeScale = 0.0f;
         },
         5.0f, true, true},
        {"resumed: 2 s of play hide the banner", [&] { engine::Time::timeScale = 1.0f; }, 2.1f,
         false, true},
        {"and 3 s the window", [] {}, 1.0f, false, false},
    };
    for (const auto& s : steps) {
        s.act();
        Seconds(s.seconds);
        EXPECT_EQ(Active("TextInfo"), s.banner) << s.what;
        EXPECT_EQ(Active("gratification"), s.window) << s.what;
    }
    // Hiding switches the object off and leaves its last text in place.
    EXPECT_EQ(Text("TextInfo"), "LATE");

    // A four shows its effect alone and leaves the labels; any other moment the "out" style.
    view->EnableGratification("CAUGHT", 0);
    view->EnableGratification("FOUR", 4);
    EXPECT_TRUE(Active("4"));
    EXPECT_FALSE(Active("6"));
    EXPECT_FALSE(Active("out"));
    EXPECT_EQ(Text("out"), "CAUGHT");
    // 1 is neither 4 nor 6, so it gets the "out" style.
    view->EnableGratification("RUN OUT", 1);
    EXPECT_TRUE(Active("out"));
    EXPECT_FALSE(Active("4"));
    // The label exists more than once in texts, and the call has to reach every copy.
    for (auto* t : view->texts) EXPECT_EQ(t->text(), "RUN OUT");
}

// Follows the two openers and the first wicket through a real innings, with listeners that turn
// its records into the data the cards ask for.
TEST_F(MatchScreensTest, PlayerCards) {
    MakeInnings();
    // The handlers keep this plain pointer, so the innings must outlive them.
    auto* m = innings->manager.get();
    Listen<InGameEvents::GetLastBatsmanEnteredToCreaseInfoEvent>(
        [m](InGameEvents::GetLastBatsmanEnteredToCreaseInfoEvent& e) {
            auto data = std::make_shared<GameLogic::MatchData>();
            auto info = m->GetBattingTeamInfo();
            data->activeBatsmanInfo = info->activeBatsmanInfo();
            data->activeRunnerInfo = info->activeRunnerInfo();
            if (e.callback) e.callback(nullptr, data);
        });
    Listen<InGameEvents::GetLastBatsmanGotOutInfoEvent>(
        [m](InGameEvents::GetLastBatsmanGotOutInfoEvent& e) {
            // Filled through the reference parameter of getLastBatsmanGotOutInfo, then passed on
            // next to the team's totals.
            std::shared_ptr<BatsmanInfo> out;
            m->getLastBatsmanGotOutInfo(out);
            auto info = m->GetBattingTeamInfo();
            auto data = std::make_shared<GameLogic::MatchData>();
            data->battingTeamScore = info->totalRunsScored();
            data->battingTeamWicketsFallenCount = info->totalWicketsFallen();
            data->oversBowled = info->totalOversFaced();
            if (e.callback) e.callback(out, data);
        });
    ASSERT_NE(LoadMatchUI(), nullptr);
    // Openers: both cards.
    EnterState(InGameStateType::BatsmanIntro);
    EXPECT_TRUE(Active("BatsmanStats"));
    EXPECT_TRUE(Active("RunnerStats"));
    EXPECT_EQ(TextUnder("BatsmanStats", "NameText"), "Torvik Ashmere");
    EXPECT_EQ(TextUnder("RunnerStats", "InfoText"), "None Batsman");
    // Four twos and a single make 9. The single changes the strike, so the sixth ball bowls Belnor
    // Quistad for 0 off 1 ball: fall of wicket 9/1 after one full over.
    for (int i = 0; i < 4; ++i) Play(test::Runs(2));
    Play(test::Runs(1));
    Play(test::Out(WicketType::Bowled));
    EnterState(InGameStateType::BatsmanExit);
    EXPECT_EQ(TextUnder("BatsmanExitStats", "Name"), "Belnor Quistad");
    EXPECT_EQ(TextUnder("BatsmanExitStats", "Score"), "0 (1)");
    EXPECT_EQ(TextUnder("BatsmanExitStats", "FOW"), "FOW - 9/1");
    EXPECT_EQ(TextUnder("BatsmanExitStats", "Overs"), "Overs 1");
    // The survivor stays: only the newcomer's card.
    EnterState(InGameStateType::BatsmanIntro);
    // The end of the over changes the strike as well, so the newcomer can be at either end. The
    // innings tells which: a batsman whose session is already active is the survivor and gets no
    // card.
    EXPECT_EQ(Active("BatsmanStats"), !innings->manager->GetBattingTeamInfo()
                                           ->activeBatsmanInfo()
                                           ->battingInfo->isSessionActive());
    // Exactly one of the two cards may be up.
    EXPECT_NE(Active("BatsmanStats"), Active("RunnerStats"));
}

// Checks the editor by the order of the events it sends, since other parts of the game act on
// them.
TEST_F(MatchScreensTest, FieldingEditorLifeCycleAndPresses) {
    std::vector<std::string> seen;
    Listen<FieldStateUIEvent>([&seen](FieldStateUIEvent& e) {
        // The suffix records that the event brought the minimap rectangle along, so a missing one
        // shows up in the comparison.
        seen.push_back(std::string("state:") + std::string(ToString(e.eventType)) +
                       (e.minimapRectTrans ? "+map" : ""));
    });
    Listen<FieldingPresetUIEvent>([&seen](FieldingPresetUIEvent& e) {
        seen.push_back(e.presetClicked_FS   ? "preset"
                       : e.manualClicked_FS ? "manual"
                       : e.doneClicked_FS   ? "done"
                       : e.nextClicked_FS   ? "next"
                       : e.prevClicked_FS   ? "prev"
                                            : "?");
    });
    ASSERT_NE(LoadMatchUI(), nullptr);
    // Made active with the canvas, then hidden by the screen manager.
    EXPECT_EQ(seen, (std::vector<std::string>{"state:OnInitialze+map", "preset", "manual",
                                              "state:OnEnalbe+map", "state:OnDisable"}));
    // Cleared between stages so that a list holds only the events of its own stage.
    seen.clear();
    EnterState(InGameStateType::FieldingPreset);
    // Opening the editor again enables it without a second initialise event.
    EXPECT_EQ(seen, (std::vector<std::string>{"preset", "manual", "state:OnEnalbe+map"}));
    EXPECT_TRUE(ToggleNamed("ManualBtn")->isOn());
    EXPECT_FALSE(ToggleNamed("PresetBtn")->isOn());
    EXPECT_FALSE(Active("SelectionPanel"));
    EXPECT_FALSE(Active("EditorOnlyPanel"));
    seen.clear();
    ToggleNamed("PresetBtn")->SetIsOn(true);
    EXPECT_TRUE(Active("SelectionPanel"));
    ASSERT_TRUE(Click("NextBtn"));
    // The name on the label comes with this event and not from the press of NextBtn.
    EventAsync(UpdateCurrentPresetString("Attacking"));
    EXPECT_EQ(Text("PresetText"), "Attacking");
    ASSERT_TRUE(Click("DoneBtn"));
    // "manual" is absent: switching to PresetBtn turns the other toggle off, and turning off must
    // not be reported as a press.
    EXPECT_EQ(seen, (std::vector<std::string>{"preset", "next", "done"}));
    seen.clear();
    EnterState(InGameStateType::GamePlay);
    Frame(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"state:OnDisable"}));
}

}  // namespace cricket::uitest
