/*
 * Turns game events into sounds for the current scene. A shared base controller subscribes to
 * settings changes, loads the scene's play list and pushes the player's volumes to AudioManager,
 * while the menu and match controllers decide which clip answers which event. An event handler
 * picks a channel and an index, PlayAudio looks the index up in the play list, and PlayClip hands
 * the decoded clip to the manager. Initialize has to run first, since it obtains the manager,
 * registers the listeners and loads the list. The match controller also keeps flags from one event
 * to the next, so the order of events within a ball affects the commentary.
 */
#include "game/ui/framework/AudioControllers.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/rules/BallData.h"
#include "game/ui/framework/AudioManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
// Builds one clip list from the array under key; a missing key or a value that isn't an array
// gives an empty list. The result has exactly one entry per array element, because callers address
// sounds by position.
std::vector<std::shared_ptr<engine::AudioData>> Clips(const nlohmann::json& f, const char* key) {
    std::vector<std::shared_ptr<engine::AudioData>> out;
    auto it = f.find(key);
    if (it == f.end() || !it->is_array()) return out;
    for (auto& v : *it) {
        if (!v.is_string()) {
            // A null holds the place of an unusable entry. Dropping it would shift the later
            // clips: with entry 1 skipped, index 2 would play what belongs to index 3.
            out.push_back(nullptr);
            continue;
        }
        auto clip =
            engine::Assets::Load<engine::AudioData>(PlayList::kBundle, v.get<std::string>());
        // A clip that fails to load is logged and still stored as null, so the positions hold and
        // PlayClip ignores that sound.
        if (!clip) engine::Debug::LogWarning("Play list clip missing: " + v.get<std::string>());
        out.push_back(std::move(clip));
    }
    return out;
}
}  // namespace

// Replaces the whole contents of the list, so reading twice doesn't add up. The four plain lists
// are assigned afresh, and the commentary list is cleared because it is filled by appending.
void PlayList::ReadFields(const nlohmann::json& f) {
    commonClips = Clips(f, "commonClips");
    bgClips = Clips(f, "bgClips");
    sfxClips = Clips(f, "sfxClips");
    crowdNoiseClips = Clips(f, "crowdNoiseClips");
    commentaryClips.clear();
    if (auto it = f.find("commentaryClips"); it != f.end() && it->is_array())
        for (auto& entry : *it) {
            if (!entry.is_object()) {
                // Keeps the commentary index aligned, as the nulls in Clips do; both PlayAudio
                // overrides test for a null entry.
                commentaryClips.push_back(nullptr);
                continue;
            }
            auto holder = std::make_shared<AudioClipsHolder>();
            if (auto n = entry.find("ElementName"); n != entry.end() && n->is_string())
                holder->ElementName = n->get<std::string>();
            // One commentary entry holds several takes of the same line. An entry without clips
            // gets an empty list, which the players treat as silence.
            holder->clips = Clips(entry, "clips");
            commentaryClips.push_back(std::move(holder));
        }
}

// Decodes a sound on first use and returns the same clip afterwards. The static cache is shared by
// all controllers, so a clip decoded for one scene can serve the next.
std::shared_ptr<engine::AudioClip> AudioController::ClipOf(
    const std::shared_ptr<engine::AudioData>& d) {
    if (!d) return nullptr;
    static std::map<const engine::AudioData*,
                    std::pair<std::weak_ptr<engine::AudioData>, std::shared_ptr<engine::AudioClip>>>
        cache;
    auto& slot = cache[d.get()];
    // The raw pointer alone is not a sufficient key, since a freed sound's address can be reused
    // by another one. The weak pointer reveals that case, and also an empty new slot, and the clip
    // is then decoded again. It doesn't keep the source data alive.
    if (slot.first.lock() != d || !slot.second) slot = {d, engine::AudioClip::FromData(*d)};
    return slot.second;
}

// RegisterEvents and LoadPlaylist are virtual, so this one sequence sets up either scene. The
// volumes are asked for last, and the manager's setters also adjust sources that are already
// playing, so music started by LoadPlaylist picks them up.
void AudioController::Initialize() {
    audioManager = AudioManager::Instance();
    RegisterEvents();
    LoadPlaylist();
    // The callback holds only a weak reference to token_, which dies with the controller. If the
    // answer comes after that, the expired check keeps it from using a dead this.
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<GameSettingsEvent>(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            if (!alive.expired()) GetDefaultAudioSettings(pairs);
        },
        std::vector<GameSettingType>{GameSettingType::MasterVolume, GameSettingType::MusicVolume,
                                     GameSettingType::SFXVolume, GameSettingType::CommentaryVolume,
                                     GameSettingType::CrowdVolume}));
}

// Listeners go first, so that no event can start a new sound once the channels have been stopped.
void AudioController::Release() {
    UnRegisterEvents();
    StopAllAudio();
}

void AudioController::RegisterEvents() {
    subscriptions_.Add(this, &AudioController::OnSettingsUpdatedEvent);
}

void AudioController::UnRegisterEvents() { subscriptions_.Clear(); }

// Drops the old list before asking for the new one, so a failed load or an asset of another type
// leaves audioPlayList null rather than the previous scene's clips. LoadPlaylist tests the pointer
// straight after this call, and its opening music depends on the callback having run by then.
void AudioController::LoadPlayListFile(const std::string& filePath) {
    audioPlayList = nullptr;
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        PlayList::kBundle, filePath, [this](std::shared_ptr<engine::DataAsset> asset) {
            audioPlayList = std::dynamic_pointer_cast<PlayList>(asset);
        }));
}

void AudioController::StopAllAudio() {
    if (auto* m = AudioManager::Existing()) m->StopAllChannels();
}

// Routes one setting to the matching volume setter. Keys that are not volumes are ignored, and
// without a manager the value is dropped.
void AudioController::ApplySetting(GameSettingType key, int value) {
    auto* m = AudioManager::Existing();
    if (!m) return;
    const float v = static_cast<float>(value);
    switch (key) {
        case GameSettingType::MasterVolume:
            m->SetMasterVolume(v);
            break;
        case GameSettingType::MusicVolume:
            m->SetBGMVolume(v);
            break;
        case GameSettingType::SFXVolume:
            m->SetSFXVolume(v);
            break;
        case GameSettingType::CrowdVolume:
            m->SetCrowdVolume(v);
            break;
        case GameSettingType::CommentaryVolume:
            m->SetCommentaryVolume(v);
            break;
        default:
            break;
    }
}

void AudioController::GetDefaultAudioSettings(GameSettingsEvent::Pairs& pairs) {
    for (auto& p : pairs) ApplySetting(p.key, p.val);
}

void AudioController::OnSettingsUpdatedEvent(GameSettingsEvent& e) {
    if (!e.KeyPairs()) return;
    for (auto& p : *e.KeyPairs()) {
        const int k = static_cast<int>(p.key);
        // Keys outside 12 to 16 are skipped before they reach ApplySetting, which handles the five
        // volume keys. The numbers depend on the order of GameSettingType, so a change to that
        // enum must be carried over here.
        if (k >= 12 && k <= 16) ApplySetting(p.key, p.val);
    }
}

// The common end of all playback here. A null sound, which is how the play list marks a clip that
// failed to load, is silently skipped.
void AudioController::PlayClip(const std::shared_ptr<engine::AudioData>& d,
                               AudioChannelType channelType, bool shouldLoop) {
    auto* m = AudioManager::Existing();
    if (!m || !d) return;
    m->PlayAudioInSpecifiedChannel(ClipOf(d), channelType, shouldLoop);
}

// Picks the list that belongs to the channel and plays the entry at clipIndex. Commentary ends in
// the default branch, because its entries are groups of takes and need a choice first.
void AudioController::PlayFromArray(AudioChannelType channelType, int clipIndex, bool shouldLoop) {
    if (!audioPlayList) return;
    const std::vector<std::shared_ptr<engine::AudioData>>* list = nullptr;
    switch (channelType) {
        case AudioChannelType::SFX:
            list = &audioPlayList->sfxClips;
            break;
        case AudioChannelType::BGM:
            list = &audioPlayList->bgClips;
            break;
        case AudioChannelType::CrowdNoise:
            list = &audioPlayList->crowdNoiseClips;
            break;
        default:
            return;
    }
    // Indexes come from the sound enums while the list comes from data, so a list shorter than its
    // enum gives silence instead of a read past the end.
    if (clipIndex < 0 || clipIndex >= static_cast<int>(list->size())) return;
    PlayClip((*list)[clipIndex], channelType, shouldLoop);
}

namespace Pavilo {

// ---- Menu ------------------------------------------------------------------------------------

void MenuAudioController::LoadPlaylist() {
    LoadPlayListFile(PlayList::kMenuPath);
    if (!audioPlayList) {
        engine::Debug::LogWarning("Menu play list not loaded; the menu plays no sound");
        return;
    }
    if (!audioPlayList->bgClips.empty())
        PlayClip(audioPlayList->bgClips.front(), AudioChannelType::BGM, true);
}

// Commentary in the menu picks a random take of the entry, unlike the match controller, which
// plays the takes in turn. Other channels go straight to PlayFromArray.
void MenuAudioController::PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) {
    if (channelType != AudioChannelType::Commentary) {
        PlayFromArray(channelType, clipIndex, shouldLoop);
        return;
    }
    if (!audioPlayList || clipIndex < 0 ||
        clipIndex >= static_cast<int>(audioPlayList->commentaryClips.size()))
        return;
    auto& entry = audioPlayList->commentaryClips[clipIndex];
    if (!entry || entry->clips.empty()) return;
    // The result is used as an index without another check, so this relies on Range excluding its
    // upper bound: with 3 takes it may give 0, 1 or 2.
    const int take = engine::Random::Range(0, static_cast<int>(entry->clips.size()));
    PlayClip(entry->clips[take], channelType, shouldLoop);
}

// The base call adds the settings listener; without it the menu would no longer follow volume
// changes.
void MenuAudioController::RegisterEvents() {
    AudioController::RegisterEvents();
    subscriptions_.Add(this, &MenuAudioController::OnUIEvent);
}

// The event's contents are not looked at, so any UIEvent gives the same click.
void MenuAudioController::OnUIEvent(UIEvent&) {
    PlayAudio(AudioChannelType::SFX, static_cast<int>(Pavilo_MenuSFXSoundsEnum::ButtonClick),
              false);
}

// ---- Match -----------------------------------------------------------------------------------

void InGameAudioController::LoadPlaylist() {
    LoadPlayListFile(PlayList::kInGamePath);
    if (!audioPlayList) {
        engine::Debug::LogWarning("Match play list not loaded; the match plays no sound");
        return;
    }
    auto* m = AudioManager::Existing();
    // The looping crowd bed runs on the BGM channel, so it follows the music volume and music
    // mute, and the CrowdNoise channel is left for cheers and claps. It isn't started when that
    // channel is already playing.
    if (m && !m->IsBGPlaying() && !audioPlayList->crowdNoiseClips.empty())
        PlayClip(audioPlayList->crowdNoiseClips.front(), AudioChannelType::BGM, true);
}

// Plays the takes of a commentary entry in rotation, with one counter per entry in AudioNumber, so
// a line isn't repeated until its other takes have had their turn.
void InGameAudioController::PlayAudio(AudioChannelType channelType, int clipIndex,
                                      bool shouldLoop) {
    if (!audioPlayList) return;
    if (channelType != AudioChannelType::Commentary) {
        PlayFromArray(channelType, clipIndex, shouldLoop);
        return;
    }
    if (clipIndex < 0 || clipIndex >= static_cast<int>(audioPlayList->commentaryClips.size()))
        return;
    auto& entry = audioPlayList->commentaryClips[clipIndex];
    if (!entry || entry->clips.empty()) return;
    // AudioNumber has 19 slots, one for each commentary value from 0 to 18. An index beyond that
    // would share slot 0 instead of writing outside the array.
    uint8_t& next = AudioNumber[clipIndex < 19 ? clipIndex : 0];
    // The counter is wrapped before use, not after the increment. With 3 takes it plays 0, 1, 2,
    // then finds 3 and starts again at 0.
    if (next >= entry->clips.size()) next = 0;
    PlayClip(entry->clips[next], channelType, shouldLoop);
    // The counter moves on even when nothing was heard, for example because the take is null or
    // the channel is muted.
    next = static_cast<uint8_t>(next + 1);
}

void InGameAudioController::Commentary(Pavilo_InGameCommentarySoundsEnum line) {
    PlayAudio(AudioChannelType::Commentary, static_cast<int>(line), false);
}
void InGameAudioController::Crowd(Pavilo_InGameCrowdSoundsEnum clip) {
    PlayAudio(AudioChannelType::CrowdNoise, static_cast<int>(clip), false);
}
void InGameAudioController::Sfx(Pavilo_InGameSFXSoundsEnum clip) {
    PlayAudio(AudioChannelType::SFX, static_cast<int>(clip), false);
}

// Waits, then plays only if the controller still exists and playback hasn't been called off
// meanwhile. The token must be tested before isAudioPlayable, which is a member and can't be read
// once the controller is gone.
engine::Routine InGameAudioController::DelayedPlay(AudioChannelType channel, int clip, bool loop,
                                                   float delay, std::weak_ptr<int> alive) {
    co_await engine::WaitForSeconds{delay};
    if (!alive.expired() && isAudioPlayable) PlayAudio(channel, clip, loop);
}

// The coroutine runs on GameManager, so it can outlive this controller; that is why it gets token_
// as a weak pointer. Without a GameManager the sound is not played.
void InGameAudioController::PlayAudioWithDelay(AudioChannelType audioChannelType, int clipindex,
                                               bool loop, float delay) {
    isAudioPlayable = true;
    if (auto* gm = GameManager::Instance())
        gm->StartGenericCoroutine(DelayedPlay(audioChannelType, clipindex, loop, delay, token_));
}

// Stops the line being spoken and also clears the flag that DelayedPlay tests when its wait ends.
// The flag isn't tied to a channel, so it holds back a delayed crowd cheer too.
void InGameAudioController::StopCommentoryAudio() {
    isAudioPlayable = false;
    if (auto* m = AudioManager::Existing()) m->StopChannel(AudioChannelType::Commentary);
}

void InGameAudioController::Release() {
    AudioController::Release();
    // Clears isAudioPlayable as well, so a sound still waiting out its delay doesn't start while
    // the released controller object lives on.
    StopCommentoryAudio();
}

void InGameAudioController::RegisterEvents() {
    AudioController::RegisterEvents();
    subscriptions_.Add(this, &InGameAudioController::OnTeamSessionStarted);
    subscriptions_.Add(this, &InGameAudioController::OnGameState);
    subscriptions_.Add(this, &InGameAudioController::OnSubState);
    subscriptions_.Add(this, &InGameAudioController::OnBowlerRunCompleted);
    subscriptions_.Add(this, &InGameAudioController::OnBatHit);
    subscriptions_.Add(this, &InGameAudioController::OnBallCrossedBatsman);
    subscriptions_.Add(this, &InGameAudioController::OnBallCollision);
    subscriptions_.Add(this, &InGameAudioController::OnFieldingStarted);
    subscriptions_.Add(this, &InGameAudioController::OnWicketFall);
    subscriptions_.Add(this, &InGameAudioController::OnRunScored);
    subscriptions_.Add(this, &InGameAudioController::OnBoundary);
    subscriptions_.Add(this, &InGameAudioController::OnBallCompleted);
    subscriptions_.Add(this, &InGameAudioController::OnLoadScene);
}

// Remembered until the next batsman intro, where OnGameState uses it up.
void InGameAudioController::OnTeamSessionStarted(OnTeamSessionStartedEvent&) { isTeamIntro = true; }

void InGameAudioController::OnGameState(InGameStateEvent& e) {
    if (e.operation != StateOperation::Enter) return;
    switch (e.stateType) {
        case InGameStateType::BatsmanIntro:
            // The first batsman intro after a team session starts gets the crowd's cheer; later
            // ones get the spoken intro, because the flag is cleared here.
            if (isTeamIntro) {
                Crowd(Pavilo_InGameCrowdSoundsEnum::TeamIntroCheer);
                isTeamIntro = false;
            } else {
                Commentary(Pavilo_InGameCommentarySoundsEnum::BatsmanIntro);
            }
            break;
        case InGameStateType::GamePlay:
            // The idle line is heard only if play stays quiet for 5 seconds. If OnSubState stops
            // the commentary at second 3, the flag is off when the wait ends and nothing is said.
            PlayAudioWithDelay(AudioChannelType::Commentary,
                               static_cast<int>(Pavilo_InGameCommentarySoundsEnum::Idle), false,
                               5.0f);
            break;
        case InGameStateType::BatsmanTaunting:
        case InGameStateType::FielderTaunting:
            Sfx(Pavilo_InGameSFXSoundsEnum::DanceSong);
            break;
        default:
            break;
    }
}

void InGameAudioController::OnSubState(FSMSubStateEvent& e) {
    if (e.mainState == static_cast<int>(InGameStateType::GamePlay) && e.subState == 4) {
        // Comes before the crowd sound to cut off speech and hold back the pending idle line. The
        // crowd sound itself starts at once and doesn't depend on the flag.
        StopCommentoryAudio();
        Crowd(Pavilo_InGameCrowdSoundsEnum::CrowdNoiseBowlingRun);
    }
}

void InGameAudioController::OnBowlerRunCompleted(BowlerRunCompletedEvent&) {
    Sfx(Pavilo_InGameSFXSoundsEnum::BowlerRunComplete);
}

void InGameAudioController::OnBatHit(BatHitEvent& e) {
    Sfx(Pavilo_InGameSFXSoundsEnum::BatHit);
    if (e.direction == SwipeDirection::Up) Commentary(Pavilo_InGameCommentarySoundsEnum::Defence);
}

void InGameAudioController::OnBallCrossedBatsman(Ball::BallCrossedBatsman&) {
    // Only noted here; whether it counts as a miss is decided in OnBallCompleted, when the ball
    // type and wicket are known.
    isBallCrossedWicket = true;
}

void InGameAudioController::OnBallCollision(BallCollisionEvent& e) {
    if (e.ballState == BallState::StumpCollision) Sfx(Pavilo_InGameSFXSoundsEnum::WicketHit);
}

void InGameAudioController::OnFieldingStarted(FieldingStartedEvent& e) {
    engine::Debug::LogError("onShotPredictionListener");
    if (e.predictedShotType == ShotPredictionType::Four ||
        e.predictedShotType == ShotPredictionType::Six) {
        engine::Debug::LogError("onShotPredictionListenerINDISE");
        PlayAudioWithDelay(AudioChannelType::CrowdNoise,
                           static_cast<int>(Pavilo_InGameCrowdSoundsEnum::CrowdCheerBoundary),
                           false, 1.0f);
    }
}

void InGameAudioController::OnWicketFall(WicketFallEvent& e) {
    Crowd(Pavilo_InGameCrowdSoundsEnum::WicketTaken);
    // Keeps OnRunScored from calling a dot ball when a wicket fell on the same ball.
    // OnBallCompleted resets it.
    isWicketFallen = true;
    switch (e.wicketType) {
        case WicketType::Bowled:
            Commentary(Pavilo_InGameCommentarySoundsEnum::Bowled);
            break;
        case WicketType::LBW:
            Commentary(Pavilo_InGameCommentarySoundsEnum::LBW);
            break;
        case WicketType::Caught:
            Commentary(Pavilo_InGameCommentarySoundsEnum::Catch);
            break;
        case WicketType::Runout:
            Commentary(Pavilo_InGameCommentarySoundsEnum::RunOut);
            break;
        // Other kinds of wicket get the crowd reaction without a spoken line.
        default:
            break;
    }
}

void InGameAudioController::OnRunScored(RunScoredEvent& e) {
    // Scores above 3 are left to OnBoundary, so a four or six isn't clapped twice. Zero passes and
    // also gets the clap.
    if (e.runScored < 0 || e.runScored > 3) return;
    Crowd(Pavilo_InGameCrowdSoundsEnum::CrowdClap);
    switch (e.runScored) {
        case 1:
            Commentary(Pavilo_InGameCommentarySoundsEnum::OneRun);
            break;
        case 2:
            Commentary(Pavilo_InGameCommentarySoundsEnum::TwoRun);
            break;
        case 3:
            Commentary(Pavilo_InGameCommentarySoundsEnum::ThreeRun);
            break;
        default:
            // Only 0 can get here, as the range check above has removed all else. A wicket or a
            // fake score isn't announced as a dot ball.
            if (!isWicketFallen && !e.isFake)
                Commentary(Pavilo_InGameCommentarySoundsEnum::DotBall);
            break;
    }
}

void InGameAudioController::OnBoundary(Ball::BallCrossedBoundary& e) {
    Crowd(Pavilo_InGameCrowdSoundsEnum::CrowdClap);
    // A score of 6 gives the Six line; 5 or less gives Four.
    Commentary(e.score > 5 ? Pavilo_InGameCommentarySoundsEnum::Six
                           : Pavilo_InGameCommentarySoundsEnum::Four);
}

// Speaks the verdict on the finished ball, then clears the per-ball flags. No-balls and wides are
// tested first, so a miss is announced only for a valid ball that passed the batsman without a
// wicket.
void InGameAudioController::OnBallCompleted(BallCompleted& e) {
    if (auto& ball = e.Balldata()) {
        const BallType type = ball->ballType;
        if (type == BallType::LegNoBall || type == BallType::HighNoBall)
            Commentary(Pavilo_InGameCommentarySoundsEnum::FreeHit);
        else if (type == BallType::Wide)
            Commentary(Pavilo_InGameCommentarySoundsEnum::Wide);
        else if (type == BallType::Valid && isBallCrossedWicket &&
                 ball->wicketInfo.wicketType == WicketType::None)
            Commentary(Pavilo_InGameCommentarySoundsEnum::BallMiss);
    }
    // Reset outside the check above, so even an event without ball data can't carry these flags
    // into the next ball.
    isBallCrossedWicket = false;
    isWicketFallen = false;
}

void InGameAudioController::OnLoadScene(LoadSceneEvent&) {
    // Silences the old scene only; the listeners and the play list stay until Release.
    if (auto* m = AudioManager::Existing()) m->StopAllChannels();
}

}  // namespace Pavilo
}  // namespace cricket
