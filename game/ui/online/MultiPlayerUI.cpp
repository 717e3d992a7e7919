/*
 * Runs the online lobby from opening the screen to loading the match scene. Awake finds the
 * widgets, OnEnable starts the timers and subscriptions, and the set-up step asks for teams,
 * experience and rooms, whose answers build the buttons and cards. A Play click sends one match
 * request; the answer to it fills the opponent's card and starts the countdown, and LoadGame takes
 * the bet and loads the scene. The flags requestPending_, matched_ and loading_ follow that one
 * request and decide which clicks and answers count. The Pavilo view at the end resets them on
 * each managed enabling and adds the category tabs.
 */
#include "game/ui/online/MultiPlayerUI.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "game/content/RewardInfo.h"
#include "game/content/TeamData.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/online/NativeWrapper.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/menu/CardWidgets.h"
#include "game/ui/menu/ScrollWidgets.h"
#include "game/ui/online/MatchSearchUI.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {

engine::Text* FirstText(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The whole string must be a number in the range of int: "12" gives 12, while "", "12a", " 12" and
// a value too large give no result. Object names are parsed with this, so a name that is plain
// text is told apart from the number 0.
std::optional<int> ReadInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Data with an image of its own gives a new sprite cut at x, y; otherwise the resolver is asked
// for the name. Callers must expect null.
std::shared_ptr<engine::Sprite> FlagSprite(const std::shared_ptr<const engine::SpriteData>& d) {
    if (!d) return nullptr;
    if (d->image) {
        auto s = engine::Sprite::Create(d->name, d->width, d->height,
                                        engine::Texture2D::FromImage(*d->image));
        s->rect = engine::Rect(d->x, d->y, d->width, d->height);
        s->pivot = d->pivot;
        return s;
    }
    return engine::Image::spriteResolver() ? engine::Image::spriteResolver()(d->name) : nullptr;
}

}  // namespace

template <class T>
engine::GameObject* MultiPlayerUI<T>::Find(const char* name) const {
    return Utils::FindChildGameObject(this->transform(), name, true);
}

template <class T>
void MultiPlayerUI<T>::ReadFields(const nlohmann::json& f) {
    UIScreen<T>::ReadFields(f);
    engine::FieldReader r(f, "MultiPlayerUI");
    // countDownTimer is the number of seconds counted before the load, and botTimer is the delay
    // between a match request and the request for a bot.
    r("teamIndex", teamIndex)("minLimitOfUserIDs", minLimitOfUserIDs)(
        "countDownTimer", countDownTimer)("botTimer", botTimer)("friendsPingTime", friendsPingTime);
}

// ---- Creation, enabling, set-up -------------------------------------------------------------

template <class T>
void MultiPlayerUI<T>::Awake() {
    UIScreen<T>::Awake();
    getUserStats = std::make_shared<GetUserStatsEvent>();
    // One flag event serves all team buttons. Its callback is set once here, and
    // callbackTeamFlagEvent reads the team's index back from the event.
    teamFlagEvent = std::make_shared<Data::TeamInfo::GetFlagData>();
    auto alive = alive_.weak();
    teamFlagEvent->callBack = [this, alive](std::shared_ptr<TeamFlagData> d) {
        if (!alive.expired()) callbackTeamFlagEvent(std::move(d));
    };
    if (engine::GameObject* go = Find("FBFriendsList"))
        _animator = go->GetComponent<engine::Animator>();
    loadingPanel = Find("LoadingPanelFriends");
    if (engine::GameObject* go = Find("ChallengeFriends"))
        friendsBtn = go->GetComponent<engine::Button>();
    roomSelection = Find("RoomSelections");
    opponentSelctionScreen = Find("OpponentSelectionScreen");
    friendRequestsScreen = Find("AllFriendRequests");
    engine::GameObject* root = this->gameObject();
    matchSearchingUI = root->GetComponentInChildren<Presentation::MatchSearchUI>(true);
    infinitScroll = root->GetComponentInChildren<InfinitScroll>(true);
    if (opponentSelctionScreen) {
        leftPanel =
            Utils::FindChildGameObject(opponentSelctionScreen->transform(), "LeftPanel", true);
        rightPanel = Utils::FindChildGameObject(opponentSelctionScreen->transform(),
                                                "RightCategoriesPanel", true);
    }
    // A field that already holds an object keeps it; the search by name only fills the empty ones.
    if (!searchResultUIPanel) searchResultUIPanel = Find("SearchResults");
    if (!matchBeginsInPanel) matchBeginsInPanel = Find("MatchBeginsInPanel");
    if (engine::GameObject* go = Find("coinClubAnimPanel"))
        coinClubAnimator = go->GetComponent<engine::Animator>();
    matchCountDown = Find("MatchBeginCountDown");
    fbFriendsBG = Find("FriendsBG");
    if (!searchBar) {
        if (engine::GameObject* go = Find("SearchBar"))
            searchBar = go->GetComponent<engine::InputField>();
    }
    EnableMatchMakingSearchUI(false);
}

template <class T>
void MultiPlayerUI<T>::Init() {
    UIScreen<T>::Init();
    // OnEnable does its work only once this is set, so an enabling before Init starts no timer,
    // subscription or request.
    managed_ = true;
}

template <class T>
void MultiPlayerUI<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    if (!managed_) return;
    auto alive = alive_.weak();
    this->Invoke("StartLogin", 0.5f, [this, alive] {
        if (!alive.expired()) StartLogin();
    });
    roomSelectionButtons = Find("Rooms");
    roomsContent = Find("RoomsHolder");
    // The value -1 equals neither 0 nor 1, so the first poll applies its result whatever it is.
    // Without it, a state left from the last visit could make ShowServerReachable return early.
    serverShown_ = -1;
    this->InvokeRepeating("ServerReachable", 0.0f, 0.25f, [this, alive] {
        if (!alive.expired()) ShowServerReachable(!ServerUnreachable());
    });
    // The handlers are registered before the rooms are requested, so that an answer given at once
    // finds its listener.
    RegisterEvents();
    GetUserCoin();
    StartConnection();
    EventSync(std::make_shared<RequestRoomsInfoEvent>());
    EventAsync(Data::TeamInfo::GetTeamPlayerIDs(
        teamIndex, true, [this](std::vector<int>* ids) { CallbackTeamPlayerDetails(ids); }));
}

// Leaving the screen first withdraws an open match request, then stops the delayed and repeating
// calls made in OnEnable and during play, and then drops the subscriptions.
template <class T>
void MultiPlayerUI<T>::OnDisable() {
    WithdrawRequest();
    this->CancelInvoke();
    subscriptions_.Clear();
    UIScreen<T>::OnDisable();
}

// Tells the server that the player no longer wants a match, both while waiting and during the
// countdown after an opponent was found. Once loading_ is set, the screen closes because the match
// starts, so no quit is sent. Clearing the flags makes a second call do nothing.
template <class T>
void MultiPlayerUI<T>::WithdrawRequest() {
    activateBot = false;
    if (loading_ || (!requestPending_ && !matched_)) return;
    engine::Debug::Log("Multiplayer: the lobby is left; the match request is withdrawn");
    requestPending_ = false;
    matched_ = false;
    EventAsync(QuitMatchEvent(0));
}

template <class T>
void MultiPlayerUI<T>::Start() {
    UIScreen<T>::Start();
    SetUpStep();
}

template <class T>
void MultiPlayerUI<T>::RegisterEvents() {
    // Cleared first so that a repeated registration does not leave a handler subscribed twice.
    subscriptions_.Clear();
    subscriptions_.Add(this, &MultiPlayerUI<T>::OnLoginListener);
    subscriptions_.Add(this, &MultiPlayerUI<T>::OnGameResponseListener);
    subscriptions_.Add(EventManager::EventDelegate<SocialFriendsUpdatedEvent>::Bind(
        this, [this](SocialFriendsUpdatedEvent&) { OnFriendsListener(); }));
    subscriptions_.Add(this, &MultiPlayerUI<T>::onReceivedLoginInfo);
    subscriptions_.Add(this, &MultiPlayerUI<T>::onReceivedSocialLoginInfo);
    subscriptions_.Add(this, &MultiPlayerUI<T>::OnRoomInfoResponseListener);
    subscriptions_.Add(this, &MultiPlayerUI<T>::OnLoginErrorListener);
}

template <class T>
void MultiPlayerUI<T>::OnFriendsListener() {}

// This step runs from Start and also on each managed enabling of the Pavilo view. Repeating it is
// harmless to the widgets: teamsBuilt_ stops a second set of team buttons, and OnGetRoomsCallback
// stops when the cards exist.
template <class T>
void MultiPlayerUI<T>::SetUpStep() {
    teamButton = Find("Team");
    teamContent = Find("TeamContent");
    CreateTeamsUI(TeamType::International);
    // Experience is asked for before the rooms, because GenetateRooms compares currentUserLevel
    // with each room's minimum level to lock or open its card.
    getUserStats->GetParamaters(
        [this](GetUserStatsEvent::Pairs& p) { GetUserExperienceLevelCallback(p); },
        {UserStats::Experience});
    EventAsync(getUserStats);
    EventAsync(
        GetRoomsInfo([this](const std::vector<RoomData>& rows) { OnGetRoomsCallback(rows); }));
}

template <class T>
void MultiPlayerUI<T>::CreateTeamsUI(TeamType type) {
    if (teamsBuilt_) return;
    EventAsync(Data::TeamInfo::GetTeamIndexesOfTeamType(
        type, [this](std::vector<int>* indexes) { callbackTeamIndexes(indexes); }));
}

template <class T>
void MultiPlayerUI<T>::callbackTeamIndexes(std::vector<int>* indexes) {
    if (!indexes || teamsBuilt_) return;
    // Set only when a list has arrived, so a null answer leaves the way open for another attempt.
    teamsBuilt_ = true;
    for (int index : *indexes) {
        teamFlagEvent->teamIndex = index;
        EventAsync(teamFlagEvent);
    }
}

// Makes one team button from the template for each flag answer. A team without a usable sprite
// still gets its button and name.
template <class T>
void MultiPlayerUI<T>::callbackTeamFlagEvent(std::shared_ptr<TeamFlagData> flag) {
    if (!flag || !teamButton || !teamContent) return;
    engine::GameObject* copy = engine::Instantiate(teamButton, teamContent->transform());
    if (!copy) return;
    copy->SetActive(true);
    // The object's name carries the team index. OnValueChange parses it back when the toggle is
    // switched on, so the name must stay a plain number.
    copy->name = std::to_string(teamFlagEvent->teamIndex);
    if (auto* image = Utils::FindChildGameObject(copy->transform(), "FlagImage", true)) {
        if (auto* img = image->GetComponent<engine::Image>())
            if (auto s = FlagSprite(flag->flagSprite)) {
                img->SetSprite(s);
                img->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
    }
    if (auto* t = copy->GetComponentInChildren<engine::Text>(true)) t->SetText(flag->teamName);
    if (auto* toggle = copy->GetComponent<engine::Toggle>())
        this->ReassignListenersToToggles(toggle);
}

template <class T>
void MultiPlayerUI<T>::GetUserExperienceLevelCallback(GetUserStatsEvent::Pairs& pairs) {
    for (const auto& p : pairs)
        if (p.key == UserStats::Experience)
            currentUserLevel = CricketUtils::GetCurrentLevelFromTotalXP(p.val);
}

// Row 0 gets no card: with 4 rows, n is 3 and the cards 1, 2 and 3 are made from rows 1 to 3. A
// list with fewer than 2 rows makes none.
template <class T>
void MultiPlayerUI<T>::OnGetRoomsCallback(const std::vector<RoomData>& rows) {
    const int n = static_cast<int>(rows.size()) - 1;
    if (rows.empty() || n < 1) return;
    for (int i = 1; i <= n; ++i) {
        // The template and the container are looked up in OnEnable; without either of them no card
        // can be made.
        if (!roomSelectionButtons || !roomsContent) return;
        // The cards are made once: the template is the container's first child.
        if (roomsContent->transform()->childCount() > n) return;
        engine::GameObject* card = GenetateRooms(roomSelectionButtons, roomsContent->transform(),
                                                 static_cast<int>(rows.size()), i, rows);
        if (!card) continue;
        // The row number becomes the card's name, and EnterInMultiplayerRoom reads it back as the
        // room id.
        card->name = std::to_string(i);
        card->SetActive(true);
        if (auto* info = card->GetComponent<Presentation::RoomInfo>()) {
            const auto& row = rows[static_cast<size_t>(i)];
            // The room's figures are stored on the card itself, so a later Play click needs only
            // the card and not the list of rows.
            info->betAmount = row.betAmount;
            info->rewardAmount = row.rewardAmount;
            info->level = row.minimumLevel;
            info->overs = row.overs;
            info->SetRoomInfo(row.betAmount, row.rewardAmount, row.overs);
        }
        this->ReassignListenersToButtons(card->GetComponentsInChildren<engine::Button>(true));
    }
}

template <class T>
engine::GameObject* MultiPlayerUI<T>::GenetateRooms(engine::GameObject* roomTemplate,
                                                    engine::Transform* container, int, int index,
                                                    const std::vector<RoomData>& rows) {
    auto* card = engine::Instantiate(roomTemplate, container);
    if (!card) return nullptr;
    const auto& row = rows[static_cast<size_t>(index)];
    auto* minimum = Utils::FindChildGameObject(card->transform(), "MinimumLevel", true);
    auto* play = Utils::FindChildGameObject(card->transform(), "Play", true);
    auto* playButton = play ? play->GetComponent<engine::Button>() : nullptr;
    // A level equal to the minimum is enough: with a minimum of 5, level 4 sees a locked card and
    // level 5 can play.
    if (currentUserLevel < row.minimumLevel) {
        if (auto* t = FirstText(minimum)) {
            // The level is added to the text the label already has, so a minimum of 5 puts "L5" at
            // its end. The card is a fresh copy of the template, so this is added once.
            t->SetText(t->text() + "L" + std::to_string(row.minimumLevel));
            minimum->SetActive(true);
        }
        if (auto* t = FirstText(play)) t->SetText("Locked");
        if (playButton) UIUtil::SetInteractability(playButton, false);
    } else {
        SetActive(minimum, false);
        if (auto* t = FirstText(play)) t->SetText("Play");
        if (playButton) UIUtil::SetInteractability(playButton, true);
    }
    return card;
}

// ---- Player data and login ------------------------------------------------------------------

template <class T>
void MultiPlayerUI<T>::StartLogin() {
    auto alive = alive_.weak();
    EventSync(
        std::make_shared<MySocialDetailsEvent>([this, alive](std::shared_ptr<SocialUserDetails> d) {
            if (!alive.expired()) OnMyDetailsListener(std::move(d));
        }));
}

template <class T>
void MultiPlayerUI<T>::OnMyDetailsListener(std::shared_ptr<SocialUserDetails> details) {
    // A null answer keeps the record that is already held.
    if (details) mydetails = std::move(details);
}

// Reads the coin balance on opening and again after a bet is taken; the answer updates both
// userCoin and the title bar.
template <class T>
void MultiPlayerUI<T>::GetUserCoin() {
    auto read = std::make_shared<GetUserStatsEvent>();
    read->GetParamaters([this](GetUserStatsEvent::Pairs& p) { onUserStatsValues(p); },
                        {UserStats::Coins});
    EventAsync(read);
}

template <class T>
void MultiPlayerUI<T>::onUserStatsValues(GetUserStatsEvent::Pairs& pairs) {
    for (const auto& p : pairs)
        if (p.key == UserStats::Coins) userCoin = static_cast<float>(p.val);
    // The title bar shows the coins the entry fees come from.
    if (auto* bar = Find("TitleBar"))
        if (auto* t = FirstText(Utils::FindChildGameObject(bar->transform(), "Coins", true)))
            t->SetText(std::to_string(static_cast<int>(userCoin)));
}

template <class T>
void MultiPlayerUI<T>::CallbackTeamPlayerDetails(std::vector<int>* ids) {
    // The ids are stored inside the player's record, so they are kept only if that record has
    // already arrived.
    if (ids && mydetails) mydetails->teamPlayers = *ids;
}

template <class T>
void MultiPlayerUI<T>::onReceivedLoginInfo(DeviceLoginDetailsEvent& e) {
    engine::Debug::LogError("onReceivedLoginInfo - " + e.userId);
    // The connection needs the id, name and URL from the record, so nothing is sent until the
    // record exists and its status is Ready. The social login below follows the same rule.
    if (mydetails && mydetails->loginStatus == RegisterUserStatus::Ready)
        EventAsync(ConnectMultiplayerEvent(mydetails->userid, mydetails->name, mydetails->url,
                                           LoginType::Fresh, LoginError::None));
}

template <class T>
void MultiPlayerUI<T>::onReceivedSocialLoginInfo(SocialLoginDetailsEvent&) {
    if (mydetails && mydetails->loginStatus == RegisterUserStatus::Ready)
        EventAsync(ConnectMultiplayerEvent(mydetails->userid, mydetails->name, mydetails->url,
                                           LoginType::Fresh, LoginError::None));
}

template <class T>
void MultiPlayerUI<T>::OnLoginListener(MultiplayerConnectionResponse&) {
    pingTimer = friendsPingTime - 1.0f;
}

// Spreads the player counts over the room cards. An entry's key is compared with the bet amount,
// and the first card with that bet takes the count.
template <class T>
void MultiPlayerUI<T>::OnRoomInfoResponseListener(RoomsInfoResponseEvent& e) {
    if (!roomsContent) return;
    std::vector<Presentation::RoomInfo*> cards;
    for (auto* card : roomsContent->GetComponentsInChildren<Presentation::RoomInfo>(false))
        cards.push_back(card);
    if (cards.empty()) return;
    // The total starts at 20 for each answer and is replaced only by a larger count under key 0. A
    // count of 57 shows 57, while 12 still shows 20.
    activeWebsockets = 20;
    for (const auto& [key, count] : e.roomsInfo) {
        for (auto* card : cards) {
            if (card->betAmount == key) {
                card->SetPlayerOnline(count);
                break;
            }
            if (key == 0 && count > 20) activeWebsockets = count;
        }
    }
    if (auto* t = FirstText(Find("TotalGP"))) t->SetText(std::to_string(activeWebsockets));
}

template <class T>
void MultiPlayerUI<T>::OnLoginErrorListener(MultiplayerConnectionError& e) {
    // The three token and host errors offer a choice between trying again and leaving for the main
    // menu. An account that is already logged in gets only the way out, and other errors show
    // nothing.
    switch (e.error) {
        case LoginError::InvalidToken:
        case LoginError::TokenExpired:
        case LoginError::OldHost:
            EventAsync(UIPopUPEvent(
                kLoginErrorTitle, kTryAgain, [this] { OnYesPopUP(); }, [this] { OnNoPopUp(); },
                false));
            break;
        case LoginError::LoggedIn:
            EventAsync(UIPopUPEvent(
                kLoginErrorTitle, kSameId, [this] { OnNoPopUp(); }, false));
            break;
        default:
            break;
    }
}

template <class T>
void MultiPlayerUI<T>::OnYesPopUP() {
    StartConnection();
}

template <class T>
void MultiPlayerUI<T>::OnNoPopUp() {
    EventSync(std::make_shared<UIScreenEvent>(static_cast<int>(MenuScreenID::MainMenu),
                                              UIScreenEventType::Menu));
}

// ---- Panels ---------------------------------------------------------------------------------

template <class T>
void MultiPlayerUI<T>::EnableRoomSelectionUI(bool on) {
    // The room selection object is hidden for both values; the flag decides only about the
    // opponent selection screen.
    SetActive(roomSelection, false);
    SetActive(opponentSelctionScreen, on);
}

// Works in two ways. With get true it only reports whether the results are visible and ignores
// set. Otherwise it shows either the results or the two side panels, never both, and if one of the
// three is missing it changes nothing and returns false.
template <class T>
bool MultiPlayerUI<T>::EnableSearchResultUI(bool set, bool get) {
    if (get) return searchResultUIPanel && searchResultUIPanel->activeInHierarchy();
    if (!searchResultUIPanel || !leftPanel || !rightPanel) return false;
    searchResultUIPanel->SetActive(set);
    leftPanel->SetActive(!set);
    rightPanel->SetActive(!set);
    return set;
}

// Follows the same pattern as EnableSearchResultUI: get true asks for the visible state, get false
// applies set and returns it.
template <class T>
bool MultiPlayerUI<T>::EnableFriendRequestsUI(bool set, bool get) {
    if (get) return friendRequestsScreen && friendRequestsScreen->activeInHierarchy();
    SetActive(friendRequestsScreen, set);
    return set;
}

template <class T>
void MultiPlayerUI<T>::EnableMatchMakingSearchUI(bool on) {
    if (matchSearchingUI) {
        matchSearchingUI->gameObject()->SetActive(on);
        if (on) SetActive(matchBeginsInPanel, false);
    }
    // A match answer switches the scroll off, so it has to be switched on again for the next
    // search. Closing the search leaves it alone.
    if (on && infinitScroll) infinitScroll->gameObject()->SetActive(true);
}

template <class T>
void MultiPlayerUI<T>::EnableFriendsUI(bool on) {
    if (friendsBtn) friendsBtn->gameObject()->SetActive(on);
}

template <class T>
void MultiPlayerUI<T>::EnableLoadingPanel(bool on) {
    SetActive(loadingPanel, on);
    // The friends button is the opposite of the loading panel, so it cannot be pressed while the
    // panel is up.
    EnableFriendsUI(!on);
}

// Puts the panels into their opening state: loading panel and opponent selection shown; friends,
// match search and results hidden. It is used on enabling and when the player chooses to try again
// after a login error.
template <class T>
void MultiPlayerUI<T>::StartConnection() {
    EnableLoadingPanel(true);
    fbFriendsBG = Find("FriendsBG");
    SetActive(fbFriendsBG, false);
    EnableRoomSelectionUI(true);
    EnableMatchMakingSearchUI(false);
    EnableSearchResultUI(false, false);
}

// ---- Play -----------------------------------------------------------------------------------

template <class T>
void MultiPlayerUI<T>::EnterInMultiplayerRoom() {
    if (!roomInfo) return;
    const int roomId = ReadInt(roomInfo->gameObject()->name).value_or(0);
    // The chosen room is announced before the game request. LoadGame later asks for the selected
    // room to learn which bet to take.
    EventAsync(RoomSelectedEvent(roomId));
    const std::string myName = mydetails->name;
    EventSync(std::make_shared<SendGameRequest>("", roomInfo->betAmount, myName, mydetails->xp(),
                                                mydetails->url, teamIndex, mydetails->MyTeamName(),
                                                mydetails->teamPlayers, false));
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
        {GameSettingType::TeamA, teamIndex}, {GameSettingType::Overs, roomInfo->overs}}));
    EnableRoomSelectionUI(false);
    if (matchSearchingUI) {
        matchSearchingUI->SetUserInfo(myName.empty() ? "UnKnown" : myName, mydetails->level(),
                                      roomInfo->betAmount, mydetails->MyTeamName(), teamIndex,
                                      roomInfo->overs);
        // The reward reads 0 during the search; the room's real amount appears one second after an
        // opponent is found.
        matchSearchingUI->SetRewardAmount(0);
    }
    EnableMatchMakingSearchUI(true);
    // From here one answer is accepted. Clearing matched_ and setting activateBot starts the new
    // request without traces of an earlier one.
    requestPending_ = true;
    matched_ = false;
    activateBot = true;
    auto alive = alive_.weak();
    this->Invoke("RaiseBotRequest", botTimer, [this, alive] {
        if (!alive.expired()) RaiseBotRequest();
    });
}

template <class T>
void MultiPlayerUI<T>::RaiseBotRequest() {
    // The flag is cleared when an answer arrives or the lobby is left, so a timer that still fires
    // asks for nothing. The request stays pending after this call, which lets the bot's answer
    // through in OnGameResponseListener.
    if (!activateBot) return;
    EventAsync(BotGameRequestEvent());
    activateBot = false;
}

template <class T>
void MultiPlayerUI<T>::OnGameResponseListener(GameResponse& e) {
    if (!matchSearchingUI) return;
    // One answer per request: a second one (the server pairing the player after the bot
    // request, say) would take the bet twice and load the match twice, and an answer to a
    // withdrawn request would start a match the player left.
    if (!requestPending_ || matched_ || loading_) {
        engine::Debug::LogWarning(
            "Multiplayer: a match answer without a waiting request is "
            "ignored (" +
            e.opponentID + ")");
        return;
    }
    if (!mydetails) {
        engine::Debug::LogWarning("Multiplayer: a match answer before the player's record");
        return;
    }
    // Both flags change before the events below are sent, so a second answer arriving meanwhile is
    // already turned away.
    requestPending_ = false;
    matched_ = true;
    // The team is replaced in the event itself, so the game settings, the opponent's details and
    // the card below all use the same index.
    if (e.isBot) e.opponentTeam = 13;
    EventAsync(
        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamB, e.opponentTeam}}));
    // The record is updated before the card is filled, because the card takes opponentTeamName
    // from it.
    mydetails->SetOpponentDetails(e.opponentID, e.opponentName, e.opponentUrl, e.opponentTeam,
                                  e.teamPlayers, e.teamName, e.opponentXP, e.isBot);
    matchSearchingUI->SetOpponentInfo(e.opponentName, e.opponentLevel(),
                                      mydetails->opponentTeamName, e.opponentTeam, e.opponentUrl);
    EventAsync(Store::SavePlayedWithMultiplayerFriendDetails(e.opponentID, e.opponentName,
                                                             e.opponentUrl, e.opponentXP));
    if (infinitScroll) infinitScroll->gameObject()->SetActive(false);
    SetActive(matchCountDown, true);
    PlayClubAnimation();
    // An opponent is found, so the bot is no longer needed. The flag and the cancelled timer both
    // stop the pending request.
    activateBot = false;
    this->CancelInvoke("RaiseBotRequest");
    matchCountDown = Find("MatchBeginCountDown");
    countdown_ = this->StartCoroutine(MatchBeginTimer(countDownTimer));
}

// Shows the same bet on both players' sides, or 0 when no room is chosen, and plays the animation.
// The reward follows one second later; without the animator the whole step is skipped, including
// the reward.
template <class T>
void MultiPlayerUI<T>::PlayClubAnimation() {
    if (!coinClubAnimator) return;
    const std::string bet = roomInfo ? std::to_string(roomInfo->betAmount) : "0";
    auto* panel = coinClubAnimator->transform();
    for (const char* side : {"p1Coins", "p2Coins"})
        if (auto* t = FirstText(Utils::FindChildGameObject(panel, side, true))) t->SetText(bet);
    coinClubAnimator->SetTrigger("bet");
    auto alive = alive_.weak();
    this->Invoke("DisplayRewardAmount", 1.0f, [this, alive] {
        if (!alive.expired()) DisplayRewardAmount();
    });
}

template <class T>
void MultiPlayerUI<T>::DisplayRewardAmount() {
    if (matchSearchingUI && roomInfo) matchSearchingUI->SetRewardAmount(roomInfo->rewardAmount);
}

// A value of 3 shows 3, 2 and 1 for one second each and then loads. With 0 the load follows at
// once, and a negative value ends the routine without one.
template <class T>
engine::Routine MultiPlayerUI<T>::MatchBeginTimer(int seconds) {
    if (seconds < 0) co_return;
    SetActive(matchCountDown, true);
    for (int i = seconds; i >= 1; --i) {
        if (auto* t = FirstText(matchCountDown)) t->SetText("Match Begins in " + std::to_string(i));
        co_await engine::WaitForSeconds(1.0f);
    }
    LoadGame();
}

template <class T>
void MultiPlayerUI<T>::LoadGame() {
    if (loading_) return;
    // Set before the load event, for two reasons: a second call returns above, and WithdrawRequest
    // does not send a quit when the scene change disables this screen.
    loading_ = true;
    // The bet is taken here and not at the Play click, so a player who leaves during the search or
    // the countdown pays nothing. If no room is returned, nothing is taken.
    EventAsync(GetSelectedRoomData([this](std::shared_ptr<LobbyRoomData> room) {
        if (room) PlaceBet(room->betAmount);
    }));
    EventSync(std::make_shared<LoadSceneEvent>("Game", true));
}

template <class T>
void MultiPlayerUI<T>::PlaceBet(int bet) {
    auto reward = std::make_shared<RewardValData>();
    // A bet is booked as a negative reward: a bet of 100 adds -100 of soft currency. The balance
    // is then read again so the title bar follows.
    reward->Add(RewardType::SoftCurrency, -bet);
    EventAsync(UserProfileRewardEvent(reward));
    GetUserCoin();
}

// ---- Controls -------------------------------------------------------------------------------

template <class T>
void MultiPlayerUI<T>::OnClick(engine::Button* button) {
    UIScreen<T>::OnClick(button);
    if (!button) return;
    const std::string name = button->gameObject()->name;
    if (name == "Play") {
        // The button sits inside its room card, so the card is found by going up through the
        // parents. It stays in roomInfo for the request, the coin animation and the reward.
        roomInfo = button->gameObject()->GetComponentInParent<Presentation::RoomInfo>();
        if (roomInfo) {
            if (!mydetails) {
                // The player's record comes half a second after the screen opens.
                engine::Debug::LogWarning("Multiplayer: Play before the player's record arrived");
            } else if (requestPending_ || matched_ || loading_) {
                engine::Debug::LogWarning("Multiplayer: Play while a match is already asked for");
            } else if (userCoin >= static_cast<float>(roomInfo->betAmount)) {
                EnableFriendRequestsUI(false, false);
                EnterInMultiplayerRoom();
            } else {
                EventAsync(UIPopUPEvent("", kNotEnoughCoins, nullptr, true));
            }
        }
    } else if (name == "ChallengeFriends") {
        fbFriendsBG = Find("FriendsBG");
        // The background and the animator's IsOpen flag are each turned over from their own
        // current state, so the same button opens and closes the list.
        if (fbFriendsBG) fbFriendsBG->SetActive(!fbFriendsBG->activeSelf());
        if (_animator) _animator->SetBool("IsOpen", !_animator->GetBool("IsOpen"));
        EventSync(std::make_shared<GetOnlineUsersRequestEvent>(0));
    } else if (name == "Back") {
        EnableSearchResultUI(false, false);
    } else if (name == "Friends") {
        engine::Debug::Log("Called Friends.");
    } else if (name == "InviteButton") {
        engine::Debug::Log("Called InviteButton");
    } else if (name == "FriendRequestsButton") {
        engine::Debug::Log("Called FriendRequestsButton");
        EnableSearchResultUI(false, false);
        EnableRoomSelectionUI(false);
        SetActive(friendRequestsScreen, true);
    } else if (name == "BackScreen") {
        engine::Debug::Log("Called BackScreen in Multiplayer");
        // Both calls pass get as true and so only ask what is visible. If results or requests are
        // open, the button closes them and stays on this screen.
        if (EnableSearchResultUI(false, true) || EnableFriendRequestsUI(false, true)) {
            EnableSearchResultUI(false, false);
            EnableRoomSelectionUI(true);
            SetActive(friendRequestsScreen, false);
        } else {
            // With nothing open the button acts as a plain Back: it is renamed, sent through
            // OnClick again so that the base class sees the name "Back", and then given its old
            // name from the copy taken above.
            button->gameObject()->name = "Back";
            OnClick(button);
            button->gameObject()->name = name;
        }
    }
    engine::Debug::Log("Inside Multiplayer OnClick");
}

template <class T>
void MultiPlayerUI<T>::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreen<T>::OnValueChange(toggle, isOn);
    // Only the toggle being switched on chooses a team; the one going off would otherwise write
    // its own index. Names that are not a positive number leave the choice unchanged.
    if (!isOn || !toggle) return;
    if (auto v = ReadInt(toggle->gameObject()->name); v && *v > 0) teamIndex = *v;
}

template <class T>
void MultiPlayerUI<T>::Update() {
    UIScreen<T>::Update();
}

template <class T>
bool MultiPlayerUI<T>::ServerUnreachable() {
    // Only the logged-out status counts as unreachable; with other statuses the rooms stay
    // visible.
    return NativeWrapper::Instance().loginStatus() == HttpLoginStatus::LoggedOut;
}

// Without the game server nothing here can happen: the rooms give way to a notice, and no
// count of players is shown.
template <class T>
void MultiPlayerUI<T>::ShowServerReachable(bool reachable) {
    // The poll comes here four times a second, so the work is done only when the state changes.
    // This also keeps the player count from being overwritten on each poll.
    if (serverShown_ == static_cast<int>(reachable)) return;
    serverShown_ = static_cast<int>(reachable);
    if (!reachable)
        engine::Debug::LogWarning("Multiplayer: the game server cannot be reached; no rooms");
    SetActive(Find("NoServer"), !reachable);
    SetActive(roomsContent, reachable);
    if (!reachable)
        if (auto* t = FirstText(Find("TotalGP"))) t->SetText("0");
}

// The member bodies are defined in this source file, so the one form in use must be instantiated
// here for other files to link against it.
template class MultiPlayerUI<MenuScreenID>;

// ---- The menu's view ------------------------------------------------------------------------

namespace Pavilo {

void MultiPlayerUI::ReadFields(const nlohmann::json& f) {
    cricket::MultiPlayerUI<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "Pavilo.MultiPlayerUI");
    r("loadingScreenDisplayTime", loadingScreenDisplayTime);
}

void MultiPlayerUI::OnEnable() {
    cricket::MultiPlayerUI<MenuScreenID>::OnEnable();
    if (!managed_) return;
    // After a match was loaded these flags may still be set, and then Play would be refused and
    // LoadGame would return at once. Each new visit therefore starts without a request.
    loading_ = false;
    requestPending_ = false;
    matched_ = false;
    // Has to come before ResetCategories, because it fills the toggle fields that are reset there.
    InitAllServerCalls();
    StartCoroutine(CloseLoading());
    if (opponentSelctionScreen && opponentSelctionScreen->activeSelf()) {
        InitializeCategories(1);
        InitializeCategories(0);
        ResetCategories();
    }
    OnViewEnabled();
}

void MultiPlayerUI::OnDisable() {
    OnViewDisabled();
    cricket::MultiPlayerUI<MenuScreenID>::OnDisable();
}

void MultiPlayerUI::InitAllServerCalls() {
    SetUpStep();
    EnableRoomSelectionUI(true);
    EnableLoadingPanel(true);
    // The listeners stay on the toggles between visits. Adding them again would run
    // OnCatergoryChange several times for one click.
    if (tabsWired_) return;
    tabsWired_ = true;
    struct Tab {
        const char* name;
        CategoryName tab;
        // The address of the member is kept in the table, so the loop can store the toggle it
        // finds in the matching field.
        engine::Toggle** field;
    };
    for (const Tab& t :
         {Tab{"RoomsButton", CategoryName::roomsPanel, &roomReference},
          Tab{"GlobalPlayersButton", CategoryName::globalPlayers, &globalPlayersLoadReference},
          Tab{"GameFriendsButton", CategoryName::gameFriends, &gameFriendsLoadReference}}) {
        engine::GameObject* go = Find(t.name);
        auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
        if (!toggle) continue;
        *t.field = toggle;
        // The tab is copied for the listener, because the table entry exists only while the loop
        // runs.
        const CategoryName tab = t.tab;
        toggle->onValueChanged.AddListener(
            [this, tab, toggle](bool on) { OnCatergoryChange(tab, toggle, on); });
    }
}

engine::Routine MultiPlayerUI::CloseLoading() {
    // The panel closes after a fixed time, whether or not the server's answers have arrived.
    co_await engine::WaitForSeconds(loadingScreenDisplayTime);
    SetActive(Find("LoadingPanelFriends"), false);
}

// The kind is passed on with the request for online users: the global tab sends 0 and the friends
// tab 1.
void MultiPlayerUI::InitializeCategories(int kind) {
    EventAsync(MySocialDetailsEvent([](std::shared_ptr<SocialUserDetails>) {}));
    EventSync(std::make_shared<GetOnlineUsersRequestEvent>(kind));
}

void MultiPlayerUI::ResetCategories() {
    if (roomReference) roomReference->SetIsOn(true);
    if (globalPlayersLoadReference) globalPlayersLoadReference->SetIsOn(false);
    if (gameFriendsLoadReference) gameFriendsLoadReference->SetIsOn(false);
}

void MultiPlayerUI::PanelSetter(bool roomsPanel, bool listholder, bool clear) {
    // Clearing comes first and ignores the other two flags, so emptying the list and showing it
    // takes two calls, as the friends tab does.
    if (clear) {
        if (auto* content = Find("UserDetailsContent")) ClearList(content->transform());
        return;
    }
    SetActive(Find("RoomsPanelHolder"), roomsPanel);
    SetActive(Find("ListHolder"), listholder);
}

void MultiPlayerUI::ClearList(engine::Transform* container) {
    if (!container) return;
    // Going from the last child to the first keeps the remaining indexes valid, even if a child
    // leaves the container as soon as it is destroyed.
    for (int i = container->childCount() - 1; i >= 0; --i)
        engine::Destroy(container->GetChild(i)->gameObject());
}

void MultiPlayerUI::OnCatergoryChange(CategoryName tab, engine::Toggle* toggle, bool on) {
    auto* image = toggle ? toggle->gameObject()->GetComponentInParent<engine::Image>() : nullptr;
    if (image) image->SetColor(on ? categoryOn : categoryOff);
    // A tab being switched off only changes its colour. The panels are set by the tab that is
    // switched on, so one change of tab sets them once.
    if (!on) return;
    switch (tab) {
        case CategoryName::roomsPanel:
            PanelSetter(true, false, false);
            break;
        case CategoryName::globalPlayers:
            InitializeCategories(0);
            PanelSetter(false, true, false);
            break;
        case CategoryName::gameFriends:
            InitializeCategories(1);
            PanelSetter(false, false, true);
            PanelSetter(false, true, false);
            break;
    }
}

}  // namespace Pavilo

}  // namespace cricket
