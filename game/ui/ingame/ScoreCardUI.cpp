/*
 * Fills the match's batting and bowling cards and turns the user's taps on them into match events.
 * In Awake a card finds its widgets by name and builds a request event that carries a callback;
 * OnEnable sends the request, and the callback gets the team session and writes totals and rows.
 * Row toggles carry player IDs as object names: OnValueChange records the choice, and OnClick
 * posts it, followed by a screen event. The batting card also ends a session, by button or by
 * countdown coroutine, and follows automatic play ball by ball. The Pavilo classes run the base
 * step first and then add colours, dismissal texts, the follow-on and Test match breaks.
 */
#include "game/ui/ingame/ScoreCardUI.h"

#include <charconv>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::UI::InGame::BatsmanSelectionScreenEvent;
using GameEvents::UI::InGame::BowlerSelectionScreenEvent;
using GameEvents::UI::InGame::UIInGameEvent;

namespace {
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

engine::Text* TextNamed(engine::Component* c, const char* name) {
    return ingame::TextIn(ingame::Child(c, name));
}
engine::Image* ImageNamed(engine::Component* c, const char* name) {
    auto* go = ingame::Child(c, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
// Searches below the named object too, hidden objects included, whereas ImageNamed needs the image
// on the object itself. Both return nullptr when nothing is found, so users of the stored pointers
// test them first.
engine::Button* ButtonNamed(engine::Component* c, const char* name) {
    auto* go = ingame::Child(c, name);
    return go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
}
// Accepts a string only when the whole of it is a decimal integer: "12" and "-1" pass, while "", "
// 7", "+7" and "12a" fail. For "12a" the number 12 has already been written to out, so a caller
// must go by the result and not by out.
bool ReadId(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}
// Joins the wicket's number and the team total at its fall. Totals of 34 and 80 give "1-34" and
// "2-80", each followed by seven spaces that part the entries.
std::string FallOfWickets(const TeamSessionInfo& info) {
    std::string s;
    int k = 1;
    for (int16_t total : info.fallOfWickets())
        s += std::to_string(k++) + "-" + std::to_string(total) + "       ";
    return s;
}
int TotalExtras(const TeamSessionInfo& info) { return info.extrasRunsScored(); }
void SetContinueText(engine::Button* b, const std::string& text) {
    if (b) ingame::SetText(b->gameObject(), text);
}
// The row's own active texts in hierarchy order: those whose objects are switched on up to the
// row. A row can be made while the card is hidden, when nothing under it is active in the
// scene.
std::vector<engine::Text*> RowTexts(engine::GameObject* row) {
    std::vector<engine::Text*> out;
    for (auto* t : row->GetComponentsInChildren<engine::Text>(true)) {
        bool on = true;
        // Climbs from the text's object and stops before the row, so the row's own switch does not
        // count. One switched-off object on the way is enough to leave the text out.
        for (auto* g = t->gameObject(); g && g != row; g = g->parentObject())
            on = on && g->activeSelf();
        if (on) out.push_back(t);
    }
    return out;
}
}  // namespace

// ---- Batting card ---------------------------------------------------------------------------

std::function<double()>& BatsmanSelection<GameScreenID>::DeviceClock() {
    // Handed out by reference, so a caller can put another clock in its place, and later calls
    // will use that one. Seconds since the epoch are kept as a double, so fractions of a second
    // survive.
    static std::function<double()> clock = [] {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    };
    return clock;
}

// Prepares what OnEnable relies on: batsmenSelectionEvent has to exist before the card is first
// shown. With the slots emptied, the next fill binds its rows afresh and takes up rows that
// already hang under recordsHolder instead of making new ones.
void BatsmanSelection<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    uiFSMEvent = std::make_shared<UIInGameEvent>();
    TwoToggleQueue.clear();
    for (auto& slot : itemsList) slot.reset();
    auto alive = alive_.weak();
    // The event may outlive the card while its callback holds a bare this. The weak token is
    // therefore tested first, and an answer that comes after the card's destruction is dropped.
    batsmenSelectionEvent = std::make_shared<BatsmanSelectionScreenEvent>(
        [this, alive](std::shared_ptr<TeamSessionInfo> info) {
            if (!alive.expired()) callbackAllBatsman(std::move(info));
        });
    recordsHolder = ingame::Child(this, "RecordsHolder");
    BatsmanPrefab = ingame::Child(this, "BatsmanPrefab");
    teamName = TextNamed(this, "TeamName");
    totalOvers = TextNamed(this, "TotalOvers");
    totalRuns = TextNamed(this, "TotalRuns");
    noballs = TextNamed(this, "NoBalls");
    wides = TextNamed(this, "Wides");
    byes = TextNamed(this, "Byes");
    legByes = TextNamed(this, "LegByes");
    totalExtras = TextNamed(this, "TotalExtras");
    fallOfWickets = TextNamed(this, "FallOfWickets");
    batsmanSprite = ImageNamed(this, "BatsmanSprite");
    bowlerSprite = ImageNamed(this, "BowlerSprite");
    allrounderSprite = ImageNamed(this, "AllrounderSprite");
    keeperSprite = ImageNamed(this, "KeeperSprite");
    nextBtn = ButtonNamed(this, "SelectedBatsmen");
    sessionEndContinueBtn = ButtonNamed(this, "SessionEndContinue");
    WatchVideo = ButtonNamed(this, "WatchVideo");
    Timer = ingame::Child(this, "Timer");
}

void BatsmanSelection<GameScreenID>::OnEnable() {
    // The base's show step (the menu's direct-go check) has no use here.
    EventAsync(batsmenSelectionEvent);
    auto alive = alive_.weak();
    int state = -1;
    // The answer is written into a local captured by reference and read just below, so EventAsync
    // has to run the callback before it returns. Without an answer state stays -1.
    EventAsync(InGameSettingsEvent(
        [&state](InGameSettingsEvent::Pairs& p) {
            if (!p.empty()) state = p[0].val;
        },
        {InGameSettingType::CurrentGameState}));
    if (state == static_cast<int>(InGameStateType::AutoSession)) EnterAutoSession();
    currentMode = GameMode::None;
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& p) {
            if (!p.empty()) currentMode = static_cast<GameMode>(p[0].val);
        },
        {GameSettingType::GameMode}));
    // In the two real-time modes the session goes on by countdown: 45 seconds in a contest, 5 in
    // multiplayer. The continue button is made unresponsive there and serves as the countdown's
    // label; in other modes the user presses it.
    if (currentMode == GameMode::ContestRealTime || currentMode == GameMode::RealTimeMultiplayer) {
        StartCoroutine(currentMode == GameMode::ContestRealTime ? StartNextSessionForContest(45)
                                                                : StartNextSession(5));
        if (sessionEndContinueBtn) UIUtil::SetInteractability(sessionEndContinueBtn, false);
    } else {
        SetContinueText(sessionEndContinueBtn, "Continue");
    }
}

void BatsmanSelection<GameScreenID>::OnDisable() {
    UIScreen<GameScreenID>::OnDisable();
    // Each toggle leaves the queue before it is switched off. SetIsOn(false) can call
    // OnValueChange again, which returns early for an off toggle and leaves the queue alone.
    // Making the toggles usable again lets the next showing start from a clean pair.
    while (!TwoToggleQueue.empty()) {
        auto* t = TwoToggleQueue.front();
        TwoToggleQueue.pop_front();
        if (!t) continue;
        t->SetInteractable(true);
        t->SetIsOn(false);
    }
}

void BatsmanSelection<GameScreenID>::EnterAutoSession() {
    isInAutoSession = true;
    // The screen can be enabled several times during one automatic session. Existing subscriptions
    // are kept, as a second set would request the card twice per ball.
    if (!autoSubscriptions_.empty()) return;
    autoSubscriptions_.Add(this, &BatsmanSelection::OnProcessBall);
    autoSubscriptions_.Add(this, &BatsmanSelection::OnAutoDone);
}

void BatsmanSelection<GameScreenID>::LeaveAutoSession() { autoSubscriptions_.Clear(); }

void BatsmanSelection<GameScreenID>::OnProcessBall(ProcessBallDataEvent&) {
    // Sends the same request as OnEnable, so the whole card is refilled with the new totals on
    // this event. Rows are reused through itemsList and not rebuilt.
    EventAsync(batsmenSelectionEvent);
}

void BatsmanSelection<GameScreenID>::OnAutoDone(AutoSession::OnAutoSessionCompleted&) {
    isInAutoSession = false;
    LeaveAutoSession();
}

void BatsmanSelection<GameScreenID>::callbackAllBatsman(std::shared_ptr<TeamSessionInfo> info) {
    if (!info) return;
    // The session's end code is cast straight to the enum, so both must use the same numbers. NONE
    // means that play goes on; other values switch the card from choosing batsmen to showing the
    // end of a session.
    sessionCompleteType = static_cast<SessionCompleteType>(info->isSessionEnded());
    isTeamSessionCompleted = sessionCompleteType != SessionCompleteType::NONE;
    enableContinueButtons(isTeamSessionCompleted);
    // Both flags describe the batsmen met in this fill, so they are cleared before
    // fillBatsmanRecords sets them again. OnClick later compares them to decide who takes strike.
    isCurrentBatsmanAlreadyAtCrease = false;
    creasebatsmenInsertedFirst = false;
    if (isTeamSessionCompleted)
        ingame::SetText(teamName, sessionCompleteType == SessionCompleteType::DeclaredInnings
                                      ? info->teamName() + " DECALRED"
                                      : std::string("Session End Screen"));
    else
        ingame::SetText(teamName, isInAutoSession ? "Autoplay" : "Batsmen Selection Screen");
    ingame::SetText(totalRuns, std::to_string(info->totalRunsScored()) + "/" +
                                   std::to_string(info->totalWicketsFallen()));
    ingame::SetText(totalOvers, ingame::Shortest(info->totalOversFaced()));
    ingame::SetText(noballs, std::to_string(info->noBallsFaced()));
    ingame::SetText(wides, std::to_string(info->widesRunsScored()));
    ingame::SetText(byes, std::to_string(info->byesRunsScored()));
    ingame::SetText(legByes, std::to_string(info->legByesRunsScored()));
    ingame::SetText(totalExtras, std::to_string(TotalExtras(*info)));
    ingame::SetText(fallOfWickets, FallOfWickets(*info));
    fillBatsmanRecords(*info);
    engine::Debug::Log("BatsmanSelection -- callbackAllBatsman -- TimeScale:" +
                       ingame::Shortest(engine::Time::timeScale));
}

// Writes up to eleven rows, one slot of itemsList per batsman in team order. A slot is bound to
// its row once and then reused; icon, ID and toggle state are renewed on later fills. The derived
// card adds the texts afterwards through the same slots.
void BatsmanSelection<GameScreenID>::fillBatsmanRecords(TeamSessionInfo& info) {
    if (!BatsmanPrefab || !recordsHolder) return;
    const auto& batsmen = info.allBatsmansInfo();
    auto* holder = recordsHolder->transform();
    for (size_t j = 0; j < 11 && j < batsmen.size(); ++j) {
        const auto& b = batsmen[j];
        if (!b) continue;
        auto& slot = itemsList[j];
        if (!slot) {
            engine::GameObject* row = nullptr;
            // Child 0 of the holder is not a row, so batsman j sits at child j + 1. For j = 0 a
            // holder with one child gets a new row, which becomes child 1; a holder with two
            // children already has that row, and it is taken over.
            if (holder->childCount() < static_cast<int>(j) + 2)
                row = engine::Instantiate(BatsmanPrefab, holder);
            else
                row = holder->GetChild(static_cast<int>(j) + 1)->gameObject();
            row->SetActive(true);
            slot = std::make_unique<ToggleItem>();
            slot->toggle = row->GetComponentInChildren<engine::Toggle>(true);
            slot->txtControls = RowTexts(row);
            if (auto* type = Utils::FindChildGameObject(row->transform(), "TypeOfPlayer", true))
                slot->playerTypeImage = type->GetComponent<engine::Image>();
            if (auto* t = slot->toggle) {
                auto alive = alive_.weak();
                // A row taken over from the holder may still carry a listener from an earlier
                // binding. Clearing first leaves one call of OnValueChange per change.
                t->onValueChanged.RemoveAllListeners();
                t->onValueChanged.AddListener([this, alive, t](bool on) {
                    if (!alive.expired()) OnValueChange(t, on);
                });
            }
        }
        localvariableItemList = slot.get();
        auto* item = slot.get();
        if (item->playerTypeImage && b->playerData) {
            engine::Image* icon = nullptr;
            switch (b->playerData->Type) {
                case PlayerType::Batsman:
                    icon = batsmanSprite;
                    break;
                case PlayerType::Bowler:
                    icon = bowlerSprite;
                    break;
                case PlayerType::AllRounder:
                    icon = allrounderSprite;
                    break;
                case PlayerType::WicketKeeper:
                    icon = keeperSprite;
                    break;
                default:
                    break;
            }
            // An unlisted player type, or a sample image that was not found, leaves the row's
            // present icon as it is.
            if (icon) {
                item->playerTypeImage->SetSprite(icon->sprite());
                item->playerTypeImage->SetColor(icon->color());
            }
        }
        auto* toggle = item->toggle;
        if (!toggle) continue;
        const auto& stats = b->battingInfo;
        const auto status = stats ? stats->sessionStatus : SessionStatus::None;
        // The object's name is how the ID travels from here to OnClick, which reads it back with
        // ReadId. Giving the toggle another name would make the chosen pair unreadable and the
        // confirm button do nothing.
        toggle->gameObject()->name = std::to_string(b->playerID);
        // Has to come before SetIsOn(true) below: switching on leads to OnValueChange, which locks
        // the chosen toggle, and setting this afterwards could unlock it again. On an ended
        // session or in automatic play no row can be picked.
        toggle->SetInteractable(
            isTeamSessionCompleted || isInAutoSession ? false : status == SessionStatus::Available);
        if (b->playerID == info.activeBatsmanID() || b->playerID == info.activeRunnerID()) {
            // Tested before the toggle is switched on, while an empty queue still means that this
            // batsman will take the front place. If the queue already holds someone, the flag is
            // left alone.
            if (status == SessionStatus::Active && TwoToggleQueue.empty())
                creasebatsmenInsertedFirst = true;
            toggle->SetIsOn(true);
        }
        if (status == SessionStatus::Active) {
            // Despite its name, the flag is set when a batsman is active at the crease.
            // OnValueChange then protects the crease batsman's place in the pair instead of
            // dropping the oldest choice.
            AtleastOneBatsmenOut = true;
            if (b->playerID == info.activeBatsmanID()) isCurrentBatsmanAlreadyAtCrease = true;
        }
    }
}

// Keeps the chosen pair in TwoToggleQueue, at most two long. Taps and the SetIsOn calls of the
// fill both arrive here, so the batsmen already in play enter the queue the same way as the user's
// picks.
void BatsmanSelection<GameScreenID>::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreen<GameScreenID>::OnValueChange(toggle, isOn);
    if (!toggle || !isOn) return;
    for (auto* held : TwoToggleQueue)
        if (held == toggle) return;  // already chosen
    auto release = [](engine::Toggle* t) {
        t->SetInteractable(true);
        t->SetIsOn(false);
    };
    // The pair is full, so a third pick pushes one out. A chosen toggle is locked and cannot be
    // tapped off, which makes choosing someone else the way to change the pair.
    if (TwoToggleQueue.size() >= 2) {
        engine::Toggle* old = nullptr;
        if (AtleastOneBatsmenOut) {
            // Brings the crease batsman to the front if he is second, then turns the queue once
            // more so that the other one is dropped. With A at the crease and B chosen, {A, B}
            // becomes {B, A}, B leaves, and picking C gives {A, C}. Starting from {B, A}, the
            // extra turn leads to the same {A, C}.
            if (!creasebatsmenInsertedFirst) {
                TwoToggleQueue.push_back(TwoToggleQueue.front());
                TwoToggleQueue.pop_front();
                creasebatsmenInsertedFirst = true;
            }
            TwoToggleQueue.push_back(TwoToggleQueue.front());
            TwoToggleQueue.pop_front();
            old = TwoToggleQueue.front();
            TwoToggleQueue.pop_front();
            TwoToggleQueue.push_back(toggle);
            toggle->SetInteractable(false);
            // Comes after the queue has its final content, because switching the old toggle off
            // calls OnValueChange again.
            release(old);
        } else {
            // With nobody at the crease both places are free, so the earliest choice goes: {A, B}
            // and a pick of C give {B, C}.
            old = TwoToggleQueue.front();
            TwoToggleQueue.pop_front();
            old->SetInteractable(true);
            TwoToggleQueue.push_back(toggle);
            toggle->SetInteractable(false);
            old->SetIsOn(false);
        }
        return;
    }
    TwoToggleQueue.push_back(toggle);
    toggle->SetInteractable(false);
}

// The shared way out of the card: the optional start of the next session is posted before the
// screen event, so the match is told first and the screen change follows.
void BatsmanSelection<GameScreenID>::Answer(bool startNext) {
    if (startNext) EventSync(std::make_shared<GameEvents::InGameEvents::StartNextSession>());
    EventSync(uiFSMEvent);
}

// Acts by the name of the button's own object. Confirming needs two chosen batsmen with readable
// IDs; otherwise it returns and the card stays open.
void BatsmanSelection<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "SelectedBatsmen") {
        if (TwoToggleQueue.size() < 2) return;
        int front = 0, back = 0;
        if (!ReadId(TwoToggleQueue[0]->gameObject()->name, front) ||
            !ReadId(TwoToggleQueue[1]->gameObject()->name, back))
            return;
        // The front batsman strikes when both flags agree. Crease man in front and he is the
        // striker: front strikes. Nobody at the crease: the first pick strikes. Crease man in
        // front but he is the runner: the newcomer strikes, so with 7 in front and 9 behind the
        // event carries (9, 7). Crease man second and striker: the one behind strikes.
        const bool frontStrikes = creasebatsmenInsertedFirst == isCurrentBatsmanAlreadyAtCrease;
        EventSync(std::make_shared<SetBatsmanAndRunnerIDsEvent>(frontStrikes ? front : back,
                                                                frontStrikes ? back : front));
        EventSync(uiFSMEvent);
    } else if (name == "SessionEndContinue") {
        Answer(true);
    }
}

// The confirm and continue buttons exclude each other. In automatic play with the session still
// running both are hidden, since there is nothing for the user to decide.
void BatsmanSelection<GameScreenID>::enableContinueButtons(bool completed) {
    EnableNextButton(!completed && !isInAutoSession);
    if (sessionEndContinueBtn) sessionEndContinueBtn->gameObject()->SetActive(completed);
}

void BatsmanSelection<GameScreenID>::EnableNextButton(bool show) {
    if (nextBtn) nextBtn->gameObject()->SetActive(show);
}

// Counts down once a second and acts at zero without a further wait: 5 shows 5, 4, 3, 2, 1 and
// then acts, while 0 acts with no wait. Multiplayer counts on the continue button and moves on by
// itself; a Test match counts on Timer and hands the continue button back to the user. currentMode
// is read at each pass, so it must be set by then.
engine::Routine BatsmanSelection<GameScreenID>::StartNextSession(int seconds) {
    for (int i = seconds; i >= 0; --i) {
        if (i > 0) {
            const std::string text = DefaultTextToStartNextSession + std::to_string(i);
            if (currentMode == GameMode::RealTimeMultiplayer)
                SetContinueText(sessionEndContinueBtn, text);
            else if (currentMode == GameMode::TestMatch)
                ingame::SetText(Timer, text);
            co_await engine::WaitForSeconds(1.0f);
            continue;
        }
        if (currentMode == GameMode::RealTimeMultiplayer) {
            Answer(true);
        } else if (currentMode == GameMode::TestMatch) {
            enableContinueButtons(true);
            ingame::SetActive(Timer, false);
            if (WatchVideo) WatchVideo->gameObject()->SetActive(false);
            SetContinueText(sessionEndContinueBtn, "Continue");
        }
    }
}

engine::Routine BatsmanSelection<GameScreenID>::StartNextSessionForContest(int seconds) {
    double noted = DeviceClock()();
    // The deadline is taken from the device clock and not from counted waits, so time that passes
    // while the game stands still also counts. Waits longer than a second make the number jump but
    // do not stretch the countdown by their sum.
    const double deadline = noted + seconds;
    // The callback just logs the outcome and captures nothing from the card. The countdown runs on
    // whether or not the video is shown.
    EventSync(std::make_shared<ShowRewardVideoAdsEvent>([](bool shown) {
        engine::Debug::Log(std::string("Contest Rewarded Video shown ") +
                           (shown ? "True" : "False"));
    }));
    while (true) {
        const double left = deadline - noted;
        // Cutting toward zero keeps 0 on the button until a full second past the deadline: -0.4
        // becomes 0, and -1.2 becomes -1 and ends the wait.
        const auto whole = static_cast<long long>(left);  // toward zero
        if (whole < 0) {
            Answer(true);
            co_return;
        }
        SetContinueText(sessionEndContinueBtn,
                        DefaultTextToStartNextSession + std::to_string(whole));
        // The clock is read before the wait, so the next pass works with a reading about one
        // second old. The second pass therefore still sees nearly the full 45 seconds.
        noted = DeviceClock()();
        co_await engine::WaitForSeconds(1.0f);
    }
}

// ---- Bowling card ---------------------------------------------------------------------------

void BowlerSelection<GameScreenID>::ReadFields(const nlohmann::json& f) {
    UIScreen<GameScreenID>::ReadFields(f);
    engine::FieldReader r(f, "BowlerSelection", engine::FieldReader::Style::Layout);
    r("setDefaultBowlerAsSelected", setDefaultBowlerAsSelected);
}

void BowlerSelection<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    uiFSMEvent = std::make_shared<UIInGameEvent>();
    auto alive = alive_.weak();
    // Takes two sessions, as the bowlers come from one team and the runs and extras from the
    // other. The weak token drops an answer that arrives after the card is gone.
    bowlerSelectionEvent = std::make_shared<BowlerSelectionScreenEvent>(
        [this, alive](std::shared_ptr<TeamSessionInfo> bowling,
                      std::shared_ptr<TeamSessionInfo> batting) {
            if (!alive.expired()) callbackAllBowlers(std::move(bowling), std::move(batting));
        });
    bowlerSelectionDoneBtn = ButtonNamed(this, "BowlerSelectionDone");
    recordsHolder = ingame::Child(this, "RecordsHolder");
    BowlerPrefab = ingame::Child(this, "BowlerPrefab");
    teamName = TextNamed(this, "TeamName");
    totalOvers = TextNamed(this, "TotalOvers");
    totalRuns = TextNamed(this, "TotalRuns");
    noballs = TextNamed(this, "NoBalls");
    wides = TextNamed(this, "Wides");
    byes = TextNamed(this, "Byes");
    legByes = TextNamed(this, "LegByes");
    totalExtras = TextNamed(this, "TotalExtras");
    fallOfWickets = TextNamed(this, "FallOfWickets");
}

void BowlerSelection<GameScreenID>::OnEnable() {
    // The earlier choice is forgotten and the done button locked before the request goes out, so a
    // previous bowler cannot be confirmed while the answer is still on its way.
    SelectedBowlerID = -1;
    lastBowlerSelectedToggle = nullptr;
    ValidateDoneButton();
    EventSync(bowlerSelectionEvent);
}

// The done button is usable while the last picked toggle is still on. With no pick, or after that
// toggle went off, it is locked; OnClick counts on this, as it posts SelectedBowlerID without
// checking it for -1.
void BowlerSelection<GameScreenID>::ValidateDoneButton() {
    if (bowlerSelectionDoneBtn)
        bowlerSelectionDoneBtn->SetInteractable(lastBowlerSelectedToggle &&
                                                lastBowlerSelectedToggle->isOn());
}

// Either session may be null, and what depends on it is then left as it stands. Overs and rows
// come from the bowling side, while runs, wickets and extras are read from the batting side that
// faced them. The done button is judged last, because the fill may switch a toggle on or off.
void BowlerSelection<GameScreenID>::callbackAllBowlers(std::shared_ptr<TeamSessionInfo> bowling,
                                                       std::shared_ptr<TeamSessionInfo> batting) {
    if (bowling && teamName && batting && totalRuns)
        ingame::SetText(totalRuns, std::to_string(batting->totalRunsScored()) + "/" +
                                       std::to_string(batting->totalWicketsFallen()));
    if (bowling)
        ingame::SetText(totalOvers, "Overs : " + ingame::Shortest(bowling->totalOversBowled()));
    if (batting) {
        ingame::SetText(noballs, std::to_string(batting->noBallsFaced()));
        ingame::SetText(wides, std::to_string(batting->widesRunsScored()));
        ingame::SetText(byes, std::to_string(batting->byesRunsScored()));
        ingame::SetText(legByes, std::to_string(batting->legByesRunsScored()));
        ingame::SetText(totalExtras, std::to_string(TotalExtras(*batting)));
        ingame::SetText(fallOfWickets, FallOfWickets(*batting));
    }
    if (bowling) fillBowlerRecords(*bowling);
    ValidateDoneButton();
}

// A missing row, element or text is passed over without notice, so a layout may leave out columns
// it does not want.
void BowlerSelection<GameScreenID>::FillRecordData(engine::GameObject* row,
                                                   const std::string& elementName,
                                                   const std::string& text) {
    if (!row || elementName.empty()) return;
    auto* go = Utils::FindChildGameObject(row->transform(), elementName, true);
    if (!go) return;
    if (auto* t = go->GetComponentInChildren<engine::Text>(false)) t->SetText(text);
}

namespace {
const char* StyleName(BowlingStyle s) {
    switch (s) {
        case BowlingStyle::RightArmMedium:
        case BowlingStyle::LeftArmMedium:
            return "Medium Pacer";
        case BowlingStyle::RightArmPace:
        case BowlingStyle::LeftArmPace:
            return "Pacer";
        case BowlingStyle::RightArmOffSpin:
        case BowlingStyle::LeftArmOffSpin:
            return "Off Spinner";
        case BowlingStyle::RightArmLegSpin:
        case BowlingStyle::LeftArmLegSpin:
            return "Leg Spinner";
        // The caller skips the write on nullptr, so an unlisted style leaves the text already in
        // the row.
        default:
            return nullptr;
    }
}
}  // namespace

// Makes or reuses a row per bowler, sets whether he can be picked and writes his figures. The
// derived card colours the rows afterwards from the toggle state set here.
void BowlerSelection<GameScreenID>::fillBowlerRecords(TeamSessionInfo& bowling) {
    if (!BowlerPrefab || !recordsHolder) return;
    const auto& bowlers = bowling.allBowlersInfo();
    auto* holder = recordsHolder->transform();
    auto* group = recordsHolder->GetComponent<engine::ToggleGroup>();
    for (size_t j = 0; j < bowlers.size(); ++j) {
        const auto& b = bowlers[j];
        if (!b) continue;
        engine::GameObject* row = nullptr;
        // As on the batting card, child 0 is not a row and bowler j sits at child j + 1. The
        // player ID and the listener are given to a row when it is made and not renewed on reuse,
        // so the list has to keep its order while the rows live.
        if (holder->childCount() > static_cast<int>(j) + 1) {
            row = holder->GetChild(static_cast<int>(j) + 1)->gameObject();
        } else {
            row = engine::Instantiate(BowlerPrefab, holder);
            row->SetActive(true);
            if (auto* t = row->GetComponentInChildren<engine::Toggle>(true)) {
                t->gameObject()->name = std::to_string(b->playerID);
                // Sharing one group makes the rows exclude each other, as one bowler is chosen and
                // not a pair.
                if (group) t->SetGroup(group);
                auto alive = alive_.weak();
                t->onValueChanged.RemoveAllListeners();
                t->onValueChanged.AddListener([this, alive, t](bool on) {
                    if (!alive.expired()) OnValueChange(t, on);
                });
            }
        }
        const auto& stats = b->bowlingInfo;
        if (auto* t = row->GetComponentInChildren<engine::Toggle>(true)) {
            // Without the default setting this switches the row off, which clears a choice left
            // from an earlier showing. With it, the active bowler is switched on, and
            // OnValueChange takes him as the choice.
            t->SetIsOn(setDefaultBowlerAsSelected && b->playerID == bowling.activeBowlerID());
            // The bowler of the previous over may not bowl the next one, so his row is locked even
            // if he is available. A bowler without figures is locked as well.
            t->SetInteractable(stats && stats->sessionStatus == SessionStatus::Available &&
                               b->playerID != bowling.previousBowlerID());
        }
        if (b->playerData) {
            FillRecordData(row, "BowlerName", b->playerData->PlayerName);
            if (const char* style = StyleName(b->playerData->Bowling))
                FillRecordData(row, "Type", style);
        }
        // Name and style are already written by now; without figures the number columns keep their
        // present text.
        if (!stats) continue;
        FillRecordData(row, "Overs", std::to_string(stats->oversBowled));
        FillRecordData(row, "Maidens", std::to_string(stats->maidenOversBowled));
        FillRecordData(row, "Runs", std::to_string(stats->RunsGiven()));
        FillRecordData(row, "Wickets", std::to_string(stats->wicketsTaken()));
        FillRecordData(row, "Economy", ingame::TwoDecimals(stats->economyRate()));
        FillRecordData(row, "Extras", std::to_string(stats->extraRunsGiven));
    }
}

void BowlerSelection<GameScreenID>::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreen<GameScreenID>::OnValueChange(toggle, isOn);
    int id = 0;
    // An off change does not clear the ID; it just leads to the check below. When the group moves
    // from A to B, the last picked toggle ends up as B and on, whichever of the two changes
    // arrives first, so the done button ends up usable.
    if (toggle && isOn && ReadId(toggle->gameObject()->name, id)) {
        SelectedBowlerID = id;
        lastBowlerSelectedToggle = toggle;
    }
    ValidateDoneButton();
}

void BowlerSelection<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    if (!button || button->gameObject()->name != "BowlerSelectionDone") return;
    // The bowler is posted before the screen event, in the same order as the batting card's
    // answer.
    EventSync(std::make_shared<SetBowlerIDEvent>(SelectedBowlerID));
    EventSync(uiFSMEvent);
}

// ---- The match scene's views ----------------------------------------------------------------

namespace Pavilo {

namespace {
constexpr const char* kRowTexts[] = {"BatsMenEndScreen2/BatsmenName", "BatsMenEndScreen2/Skill",
                                     "BatsMenEndScreen2/WicketInfoORstatus",
                                     "BatsMenEndScreen2/BowlerName",
                                     "BatsMenEndScreen2/ScoreAndBalls"};
constexpr const char* kBowlerTexts[] = {"BowlerName", "Type",    "Overs",   "Maidens",
                                        "Runs",       "Wickets", "Economy", "Extras"};

// A descendant by a "/"-separated path of names.
engine::GameObject* AtPath(engine::GameObject* root, std::string_view path) {
    auto* go = root;
    // Takes one name per turn: "BatsMenEndScreen2/Skill" finds BatsMenEndScreen2 first and then
    // Skill below it. A name that is not found, or a null root, ends in nullptr, and an empty path
    // gives back the root.
    while (go && !path.empty()) {
        const auto slash = path.find('/');
        go = Utils::FindChildGameObject(go->transform(), path.substr(0, slash), true);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return go;
}
// The texts end in a space because the fielder's name is put right behind them. An unlisted type
// gives an empty string, so the name stands alone.
const char* Dismissal(WicketType w) {
    switch (w) {
        case WicketType::Bowled:
            return "(BOWLED) ";
        case WicketType::LBW:
            return "(LBW) ";
        case WicketType::Caught:
            return "(C) ";
        case WicketType::Runout:
            return "(RO) ";
        case WicketType::Stumped:
            return "(ST) ";
        default:
            return "";
    }
}
}  // namespace

void BatsmanSelectionUI::Awake() {
    BatsmanSelection<GameScreenID>::Awake();
    FollowOn = ButtonNamed(this, "FollowOn");
    subscriptions_.Add(this, &BatsmanSelectionUI::OnFollowOn);
}

// The button doubles as a notice. When the user may decide it can be pressed; otherwise it is
// shown locked, with the text that the opponent has decided.
void BatsmanSelectionUI::OnFollowOn(CanShowFollowOnEvent& e) {
    if (!FollowOn) return;
    FollowOn->gameObject()->SetActive(true);
    FollowOn->SetInteractable(e.canShowFollowOnOptions);
    ingame::SetText(FollowOn->gameObject(),
                    e.canShowFollowOnOptions ? "Follow-On" : "Opponent enforced the followOn");
}

// Needs currentMode from OnEnable and the end type from callbackAllBatsman, so it gives a useful
// answer once both have run. A declared innings is an end of session but not a break.
bool BatsmanSelectionUI::IsTestBreak() const {
    return currentMode == GameMode::TestMatch && isTeamSessionCompleted &&
           sessionCompleteType == SessionCompleteType::SessionBreak;
}

void BatsmanSelectionUI::AskBreakType(bool queued) {
    if (!IsTestBreak()) return;
    auto alive = alive_.weak();
    // The answer comes back through OnBreakType, which sets up the card for that kind of break.
    // The queued flag picks EventSync, so in this event system that is the call that posts for
    // later and EventAsync the direct one.
    auto ask = std::make_shared<GetTestMatchBreakType>([this, alive](TestMatchInningsBreakType t) {
        if (!alive.expired()) OnBreakType(t);
    });
    if (queued)
        EventSync(ask);
    else
        EventAsync(ask);
}

void BatsmanSelectionUI::OnEnable() {
    BatsmanSelection<GameScreenID>::OnEnable();
    auto alive = alive_.weak();
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
        if (!alive.expired() && WatchVideo) WatchVideo->SetInteractable(available);
    }));
    // Hidden before the question below, because a tea or lunch answer shows both again and would
    // otherwise be undone.
    if (WatchVideo) WatchVideo->gameObject()->SetActive(false);
    ingame::SetActive(Timer, false);
    // The base requests the card before it reads currentMode, so a question asked from that first
    // callback may have gone by the old mode. It is put again here, when the mode is known.
    AskBreakType(false);
}

void BatsmanSelectionUI::callbackAllBatsman(std::shared_ptr<TeamSessionInfo> info) {
    BatsmanSelection<GameScreenID>::callbackAllBatsman(info);
    if (info) AskBreakType(true);
}

// Sets title, buttons and countdown for the break. During tea and lunch the continue button is
// hidden, and StartNextSession brings it back at zero. The confirm button is hidden in each case,
// since no batsmen are chosen during a break.
void BatsmanSelectionUI::OnBreakType(TestMatchInningsBreakType type) {
    auto countdown = [this](int seconds) {
        // One break countdown at a time: a newer one replaces the running one.
        if (breakCountdown_) StopCoroutine(breakCountdown_);
        breakCountdown_ = StartCoroutine(StartNextSession(seconds));
    };
    auto showContinue = [this](bool on) {
        if (sessionEndContinueBtn) sessionEndContinueBtn->gameObject()->SetActive(on);
    };
    switch (type) {
        case TestMatchInningsBreakType::TeaBreak:
        case TestMatchInningsBreakType::LunchBreak: {
            const bool tea = type == TestMatchInningsBreakType::TeaBreak;
            showContinue(false);
            ingame::SetActive(Timer, true);
            if (WatchVideo) WatchVideo->gameObject()->SetActive(true);
            ingame::SetText(teamName, tea ? "Tea Break" : "Lunch Break");
            // Tea lasts 60 seconds and lunch 90. In automatic play the count is 0, so the continue
            // button comes back without a wait.
            countdown(isInAutoSession ? 0 : (tea ? 60 : 90));
            break;
        }
        case TestMatchInningsBreakType::StumpsCallOff:
            showContinue(true);
            ingame::SetText(teamName, "Stumps");
            // A count of 0 goes straight to the closing step of StartNextSession, which also hides
            // Timer and the video button and labels the continue button.
            countdown(0);
            break;
        default:
            showContinue(false);
            if (WatchVideo) WatchVideo->gameObject()->SetActive(false);
            break;
    }
    EnableNextButton(false);
}

void BatsmanSelectionUI::OnDisable() {
    BatsmanSelection<GameScreenID>::OnDisable();
    // The handle is dropped so that the next break does not try to stop a countdown from an
    // earlier showing. FollowOn stays hidden after this until another CanShowFollowOnEvent
    // arrives.
    breakCountdown_ = {};
    if (FollowOn) FollowOn->gameObject()->SetActive(false);
}

void BatsmanSelectionUI::OnClick(engine::Button* button) {
    BatsmanSelection<GameScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "FollowOn") {
        // The decision is posted ahead of Answer, which posts the start of the next session, so
        // that it is already made when the session begins.
        EventSync(std::make_shared<ImposeFollowOnDecisionEvent>(true));
        Answer(true);
    } else if (name == "WatchVideo") {
        auto alive = alive_.weak();
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool shown) {
            // A video that was not shown leaves the running countdown as it is. One that was shown
            // replaces it with a count of 0, which ends the wait.
            if (alive.expired() || !shown) return;
            if (breakCountdown_) StopCoroutine(breakCountdown_);
            breakCountdown_ = StartCoroutine(StartNextSession(0));
        }));
    }
}

// The base may unlock and switch off another toggle while handling this one; that toggle comes
// through here by itself and gets its white text back.
void BatsmanSelectionUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    BatsmanSelection<GameScreenID>::OnValueChange(toggle, isOn);
    if (!toggle) return;
    auto* row = toggle->gameObject();
    for (const char* path : kRowTexts)
        if (auto* t = ingame::TextIn(AtPath(row, path)))
            t->SetColor(isOn ? engine::Color::black() : engine::Color::white());
}

// Runs after the base because that creates the slots of itemsList. A batsman without a slot is
// passed over.
void BatsmanSelectionUI::fillBatsmanRecords(TeamSessionInfo& info) {
    BatsmanSelection<GameScreenID>::fillBatsmanRecords(info);
    if (!BatsmanPrefab || !recordsHolder) return;
    const auto& batsmen = info.allBatsmansInfo();
    for (size_t j = 0; j < 11 && j < batsmen.size(); ++j) {
        const auto& b = batsmen[j];
        auto* item = itemsList[j].get();
        if (!b || !item) continue;
        auto& texts = item->txtControls;
        // The index is a position in the list from RowTexts, in hierarchy order: name, skill,
        // status, bowler, score. Moving or switching off a text in the row prefab shifts the
        // columns after it. An index past the end is ignored.
        auto write = [&texts](size_t i, const std::string& v) {
            if (i < texts.size() && texts[i]) texts[i]->SetText(v);
        };
        const auto& stats = b->battingInfo;
        write(0, b->playerData ? b->playerData->PlayerName : std::string());
        write(1, b->playerData
                     ? std::to_string(static_cast<int>(b->playerData->BattingRating)) + " %"
                     : std::string(" %"));
        std::string status, bowler;
        // Being active is tested first, so a batsman still in shows "Not Out" and no bowler. A
        // batsman who is neither in nor dismissed gets two empty texts.
        if (stats && stats->isSessionActive()) {
            status = "Not Out";
        } else if (stats && stats->wicketInfo) {
            status = std::string(Dismissal(stats->wicketInfo->wicketType)) +
                     stats->wicketInfo->fielderName;
            bowler = stats->wicketInfo->bowlerName;
        }
        write(2, status);
        write(3, bowler);
        // A batsman yet to bat gets no score, and his texts keep the colour they have. This also
        // ends the pass before the figures are read when there are none.
        if (!stats || stats->isSessionAvailable()) {
            write(4, "");
            continue;
        }
        write(4,
              std::to_string(stats->RunsScored()) + " (" + std::to_string(stats->ballsFaced) + ")");
        // The order decides. On an ended session a batsman without a wicket is white, even if he
        // is "Not Out"; during play the same man is black, matching the text of a switched-on row.
        // The rest, such as dismissed batsmen, are grey.
        const engine::Color c = !stats->wicketInfo && isTeamSessionCompleted
                                    ? engine::Color::white()
                                : status == "Not Out" ? engine::Color::black()
                                                      : kGrey;
        for (auto* t : texts)
            if (t) t->SetColor(c);
    }
}

void BowlerSelectionUI::fillBowlerRecords(TeamSessionInfo& bowling) {
    BowlerSelection<GameScreenID>::fillBowlerRecords(bowling);
    if (!recordsHolder) return;
    auto* holder = recordsHolder->transform();
    // Starts at 1 to pass over the child that is not a row. Whether a row can be picked was
    // settled by the base fill just before, so the colours follow it: white for a bowler who can
    // be chosen, grey for the others.
    for (int i = 1; i < holder->childCount(); ++i) {
        auto* row = holder->GetChild(i)->gameObject();
        auto* t = row->GetComponentInChildren<engine::Toggle>(true);
        const bool usable = t && t->interactable();
        auto* texts = Utils::FindChildGameObject(row->transform(), "BowlerEndScreen2", true);
        for (const char* n : kBowlerTexts)
            if (auto* text = ingame::TextIn(AtPath(texts, n)))
                text->SetColor(usable ? engine::Color::white() : kGrey);
    }
}

void BowlerSelectionUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    BowlerSelection<GameScreenID>::OnValueChange(toggle, isOn);
    if (!toggle) return;
    auto* texts = Utils::FindChildGameObject(toggle->transform(), "BowlerEndScreen2", true);
    // The texts are white whether the row is on or off; the choice is shown by the image behind,
    // blue when on and fully transparent when off.
    for (const char* n : kBowlerTexts)
        if (auto* text = ingame::TextIn(AtPath(texts, n))) text->SetColor(engine::Color::white());
    if (auto* image = AtPath(texts, "Image"))
        if (auto* img = image->GetComponent<engine::Image>())
            img->SetColor(isOn ? engine::Color(0.0f, 120.0f / 255.0f, 1.0f, 1.0f)
                               : engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace Pavilo
}  // namespace cricket
