/*
 * Runs the toss screen as a small state machine: sub-screen events set the current toss state,
 * which selects a prompt and a panel, and clicks or timers answer by raising the shared
 * tossEventObj. The toss result and the opponent's decision arrive separately as data pairs and
 * are stored as flags that the WonOrLoose state reads. Offline, a batting or bowling click is sent
 * at once; in multiplayer it is only recorded and highlighted, and a countdown sends it. The
 * Pavilo variant handles some states itself and passes the rest to the base.
 */
#include "game/ui/ingame/TossUI.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/states/TossGameState.h"
#include "game/plugins/AdEvents.h"

namespace cricket {

using namespace GameEvents;
using GameEvents::UI::InGame::UIInGameEvent;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// Key of the player's choice inside tossEventObj: true means batting, false bowling.
constexpr const char* kChoice = "IsBattingChoosen";
// Key of the pair in the WonOrLoose event whose bool says whether the loser is offered a change of
// decision.
constexpr int kChangeDecisionKey = 101;
// Each name serves both to find the child and as its key in _elements, so EnableElements must be
// given exactly one of these spellings to show a panel.
constexpr const char* kPanels[] = {"ChooseCoinSide", "SelectMode", "UserLost"};
}  // namespace

void TossUI<GameScreenID>::ReadFields(const nlohmann::json& f) {
    UIScreen<GameScreenID>::ReadFields(f);
    engine::FieldReader r(f, "TossUI", engine::FieldReader::Style::Layout);
    r("countDown", countDown);
}

void TossUI<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    tossEventObj = std::make_shared<UIInGameEvent>();
    // Only panels that are found get an entry, so the map never starts with null pointers and
    // later code must allow for a missing key.
    _elements.clear();
    for (const char* name : kPanels)
        if (auto* go = ingame::Child(this, name)) _elements[name] = go;
    // The choice highlight is for online matches only.
    for (const char* name : {"bg_batting", "bg_bowling"})
        if (auto* go = ingame::Child(this, name))
            if (auto* image = go->GetComponent<engine::Image>()) image->SetEnabled(false);
}

// Depends on currentMode, which is None until the settings reply in OnEnable has filled it; before
// that the answer is false.
bool TossUI<GameScreenID>::IsMultiplayer() const {
    return currentMode == GameMode::RealTimeMultiplayer || currentMode == GameMode::ContestRealTime;
}

void TossUI<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    // Later enables run only the base part, so the opening event is not raised again and the mode
    // and default choice are not reset. Awake must have run first, because it creates
    // tossEventObj.
    if (shownOnce_) return;
    shownOnce_ = true;
    if (auto* d = ingame::Child(this, "Description")) descTxt = ingame::TextIn(d);
    raiseUIEvent();
    currentMode = GameMode::None;
    auto alive = alive_.weak();
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            // The token is tested first because currentMode belongs to the screen, which may be
            // gone when the reply comes. An empty reply leaves the mode at None.
            if (!alive.expired() && !p.empty() && p[0].key == GameSettingType::GameMode)
                currentMode = static_cast<GameMode>(p[0].val);
        },
        {GameSettingType::GameMode}));
    if (IsMultiplayer()) {
        // Bowling is preset and highlighted, so a countdown that ends without any click still has
        // a choice to send.
        tossEventObj->AddParamter(kChoice, false);
        BowlingSelected();
    }
}

void TossUI<GameScreenID>::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    auto alive = alive_.weak();
    // The handlers only store a flag and redraw nothing, so both values must have arrived before
    // the WonOrLoose state is handled.
    AddDataPair(static_cast<int>(InGameDataPairKeys::TossResult), [this, alive](const std::any& v) {
        if (!alive.expired()) onTossResult(v);
    });
    AddDataPair(static_cast<int>(InGameDataPairKeys::TossAIDecision),
                [this, alive](const std::any& v) {
                    if (!alive.expired()) onAIDecision(v);
                });
}

void TossUI<GameScreenID>::onTossResult(const std::any& value) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. An int 1,
    // for instance, is ignored and the flag keeps its earlier value.
    if (auto* b = std::any_cast<bool>(&value)) isUserWonToss = *b;
}

void TossUI<GameScreenID>::onAIDecision(const std::any& value) {
    if (auto* b = std::any_cast<bool>(&value)) isAIChooseToBat = *b;
}

// Sends the same object each time, so the event carries whatever has been added since the last
// ResetKeyPairs.
void TossUI<GameScreenID>::raiseUIEvent() { EventSync(tossEventObj); }

void TossUI<GameScreenID>::SetDescription(const std::string& text) {
    ingame::SetText(descTxt, text);
}

// Shows one panel at a time by hiding all of them first. A name that is not in the map, such as
// the empty one used while tossing, therefore leaves every panel hidden.
void TossUI<GameScreenID>::EnableElements(const std::string& name) {
    if (_elements.empty()) return;
    for (auto& [key, go] : _elements) go->SetActive(false);
    if (auto it = _elements.find(name); it != _elements.end()) it->second->SetActive(true);
}

void TossUI<GameScreenID>::EnableChangeDecisionButton(bool show) {
    auto* offer = ingame::Child(this, "ChangeDecision");
    ingame::SetActive(offer, show);
    if (show) GreyVideoOffer(offer);
}

namespace {
// Marks the chosen side with its background image and black text, and gives the other side white
// text and no image. Each image and label is tested on its own, so a template lacking one still
// gets the rest.
void Highlight(engine::Component* screen, bool batting) {
    auto image = [screen](const char* n) {
        auto* go = ingame::Child(screen, n);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    };
    auto label = [screen](const char* n) { return ingame::TextIn(ingame::Child(screen, n)); };
    if (auto* i = image("bg_batting")) i->SetEnabled(batting);
    if (auto* i = image("bg_bowling")) i->SetEnabled(!batting);
    const auto black = engine::Color::black(), white = engine::Color::white();
    if (auto* t = label("Batting")) t->SetColor(batting ? black : white);
    if (auto* t = label("Bowling")) t->SetColor(batting ? white : black);
}
}  // namespace

void TossUI<GameScreenID>::BattingSelected() { Highlight(this, true); }
void TossUI<GameScreenID>::BowlingSelected() { Highlight(this, false); }

void TossUI<GameScreenID>::OnClick(engine::Button* button) {
    // Must come before the branches below: it drops the parameters of the previous click, so a
    // choice added now is not mixed with an old one.
    tossEventObj->ResetKeyPairs();
    UIScreen<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    // Writes 0 for Swipe and 1 for Tap to the settings. It does not raise the toss event, so
    // choosing a control does not answer the toss.
    auto writeControl = [](int v) {
        EventSync(std::make_shared<GameSettingsEvent>(
            GameSettingsEvent::Pairs{{GameSettingType::BattingControl, v}}));
    };
    if (name == "Heads" || name == "Tails") {
        raiseUIEvent();
    } else if (name == "Batting" || name == "Bowling") {
        const bool batting = name == "Batting";
        tossEventObj->AddParamter(kChoice, batting);
        // In multiplayer the player may switch sides until the countdown in StartNextSession
        // raises the event; offline the first click is final.
        if (IsMultiplayer())
            batting ? BattingSelected() : BowlingSelected();
        else
            raiseUIEvent();
    } else if (name == "Swipe") {
        writeControl(0);
    } else if (name == "Tap") {
        writeControl(1);
    } else if (name == "ChangeDecision") {
        auto alive = alive_.weak();
        EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
            if (!alive.expired()) callbackIsRewardVideoAdAvailable(available);
        }));
    } else if (name == "ChangeDecisionWithCoins") {
        // Ends in the same two calls as changeTossDescision, but without going through the video.
        SetDescription("You can choose batting or bowling");
        EnableElements("SelectMode");
    } else if (name == "Continue") {
        // In multiplayer the countdown raises the event, so a click here must not raise it early.
        if (!IsMultiplayer()) raiseUIEvent();
    }
}

// Second step of the change offer: the video is requested only once one is reported available, and
// otherwise a popup tells the player. The panel opens later, from changeTossDescision.
void TossUI<GameScreenID>::callbackIsRewardVideoAdAvailable(bool available) {
    if (available) {
        auto alive = alive_.weak();
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool shown) {
            if (!alive.expired()) changeTossDescision(shown);
        }));
        return;
    }
    auto popup = std::make_shared<UIPopUPEvent>();
    popup->type = UIPopupType::Info;
    popup->message = "Video not Available";
    EventSync(popup);
}

void TossUI<GameScreenID>::changeTossDescision(bool shown) {
    // If the video was not shown, the prompt and panel stay as they were, and so does the lost
    // toss.
    if (!shown) return;
    SetDescription("You can choose batting or bowling");
    EnableElements("SelectMode");
}

void TossUI<GameScreenID>::SubScreenEventListner(UISubScreenEvent& e) {
    UIScreen<GameScreenID>::SubScreenEventListner(e);
    // A repeated event for the same state stops here, which keeps a second countdown or animation
    // from starting beside the first. The base listener above still sees every event.
    if (e.subState == currentTossState) return;
    // Stored before the call because ChangeCurrentState switches on this member, not on the event.
    currentTossState = e.subState;
    ChangeCurrentState(e);
}

void TossUI<GameScreenID>::ChangeCurrentState(UISubScreenEvent& e) {
    switch (static_cast<TossAnimState>(currentTossState)) {
        case TossAnimState::HeadOrTail:
            if (IsMultiplayer()) return;
            SetDescription("Choose your call !");
            EnableElements("ChooseCoinSide");
            return;
        case TossAnimState::Tossing:
            SetDescription("Please wait!");
            EnableElements("");
            StartCoroutine(DisplayTossingAnim());
            return;
        // The one case that goes on below the switch; the others return.
        case TossAnimState::WonOrLoose:
            break;
        case TossAnimState::ShakeHand:
            StartCoroutine(DisplayShakeHandAnim());
            return;
        default:
            return;
    }
    if (isUserWonToss) {
        SetDescription("You have won the toss, choose batting or bowling");
        EnableElements("SelectMode");
        // The count test matters: indexing a missing key would insert a null panel, which the next
        // EnableElements would then dereference.
        if (IsMultiplayer() && _elements.count("SelectMode"))
            StartCoroutine(StartNextSession(
                countDown, ingame::Child(_elements["SelectMode"], "Timer"), std::string()));
        return;
    }
    // Stays false unless the event holds the key with a bool value. The button is touched only
    // when such a pair is found, and with duplicates the last one wins.
    bool mayChange = false;
    if (e.dataPairs)
        for (auto& pair : *e.dataPairs)
            if (pair.key == kChangeDecisionKey)
                if (auto* b = std::any_cast<bool>(&pair.value)) {
                    EnableChangeDecisionButton(*b);
                    mayChange = *b;
                }
    EnableElements("UserLost");
    if (!IsMultiplayer()) {
        // With isAIChooseToBat false and mayChange true, this reads "You have lost the toss,
        // Opponent choose Bowling." followed by the question on a new line.
        SetDescription(std::string("You have lost the toss, Opponent choose ") +
                       (isAIChooseToBat ? "Batting." : "Bowling.") +
                       (mayChange ? " \n Would you like to change?" : ""));
    } else if (_elements.count("UserLost")) {
        SetDescription("You have lost the toss.");
        // The count is written on the Continue child itself, as in "Match Will Begin in 5".
        StartCoroutine(StartNextSession(countDown, ingame::Child(_elements["UserLost"], "Continue"),
                                        "Match Will Begin in"));
    }
}

// Adds up frame times until two seconds are reached, then raises the event. The wait can overshoot
// by part of a frame: at 0.3 s per frame it ends after seven additions, at 2.1.
engine::Routine TossUI<GameScreenID>::DisplayTossingAnim() {
    float timer = 0.0f;
    while (timer < 2.0f) {
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    raiseUIEvent();
}

engine::Routine TossUI<GameScreenID>::DisplayShakeHandAnim() {
    float timer = 0.0f;
    while (timer < 0.1f) {
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    raiseUIEvent();
}

// Counts down once a second, then raises the event: 3 shows 3, 2, 1 and raises after about three
// seconds. Zero raises at once, while a negative count ends without raising. The message is taken
// by value because the coroutine still reads it after the caller's temporary is gone.
engine::Routine TossUI<GameScreenID>::StartNextSession(int seconds, engine::GameObject* target,
                                                       std::string message) {
    if (seconds < 0) co_return;
    if (target && !target->activeInHierarchy()) target->SetActive(true);
    for (int n = seconds; n > 0; --n) {
        if (target) ingame::SetText(target, message + " " + std::to_string(n));
        co_await engine::WaitForSeconds(1.0f);
    }
    raiseUIEvent();
}

namespace Pavilo {

void TossUI::ChangeCurrentState(UISubScreenEvent& e) {
    // The waiting line stands in for the panel only until the toss itself begins.
    if (static_cast<TossAnimState>(currentTossState) != TossAnimState::Begin)
        ingame::SetActive(ingame::Child(this, "TossComingUp"), false);
    switch (static_cast<TossAnimState>(currentTossState)) {
        case TossAnimState::HeadOrTail:
            if (IsMultiplayer()) {
                // No side is called in multiplayer, so the event goes out without waiting for a
                // click and no panel is shown.
                EventAsync(*tossEventObj);
                return;
            }
            SetDescription("Choose your call !");
            ingame::SetActive(ingame::Child(this, "ContentPanel"), true);
            EnableElements("ChooseCoinSide");
            return;
        case TossAnimState::Tossing:
            SetDescription("Please wait!");
            EnableElements("");
            // Unlike the base, this state starts no two-second timer, so it raises no event by
            // itself.
            ingame::SetActive(ingame::Child(this, "ContentPanel"), false);
            return;
        case TossAnimState::WonOrLoose:
            // Reverses the hiding done while tossing, before the base picks the winner's or
            // loser's panel.
            ingame::SetActive(ingame::Child(this, "ContentPanel"), true);
            cricket::TossUI<GameScreenID>::ChangeCurrentState(e);
            return;
        default:
            // ShakeHand reaches the base this way and gets its short wait; states the base does
            // not handle do nothing more.
            cricket::TossUI<GameScreenID>::ChangeCurrentState(e);
    }
}

}  // namespace Pavilo
}  // namespace cricket
