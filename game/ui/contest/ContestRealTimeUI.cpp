/*
 * Runs the contest screen: login by Facebook or as a guest, information tabs, a one-second
 * countdown and votes on the day's fixtures. Enabling it subscribes and requests the contest; the
 * answer fills previousContestDetails and currentDayFixtures, settles the login and starts the
 * countdown. Each tick compares server time with the contest's start and end, and a change of
 * phase opens or closes the prediction tab. That tab needs fixtures, a login and a running
 * contest, which arrive in no fixed order, so several handlers test for it. Votes are kept in
 * SaveManager as two slots, one per fixture panel.
 */
#include "game/ui/contest/ContestRealTimeUI.h"

#include <charconv>
#include <cstdio>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/AppConsts.h"
#include "game/content/Contest.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using contest::Child;
using contest::Seconds;
using contest::SetActive;
using contest::SetText;
using engine::GameObject;

// Names the same login type that StartWebsocketLogin opens the connection with, so the request
// tells which connection is to close.
template <class T>
void ContestRealTime<T>::DisconnectMultiplayer() {
    EventSync(std::make_shared<DisconnectWebsocketEvent>(LoginType::ContestRealTime));
}
// Needed because DisconnectMultiplayer is defined in this source file: without the explicit
// instantiation, other translation units that use it would not link.
template class ContestRealTime<MenuScreenID>;

namespace Pavilo {

namespace {

// Succeeds only if from_chars consumes the entire string. "42" gives 42 and "-3" gives -3, while
// "42a", " 42", an empty string or a value beyond int gives nullopt. OnClick relies on this
// strictness to tell team buttons from buttons with worded names.
std::optional<int> WholeNumber(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Turns the two characters backslash and n into one real line break, so a text of "a", backslash,
// "n", "b" shrinks from four characters to three. The search resumes one past the match, which is
// just behind the inserted break.
std::string LineBreaks(std::string s) {
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1))
        s.replace(at, 2, "\n");
    return s;
}

// Passes null through, so an object that is not in the layout ends as a null toggle, which SetOn
// skips.
engine::Toggle* ToggleAt(GameObject* go) {
    return go ? go->GetComponent<engine::Toggle>() : nullptr;
}

void SetOn(engine::Toggle* t, bool on) {
    if (t) t->SetIsOn(on);
}

// One decimal and a percent sign: 66.667 becomes "66.7%". The longest share, "100.0%", takes seven
// bytes with its terminator and fits the buffer.
std::string Share(float p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", p);
    return buf;
}

}  // namespace

ContestRealTimeUI::ContestRealTimeUI() = default;
// Carries over the base part and playerCountBuffer alone. Widget pointers belong to the source
// object's children, so a copy has to find its own in Awake.
ContestRealTimeUI::ContestRealTimeUI(const ContestRealTimeUI& o)
    : ContestRealTime<MenuScreenID>(o), playerCountBuffer(o.playerCountBuffer) {}

void ContestRealTimeUI::ReadFields(const nlohmann::json& f) {
    ContestRealTime<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "Pavilo.ContestRealTimeUI", engine::FieldReader::Style::Layout);
    r("playerCountBuffer", playerCountBuffer);
}

void ContestRealTimeUI::Awake() {
    ContestRealTime<MenuScreenID>::Awake();
    auto* me = gameObject();
    // The strings must match the object names in the layout. The names of the four tab toggles
    // matter twice, as OnValueChange and ShowTab also choose by them.
    loginPanel_ = Child(me, "LoginPanel");
    loggedInPanel_ = Child(me, "LoggedInPanel");
    loggedInAsBtn_ = Child(me, "LoggedInAsBtn");
    fbToggle_ = ToggleAt(Child(me, "FBToggle"));
    guestToggle_ = ToggleAt(Child(me, "GuestToggle"));
    rewardsImage_ = Child(me, "RewardsImage");
    contestOrTCText_ = Child(me, "ContestOrTCText");
    detailsToggle_ = ToggleAt(Child(me, "ContestDetailsToggle"));
    tandcToggle_ = ToggleAt(Child(me, "TandCToggle"));
    rewardsToggle_ = ToggleAt(Child(me, "RewardsImageToggle"));
    predictionToggle_ = ToggleAt(Child(me, "PredictionPanelToggle"));
    toggleHeader_ = Child(me, "ToggleHeader");
    noOfPeopleJoined_ = Child(me, "NoOfPeopleJoined");
    timerText_ = Child(me, "TimerText");
    loggedInTimerText_ = Child(me, "LoggedInTimerText");
    loggedInText_ = Child(me, "LoggedInText");
    notifyMe_ = Child(me, "NotifyMe");
    footerLoggedInText_ = Child(me, "FooterLoggedInText");
    noteText_ = Child(me, "NoteText");
    predictionParent_ = Child(me, "MainPredictionPanelParent");
    goToLeaderBoards_ = Child(me, "GoToContestLeaderBoards");

    // The texts arrive through a callback and are stored in members; ShowTab reads them at the
    // moment a tab opens.
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        std::string(GameConsts::DataConsts::AssetDataBundleKeys::ContestData), Contest::kPath,
        [this](std::shared_ptr<engine::DataAsset> a) {
            // The cast gives null both for a failed load and for an asset of another type; the
            // texts then keep their earlier values.
            auto c = std::dynamic_pointer_cast<Contest>(a);
            if (!c) {
                engine::Debug::LogWarning("ContestRealTimeUI : no contest asset");
                return;
            }
            // Only the two long texts have their written-out line breaks converted; the
            // description and the note are taken as they are.
            ContestDetailsText = LineBreaks(c->ContestDetails);
            TermsAndConditionsText = LineBreaks(c->TermsAndConditions);
            TournamentDescription = c->TournamentDescription;
            SetText(noteText_, c->Note);
        }));
}

void ContestRealTimeUI::Register() {
    subscriptions_.Add(this, &ContestRealTimeUI::OnContestDetails);
    subscriptions_.Add(this, &ContestRealTimeUI::OnVotes);
    subscriptions_.Add(this, &ContestRealTimeUI::OnFixtures);
    subscriptions_.Add(this, &ContestRealTimeUI::OnVoteAnswer);
    subscriptions_.Add(this, &ContestRealTimeUI::OnFocus);
    subscriptions_.Add(this, &ContestRealTimeUI::OnLogin);
    subscriptions_.Add(this, &ContestRealTimeUI::OnDeviceLogin);
}

void ContestRealTimeUI::Unregister() { subscriptions_.Clear(); }

void ContestRealTimeUI::OnEnable() {
    ContestRealTime<MenuScreenID>::OnEnable();
    // Listeners go in before the request below, since an answer sent during EventSync would
    // otherwise find nobody listening.
    Register();
    EventSync(std::make_shared<RequestForContestDetails>());
    // Fixtures are requested on the first enable only, whereas the contest details are requested
    // on every one.
    if (!firstEnableDone_) {
        firstEnableDone_ = true;
        EventAsync(RequestForMatchPredictionFixtures{});
    }
}

// ---- Contest details and the participation road ---------------------------------------------

void ContestRealTimeUI::OnContestDetails(ResponseForContestDetails&) {
    // The answer may come after the screen has been destroyed. The weak_ptr expires with token_,
    // so the callback can return before it touches this; the later callbacks with an alive capture
    // work the same way.
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<InGameEvents::GetContestConstantsEvent>(
        [this, alive](std::shared_ptr<ContestConstants> c) {
            if (!alive.expired()) ContestDetailsCallback(std::move(c));
        }));
}

// Takes over the contest, then its fixtures, then asks about the login. The fixtures have to be in
// place first because isUserLoggedIn(true) checks them to decide on the prediction tab. A null
// record or an id of -1 leaves the contest of an earlier answer standing.
void ContestRealTimeUI::ContestDetailsCallback(std::shared_ptr<ContestConstants> record) {
    if (record && record->contestId != -1) {
        // The first argument is the length of the contest: a start of 1000 and an end of 4600 give
        // 3600 seconds.
        previousContestDetails = std::make_shared<ContestDetails>(
            record->contestEndTime - record->contestStartTime, record->contestName,
            record->maxPlayers, record->actualPlayers, std::to_string(record->contestId),
            record->contestStartTime, record->contestEndTime, record->url);
    }
    // A new day's visit sees that day's fixtures, and the votes of the day before go.
    if (record && !record->predictionFixtures.empty())
        SetTodaysFixtures(record->predictionFixtures);
    if (!previousContestDetails) {
        // Nothing to count down to: say so rather than leave the layout's placeholder.
        engine::Debug::Log("ContestRealTimeUI : no contest is open");
        SetText(timerText_, kNoContest);
        SetText(loggedInTimerText_, kNoContest);
        SetText(loggedInText_, "");
    }
    // 0 means no choice stored yet, 1 Facebook and 2 guest. The value picks which of the three
    // login handlers gets Facebook's answer.
    Status = SaveManager::GetInt(kLoginStatusKey, 0);
    std::weak_ptr<int> alive = token_;
    // Copied so that a toggle changing Status before the answer arrives cannot switch the handler.
    const int status = Status;
    PluginEvents::Social::Facebook::IsLoggedIn ask;
    ask.callback = [this, alive, status](bool loggedIn) {
        if (alive.expired()) return;
        if (status == 2)
            OnFromGuestToFacebook(loggedIn);
        else if (status == 1)
            OnPreviouslyLoggedWithFB(loggedIn);
        else if (status == 0)
            OnFirstTimeLoginStatus(loggedIn);
    };
    EventAsync(ask);
    // A repeated answer replaces the running coroutine, so that two picture downloads do not
    // compete for the same image.
    if (populate_) StopCoroutine(populate_);
    populate_ = StartCoroutine(PopulateActiveContestData());
}

engine::Routine ContestRealTimeUI::PopulateActiveContestData() {
    // The local shared_ptr keeps these details alive across the co_await, even if a newer answer
    // replaces the member meanwhile.
    auto details = previousContestDetails;
    if (!details) co_return;
    if (auto* b = goToLeaderBoards_ ? goToLeaderBoards_->GetComponent<engine::Button>() : nullptr)
        b->SetInteractable(!details->contestId.empty());
    // Started before the download, so a slow or failed picture does not hold up the countdown.
    SetTimerCountdown();
    if (details->url.size() < 9) co_return;
    auto request = engine::HttpRequest::Get(details->url)->Send();
    co_await engine::WaitForAsync(request);
    if (!request->succeeded()) {
        engine::Debug::LogWarning("ContestRealTimeUI : reward picture not downloaded");
        co_return;
    }
    auto picture = engine::Texture2D::Create(1, 1);
    // A successful request only proves that bytes arrived; this check keeps a body that cannot be
    // decoded as a picture off the reward image.
    if (!picture || !picture->LoadImage(request->data())) {
        engine::Debug::LogWarning("ContestRealTimeUI : the reward picture is not an image");
        co_return;
    }
    if (auto* raw = rewardsImage_ ? rewardsImage_->GetComponent<engine::RawImage>() : nullptr) {
        raw->texture = picture;
        raw->SetColor(engine::Color::white());
        // The hint goes only once the picture is in place, so after any failure above it is left
        // as it was.
        SetActive(Child(rewardsImage_, "RewardsHint"), false);
    }
}

// Handles a stored guest. If Facebook reports a session, turning its toggle on sends a change to
// OnValueChange, which sets Status to 1, stores it and enters; otherwise the player enters as a
// guest again.
void ContestRealTimeUI::OnFromGuestToFacebook(bool loggedIn) {
    if (loggedIn) {
        SetOn(fbToggle_, true);
        SetOn(guestToggle_, false);
    } else {
        isUserLoggedIn(true);
    }
}

// Handles a stored Facebook login. When the session has ended, the login panel returns with the
// guest choice preselected, but the stored 1 stays until the player confirms with LoggedInAsBtn.
void ContestRealTimeUI::OnPreviouslyLoggedWithFB(bool loggedIn) {
    if (loggedIn) {
        isUserLoggedIn(true);
    } else {
        isUserLoggedIn(false);
        OnFirstTimeLoginStatus(false);
    }
}

void ContestRealTimeUI::OnFirstTimeLoginStatus(bool loggedIn) {
    if (loggedIn) {
        SetOn(fbToggle_, true);
        // Has to follow SetOn: the toggle's change sets Status to 1 in OnValueChange, and storing
        // earlier would write the 0 that led here.
        SaveManager::SetInt(kLoginStatusKey, Status);
        isUserLoggedIn(true);
    } else {
        SetOn(guestToggle_, true);
        // A guest toggle already on from an earlier visit sends no change: the choice is made here.
        Status = 2;
        SetText(loggedInAsBtn_, "CONTINUE AS GUEST");
        isUserLoggedIn(false);
    }
}

// Sets the login state rather than asking for it, and swaps the login panel for the logged-in one.
// True covers guests too, since LoggedInAsBtn passes it for either choice.
void ContestRealTimeUI::isUserLoggedIn(bool flag) {
    isPlayerLoggedIn = flag;
    if (!flag) {
        SetActive(notifyMe_, true);
        SetActive(timerText_, true);
        SetActive(loginPanel_, true);
        SetActive(loggedInPanel_, false);
        SetText(footerLoggedInText_, kStartsIn);
        return;
    }
    // Entering also opens the connection; the reply comes back through OnLogin.
    StartWebsocketLogin();
    SetActive(loginPanel_, false);
    SetActive(notifyMe_, false);
    SetActive(timerText_, false);
    SetActive(loggedInPanel_, true);
    SetText(footerLoggedInText_, TournamentDescription);
    // Covers a login that comes after both the fixtures and the start. onChangeInContestState and
    // OnFixtures make the matching test for the other orders.
    if (HaveTodaysFixtures() && contestRunning) ShowPredictionTab();
}

void ContestRealTimeUI::StartWebsocketLogin() {
    engine::Debug::LogError("CONTEST STARTING CONNECTION!");
    EventAsync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> d) {
        // A null answer keeps the details already held.
        if (d) mydetails = std::move(d);
    }));
    EventSync(std::make_shared<CreateWebsocketEvent>(LoginType::ContestRealTime));
}

void ContestRealTimeUI::OnDeviceLogin(DeviceLoginEvent& e) {
    if (e.loginSuccess) StartWebsocketLogin();
}

// Success and the player count are handled apart, so a count that comes with a failed login is
// still shown. With peopleJoined 120 and a buffer of 30 the label reads "150 JOINED", while
// actualPlayers keeps the plain 120. A count of 0 leaves the label alone.
void ContestRealTimeUI::OnLogin(MultiplayerConnectionResponse& e) {
    if (e.success) {
        isWebsocketActive = true;
        if (HaveTodaysFixtures()) RequestVoteCounts();
    }
    if (e.peopleJoined != 0 && previousContestDetails) {
        previousContestDetails->actualPlayers = std::to_string(e.peopleJoined);
        SetText(noOfPeopleJoined_, std::to_string(e.peopleJoined + playerCountBuffer) + " JOINED");
    }
}

// ---- Toggles and tabs -----------------------------------------------------------------------

void ContestRealTimeUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    ContestRealTime<MenuScreenID>::OnValueChange(toggle, isOn);
    // Only a toggle going on acts. When a choice moves from one toggle to another, the one going
    // off is ignored, and SwitchTabsOff triggers no tab change either.
    if (!toggle || !isOn) return;
    const std::string& name = toggle->gameObject()->name;
    std::weak_ptr<int> alive = token_;
    if (toggle == fbToggle_) {
        // Set before Facebook is asked, so both success branches below store 1.
        Status = 1;
        auto ask = std::make_shared<PluginEvents::Social::Facebook::IsLoggedIn>();
        ask->callback = [this, alive](bool loggedIn) {
            if (alive.expired()) return;
            if (loggedIn) {
                SaveManager::SetInt(kLoginStatusKey, Status);
                isUserLoggedIn(true);
                return;
            }
            // The login dialog is requested only when there is no session yet. Nothing is stored
            // until it succeeds.
            EventSync(
                std::make_shared<PluginEvents::Social::Facebook::Login>([this, alive](bool ok) {
                    if (alive.expired()) return;
                    if (ok) {
                        SaveManager::SetInt(kLoginStatusKey, Status);
                        isUserLoggedIn(true);
                    } else {
                        // After a failed login the guest toggle's change puts Status back to 2
                        // through this same method.
                        SetOn(guestToggle_, true);
                        SetText(loggedInAsBtn_, "CONTINUE AS GUEST");
                    }
                }));
        };
        EventSync(ask);
    } else if (toggle == guestToggle_) {
        SetText(loggedInAsBtn_, "CONTINUE AS GUEST");
        // Kept in memory only; the click on LoggedInAsBtn stores it and enters.
        Status = 2;
    } else if (name == "ContestDetailsToggle" || name == "TandCToggle" ||
               name == "RewardsImageToggle" || name == "PredictionPanelToggle") {
        ShowTab(toggle);
    }
}

// Exactly one of the text, the reward picture and the prediction panels is shown, the other two
// hidden. The last branch takes any remaining name, which from OnValueChange can only be the
// prediction toggle.
void ContestRealTimeUI::ShowTab(engine::Toggle* tab) {
    const std::string& name = tab->gameObject()->name;
    if (name == "ContestDetailsToggle" || name == "TandCToggle") {
        SetActive(contestOrTCText_, true);
        SetText(contestOrTCText_,
                name == "ContestDetailsToggle" ? ContestDetailsText : TermsAndConditionsText);
        SetActive(rewardsImage_, false);
        SetActive(predictionParent_, false);
        SetText(toggleHeader_,
                name == "ContestDetailsToggle" ? "CONTEST DETAILS" : "TERMS AND CONDTIONS");
    } else if (name == "RewardsImageToggle") {
        SetActive(rewardsImage_, true);
        SetActive(contestOrTCText_, false);
        SetActive(predictionParent_, false);
        SetText(toggleHeader_, "GET CHANCE TO WIN THESE REWARDS");
    } else {
        SetActive(predictionParent_, true);
        SetActive(rewardsImage_, false);
        SetActive(contestOrTCText_, false);
        SetText(toggleHeader_, "PREDICT THE OUTCOME!!");
    }
}

// Clearing the tabs first makes the next SetOn a real change even for a tab that was already on,
// and that change is what reaches ShowTab.
void ContestRealTimeUI::SwitchTabsOff() {
    for (auto* t : {detailsToggle_, tandcToggle_, rewardsToggle_, predictionToggle_})
        if (t) t->SetIsOn(false);
}

// Selects the tab, makes its toggle visible again after onChangeInContestState hid it, and builds
// the panels if that has not been done.
void ContestRealTimeUI::ShowPredictionTab() {
    SwitchTabsOff();
    SetOn(predictionToggle_, true);
    if (predictionToggle_) predictionToggle_->gameObject()->SetActive(true);
    BuildFixturePanels();
}

// ---- Countdown ------------------------------------------------------------------------------

void ContestRealTimeUI::OnFocus(ApplicationFocusEvent& e) {
    // The counters lose one second per tick and fall behind while ticks do not run, so regained
    // focus computes them afresh from server time.
    if (e.focus && previousContestDetails) SetTimerCountdown();
}

// Computes both distances from one reading of the server clock. With now at 1000, a start at 1600
// and an end at 5200, timer is 600, endTimeTimer 4200 and duration 3600. A start or end of zero or
// less returns before anything is changed.
void ContestRealTimeUI::SetTimerCountdown() {
    const auto& d = previousContestDetails;
    if (!d || d->startTime <= 0 || d->endTime <= 0) return;
    const double now = contest::ServerNow();
    timer = Seconds(static_cast<double>(d->startTime) - now);
    endTimeTimer = Seconds(static_cast<double>(d->endTime) - now);
    duration = Seconds(static_cast<double>(d->endTime - d->startTime));
    // These two are the running counters that TimerCountdown lowers; the duration members keep the
    // values from this moment.
    timerSeconds = timer.count();
    endTimerSeconds = endTimeTimer.count();
    engine::Debug::Log("CURRENT TIME: " + contest::FormatUtc(static_cast<int64_t>(now), "G"));
    engine::Debug::Log("START TIME: " + contest::FormatUtc(d->startTime, "G"));
    engine::Debug::Log("END TIME: " + contest::FormatUtc(d->endTime, "G"));
    engine::Debug::Log("duration: " + contest::CountdownText(duration));
    engine::Debug::Log("timer: " + contest::CountdownText(timer));
    engine::Debug::Log("END timer: " + contest::CountdownText(endTimeTimer));
    // This method runs again on focus and on new details; without the cancel each run would add
    // another timer and the seconds would drop too fast.
    CancelInvoke("TimerCountdown");
    std::weak_ptr<int> alive = token_;
    InvokeRepeating("TimerCountdown", 1.0f, 1.0f, [this, alive] {
        if (!alive.expired()) TimerCountdown();
    });
}

// Server time decides the phase, while the displayed number comes from the counters. Each phase
// has a flag that lets its change of tabs and labels run on the first tick only.
void ContestRealTimeUI::TimerCountdown() {
    const auto& d = previousContestDetails;
    if (!d) return;
    timerSeconds -= 1;
    endTimerSeconds -= 1;
    const double now = contest::ServerNow();
    const double start = static_cast<double>(d->startTime), end = static_cast<double>(d->endTime);
    if (start > now) {
        // onChangeInContestState(false) clears this flag, so later ticks before the start only
        // update the time.
        if (beforeContestStartedFirstTime) {
            onChangeInContestState(false);
            if (!isPlayerLoggedIn) SetText(footerLoggedInText_, kStartsIn);
            SetText(loggedInText_, kStartsIn);
        }
        timerTimestamp = Seconds(timerSeconds);
        ShowTimer();
    } else if (start < now && now < end) {
        if (afterContestStartedFirstTime) {
            SetText(loggedInText_, kEndsIn);
            if (!isPlayerLoggedIn) SetText(footerLoggedInText_, kEndsIn);
            onChangeInContestState(true);
        }
        // Once the contest runs, the display switches to the counter towards the end, which has
        // been lowered since the countdown began.
        timerTimestamp = Seconds(endTimerSeconds);
        ShowTimer();
    } else if (now > end) {
        timerTimestamp = Seconds(0);
        if (afterContestEndedFirstTime) {
            onChangeInContestState(false);
            // The call above has just cleared this flag. It is set again because the request below
            // may bring a contest that has yet to start, and that one needs its own first tick.
            beforeContestStartedFirstTime = true;
            // Sent once per ending, since afterContestEndedFirstTime stays false until a contest
            // starts again.
            EventSync(std::make_shared<RequestForContestDetails>());
        }
    }
}

// Writes both labels, as isUserLoggedIn decides which of the two is visible.
void ContestRealTimeUI::ShowTimer() {
    const std::string text = contest::CountdownText(timerTimestamp);
    SetText(timerText_, text);
    SetText(loggedInTimerText_, text);
}

// Records the phase and resets the three flags so that the current phase is not entered twice.
// Running clears the "started" flag and arms the other two; not running does the reverse, for the
// time before the start and after the end alike.
void ContestRealTimeUI::onChangeInContestState(bool started) {
    contestRunning = started;
    if (started) {
        // Votes need an open connection; if it opens later, OnLogin requests them instead.
        if (isWebsocketActive && HaveTodaysFixtures()) RequestVoteCounts();
        beforeContestStartedFirstTime = true;
        afterContestEndedFirstTime = true;
        afterContestStartedFirstTime = false;
        if (HaveTodaysFixtures() && isPlayerLoggedIn) {
            ShowPredictionTab();
        } else if (predictionToggle_) {
            predictionToggle_->gameObject()->SetActive(false);
        }
    } else {
        beforeContestStartedFirstTime = false;
        afterContestEndedFirstTime = false;
        afterContestStartedFirstTime = true;
        SwitchTabsOff();
        // Outside a running contest the rewards tab is the one selected, and the prediction toggle
        // is hidden so that it cannot be chosen.
        SetOn(rewardsToggle_, true);
        if (predictionToggle_) predictionToggle_->gameObject()->SetActive(false);
    }
}

// ---- Fixtures and votes ---------------------------------------------------------------------

void ContestRealTimeUI::OnFixtures(ResponseForMatchPredictionFixtures&) {
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<InGameEvents::GetContestConstantsEvent>(
        [this, alive](std::shared_ptr<ContestConstants> c) {
            // An empty list is not taken as news: the fixtures already held remain.
            if (alive.expired() || !c || c->predictionFixtures.empty()) return;
            SetTodaysFixtures(c->predictionFixtures);
            // Fixtures that arrive after the contest started still get their panels.
            if (HaveTodaysFixtures() && isPlayerLoggedIn && contestRunning && !panelsBuilt)
                ShowPredictionTab();
        }));
}

// Narrows the list to the current fixtures by server time, drops those with a negative team id and
// keeps the first two of the rest. Of four fixtures where the first has team -1, the second and
// third stay. A day left with none still sets currentDayFixtures, and the votes stored for other
// days are then cleared.
void ContestRealTimeUI::SetTodaysFixtures(const std::vector<PredictionFixture>& all) {
    std::vector<PredictionFixture> today;
    for (auto& f :
         ContestConstants::getCurrentFixture(all, static_cast<int64_t>(contest::ServerNow()))) {
        if (f.teamId[0] < 0 || f.teamId[1] < 0) {
            engine::Debug::LogWarning("ContestRealTimeUI : fixture " + std::to_string(f.matchId) +
                                      " names a team the game does not know; left out");
            continue;
        }
        // Two is the limit throughout: the stored prediction has two slots, and MatchId1 and
        // MatchId2 hold one match each.
        if (today.size() == 2) {
            engine::Debug::LogWarning("ContestRealTimeUI : fixture " + std::to_string(f.matchId) +
                                      " left out: two fixtures a day are shown");
            continue;
        }
        today.push_back(f);
    }
    currentDayFixtures = std::move(today);
    // Must follow the assignment, as the stored votes are compared with the new day's fixtures.
    ClearStaleSlots();
}

// Splits a slot into match and team: "17_4" gives {17, 4}. A slot with no underscore or with a
// part that is not a number reads as {0, 0}, the same as an empty one.
std::pair<int, int> ContestRealTimeUI::ReadSlot(const std::string& slot) {
    const auto cut = slot.find('_');
    if (cut == std::string::npos) return {0, 0};
    auto m = WholeNumber(slot.substr(0, cut));
    auto t = WholeNumber(slot.substr(cut + 1));
    if (!m || !t) return {0, 0};
    return {*m, *t};
}

// Splits the stored text at the first ampersand: "17_4&0_0" gives "17_4" and "0_0". Text without
// an ampersand counts as two empty slots.
std::array<std::string, 2> ContestRealTimeUI::PredictionSlots() const {
    const std::string stored = SaveManager::GetString(kPredictionKey, kEmptyPrediction);
    const auto cut = stored.find('&');
    if (cut == std::string::npos) return {"0_0", "0_0"};
    return {stored.substr(0, cut), stored.substr(cut + 1)};
}

// The position is part of the format: slot 0 belongs to the first panel and slot 1 to the second,
// the order in which OnVotePanel and OnVideoWatched write them.
void ContestRealTimeUI::StorePrediction(const std::array<std::string, 2>& slots) {
    SaveManager::SetString(kPredictionKey, slots[0] + "&" + slots[1]);
}

// A slot of another day's fixture is not a vote on today's.
void ContestRealTimeUI::ClearStaleSlots() {
    if (!currentDayFixtures) return;
    auto slots = PredictionSlots();
    bool changed = false;
    for (auto& s : slots) {
        const auto [match, team] = ReadSlot(s);
        // The text is compared as well, because an unreadable slot also reads as {0, 0}. Such a
        // slot goes on to the match test and is normally rewritten as "0_0".
        if (match == 0 && team == 0 && s == "0_0") continue;
        bool today = false;
        for (const auto& f : *currentDayFixtures) today = today || f.matchId == match;
        if (!today) {
            engine::Debug::Log("ContestRealTimeUI : vote on match " + std::to_string(match) +
                               " is not of today; cleared");
            s = "0_0";
            changed = true;
        }
    }
    if (changed) StorePrediction(slots);
}

// Child 0 is the template, so panel 0 is child 1 and panel 1 is child 2. An index beyond the built
// panels gives null.
GameObject* ContestRealTimeUI::Panel(int index) const {
    if (!predictionParent_) return nullptr;
    auto* t = predictionParent_->transform();
    return index + 1 < t->childCount() ? t->GetChild(index + 1)->gameObject() : nullptr;
}

// Copies the template once per fixture, fills in teams and flags, and locks the buttons of a match
// already voted on. It does its work once, however often the tab is shown.
void ContestRealTimeUI::BuildFixturePanels() {
    if (panelsBuilt || !predictionParent_ || !currentDayFixtures) return;
    auto* parent = predictionParent_->transform();
    if (parent->childCount() < 1) return;
    // Set only after the checks above, so a call that comes before the fixtures are known does not
    // use up the one build.
    panelsBuilt = true;
    auto* panelTemplate = parent->GetChild(0)->gameObject();
    const auto slots = PredictionSlots();
    for (size_t b = 0; b < currentDayFixtures->size() && b < 2; ++b) {
        const auto& fixture = (*currentDayFixtures)[b];
        auto* copy = engine::Instantiate(panelTemplate, parent);
        copy->SetActive(true);
        bool voted = false;
        // Looks for the match in either slot, so a stored vote is recognised whatever the order of
        // today's fixtures.
        for (const auto& s : slots) voted = voted || ReadSlot(s).first == fixture.matchId;
        for (auto* button : copy->GetComponentsInChildren<engine::Button>(false)) {
            ReassignListenersToButtons(button);
            if (voted) button->SetInteractable(false);
        }
        if (auto* teams = Child(copy, "Teams")) {
            for (int t = 0; t < teams->transform()->childCount() && t < 2; ++t) {
                auto* team = teams->transform()->GetChild(t)->gameObject();
                // teamName and flagData are read further down in the same pass, so both requests
                // count on being answered before EventAsync returns.
                EventAsync(Data::TeamInfo::GetTeamName(
                    fixture.teamId[t], [this](const std::string& n) { teamName = n; }));
                // The object's name carries the team id to OnClick: team 7's button is named "7",
                // which WholeNumber turns back into 7.
                team->name = std::to_string(fixture.teamId[t]);
                Data::TeamInfo::GetFlagData flag;
                flag.teamIndex = fixture.teamId[t];
                std::shared_ptr<TeamFlagData> flagData;
                flag.callBack = [&flagData](std::shared_ptr<TeamFlagData> d) { flagData = d; };
                EventAsync(flag);
                auto* flagObject = Child(team, "TeamFlag");
                auto* img = flagObject ? flagObject->GetComponent<engine::Image>() : nullptr;
                if (auto sprite = flagData ? contest::SpriteOf(flagData->flagSprite) : nullptr;
                    img && sprite) {
                    // The flag in its own colours over the placeholder's.
                    img->SetSprite(sprite);
                    img->SetColor(engine::Color::white());
                }
                SetText(Child(team, "TeamName"), teamName);
            }
        }
        if (auto* change = Child(copy, "ChangeDecision_matchID")) {
            // Match 17 gives "ChangeDecision_17". OnClick, OnVotes and OnVideoWatched find the
            // button by this name, so the prefix has to stay the same in all of them.
            change->name = "ChangeDecision_" + std::to_string(fixture.matchId);
            ReassignListenersToButtons(change->GetComponent<engine::Button>());
        }
        (b == 0 ? MatchId1 : MatchId2) = fixture.matchId;
        // Appended in the same order as the copies, so panelFixtures[i] describes Panel(i).
        panelFixtures.push_back(fixture);
    }
}

void ContestRealTimeUI::OnClick(engine::Button* button) {
    ContestRealTime<MenuScreenID>::OnClick(button);
    if (!button) return;
    GameObject* go = button->gameObject();
    const std::string& name = go->name;
    std::weak_ptr<int> alive = token_;
    if (name == "Back") {
        OnBackKeyPressed();
    } else if (name == "LoggedInAsBtn") {
        // Confirms the choice made with the toggles, which until now was held in Status only.
        SaveManager::SetInt(kLoginStatusKey, Status);
        isUserLoggedIn(true);
    } else if (auto teamId = WholeNumber(name)) {
        // Kept in a member because OnVotePanel sends the team's name with the vote after the
        // player confirms.
        EventAsync(Data::TeamInfo::GetTeamName(
            *teamId, [this](const std::string& n) { predictedTeam = n; }));
        // The vote belongs to the fixture of the panel the button sits in.
        int panel = -1;
        // Searches by place in the hierarchy, because a team id alone could match both fixtures if
        // a team played twice that day.
        for (int i = 0; i < static_cast<int>(panelFixtures.size()); ++i)
            if (auto* p = Panel(i); p && go->transform()->IsChildOf(p->transform())) panel = i;
        auto prompt = std::make_shared<UIPopUP::UIPopUPEvent>(
            "Are You Sure?", contest::TextOf(Child(go, "TeamName")),
            [this, alive, id = *teamId, panel] {
                if (alive.expired()) return;
                // With no enclosing panel found, the team id alone picks the fixture.
                if (panel >= 0)
                    OnVotePanel(panel, id);
                else
                    OnVoteConfirmed(id);
            },
            nullptr);
        // The prompt borrows the flag already loaded on the button; without an image it goes out
        // with no icon set here.
        if (auto* flag = Child(go, "TeamFlag"))
            if (auto* img = flag->GetComponent<engine::Image>()) prompt->icon = img->sprite();
        EventSync(prompt);
    } else if (name.rfind("ChangeDecision_", 0) == 0) {
        // A match id of 0 means that no panel was built for that place. AskChangeDecision counts
        // panels from 1, unlike Panel and OnVotePanel.
        if (MatchId1 != 0 && name == "ChangeDecision_" + std::to_string(MatchId1))
            AskChangeDecision(1);
        else if (MatchId2 != 0 && name == "ChangeDecision_" + std::to_string(MatchId2))
            AskChangeDecision(2);
    }
}

// Takes the first panel in which the team plays; a team in none of them casts no vote.
void ContestRealTimeUI::OnVoteConfirmed(int teamId) {
    for (int b = 0; b < static_cast<int>(panelFixtures.size()); ++b)
        if (panelFixtures[b].teamId[0] == teamId || panelFixtures[b].teamId[1] == teamId)
            return OnVotePanel(b, teamId);
}

void ContestRealTimeUI::OnVotePanel(int panel, int teamId) {
    // The limit of 1 protects the array of two slots. The check below it refuses a team that does
    // not play in this panel's match.
    if (panel < 0 || panel >= static_cast<int>(panelFixtures.size()) || panel > 1) return;
    const auto& f = panelFixtures[panel];
    if (f.teamId[0] != teamId && f.teamId[1] != teamId) return;
    auto slots = PredictionSlots();
    // For match 18 and team 4 in the second panel, slots[1] becomes "18_4" and the first panel's
    // vote is kept.
    slots[panel] = std::to_string(f.matchId) + "_" + std::to_string(teamId);
    // Stored before the vote is sent, because OnVotes shows shares only for matches that have a
    // stored vote.
    StorePrediction(slots);
    EventAsync(MatchPredictionEvent(std::to_string(f.matchId), f.teamNames[0], f.teamNames[1],
                                    predictedTeam));
}

// Tells the player the outcome by status: 0 not processed, 1 accepted, 2 already voted. Other
// values are ignored.
void ContestRealTimeUI::OnVoteAnswer(ResponseForMatchPrediction& e) {
    switch (e.status) {
        case 0:
            EventAsync(UIPopUP::UIPopUPEvent(
                "OOPS!", "COULD NOT PROCESS VOTE. PLEASE TRY AGAIN LATER.", nullptr));
            break;
        case 1:
            // The fresh counts come back through OnVotes, which then shows the shares on the panel
            // just voted on.
            RequestVoteCounts();
            EventAsync(UIPopUP::UIPopUPEvent(
                "PERFECT!",
                "Your vote has been confirmed! \n If correct, 50 points will be added to your "
                "total contest points by the end of the predicted match.",
                nullptr));
            break;
        case 2:
            EventAsync(UIPopUP::UIPopUPEvent("OOPS!", "YOU ALREADY PREDICTED.", nullptr));
            break;
        default:
            break;
    }
}

void ContestRealTimeUI::RequestVoteCounts() {
    EventSync(std::make_shared<RequestForMatchPredictionResults>());
}

// Matches each entry to a panel by match id, not by position, so the order of the entries does not
// matter. An unreadable id, a match without a panel or a match the player has not voted on is
// skipped.
void ContestRealTimeUI::OnVotes(MatchPredictionVotesEvent& e) {
    const auto slots = PredictionSlots();
    for (const auto& entry : e.matchPredictionVotes) {
        const auto match = WholeNumber(entry.matchId);
        if (!match) continue;
        // Shares go to the panel of the same match, and only after a vote on it.
        int panel = -1;
        for (int i = 0; i < static_cast<int>(panelFixtures.size()); ++i)
            if (panelFixtures[i].matchId == *match) panel = i;
        bool voted = false;
        for (const auto& s : slots) {
            const auto [m, t] = ReadSlot(s);
            // Team 0 marks an empty slot, so "0_0" never counts as a vote.
            voted = voted || (m == *match && t != 0);
        }
        auto* p = panel >= 0 ? Panel(panel) : nullptr;
        if (!voted || !p) continue;
        const float c1 = static_cast<float>(entry.team1Count),
                    c2 = static_cast<float>(entry.team2Count);
        // Counts of 3 and 1 give shares of 75 and 25. With no votes at all both shares are 0,
        // which avoids dividing by zero.
        const float sum = c1 + c2;
        ShowShares(p, sum > 0 ? c1 / sum * 100.0f : 0.0f, sum > 0 ? c2 / sum * 100.0f : 0.0f);
        // The button to change the vote appears only together with the shares, hence only after a
        // vote.
        if (auto* change = Child(p, "ChangeDecision_" + entry.matchId)) {
            change->SetActive(true);
            GreyVideoOffer(change);
        }
    }
}

// Shows each team's percentage and locks its button against a second vote. The fill takes a
// fraction where the label takes a percentage: 75 is written as "75.0%" and fills 0.75.
void ContestRealTimeUI::ShowShares(GameObject* panel, float p1, float p2) {
    auto* teams = Child(panel, "Teams");
    if (!teams) return;
    const float shares[2] = {p1, p2};
    for (int t = 0; t < teams->transform()->childCount() && t < 2; ++t) {
        auto* team = teams->transform()->GetChild(t)->gameObject();
        if (auto* pct = Child(team, "TeamPrecentage")) {
            pct->SetActive(true);
            SetText(pct, Share(shares[t]));
        }
        if (auto* b = team->GetComponent<engine::Button>()) b->SetInteractable(false);
        if (auto* g = Child(team, "TeamGroup"))
            if (auto* img = g->GetComponent<engine::Image>())
                img->SetFillAmount(shares[t] / 100.0f);
    }
}

// Undoes ShowShares: hides the percentages, empties the fills and opens the team buttons for a new
// vote.
void ContestRealTimeUI::WithdrawShares(GameObject* panel) {
    auto* teams = Child(panel, "Teams");
    if (!teams) return;
    for (int t = 0; t < teams->transform()->childCount(); ++t) {
        auto* team = teams->transform()->GetChild(t)->gameObject();
        SetActive(Child(team, "TeamPrecentage"), false);
        if (auto* g = Child(team, "TeamGroup"))
            if (auto* img = g->GetComponent<engine::Image>()) img->SetFillAmount(0.0f);
        if (auto* b = team->GetComponent<engine::Button>()) b->SetInteractable(true);
    }
}

// Asks first whether a reward video is available, then shows it. The panel number, 1 or 2, travels
// through both callbacks, and each checks the token again because the screen may close in between.
void ContestRealTimeUI::AskChangeDecision(int panel) {
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive, panel](bool available) {
        if (alive.expired()) return;
        if (!available) {
            EventSync(std::make_shared<UIPopUP::UIPopUPEvent>(
                "ALERT", "for now video is not avaliable", nullptr));
            return;
        }
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive, panel](bool ok) {
            if (!alive.expired()) OnVideoWatched(panel, ok);
        }));
    }));
}

void ContestRealTimeUI::OnVideoWatched(int panel, bool success) {
    // A video that was not completed leaves the vote and its shares as they are.
    if (!success) return;
    // The number counts from 1 here: 2 leads to Panel(1), slot 1 and MatchId2.
    auto* p = Panel(panel - 1);
    if (p) WithdrawShares(p);
    auto slots = PredictionSlots();
    // Emptied along with the display; otherwise the next vote counts would put the shares back and
    // lock the buttons again.
    slots[panel == 1 ? 0 : 1] = "0_0";
    StorePrediction(slots);
    const int match = panel == 1 ? MatchId1 : MatchId2;
    // The object keeps its name while hidden, so OnVotes can show it again after the next vote.
    if (p) SetActive(Child(p, "ChangeDecision_" + std::to_string(match)), false);
}

void ContestRealTimeUI::OnBackKeyPressed() {
    ContestRealTime<MenuScreenID>::OnBackKeyPressed();
    // Checked after the base has handled the key. If the screen stays open, it keeps its listeners
    // and its connection flag; on leaving, the flag is reset so that no votes are requested before
    // the next login answer.
    if (canGoBack) {
        isWebsocketActive = false;
        Unregister();
    }
}

}  // namespace Pavilo
}  // namespace cricket
