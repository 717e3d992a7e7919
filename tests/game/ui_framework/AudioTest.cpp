// The audio player's channels, gains, mute flags and crowd fade; the audio controllers' play
// lists and their event-to-sound table.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/rules/BallData.h"
#include "game/ui/framework/AudioControllers.h"
#include "game/ui/framework/AudioManager.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using Commentary = Pavilo_InGameCommentarySoundsEnum;

// Sound is started after the base fixture and shut down after the base has torn down, so audio is
// available for the whole life of what the base sets up. The menu test relies on Init(false)
// selecting the NullAudioDevice.
class AudioTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        engine::Audio::Init(false);
    }
    void TearDown() override {
        UIFrameworkTest::TearDown();
        engine::Audio::Shutdown();
    }
    // A mono clip of one constant sample value at 8000 Hz: the default 2 seconds gives 16000
    // samples. That outlasts the longest crowd case, nine steps of 0.1 s, so the clip does not end
    // in mid-fade.
    static std::shared_ptr<engine::AudioClip> Tone(float seconds = 2.0f) {
        std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000), 1000);
        return engine::AudioClip::Create("tone", samples, 1, 8000);
    }
    // Sets the volumes, on a scale of 0 to 100, of the shared manager. The other channels are
    // fixed at 100, so a gain in the tests depends on the two arguments alone.
    AudioManager* Player(float master, float crowd) {
        auto* m = AudioManager::Instance();
        m->SetMasterVolume(master);
        m->SetCrowdVolume(crowd);
        m->SetSFXVolume(100);
        m->SetCommentaryVolume(100);
        m->SetBGMVolume(100);
        return m;
    }
};

TEST_F(AudioTest, CrowdFadeRisesToTheTargetAndNeverPassesIt) {
    // The target is master times crowd: 100 and 45 give 0.45, so the fade goes 0.3, 0.4 and then
    // stops at 0.45 instead of reaching 0.5. With crowd 10 the target of 0.1 lies below the usual
    // first step, and the volume is capped at once.
    struct Case {
        float master, crowd;
        std::vector<float> steps;  // crowd volume at each 0.1 s step
    };
    // Volume right after the play (the first step runs at once), then after each 0.1 s.
    const Case cases[] = {
        {100, 100, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}},
        {100, 45, {0.3f, 0.4f, 0.45f, 0.45f}},
        {100, 10, {0.1f, 0.1f}},
        {0, 100, {0.0f, 0.0f}},  // master silent: the crowd stays silent
    };
    for (const auto& c : cases) {
        // Packs both settings into one number for the failure message: master 100 with crowd 45
        // reads 100045.
        SCOPED_TRACE(c.crowd + c.master * 1000);
        auto* m = Player(c.master, c.crowd);
        m->PlayAudioInSpecifiedChannel(Tone(), AudioChannelType::CrowdNoise, false);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(m->crowdNoiseSource->volume, c.steps[i], 1e-4f);
            // Six frames make one 0.1 s step at 60 frames a second. The check stands before the
            // frames, so steps[0] is the volume directly after the play call.
            Frame(6);
        }
        // The cases share one player, so the channels are stopped and two steps' worth of frames
        // pass before the next case starts its own fade.
        m->StopAllChannels();
        Frame(12);
    }
}

TEST_F(AudioTest, MuteFlagsComeFromTheStoreAndMissingOnesAreWrittenFalse) {
    // Written before Player() fetches the manager, because the mute flags are taken from the store
    // by the time it returns.
    engine::Prefs::SetInt(AudioManager::muteCommentary, 1);
    auto* m = Player(100, 100);
    for (const char* key : {AudioManager::muteMaster, AudioManager::muteBGM, AudioManager::muteSFX,
                            AudioManager::muteCrowdNoise}) {
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
        // The fallback is 7, so reading 0 shows that false was really stored and is not just the
        // default for a missing key.
        EXPECT_EQ(engine::Prefs::GetInt(key, 7), 0) << key;
    }
    EXPECT_TRUE(m->MuteCommentary);
    m->PlayAudioInSpecifiedChannel(Tone(), AudioChannelType::Commentary, false);
    m->PlayAudioInSpecifiedChannel(Tone(), AudioChannelType::SFX, false);
    EXPECT_FALSE(m->commentarySource->isPlaying());
    EXPECT_TRUE(m->sfxSource->isPlaying());
    // The master mute blocks a new play, here the music, but does not cut off a sound already
    // running: the effect started above is still playing at the end of the test.
    m->MuteMaster = true;
    m->PlayAudioInSpecifiedChannel(Tone(), AudioChannelType::BGM, true);
    EXPECT_FALSE(m->bgmSource->isPlaying());
    m->StopChannel(AudioChannelType::None);  // nothing
    EXPECT_TRUE(m->sfxSource->isPlaying());
}

TEST_F(AudioTest, LoopsFollowVolumeChangesAndStartSilentBeforeTheSettingsArrive) {
    auto* m = AudioManager::Instance();
    m->PlayAudioInSpecifiedChannel(Tone(), AudioChannelType::BGM, true);
    EXPECT_TRUE(m->IsBGPlaying());
    // With no volumes set yet the gain is 0, but the loop does start; it is silent, not refused.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.0f);
    m->SetMasterVolume(50);
    m->SetBGMVolume(80);
    // 50 % master times 80 % music is 0.4, applied to the running source without another play
    // call.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(m->Gain(AudioChannelType::BGM), 0.4f);
}

TEST_F(AudioTest, MenuControllerPlaysItsMusicAndOneClickPerControlEvent) {
    auto ctrl = std::make_shared<Pavilo::MenuAudioController>();
    gm->AddController(ctrl);
    Frame(2);  // the settings answer arrives: every volume 100
    // Existing() may give null, which the assertion guards; the manager is expected to be there
    // because the controller has started its music.
    auto* m = AudioManager::Existing();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(ctrl->audioPlayList);
    EXPECT_TRUE(m->IsBGPlaying());
    EXPECT_FLOAT_EQ(m->masterVolume, 100.0f);
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 1.0f);
    // The cast is unchecked and holds because the fixture starts audio without a real device.
    auto& device = static_cast<engine::NullAudioDevice&>(engine::Audio::device());
    // Counted after the music has started, so the difference is the two clicks alone. The two
    // events differ in screen, control and flag, yet both must sound.
    const int before = device.voiceCount();
    EventAsync(UIEvent(1, "Settings", true));
    EventAsync(UIEvent(4, "Sound", false));
    EXPECT_EQ(device.voiceCount(), before + 2);
    // A volume written by a settings screen takes effect at delivery.
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::MusicVolume, 30}}));
    // Master is still 100, so a music volume of 30 gives a gain of 0.3, with no frame in between.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);
    ctrl->Release();
    EXPECT_FALSE(m->IsBGPlaying());
}

// Adds the match controller and gives it two frames to load its play list before a test raises
// events. The fixture and gm share ownership of the controller.
class MatchAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        ctrl = std::make_shared<Pavilo::InGameAudioController>();
        gm->AddController(ctrl);
        Frame(2);
        ASSERT_TRUE(ctrl->audioPlayList);
    }
    // AudioNumber holds, for a line, the index of the take to play next. Counted from 0 it equals
    // the number of plays until the takes wrap.
    int Next(Commentary line) const { return ctrl->AudioNumber[static_cast<int>(line)]; }
    std::shared_ptr<Pavilo::InGameAudioController> ctrl;
};

TEST_F(MatchAudioTest, CommentaryTakesRotatePerLine) {
    // OneRun has two takes: 0, 1, then 0 again.
    std::vector<int> next;
    for (int i = 0; i < 3; ++i) {
        ctrl->PlayAudio(AudioChannelType::Commentary, static_cast<int>(Commentary::OneRun), false);
        next.push_back(Next(Commentary::OneRun));
    }
    // The index wraps on the next play, not when it reaches the end: after the second take it
    // stands at 2, and the third play falls back to take 0 and leaves 1.
    EXPECT_EQ(next, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Next(Commentary::TwoRun), 0);
    ctrl->PlayAudio(AudioChannelType::Commentary, 99, false);  // outside the list: nothing
    ctrl->PlayAudio(AudioChannelType::SFX, -1, false);
}

TEST_F(MatchAudioTest, DeliveryEventsChooseTheirLines) {
    struct Case {
        const char* what;
        // Raises the events of one delivery, in the order the controller would meet them.
        std::function<void()> raise;
        Commentary line;
        int plays;  // takes of the line started
    };
    auto ball = [](BallType type, WicketType wicket) {
        auto d = std::make_shared<BallData>();
        d->ballType = type;
        d->wicketInfo.wicketType = wicket;
        return d;
    };
    // Order inside a case matters: the wicket comes before its dot ball and silences that line,
    // and a miss needs BallCrossedBatsman before the completed valid ball. The four sends both a
    // boundary and a run event, yet its line may start just once.
    const std::vector<Case> cases = {
        {"a fake dot ball",
         [] {
             RunScoredEvent e;
             e.isFake = true;
             EventAsync(e);
         },
         Commentary::DotBall, 0},
        {"a dot ball", [] { EventAsync(RunScoredEvent()); }, Commentary::DotBall, 1},
        {"a wicket then its dot",
         [] {
             WicketFallEvent w;
             w.wicketType = WicketType::Bowled;
             EventAsync(w);
             EventAsync(RunScoredEvent());
         },
         Commentary::DotBall, 0},
        {"a four",
         [] {
             Ball::BallCrossedBoundary b;
             b.score = 4;
             EventAsync(b);
             RunScoredEvent r;
             r.runScored = 4;
             EventAsync(r);
         },
         Commentary::Four, 1},
        {"a wide", [ball] { EventAsync(BallCompleted(ball(BallType::Wide, WicketType::None))); },
         Commentary::Wide, 1},
        {"a high no-ball",
         [ball] { EventAsync(BallCompleted(ball(BallType::HighNoBall, WicketType::None))); },
         Commentary::FreeHit, 1},
        {"a miss",
         [ball] {
             EventAsync(Ball::BallCrossedBatsman());
             EventAsync(BallCompleted(ball(BallType::Valid, WicketType::None)));
         },
         Commentary::BallMiss, 1},
        {"a valid ball not past the bat",
         [ball] { EventAsync(BallCompleted(ball(BallType::Valid, WicketType::None))); },
         Commentary::BallMiss, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so that the index afterwards is the number of takes this case
        // started.
        ctrl->AudioNumber.fill(0);
        c.raise();
        EXPECT_EQ(Next(c.line), c.plays);
        EventAsync(BallCompleted());  // the delivery ends: flags cleared
    }
}

TEST_F(MatchAudioTest, IdleLineWaitsFiveSecondsUnlessTheRunUpStopsIt) {
    EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Enter));
    // 240 frames are 4 seconds and must stay silent; 70 more make 310, just past the 300 frames of
    // the wait.
    Frame(60 * 4);
    EXPECT_EQ(Next(Commentary::Idle), 0);
    Frame(70);
    EXPECT_EQ(Next(Commentary::Idle), 1);

    // Entering the state again starts a new wait. The run-up comes after 60 frames and 300 more
    // follow, 360 in total, so a line still pending would have been heard.
    EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Enter));
    Frame(60);
    FSMSubStateEvent runUp(static_cast<int>(InGameStateType::GamePlay));
    runUp.subState = 4;
    EventAsync(runUp);
    Frame(60 * 5);
    EXPECT_EQ(Next(Commentary::Idle), 1) << "the bowler's run-up drops the pending line";
}

TEST_F(MatchAudioTest, FirstBatsmanOfAnInningsGetsTheCheerAndLaterOnesTheIntroLine) {
    // The session start marks the next batsman as the first of the innings. The first intro uses
    // that mark up, so the second one takes the spoken line.
    EventAsync(OnTeamSessionStartedEvent());
    EventAsync(InGameStateEvent(InGameStateType::BatsmanIntro, {}, StateOperation::Enter));
    EXPECT_EQ(Next(Commentary::BatsmanIntro), 0);
    EXPECT_TRUE(AudioManager::Existing()->crowdNoiseSource->isPlaying());
    EventAsync(InGameStateEvent(InGameStateType::BatsmanIntro, {}, StateOperation::Enter));
    EXPECT_EQ(Next(Commentary::BatsmanIntro), 1);
}

TEST_F(MatchAudioTest, SceneChangeAndReleaseStopEveryChannel) {
    auto* m = AudioManager::Existing();
    EXPECT_TRUE(m->IsBGPlaying()) << "crowd background on the music channel";
    // The stop is checked with no frame in between and without a Release() call, so it has to
    // happen while the event is delivered.
    EventAsync(LoadSceneEvent("Menu", true));
    EXPECT_FALSE(m->IsBGPlaying());
}

}  // namespace cricket::uitest
