/*
 * Runs the match scene's overlays: pause menu, revive offer, batsman cards, fielding editor, catch
 * test bench and in-match messages. The screens find their parts by object name in Awake, then ask
 * for data or report input through events rather than calling the game logic directly. Clicks,
 * toggles and sliders are likewise told apart by object name, so renaming an object in the layout
 * breaks its link here. Many callbacks carry a weak liveness token, because an answer or a
 * listener can outlast the screen that set it up.
 */
#include "game/ui/ingame/MatchScreens.h"

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/content/PlayerData.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/plugins/AdEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::UI::InGame::UIInGameEvent;
using GameEvents::UIPopUP::UIPopUPEvent;
using Pairs = GameSettingsEvent::Pairs;

namespace {
// Caption colour that the revive offer gives to the button that is not on offer.
const engine::Color kGreyText{0.5f, 0.5f, 0.5f, 1.0f};

// Looks for the component on the named object and then beneath it, inactive objects included. The
// component may therefore sit on a child with a different name, and the handlers below test the
// name of that inner object. Null comes back when the parent, the name or the component is
// missing.
template <class C>
C* In(engine::GameObject* parent, const char* name) {
    auto* go = ingame::Child(parent, name);
    return go ? go->GetComponentInChildren<C>(true) : nullptr;
}
// Does nothing when there is no game manager, so a screen can also be opened without one.
void PauseGame(bool on) {
    if (auto* gm = GameManager::Instance()) gm->Pause(on);
}
}  // namespace

// ---- Pause menu -----------------------------------------------------------------------------

void Pause<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    // The sub-panels are searched under RightPanel only, so an object of the same name elsewhere
    // in the menu is not picked up by mistake. If RightPanel is missing, each look-up below yields
    // null and the later code skips those parts.
    auto* right = ingame::Child(this, "RightPanel");
    graphicSubPanel = ingame::Child(right, "GraphicsPanel");
    cameraSubPanel = ingame::Child(right, "CameraPanel");
    controlsSubPanel = ingame::Child(right, "ControlPanel");
    soundsSubPanel = ingame::Child(right, "SoundsPanel");
    actionReplaySubPanel = ingame::Child(right, "ActionReplayPanel");
    lowGraphicToggle = In<engine::Toggle>(graphicSubPanel, "LowGraphic");
    mediumGraphicToggle = In<engine::Toggle>(graphicSubPanel, "MediumGraphic");
    highGraphicToggle = In<engine::Toggle>(graphicSubPanel, "HighGraphic");
    graphicQualityImage = In<engine::Image>(graphicSubPanel, "QualityImage");
    broadCastCameraToggle = In<engine::Toggle>(cameraSubPanel, "BroadCastCamera");
    keeperCameraToggle = In<engine::Toggle>(cameraSubPanel, "KeeperCamera");
    swipeControlToggle = In<engine::Toggle>(controlsSubPanel, "SwipeControl");
    tapControlToggle = In<engine::Toggle>(controlsSubPanel, "TapControl");
    joystickControlToggle = In<engine::Toggle>(controlsSubPanel, "JoystickControl");
    controlsTutorialPanel = ingame::Child(controlsSubPanel, "ControlsTutorialPanel");
    auto* sounds = ingame::Child(soundsSubPanel, "SoundRight");
    masterSoundSlider = In<engine::Slider>(sounds, "MasterSound");
    commentarySoundSlider = In<engine::Slider>(sounds, "Commentary");
    crowdSoundSlider = In<engine::Slider>(sounds, "Crowd");
    musicSoundSlider = In<engine::Slider>(sounds, "Music");
    sfxSoundSlider = In<engine::Slider>(sounds, "SFX");
    LowQualityImage = In<engine::Image>(graphicSubPanel, "LowQualityImage");
    MediumQualityImage = In<engine::Image>(graphicSubPanel, "MediumQualityImage");
    HighQualityImage = In<engine::Image>(graphicSubPanel, "HighQualityImage");
    if (right) {
        auto alive = alive_.weak();
        // One handler serves all sliders under the right panel. The slider is captured along with
        // the listener because the callback itself delivers only the number, and the handler needs
        // the object's name to choose the setting.
        for (auto* s : right->GetComponentsInChildren<engine::Slider>(true))
            s->onValueChanged.AddListener([this, alive, s](float v) {
                if (!alive.expired()) OnSliderValueChanged(v, s);
            });
    }
    // A single event object serves both reading and writing the settings for the life of this
    // screen. OnEnable sends it at once, so Awake must have run first.
    gameSettingsEvent = std::make_shared<GameSettingsEvent>();
}

// Asks for the current value of the eight settings shown in the menu. The answer arrives through
// GettingParameters, which puts each value on its control; the token check drops an answer that
// comes after the menu has gone.
void Pause<GameScreenID>::raiseGetValuesEvent() {
    auto alive = alive_.weak();
    gameSettingsEvent->GetParamaters(
        [this, alive](Pairs& p) {
            if (!alive.expired()) GettingParameters(p);
        },
        {GameSettingType::MasterVolume, GameSettingType::MusicVolume,
         GameSettingType::CommentaryVolume, GameSettingType::CrowdVolume,
         GameSettingType::SFXVolume, GameSettingType::Graphics, GameSettingType::CameraView,
         GameSettingType::BattingControl});
    EventAsync(gameSettingsEvent);
}

void Pause<GameScreenID>::raiseSetValuesEvent() { EventAsync(gameSettingsEvent); }

// Stores one setting by replacing the event's pairs with a single one and sending the event again.
// Picking high graphics, for example, sends just Graphics = 2 and leaves the other settings out of
// the message.
void Pause<GameScreenID>::Write(GameSettingType key, int value) {
    gameSettingsEvent->SetKeyPairs(Pairs{{key, value}});
    raiseSetValuesEvent();
}

// The values are requested on every opening, so the controls follow changes made elsewhere since
// the last time. The game is paused here and resumed in OnDisable; the two calls have to stay
// paired.
void Pause<GameScreenID>::OnEnable() {
    raiseGetValuesEvent();
    PauseGame(true);
}

void Pause<GameScreenID>::OnDisable() {
    UIScreen<GameScreenID>::OnDisable();
    PauseGame(false);
}

void Pause<GameScreenID>::GettingParameters(Pairs& pairs) {
    // The same event object is about to be used for writing. Without this, a write triggered by
    // the controls below would still carry the callback meant for the read.
    gameSettingsEvent->SetCallback(nullptr);
    // The answer's own array is held while toggles and sliders write back into the event.
    const Pairs values = pairs;
    auto on = [](engine::Toggle* t) {
        if (t) t->SetIsOn(true);
    };
    auto slide = [](engine::Slider* s, int v) {
        if (s) s->SetValue(static_cast<float>(v));
    };
    // Pairs are matched by key, so their order in the answer does not matter and a setting that is
    // absent leaves its control alone. For the toggle groups only the chosen member is switched
    // on: Graphics = 1 turns on the medium toggle, and a value outside the listed ones changes
    // nothing.
    for (const auto& p : values) {
        switch (p.key) {
            case GameSettingType::MasterVolume:
                slide(masterSoundSlider, p.val);
                break;
            case GameSettingType::MusicVolume:
                slide(musicSoundSlider, p.val);
                break;
            case GameSettingType::CommentaryVolume:
                slide(commentarySoundSlider, p.val);
                break;
            case GameSettingType::CrowdVolume:
                slide(crowdSoundSlider, p.val);
                break;
            case GameSettingType::SFXVolume:
                slide(sfxSoundSlider, p.val);
                break;
            case GameSettingType::Graphics:
                if (p.val == 0) on(lowGraphicToggle);
                if (p.val == 1) on(mediumGraphicToggle);
                if (p.val == 2) on(highGraphicToggle);
                break;
            case GameSettingType::CameraView:
                if (p.val == 0) on(broadCastCameraToggle);
                if (p.val == 1) on(keeperCameraToggle);
                break;
            case GameSettingType::BattingControl:
                if (p.val == 0) on(swipeControlToggle);
                if (p.val == 1) on(tapControlToggle);
                if (p.val == 2) on(joystickControlToggle);
                break;
            default:
                break;
        }
    }
}

// Handles two kinds of toggle. The tab toggles show or hide their panel and need both the on and
// the off call, since the off call is what closes the panel being left. The option toggles store a
// setting and act on the on call only.
void Pause<GameScreenID>::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreen<GameScreenID>::OnValueChange(toggle, isOn);
    if (!toggle) return;
    const std::string& n = toggle->gameObject()->name;
    if (n == "Graphics") return ingame::SetActive(graphicSubPanel, isOn);
    if (n == "Camera") return ingame::SetActive(cameraSubPanel, isOn);
    if (n == "Controls") return ingame::SetActive(controlsSubPanel, isOn);
    if (n == "Sounds") return ingame::SetActive(soundsSubPanel, isOn);
    if (n == "ActionReplay") return ingame::SetActive(actionReplaySubPanel, isOn);
    // Choosing another option also switches the former one off. Stopping here keeps that off call
    // from writing the old choice back over the new one.
    if (!isOn) return;
    // Copies sprite, tint and caption from the hidden or shown sample image to the large preview.
    // A missing image skips the preview only; the quality setting is still written by the caller.
    auto picture = [this](engine::Image* from) {
        if (!graphicQualityImage || !from) return;
        graphicQualityImage->SetSprite(from->sprite());
        graphicQualityImage->SetColor(from->color());
        // The picture's caption goes with it, so the swatch says what it shows.
        auto* shown = ingame::TextIn(graphicQualityImage->gameObject());
        auto* text = ingame::TextIn(from->gameObject());
        if (shown && text) shown->SetText(text->text());
    };
    if (n == "Low" || n == "Medium" || n == "High") {
        // The numbers must agree with those read in GettingParameters: Low 0, Medium 1, High 2.
        // The same holds for the control and camera choices below, so a change on one side has to
        // be made on the other.
        const int q = n == "Low" ? 0 : n == "Medium" ? 1 : 2;
        picture(q == 0 ? LowQualityImage : q == 1 ? MediumQualityImage : HighQualityImage);
        Write(GameSettingType::Graphics, q);
    } else if (n == "Swipe" || n == "TAP" || n == "Joystick") {
        Write(GameSettingType::BattingControl, n == "Swipe" ? 0 : n == "TAP" ? 1 : 2);
    } else if (n == "BroadCast" || n == "Keeper") {
        Write(GameSettingType::CameraView, n == "BroadCast" ? 0 : 1);
    }
}

// Translates the slider's object name into a setting and stores its value. A slider with an
// unlisted name is ignored, which matters because the listener is attached to every slider under
// the right panel.
void Pause<GameScreenID>::OnSliderValueChanged(float value, engine::Slider* slider) {
    if (!slider) return;
    const std::string& n = slider->gameObject()->name;
    GameSettingType key;
    if (n == "MasterSound")
        key = GameSettingType::MasterVolume;
    else if (n == "Commentary")
        key = GameSettingType::CommentaryVolume;
    else if (n == "Crowd")
        key = GameSettingType::CrowdVolume;
    else if (n == "Music")
        key = GameSettingType::MusicVolume;
    else if (n == "SFX")
        key = GameSettingType::SFXVolume;
    else
        return;
    // Settings are whole numbers and the cast drops the fraction, so 79.9 is stored as 79.
    Write(key, static_cast<int>(value));
}

void Pause<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& n = button->gameObject()->name;
    // Opens the tutorial panel and then turns on the toggle that belongs to the wanted picture. If
    // that toggle is absent the panel still opens, with whatever picture was selected before.
    auto tutorial = [this](const char* image) {
        ingame::SetActive(controlsTutorialPanel, true);
        if (auto* t = In<engine::Toggle>(controlsTutorialPanel, image)) t->SetIsOn(true);
    };
    if (n == "SwipeTutorialBtn")
        tutorial("SwipeTutorialImage");
    else if (n == "TAPTutorialBtn")
        tutorial("TapTutorialImage");
    else if (n == "JoystickTutorialBtn")
        tutorial("JoystickTutorialImage");
    else if (n == "ControlsTutorialClose")
        ingame::SetActive(controlsTutorialPanel, false);
}

// ---- Revive offer ---------------------------------------------------------------------------

void Revive<GameScreenID>::ReadFields(const nlohmann::json& f) {
    UIScreen<GameScreenID>::ReadFields(f);
    engine::FieldReader r(f, "Revive", engine::FieldReader::Style::Layout);
    r("coinsToRevive", coinsToRevive);
}

void Revive<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    reviveByCoin = In<engine::Button>(gameObject(), "reviveByCoin");
    // The price on the button comes from coinsToRevive, so the layout fields have to be read
    // before Awake for the text to match the amount charged later.
    if (reviveByCoin)
        ingame::SetText(reviveByCoin->gameObject(),
                        "USE " + std::to_string(coinsToRevive) + " COINS");
    reviveByVideo = In<engine::Button>(gameObject(), "reviveByVideo");
    uiFSMEvent = std::make_shared<UIInGameEvent>();
}

void Revive<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    // The event object is reused for each offer. Clearing it removes a "Revive" entry left from an
    // earlier acceptance, which would otherwise turn a later cancel into a revive.
    uiFSMEvent->ResetKeyPairs();
    GetUserStatsEvent coins;
    coins.GetParamaters(
        [this](GetUserStatsEvent::Pairs& p) {
            // An empty answer leaves userCoin as it was and avoids reading a first element that
            // does not exist.
            if (!p.empty()) userCoin = p[0].val;
        },
        {UserStats::Coins});
    EventAsync(coins);
    if (reviveByCoin) {
        // A negative price removes the coin button altogether. Otherwise the button works only
        // when the balance covers the price: with a price of 50, a balance of 50 is enough and 49
        // is not.
        reviveByCoin->gameObject()->SetActive(coinsToRevive >= 0);
        reviveByCoin->SetInteractable(userCoin >= coinsToRevive);
    }
    if (Utils::IsNetReachable()) {
        auto alive = alive_.weak();
        EventAsync(IsRewardVideoAdAvailableEvent([this, alive](bool available) {
            if (!alive.expired()) onIsVideoAvaliable(available);
        }));
    }
    auto colour = [](engine::Button* b, const engine::Color& c) {
        if (auto* t = b ? ingame::TextIn(b->gameObject()) : nullptr) t->SetColor(c);
    };
    // Only one way to revive is offered at a time, and the video has precedence. When a video is
    // available the coin button is locked even for a player who could pay; when none is, the coin
    // button keeps the balance check made above and only its caption turns white.
    if (isRVAvailable) {
        if (reviveByVideo) reviveByVideo->SetInteractable(true);
        colour(reviveByVideo, engine::Color::white());
        if (reviveByCoin) reviveByCoin->SetInteractable(false);
        colour(reviveByCoin, kGreyText);
    } else {
        if (reviveByVideo) reviveByVideo->SetInteractable(false);
        colour(reviveByVideo, kGreyText);
        colour(reviveByCoin, engine::Color::white());
    }
    // The device's back button is switched off while the offer is open, so the player leaves
    // through one of the three buttons. OnDisable gives it back and resumes the game.
    DisableDefaultDeviceBackBtnFunctionality();
    PauseGame(true);
}

void Revive<GameScreenID>::OnDisable() {
    UIScreen<GameScreenID>::OnDisable();
    PauseGame(false);
    ReEnableDefaultDeviceBackBtnFunctionality();
}

// Common end of both accepted paths, coins and video. The added "Revive" entry is what sets an
// acceptance apart from a cancel, which sends the same event without it.
void Revive<GameScreenID>::ReviveWicket() {
    uiFSMEvent->AddParamter("Revive", true);
    RaiseUIFSMEvent();
}

void Revive<GameScreenID>::RaiseUIFSMEvent() {
    // The screen is switched off before the event goes out synchronously, so the listeners already
    // find the offer closed and may change screens themselves.
    gameObject()->SetActive(false);
    EventSync(uiFSMEvent);
}

void Revive<GameScreenID>::onShowRewardedVideo(bool shown) {
    if (shown) ReviveWicket();
}

void Revive<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& n = button->gameObject()->name;
    if (n == "reviveByCoin") {
        auto reward = std::make_shared<RewardValData>();
        // The price is charged as a negative reward: a cost of 50 is sent as -50 soft currency.
        reward->Add(RewardType::SoftCurrency, -coinsToRevive);
        EventAsync(UserProfileRewardEvent(reward));
        ReviveWicket();
    } else if (n == "reviveByVideo") {
        // The connection is checked again at the click, because it may have dropped since the
        // offer opened. The offer stays open after the alert, so the player can try again or
        // cancel.
        if (!Utils::IsNetReachable()) {
            auto popup = std::make_shared<UIPopUPEvent>();
            popup->type = UIPopupType::Info;
            popup->title = "ALERT";
            popup->message = "No internet connectivity";
            EventSync(popup);
            return;
        }
        auto alive = alive_.weak();
        // The wicket is revived only when the ad reports that it was shown. On a false answer
        // nothing is sent and the offer stays as it is.
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool shown) {
            if (!alive.expired()) onShowRewardedVideo(shown);
        }));
    } else if (n == "reviveCancel") {
        RaiseUIFSMEvent();
    }
}

// ---- Player cards ---------------------------------------------------------------------------

PlayerCardActorReaders& PlayerIntroStats<GameScreenID>::ActorReaders() {
    static PlayerCardActorReaders readers;
    return readers;
}

// Card offsets are taken once from the screen size, 14% of its width and 16% of its height, cut to
// whole pixels. On a 1920 x 1080 screen that gives 268 and 172; a later change of resolution does
// not alter them.
PlayerIntroStats<GameScreenID>::PlayerIntroStats()
    : width(static_cast<int>(engine::Graphics::screenWidth() * 0.14f)),
      height(static_cast<int>(engine::Graphics::screenHeight() * 0.16f)) {}

void PlayerIntroStats<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    if (auto* camGo = engine::GameObject::Find("AutoCamera"))
        cam = camGo->GetComponent<engine::Camera>();
    // Only direct children are examined here, unlike the name look-ups elsewhere that search the
    // whole tree.
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = transform()->GetChild(i)->gameObject();
        if (child->name == "BatsmanStats") BatsmanStats = child;
        if (child->name == "RunnerStats") RunnerStats = child;
    }
}

void PlayerIntroStats<GameScreenID>::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    // Keeps a repeated call from subscribing twice, which would run the handler twice for each
    // event.
    if (!subscriptions_.empty()) return;
    subscriptions_.Add(this, &PlayerIntroStats::OnPlayersLoaded);
}

void PlayerIntroStats<GameScreenID>::OnPlayersLoaded(PlayersLoaded& e) {
    auto& r = ActorReaders();
    if (!r.actorType || !r.head) return;
    // Remembers the head transforms that Update follows. If several actors have the same type the
    // last one in the list wins, and if none has it the earlier transform is kept.
    for (auto* actor : e.players) {
        if (!actor) continue;
        const int type = r.actorType(actor);
        if (type == static_cast<int>(CricketerType::Batsman)) BatsmanPosition = r.head(actor);
        if (type == static_cast<int>(CricketerType::Runner)) RunnersPosition = r.head(actor);
    }
}

void PlayerIntroStats<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    auto alive = alive_.weak();
    EventSync(std::make_shared<GetLastBatsmanEnteredToCreaseInfoEvent>(
        [this, alive](std::shared_ptr<BatsmanInfo> b, std::shared_ptr<GameLogic::MatchData> d) {
            if (!alive.expired()) OnLastIn(std::move(b), std::move(d));
        }));
}

namespace {
// True only when the batsman has batting data and a running session; a missing record counts as
// not at the crease.
bool AtCrease(const std::shared_ptr<BatsmanInfo>& b) {
    return b && b->battingInfo && b->battingInfo->isSessionActive();
}
// Leaves the card's old text in place when the card, the batsman or the player data is missing.
void FillCard(engine::GameObject* card, const std::shared_ptr<BatsmanInfo>& b) {
    if (!card || !b || !b->playerData) return;
    ingame::SetText(ingame::Child(card, "NameText"), b->playerData->PlayerName);
    ingame::SetText(ingame::Child(card, "InfoText"),
                    std::string(ToString(b->playerData->Batting)) + " Batsman");
}
}  // namespace

// Decides which cards to show from the match data alone; the batsman passed in is not used. A card
// is meant for the player whose session has not begun: if the striker's is running, only the
// runner's card shows, and the other way round. With neither running, as at the start of an
// innings, both show. If both are running the first test wins and the runner's card shows.
void PlayerIntroStats<GameScreenID>::OnLastIn(std::shared_ptr<BatsmanInfo>,
                                              std::shared_ptr<GameLogic::MatchData> data) {
    if (!data) return;
    const auto& s = data->activeBatsmanInfo;
    const auto& n = data->activeRunnerInfo;
    if (AtCrease(s)) {
        ingame::SetActive(BatsmanStats, false);
        ingame::SetActive(RunnerStats, true);
    } else if (AtCrease(n)) {
        ingame::SetActive(BatsmanStats, true);
        ingame::SetActive(RunnerStats, false);
    } else {
        ingame::SetActive(BatsmanStats, true);
        ingame::SetActive(RunnerStats, true);
    }
    // Both cards are filled, the hidden one included, so its text is current should it be shown
    // later.
    FillCard(BatsmanStats, s);
    FillCard(RunnerStats, n);
}

void PlayerIntroStats<GameScreenID>::Update() {
    UIScreen<GameScreenID>::Update();
    if (!cam) return;
    auto follow = [this](engine::Transform* head, engine::GameObject* card) {
        if (!head || !card) return;
        // Keeps each card beside its player by projecting the head to the screen every frame and
        // shifting the result right and down. With offsets 268 and 172, a head at (500, 600) puts
        // the card at (768, 428).
        const auto p = cam->WorldToScreenPoint(head->position());
        card->transform()->SetPosition(
            {p.x + static_cast<float>(width), p.y - static_cast<float>(height), p.z});
    };
    follow(BatsmanPosition, BatsmanStats);
    follow(RunnersPosition, RunnerStats);
}

void PlayerOutStats<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    auto alive = alive_.weak();
    // The request is built once and sent again each time the card opens, so the callback is shared
    // by all those requests.
    OutBatsmenInfo = std::make_shared<GetLastBatsmanGotOutInfoEvent>(
        [this, alive](std::shared_ptr<BatsmanInfo> b, std::shared_ptr<GameLogic::MatchData> d) {
            if (!alive.expired()) OnLastOut(std::move(b), std::move(d));
        });
    PlayerName = ingame::TextIn(ingame::Child(this, "Name"));
    RunsScored = ingame::TextIn(ingame::Child(this, "Score"));
    FOW = ingame::TextIn(ingame::Child(this, "FOW"));
    Overs = ingame::TextIn(ingame::Child(this, "Overs"));
}

void PlayerOutStats<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    EventAsync(OutBatsmenInfo);
}

// Fills in as much as the answer contains, each part on its own. A batsman with 34 runs from 21
// balls reads "34 (21)", and a team at 120 for 3 reads "FOW - 120/3".
void PlayerOutStats<GameScreenID>::OnLastOut(std::shared_ptr<BatsmanInfo> b,
                                             std::shared_ptr<GameLogic::MatchData> data) {
    if (!b) return;
    if (b->playerData) ingame::SetText(PlayerName, b->playerData->PlayerName);
    if (b->battingInfo)
        ingame::SetText(RunsScored, std::to_string(b->battingInfo->RunsScored()) + " (" +
                                        std::to_string(b->battingInfo->ballsFaced) + ")");
    if (!data) return;
    ingame::SetText(FOW, "FOW - " + std::to_string(data->battingTeamScore) + "/" +
                             std::to_string(data->battingTeamWicketsFallenCount));
    ingame::SetText(Overs, "Overs " + ingame::Shortest(data->oversBowled));
}

// ---- Fielding editor ------------------------------------------------------------------------

void FieldPresetUI<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    // Reports a missing part but does not stop, so the rest of the editor is still set up. Later
    // code has to accept null for these parts.
    auto need = [](bool found, const char* message) {
        if (!found) engine::Debug::LogError(message);
    };
    editorOnlyPanel = ingame::Child(this, "EditorOnlyPanel");
    need(editorOnlyPanel, "EditorOnly Panel not found");
    selectionPanel = ingame::Child(this, "SelectionPanel");
    need(selectionPanel, "selectionPanel Panel not found");
    presetText = ingame::TextIn(ingame::Child(this, "PresetText"));
    need(presetText,
         "presetText Text Obj not found in FieldPreset UI Panel.... This should never happen");
    // The cast gives null for a transform that is not a RectTransform, so the error below covers a
    // wrong kind of object as well as a missing one.
    if (auto* m = ingame::Child(this, "MiniMap"))
        minimapTransform = dynamic_cast<engine::RectTransform*>(m->transform());
    need(minimapTransform,
         "minimapTransform not found for Field Preset state ... this should never happen");
    manualToggleBtn = In<engine::Toggle>(gameObject(), "ManualBtn");
    need(manualToggleBtn, "Manual toggle btn not found.....");
    presetToggleBtn = In<engine::Toggle>(gameObject(), "PresetBtn");
    need(presetToggleBtn, "Preset toggle btn not found.....");
    auto alive = alive_.weak();
    for (auto* d : gameObject()->GetComponentsInChildren<engine::Dropdown>(true))
        d->onValueChanged.AddListener([this, alive, d](int) {
            if (!alive.expired()) OnDropdown(d);
        });
    // Subscribed before the initialise event goes out, so that a preset name raised in response
    // finds its handler in place.
    subscriptions_.Add(this, &FieldPresetUI::OnPresetName);
    subscriptions_.Add(this, &FieldPresetUI::OnLoadingCompleted);
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnInitialze, minimapTransform));
    ingame::SetActive(editorOnlyPanel, false);
}

void FieldPresetUI<GameScreenID>::OnEnable() {
    // Each toggle is set to the opposite state first and then to the wanted one, so its last step
    // is a real change whatever state it was left in. The editor therefore opens in manual mode,
    // with Preset off and Manual on.
    auto set = [](engine::Toggle* t, bool on) {
        if (t) t->SetIsOn(on);
    };
    set(presetToggleBtn, true);
    set(presetToggleBtn, false);
    set(manualToggleBtn, false);
    set(manualToggleBtn, true);
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnEnalbe, minimapTransform));
}

void FieldPresetUI<GameScreenID>::OnDisable() {
    UIScreen<GameScreenID>::OnDisable();
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnDisable, nullptr));
}

// Sends its farewell without a minimap, as OnDisable does, and then drops the subscriptions so
// that no further event reaches this object.
void FieldPresetUI<GameScreenID>::OnDestroy() {
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnDestroy, nullptr));
    subscriptions_.Clear();
}

void FieldPresetUI<GameScreenID>::OnPresetName(UpdateCurrentPresetString& e) {
    ingame::SetText(presetText, e.presetName);
}

// Repeats the enable message once loading has finished, for listeners that were not there when the
// screen was first enabled.
void FieldPresetUI<GameScreenID>::OnLoadingCompleted(GameLoadingCompleted&) {
    EventAsync(FieldStateUIEvent(FieldStateEventType::OnEnalbe, minimapTransform));
}

void FieldPresetUI<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& n = button->gameObject()->name;
    FieldingPresetUIEvent e;
    if (n == "DoneBtn") {
        e.doneClicked_FS = true;
    } else if (n == "PrevBtn") {
        e.prevClicked_FS = true;
    } else if (n == "NextBtn") {
        e.nextClicked_FS = true;
    } else if (n == "SavePresetBtn") {
        // Saving travels in a different event type from the navigation buttons, so it is sent here
        // and returns before the empty navigation event could follow.
        FieldingEditorUIEvent save;
        save.savePresetClicked = true;
        EventAsync(save);
        return;
    } else {
        return;
    }
    EventAsync(e);
}

void FieldPresetUI<GameScreenID>::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreen<GameScreenID>::OnValueChange(toggle, isOn);
    if (!toggle) return;
    const std::string& n = toggle->gameObject()->name;
    // The selected mode's button is drawn 10% larger. Both calls pass through the scaling, but
    // only the on call goes further, so a change of mode sends one event and not two.
    const float scale = isOn ? 1.1f : 1.0f;
    if (n == "PresetBtn") {
        toggle->transform()->SetLocalScale({scale, scale, scale});
        if (!isOn) return;
        ingame::SetActive(selectionPanel, true);
        FieldingPresetUIEvent e;
        e.presetClicked_FS = true;
        EventAsync(e);
    } else if (n == "ManualBtn") {
        // The selection panel is closed by turning Manual on, not by turning Preset off.
        if (isOn) ingame::SetActive(selectionPanel, false);
        toggle->transform()->SetLocalScale({scale, scale, scale});
        if (!isOn) return;
        FieldingPresetUIEvent e;
        e.manualClicked_FS = true;
        EventAsync(e);
    }
}

void FieldPresetUI<GameScreenID>::OnDropdown(engine::Dropdown* dropdown) {
    // The listener is attached to every dropdown under the editor, but only the preset type is
    // acted on.
    if (!dropdown || dropdown->gameObject()->name != "PresetType") return;
    FieldingEditorUIEvent e;
    e.currentSelectedPresetIndex = dropdown->value();
    EventAsync(e);
}

// ---- Catch mini-game test bench -------------------------------------------------------------

std::function<std::unique_ptr<IMiniCatchController>()>& MiniCatchTest::ControllerFactory() {
    static std::function<std::unique_ptr<IMiniCatchController>()> factory;
    return factory;
}

void MiniCatchTest::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "MiniCatchTest", engine::FieldReader::Style::Layout);
    r("rotationSpeed", rotationSpeed)("rotatableObject", rotatableObjectName);
}

void MiniCatchTest::Start() {
    if (auto& make = ControllerFactory()) controller = make();
    // An object that is already set takes precedence over the name from the layout; the name is
    // only a fallback.
    if (!rotatableObject && !rotatableObjectName.empty())
        if (auto* go = engine::GameObject::Find(rotatableObjectName))
            rotatableObject = go->transform();
    if (rotatableObject)
        if (auto* r = rotatableObject->gameObject()->GetComponent<engine::RendererComponent>())
            rotateMaterial = r->material();
    if (controller) controller->Initialize();
}

void MiniCatchTest::Update() {
    // The controller moves first, so the colour chosen below reflects this frame's state.
    if (controller) controller->Update();
    if (!rotatableObject) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a speed of 90 over
    // a 0.02 s frame turns the object by 1.8.
    rotatableObject->Rotate({0.0f, engine::Time::deltaTime * rotationSpeed, 0.0f}, true);
    if (!rotateMaterial || !controller) return;
    switch (controller->State()) {
        case 1:
            rotateMaterial->color = engine::Color::green();
            break;
        case 2:
            rotateMaterial->color = engine::Color(0, 0, 1, 1);
            break;
        case 3:
            rotateMaterial->color = engine::Color::red();
            break;
        case 4:
            rotateMaterial->color = engine::Color(0, 1, 1, 1);
            break;
        // Any other state keeps the colour set last.
        default:
            break;
    }
}

void MiniCatchTest::OnDestroy() {
    // The controller is released before it is destroyed, and the pointer is then cleared so that a
    // later Update would skip it.
    if (controller) controller->Release();
    controller.reset();
}

// ---- The match scene's views ----------------------------------------------------------------

namespace Pavilo {

void PauseUI::OnEnable() {
    cricket::Pause<GameScreenID>::OnEnable();
    // Only a test match answers; elsewhere the button keeps the state the scene gave it.
    EventAsync(GetTestTeamScoresEvent([this](bool mayDeclare, int, int, int) {
        ingame::SetActive(ingame::Child(this, "Declare"), mayDeclare);
    }));
}

// The base class handles the shared menu buttons first; this adds only the declaration, which is
// raised synchronously.
void PauseUI::OnClick(engine::Button* button) {
    cricket::Pause<GameScreenID>::OnClick(button);
    if (button && button->gameObject()->name == "Declare")
        EventSync(std::make_shared<DeclareCurrentInnings>());
}

void DefaultInGameUI::Awake() {
    cricket::DefaultInGameUI<GameScreenID>::Awake();
    textInfoObj = ingame::Child(this, "TextInfo");
    textInfo = ingame::TextIn(textInfoObj);
    gratification = ingame::Child(this, "gratification");
    if (gratification) {
        fourFX = ingame::Child(gratification, "4");
        sixFX = ingame::Child(gratification, "6");
        outFX = ingame::Child(gratification, "out");
        // Only the texts under the "out" effect are collected, since the four and six effects
        // never have their text changed.
        if (outFX) texts = outFX->GetComponentsInChildren<engine::Text>(true);
    }
    ingame::SetActive(gratification, false);
    SetTextInfo("");
}

// A newer text keeps its own 2 s: the hide of an earlier one is dropped.
void DefaultInGameUI::SetTextInfo(const std::string& text) {
    if (!textInfo) return;
    // Comes before the empty-text check, so clearing the text also removes a pending hide.
    CancelInvoke("HideTextInfo");
    textInfo->SetText(text);
    if (text.empty()) {
        HideTextInfo();
        return;
    }
    ingame::SetActive(textInfoObj, true);
    Invoke("HideTextInfo", 2.0f, [this] { HideTextInfo(); });
}

void DefaultInGameUI::HideTextInfo() { ingame::SetActive(textInfoObj, false); }

// Shows one of three effects for 3 s. Counts of 4 and 6 select their own effect, and any other
// count, such as 0, shows the "out" effect with the given text. For 4 and 6 the text is not
// displayed, yet it must not be empty, because an empty text closes the window at once.
void DefaultInGameUI::EnableGratification(const std::string& text, int starsCount) {
    if (!gratification) return;
    // Drops the hide still pending from the previous effect. Without this, an effect started 2 s
    // after another would vanish after 1 s instead of 3.
    CancelInvoke("HideGratificationWindow");
    if (text.empty()) {
        HideGratificationWindow();
        return;
    }
    const bool other = starsCount != 4 && starsCount != 6;
    ingame::SetActive(fourFX, starsCount == 4);
    ingame::SetActive(sixFX, starsCount == 6);
    ingame::SetActive(outFX, other);
    if (other)
        for (auto* t : texts) t->SetText(text);
    gratification->SetActive(true);
    Invoke("HideGratificationWindow", 3.0f, [this] { HideGratificationWindow(); });
}

void DefaultInGameUI::HideGratificationWindow() { ingame::SetActive(gratification, false); }

}  // namespace Pavilo
}  // namespace cricket
