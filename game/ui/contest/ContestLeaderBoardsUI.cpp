/*
 * Runs the contest leaderboard screen: a base template handles the search for an opponent, and the
 * view on top of it shows the ranks and the contest's countdown. Awake finds the objects by name;
 * OnEnable then subscribes, asks for the contest record and switches on the daily tab, which
 * requests the ranks. The record's start and end times feed a tick once a second that lets the
 * play button be used while the contest runs. Both layers share the searchingOpponent flag, which
 * keeps that tick from enabling the button during a search. Callbacks that may come late hold a
 * weak token and do nothing once it has expired.
 */
#include "game/ui/contest/ContestLeaderBoardsUI.h"

#include <chrono>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/AppConsts.h"
#include "game/content/Contest.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/online/MatchSearchUI.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using contest::Child;
using contest::Seconds;
using contest::SetActive;
using contest::SetText;
using engine::GameObject;

// ---- Base: the contest match search
// ---------------------------------------------------------

template <class T>
ContestLeaderBoards<T>::ContestLeaderBoards(const ContestLeaderBoards& o)
    : UIScreen<T>(o),
      rowTemplateName_(o.rowTemplateName_),
      loadingPanelName_(o.loadingPanelName_),
      emptyPanelName_(o.emptyPanelName_),
      matchCountDownName_(o.matchCountDownName_),
      matchSearchName_(o.matchSearchName_) {}

// Only the names are stored here; Awake turns them into objects, so the fields must have been read
// before it runs.
template <class T>
void ContestLeaderBoards<T>::ReadFields(const nlohmann::json& f) {
    UIScreen<T>::ReadFields(f);
    engine::FieldReader r(f, "Pavilo.ContestLeaderBoardsUI", engine::FieldReader::Style::Layout);
    r("rowTemplate", rowTemplateName_)("loadingPanel", loadingPanelName_)(
        "emptyPanelText", emptyPanelName_)("matchCountDown", matchCountDownName_)(
        "matchSearchingUI", matchSearchName_);
}

// A name left empty in the layout gives a null object. The panels are optional for that reason,
// and the code that uses them copes with null.
template <class T>
void ContestLeaderBoards<T>::Awake() {
    UIScreen<T>::Awake();
    auto* me = this->gameObject();
    rowTemplate = rowTemplateName_.empty() ? nullptr : Child(me, rowTemplateName_);
    loadingPanel = loadingPanelName_.empty() ? nullptr : Child(me, loadingPanelName_);
    emptyPanelText = emptyPanelName_.empty() ? nullptr : Child(me, emptyPanelName_);
    matchCountDown = matchCountDownName_.empty() ? nullptr : Child(me, matchCountDownName_);
    matchSearchPanel_ = matchSearchName_.empty() ? nullptr : Child(me, matchSearchName_);
    if (matchSearchPanel_)
        matchSearchingUI = matchSearchPanel_->template GetComponent<Presentation::MatchSearchUI>();
    // The scroll is found by its type name and only the first match is kept.
    // OnGameResponseListener hides it once an opponent is found.
    for (auto* c : me->template GetComponentsInChildren<engine::Component>(true))
        if (c->GetTypeName() == "InfinitScroll") {
            infinitScroll = c->gameObject();
            break;
        }
    // The answer may come after this screen is gone. The weak token has expired by then, and the
    // callback leaves `this` untouched.
    std::weak_ptr<int> alive = baseToken_;
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) OnMyDetailsListener(std::move(d));
    }));
}

// An empty answer keeps the details already held. As long as there are none, SearchForOpponent
// sends nothing.
template <class T>
void ContestLeaderBoards<T>::OnMyDetailsListener(std::shared_ptr<SocialUserDetails> d) {
    if (d) mydetails = std::move(d);
}

// The loading panel stays up until a login answer, or in the view a leaderboard answer or a record
// without a contest, takes it down. Searching(true) puts the button back to PLAY and drops a
// timeout left from an earlier search.
template <class T>
void ContestLeaderBoards<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    RegisterEvents();
    LoadingPanel(true);
    Searching(true);
}

template <class T>
void ContestLeaderBoards<T>::RegisterEvents() {
    baseSubscriptions_.Add(this, &ContestLeaderBoards<T>::OnLoginListener);
    baseSubscriptions_.Add(this, &ContestLeaderBoards<T>::OnGameResponseListener);
    baseSubscriptions_.Add(this, &ContestLeaderBoards<T>::OnDisconnectWebsocketEvent);
}

template <class T>
void ContestLeaderBoards<T>::UnRegisterEvents() {
    baseSubscriptions_.Clear();
}

template <class T>
void ContestLeaderBoards<T>::LoadingPanel(bool show) {
    SetActive(loadingPanel, show);
}

template <class T>
void ContestLeaderBoards<T>::OnLoginListener(MultiplayerConnectionResponse&) {
    LoadingPanel(false);
}

// From here on this base hears no login answers or pairings until OnEnable registers the handlers
// again.
template <class T>
void ContestLeaderBoards<T>::OnDisconnectWebsocketEvent(DisconnectWebsocketEvent&) {
    UnRegisterEvents();
}

template <class T>
void ContestLeaderBoards<T>::OnClick(engine::Button* button) {
    UIScreen<T>::OnClick(button);
}

// Mind the sense of the argument: true means that no search is running. The button's text and
// state, the cancel button and searchingOpponent change together here, so a search should start or
// end through this method and not by setting the flag alone.
template <class T>
void ContestLeaderBoards<T>::Searching(bool idle) {
    auto* b = Child(this->gameObject(), "SearchOpponent");
    if (b) {
        SetText(b, idle ? "PLAY" : "SEARCHING...");
        if (auto* button = b->template GetComponent<engine::Button>())
            button->SetInteractable(idle);
    }
    searchingOpponent = !idle;
    SetActive(Child(this->gameObject(), "CancelSearch"), !idle);
    // Leaving a search also stops its timeout; otherwise the message about a missing opponent
    // could appear after a match was found.
    if (idle) this->CancelInvoke("SearchTimeOut");
}

template <class T>
void ContestLeaderBoards<T>::SearchForOpponent() {
    if (!mydetails) return;
    EventSync(std::make_shared<SendGameRequest>("", 0, mydetails->name, mydetails->xp(),
                                                mydetails->url, 0, mydetails->MyTeamName(),
                                                mydetails->teamPlayers, true));
    Searching(false);
    // A search the server never answers ends here instead of holding the button
    // for ever.
    const int serial = ++searchSerial_;
    std::weak_ptr<int> alive = baseToken_;
    this->Invoke("SearchTimeOut", kSearchTimeoutSeconds, [this, alive, serial] {
        // The serial ties the timeout to the search that started it. If search 1 is cancelled, the
        // serial goes to 2 and the next search takes 3, so a timeout still holding 1 does nothing.
        if (alive.expired() || serial != searchSerial_ || !searchingOpponent) return;
        engine::Debug::LogWarning("ContestLeaderBoards : no opponent found in time");
        Searching(true);
        EventSync(
            std::make_shared<UIPopUP::UIPopUPEvent>(kNoOpponentTitle, kNoOpponentMessage, nullptr));
    });
}

// Nothing is sent to the server here. A pairing that still arrives finds searchingOpponent false,
// and OnGameResponseListener answers it by quitting the match.
template <class T>
void ContestLeaderBoards<T>::CancelSearch() {
    if (!searchingOpponent) return;
    ++searchSerial_;
    engine::Debug::Log("ContestLeaderBoards : search cancelled");
    Searching(true);
}

// Takes a pairing in a fixed order: the answer is adjusted first, then stored with the player's
// details and settings, then shown, and only at the end is the search closed and the match panel
// started. The event is changed in place, so the later steps see the adjusted team and picture
// address.
template <class T>
void ContestLeaderBoards<T>::OnGameResponseListener(GameResponse& e) {
    if (!searchingOpponent) {
        // The player gave the search up: the pairing the server made late is left
        // at once.
        engine::Debug::LogWarning(
            "ContestLeaderBoards : opponent found after the search ended; left");
        EventSync(std::make_shared<QuitMatchEvent>(0));
        return;
    }
    // A bot's team is replaced before anything reads it, so the settings, the stored details and
    // the panel agree on 13.
    if (e.isBot) e.opponentTeam = 13;
    EventAsync(
        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamB, e.opponentTeam}}));
    // An address of 8 characters or fewer counts as no picture, the same limit PopulatePanel uses
    // for the rows.
    if (e.opponentUrl.size() < 9) e.opponentUrl.clear();
    if (mydetails)
        mydetails->SetOpponentDetails(e.opponentID, e.opponentName, e.opponentUrl, e.opponentTeam,
                                      e.teamPlayers, e.teamName, e.opponentXP, e.isBot);
    // Has to follow SetOpponentDetails, because the panel takes the opponent's team name from
    // mydetails when there are details.
    FillMatchSearch(e);
    EventAsync(Store::SavePlayedWithMultiplayerFriendDetails(e.opponentID, e.opponentName,
                                                             e.opponentUrl, e.opponentXP));
    if (e.opponentTeam != -1)
        EventAsync(
            GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamB, e.opponentTeam}}));
    // FillMatchSearch passes the same 12 and 2 to SetUserInfo, so a change here has to be made
    // there too.
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamA, 12}}));
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 2}}));
    SetActive(infinitScroll, false);
    SetActive(matchCountDown, true);
    // Closes the search before the match starts, which also cancels the timeout still waiting.
    Searching(true);
    StartMatchSearch();
}

// Without the player's details the panel gets an empty name and team name and level 1, and the
// opponent's team name comes straight from the answer.
template <class T>
void ContestLeaderBoards<T>::FillMatchSearch(const GameResponse& e) {
    if (!matchSearchingUI) {
        engine::Debug::LogWarning("ContestLeaderBoards : no match search panel");
        return;
    }
    matchSearchingUI->SetUserInfo(mydetails ? mydetails->name : std::string(),
                                  mydetails ? mydetails->level() : 1, 0,
                                  mydetails ? mydetails->MyTeamName() : std::string(), 12, 2);
    matchSearchingUI->SetOpponentInfo(e.opponentName, e.opponentLevel(),
                                      mydetails ? mydetails->opponentTeamName : e.teamName,
                                      e.opponentTeam, e.opponentUrl, nullptr);
    matchSearchingUI->SetRewardAmount(-1);
}

// Only shows the panel and starts it, so FillMatchSearch must have put both players in before.
template <class T>
void ContestLeaderBoards<T>::StartMatchSearch() {
    if (!matchSearchingUI) return;
    matchSearchingUI->gameObject()->SetActive(true);
    matchSearchingUI->Startgame();
}

// The template's bodies are in this source file, so other sources can link only against the
// instantiation made here. Use with another screen ID type needs its own line.
template class ContestLeaderBoards<MenuScreenID>;

// ---- View: the ranks
// ------------------------------------------------------------------------

namespace Pavilo {

void ContestLeaderBoardsUI::Awake() {
    // The base goes first because it finds rowTemplate, without which PopulateLeaderboards builds
    // no rows.
    ContestLeaderBoards<MenuScreenID>::Awake();
    auto* me = gameObject();
    auto toggleAt = [me](const char* n) {
        auto* go = Child(me, n);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    };
    dailyLeaderboard = toggleAt("DL");
    weeklyLeaderboard = toggleAt("WL");
    monthlyLeaderboard = toggleAt("ML");
    leaderboardContent = Child(me, "LeaderBoardContent");
    UserRankContent = Child(me, "UserRank");
    timerText = Child(me, "TimerText");
    searchButton_ = Child(me, "SearchOpponent");
    endsText_ = Child(me, "TournamentsEndsText");
    std::weak_ptr<int> alive = token_;
    // Ties each toggle to the reward type it shows; the one named "ML" stands for Mega. A toggle
    // that the layout lacks is null and gets no listener.
    const std::pair<engine::Toggle*, ContestRewardType> tabs[] = {
        {dailyLeaderboard, ContestRewardType::Daily},
        {weeklyLeaderboard, ContestRewardType::Weekly},
        {monthlyLeaderboard, ContestRewardType::Mega}};
    for (auto [t, type] : tabs)
        if (t)
            t->onValueChanged.AddListener([this, alive, t, type](bool on) {
                if (!alive.expired()) OnCatergoryChange(type, t, on);
            });
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        std::string(GameConsts::DataConsts::AssetDataBundleKeys::ContestData), Contest::kPath,
        [this](std::shared_ptr<engine::DataAsset> a) {
            // An asset of another type casts to null. PrizeOfRank then finds no prize, and the
            // reward texts of the listed rows stay empty.
            contestConfig = std::dynamic_pointer_cast<Contest>(a);
        }));
    if (contestConfig) contest::CheckPrizeTables(*contestConfig);
    EventAsync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> d) {
        if (d) viewDetails = std::move(d);
    }));
}

// The subscriptions come before the requests, so that an answer given at once is heard. The record
// is asked for before the tabs are touched, because the request a tab sends carries contestId.
void ContestLeaderBoardsUI::OnEnable() {
    ContestLeaderBoards<MenuScreenID>::OnEnable();
    subscriptions_.Add(this, &ContestLeaderBoardsUI::OnContestDetailsAnswer);
    subscriptions_.Add(this, &ContestLeaderBoardsUI::OnLeaderboards);
    subscriptions_.Add(this, &ContestLeaderBoardsUI::OnFocus);
    AskContestRecord();
    if (dailyLeaderboard) {
        // Switching off first makes the switch to on a real change, so OnCatergoryChange runs and
        // requests the ranks even if the daily tab was on already.
        dailyLeaderboard->SetIsOn(false);
        dailyLeaderboard->SetIsOn(true);
    }
    if (weeklyLeaderboard) weeklyLeaderboard->SetIsOn(false);
    if (monthlyLeaderboard) monthlyLeaderboard->SetIsOn(false);
}

// The countdown starts again when the record asked for in the next OnEnable arrives with valid
// times.
void ContestLeaderBoardsUI::OnDisable() {
    subscriptions_.Clear();
    CancelInvoke("TimerCountdown");
}

void ContestLeaderBoardsUI::AskContestRecord() {
    std::weak_ptr<int> alive = token_;
    EventAsync(
        InGameEvents::GetContestConstantsEvent([this, alive](std::shared_ptr<ContestConstants> c) {
            if (!alive.expired()) OnContestDetails(std::move(c));
        }));
}

// The answer's content is not read; it only signals that the record is worth asking for again.
void ContestLeaderBoardsUI::OnContestDetailsAnswer(ResponseForContestDetails&) {
    AskContestRecord();
}

void ContestLeaderBoardsUI::OnContestDetails(std::shared_ptr<ContestConstants> record) {
    if (!record) return;
    contestStartTime = record->contestStartTime;
    contestEndTime = record->contestEndTime;
    contestId = record->contestId;
    // The button stays locked until TimerCountdown finds the server time between start and end,
    // which is at the earliest one tick later.
    if (auto* b = searchButton_ ? searchButton_->GetComponent<engine::Button>() : nullptr)
        b->SetInteractable(false);
    if (contestId == -1) {
        // No login answer comes without a contest: say so instead of loading for
        // ever.
        LoadingPanel(false);
        SetText(endsText_, "");
        SetText(timerText, "NO CONTEST OPEN");
    }
    SetTimerCountdown();
}

// Handles both halves of a tab change: the tab switched off is only recoloured, while the one
// switched on also becomes the selection and sends the request.
void ContestLeaderBoardsUI::OnCatergoryChange(ContestRewardType type, engine::Toggle* toggle,
                                              bool on) {
    engine::Image* img = nullptr;
    // Climbs from the toggle through its parents to the first object with an Image, so the tab's
    // picture may sit on the toggle or above it.
    for (auto* t = toggle ? toggle->transform() : nullptr; t && !img; t = t->parent())
        img = t->gameObject()->GetComponent<engine::Image>();
    if (!on) {
        if (img) img->SetColor(categoryOff);
        return;
    }
    if (img) img->SetColor(categoryOn);
    // The choice is stored before the request goes out, because OnLeaderboards filters the answer
    // by it.
    selectedToggle = type;
    if (viewDetails)
        EventAsync(GetContestLeaderboardsEvent(viewDetails->userid, std::to_string(contestId)));
}

// The answer can hold groups of several reward types. The rows shown are those of the tab selected
// when it arrives, whichever tab sent the request.
void ContestLeaderBoardsUI::OnLeaderboards(ResponseForContestLeaderboardsEvent& e) {
    contestLeaderBoards = e.groupContestLeaderboards;
    const bool empty = contestLeaderBoards.empty();
    SetActive(emptyPanelText, empty);
    if (!empty) PopulateLeaderboards(selectedToggle);
    LoadingPanel(false);
}

// Rebuilds both lists from the stored answer: ranks from 1 to kListedRanks go into the main list,
// and the player's own row goes below it when its rank lies outside that range. The remaining rows
// are only counted for the log.
void ContestLeaderBoardsUI::PopulateLeaderboards(ContestRewardType type) {
    for (auto* c : {leaderboardContent, UserRankContent}) {
        if (!c) continue;
        auto* t = c->transform();
        // DestroyImmediate takes a child out at once and the later ones move down, so the walk
        // starts at the end: with three children it removes 2, 1, 0 and skips none.
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(t->GetChild(i)->gameObject());
    }
    SetActive(UserRankContent, false);
    showUserRank = false;
    // The picture records point at images of the rows just destroyed, so they are dropped together
    // with them.
    pictures_.clear();
    if (!rowTemplate) return;
    const std::string me = viewDetails ? viewDetails->userid : std::string();
    size_t leftOut = 0, listed = 0;
    for (const auto& group : contestLeaderBoards) {
        if (group.contestRewardType != type) continue;
        for (const auto& row : group.leaderboardData) {
            // The test for an empty id keeps rows without a user id from counting as the player's
            // own while the details are unknown.
            const bool own = !me.empty() && row.userid == me;
            if (row.rank >= 1 && row.rank <= kListedRanks) {
                // Ties may list a few more rows than ranks, never the whole answer.
                if (!leaderboardContent || listed >= 2 * kListedRanks) {
                    ++leftOut;
                    continue;
                }
                ++listed;
                auto* copy = engine::Instantiate(rowTemplate, leaderboardContent->transform());
                // The prize goes by rank and not by position in the list, so players tied on a
                // rank see the same amount.
                PopulatePanel(row, copy, GetRewardAmount(row.rank));
            } else if (own && UserRankContent && !showUserRank) {
                // Only the player's own row goes below the list, without a prize.
                auto* copy = engine::Instantiate(rowTemplate, UserRankContent->transform());
                // The zero is shown as an amount, the rupee sign and 0. An empty optional would
                // leave the text blank instead.
                PopulatePanel(row, copy, int64_t{0});
                showUserRank = true;
            } else {
                ++leftOut;
            }
        }
    }
    if (leftOut > 0)
        engine::Debug::Log("ContestLeaderBoards : " + std::to_string(leftOut) +
                           " rows are not shown: below the prizes and not the "
                           "player's, or past the list");
    SetActive(UserRankContent, showUserRank);
}

void ContestLeaderBoardsUI::PopulatePanel(const LeaderboardData& row, GameObject* copy,
                                          std::optional<int64_t> prize) {
    // A row without a user id is filled like the others but stays hidden, since the last line
    // switches the copy on or off by this flag.
    success = !row.userid.empty();
    // A shorter address counts as none, and the copy then keeps the picture it has from the
    // template.
    if (row.url.size() > 8) {
        if (auto* pic = Child(copy, "ImageOfUser")) {
            pic->SetActive(true);
            // The record fills the image when its download ends: it lives as long as the rows.
            auto picture = std::make_shared<PluginManager::Social::UserSocialDetails>();
            picture->SetUserImageUrl(row.url);
            picture->UserImage(pic->GetComponentInChildren<engine::Image>(true));
            pictures_.push_back(std::move(picture));
        }
    }
    SetText(Child(copy, "NameOfUser"), row.name.empty() ? "Guest" + row.userid : row.name);
    SetText(Child(copy, "ScoreOfUser"), std::to_string(row.score));
    SetText(Child(copy, "RankOfUser"), std::to_string(row.rank));
    SetText(Child(copy, "RewardOfUser"), prize ? contest::Rupees(std::to_string(*prize)) : "");
    // Marks the player's own row by colour. Backgrounds that the row template lacks are passed
    // over.
    if (viewDetails && !viewDetails->userid.empty() && row.userid == viewDetails->userid)
        for (const char* bg : {"RankNoBG", "ProfilePicAndUsernameBG", "ScoreBG", "RewardBG"})
            if (auto* go = Child(copy, bg))
                if (auto* img = go->GetComponent<engine::Image>()) img->SetColor(userRowColor);
    copy->SetActive(success);
}

// Depends on selectedToggle, so the selection must match the rows being filled. The date comes
// from GetDate::Now and not from ServerNow, which drives the countdown.
std::optional<int64_t> ContestLeaderBoardsUI::GetRewardAmount(int rank) const {
    auto prize = contest::PrizeOfRank(contestConfig.get(), selectedToggle, rank, GetDate::Now());
    return prize;
}

void ContestLeaderBoardsUI::OnClick(engine::Button* button) {
    ContestLeaderBoards<MenuScreenID>::OnClick(button);
    if (!button) return;
    // Buttons are told apart by object name. Searching looks up the same two names, so renaming
    // one in the layout means changing both places.
    const std::string& name = button->gameObject()->name;
    if (name == "SearchOpponent")
        SearchForOpponent();
    else if (name == "CancelSearch")
        CancelSearch();
}

// ---- Countdown
// ------------------------------------------------------------------------------

void ContestLeaderBoardsUI::OnFocus(ApplicationFocusEvent& e) {
    // The counters only drop by one per tick, so ticks missed in the background would leave them
    // too high. Regained focus computes them afresh from the server time.
    if (e.focus) SetTimerCountdown();
}

// Does nothing until both times are above zero. With start 1000, end 4600 and now 1600, timer is
// -600, endTimeTimer 3000 and duration 3600; the negative one means that the contest has begun.
void ContestLeaderBoardsUI::SetTimerCountdown() {
    if (contestStartTime <= 0 || contestEndTime <= 0) return;
    const double now = contest::ServerNow();
    timer = Seconds(static_cast<double>(contestStartTime) - now);
    endTimeTimer = Seconds(static_cast<double>(contestEndTime) - now);
    duration = Seconds(static_cast<double>(contestEndTime - contestStartTime));
    timerSeconds = timer.count();
    endTimerSeconds = endTimeTimer.count();
    engine::Debug::Log("CURRENT TIME: " + contest::FormatUtc(static_cast<int64_t>(now), "G"));
    engine::Debug::Log("START TIME: " + contest::FormatUtc(contestStartTime, "G"));
    engine::Debug::Log("END TIME: " + contest::FormatUtc(contestEndTime, "G"));
    engine::Debug::Log("duration: " + contest::CountdownText(duration));
    engine::Debug::Log("timer: " + contest::CountdownText(timer));
    engine::Debug::Log("END timer: " + contest::CountdownText(endTimeTimer));
    // The record and the focus event can both lead here repeatedly. Without the cancel a second
    // repeat could run beside the first and take two seconds off per second.
    CancelInvoke("TimerCountdown");
    std::weak_ptr<int> alive = token_;
    InvokeRepeating("TimerCountdown", 1.0f, 1.0f, [this, alive] {
        if (!alive.expired()) TimerCountdown();
    });
}

// Two clocks work together: the number shown comes from counters lowered by one per tick, while
// the phase is chosen by the server time. The first tick comes one second after the counters were
// set, so lowering them first is right: 3000 shows as 2999. The comparisons are strict, so a tick
// exactly on the start or end does nothing but count.
void ContestLeaderBoardsUI::TimerCountdown() {
    timerSeconds -= 1;
    endTimerSeconds -= 1;
    const double now = contest::ServerNow();
    const double start = static_cast<double>(contestStartTime),
                 end = static_cast<double>(contestEndTime);
    if (start > now) {
        // The flag lets the heading be written once on entering this phase and not on each tick.
        // The other two phases set it again.
        if (beforeContestStartedFirstTime) {
            beforeContestStartedFirstTime = false;
            afterContestStartedFirstTime = true;
            afterContestEndedFirstTime = false;
            SetText(endsText_, "TOURNAMENT STARTS IN");
        }
        timerTimestamp = Seconds(timerSeconds);
        ShowTimer();
    } else if (start < now && now < end) {
        // During a search the button must stay locked and read SEARCHING..., so the tick leaves
        // button and heading alone, while the time goes on counting.
        if (!searchingOpponent) {
            if (auto* b = searchButton_ ? searchButton_->GetComponent<engine::Button>() : nullptr)
                b->SetInteractable(true);
            SetText(endsText_, "TOURNAMENT ENDS IN");
        }
        if (afterContestStartedFirstTime) {
            beforeContestStartedFirstTime = true;
            afterContestStartedFirstTime = false;
            afterContestEndedFirstTime = true;
        }
        timerTimestamp = Seconds(endTimerSeconds);
        ShowTimer();
    } else if (now > end) {
        timerTimestamp = Seconds(0);
        if (afterContestEndedFirstTime) {
            afterContestEndedFirstTime = false;
            beforeContestStartedFirstTime = true;
            afterContestStartedFirstTime = true;
        }
    }
}

// CountdownText treats a negative span as zero, so a counter that has run below zero shows "00 H :
// 00 M : 00 S"; 3000 shows "00 H : 50 M : 00 S".
void ContestLeaderBoardsUI::ShowTimer() {
    SetText(timerText, contest::CountdownText(timerTimestamp));
}

}  // namespace Pavilo
}  // namespace cricket
