/*
 * Turns server answers into user rows under two containers, one for listed users and one for
 * search results. Both paths filter the incoming data, copy the row template through NewRow and
 * show a row only if its data is complete. An in-game friend without a name triggers a look-up,
 * whose answer comes back through OnResponseToSearchUser and adds further rows. Row buttons carry
 * the user's id as their object name, which the click handlers read back. The row flags and
 * counters are members shared by these loops, and userDetails must have arrived before an
 * invitation can go out.
 */
#include "game/ui/social/LobbyFriends.h"

#include <unordered_set>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "game/ui/social/FacebookFriendsListUI.h"
#include "game/ui/social/FriendPictures.h"
#include "game/ui/social/SocialCommon.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using social::Child;

void LobbyFriends::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "LobbyFriends");
    r("userRowTemplate", userRowTemplateName)("separator", separator);
}

engine::GameObject* LobbyFriends::Find(const std::string& name) const {
    return Child(gameObject(), name);
}

FacebookFriendsListUI* LobbyFriends::Panel() const {
    return gameObject()->GetComponentInChildren<FacebookFriendsListUI>(true);
}

// Looks the scene objects up once and keeps plain pointers, which later code tests before use.
// ReadFields has to run first, because userRowTemplateName decides which object becomes the
// template.
void LobbyFriends::Awake() {
    view_ = GetComponent<Pavilo::MultiPlayerUI>();
    TeamPlayerContent = Find("TeamPlayerContent");
    NoResultFoundPanel = Find("NoResultFoundPanel");
    UserDetailsContent = Find("UserDetailsContent");
    searchResultsContent = Find("searchResultsContent");
    userRowTemplate = Find(userRowTemplateName);
}

void LobbyFriends::OnEnable() { InitAllServerCalls(); }

void LobbyFriends::InitAllServerCalls() {
    subscriptions_.Add(this, &LobbyFriends::OnOnlineUsersResponseEvent);
    subscriptions_.Add(this, &LobbyFriends::OnResponseToSearchUser);
    subscriptions_.Add(this, &LobbyFriends::onResponseToAllFriendRequest);
    subscriptions_.Add(this, &LobbyFriends::OnFriendsListener);
    // The details may be delivered after this component is gone. alive_ is destroyed with it, so
    // the expired weak pointer stops the callback from using this.
    std::weak_ptr<int> alive = alive_;
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) OnMySocialDetails(std::move(d));
    }));
    // OnEnable can run many times, while listeners add up. Wired twice, one press of
    // ChallengeFriends would open the panel and shut it again, and one press of SearchButton would
    // send two searches.
    if (!searchWired_) {
        searchWired_ = true;
        if (auto* go = Find("SearchButton"))
            if (auto* b = go->GetComponent<engine::Button>())
                b->onClick.AddListener([this] { OnSearchButton(); });
        // The lobby's button opens and closes the social friends panel with its backdrop.
        // (the panel's own header button of that name closes it again).
        for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name == "ChallengeFriends")
                b->onClick.AddListener([this] {
                    if (auto* panel = Find("FBFriendsList")) panel->SetActive(!panel->activeSelf());
                });
    }
}

// Removes the rows but keeps the data: userDetails, addedFriends and the received lists survive
// until the next enable. A row can therefore vanish while its OnWaitingEnd is still waiting.
void LobbyFriends::OnDisable() {
    if (TeamPlayerContent) social::ClearChildren(TeamPlayerContent->transform());
    if (UserDetailsContent) social::ClearChildren(UserDetailsContent->transform());
    social::SetActive(Find("AllFriendRequests"), false);
}

void LobbyFriends::OnMySocialDetails(std::shared_ptr<SocialUserDetails> details) {
    userDetails = std::move(details);
}

// ---- Lists ----------------------------------------------------------------------------------

void LobbyFriends::AddRequestsIntoUserDetails(const std::vector<ActiveUserInfo>& users) {
    // There is no list to extend before OnMySocialDetails has delivered the details, so ids that
    // come earlier are not added here.
    if (!userDetails) return;
    auto& list = userDetails->inGameFriendsList;
    // The set starts with the ids already listed and grows with each insert, so repeats within
    // users are dropped too: a list of A, B given B, C, C becomes A, B, C.
    std::unordered_set<std::string> listed(list.begin(), list.end());
    for (const auto& u : users)
        if (listed.insert(u.Id).second) list.push_back(u.Id);
    std::string ids;
    for (const auto& id : list) ids += (ids.empty() ? "" : " ") + id;
    Debug::LogError("In-game friends: " + ids);
}

// isAddedUsers tells the player's in-game friends from other online users. The order of the steps
// matters: onlineFriends is zeroed before PopulateFriendDetails counts it, and read afterwards for
// the message and the totals.
void LobbyFriends::OnOnlineUsersResponseEvent(OnlineUsersResponseEvent& e) {
    std::vector<ActiveUserInfo> users;
    size_t refused = 0;
    for (const auto& u : e.activeUsers) {
        // The cap counts accepted users, not those looked at, so refused ids take up no rows.
        // Because the test comes before the next entry is added, a list that fits exactly gives no
        // warning.
        if (users.size() >= social::kMaxRows) {
            Debug::LogWarning("Lobby: a list of " + std::to_string(e.activeUsers.size()) +
                              " users cut to " + std::to_string(users.size()));
            break;
        }
        if (!social::IsUserId(u.Id)) {
            ++refused;
            continue;
        }
        users.push_back(u);
    }
    if (refused)
        Debug::LogWarning("Lobby: " + std::to_string(refused) +
                          " listed users with an invalid user id refused");
    // Only users that passed the id check are stored. GetFriendByGameID falls back on this copy
    // for people outside the social friends list.
    globalFriendsReceived = users;
    if (view_) view_->globalFriendsReceived = users;
    if (e.isAddedUsers) AddRequestsIntoUserDetails(users);
    activeFriendsReceived.clear();
    onlineFriends = 0;
    if (users.empty()) {
        Debug::Log(std::string("e.activeUsers.Count == 0:-") + (e.isAddedUsers ? "True" : "False"));
        EmptyListMessage(true, "No Friends.");
    }
    for (const auto& u : users) {
        EmptyListMessage(false, "");
        Debug::Log(u.Id + " " + social::Cut(u.name, "user name") + " " + std::to_string(u.level) +
                   " " + social::Cut(u.url, "picture address", 256));
        activeFriendsReceived.emplace_back(u.Id, u.name, u.level, u.url, u.status);
    }
    // PopulateFriendDetails only appends, so the old rows have to go first. The answer to a name
    // look-up relies on the same behaviour to add its rows to those already shown.
    if (UserDetailsContent) social::ClearChildren(UserDetailsContent->transform());
    fromLookup_ = false;
    PopulateFriendDetails(&activeFriendsReceived, e.isAddedUsers);
    // Uses the count just made. Five friends who all have status 0 leave onlineFriends at 0, so
    // the message appears although five names may be listed.
    if (e.isAddedUsers && onlineFriends == 0) EmptyListMessage(true, "No Friends online.");
    SetPlayerCounts(e.isAddedUsers, static_cast<int>(users.size()));
}

// The copy starts hidden, so incomplete data is not shown; the caller activates the row if success
// is still true. Callers must set success to true beforehand, because an empty ID clears it here.
// The id as row name lets OnInvite find the row again.
engine::GameObject* LobbyFriends::NewRow(engine::GameObject* container, const FriendList& entry) {
    if (!container || !userRowTemplate) return nullptr;
    auto* row = engine::Instantiate(userRowTemplate, container->transform());
    row->SetActive(false);
    if (entry.ID.empty()) {
        Debug::LogError("friendDetails.GetID():- ");
        success = false;
    } else {
        row->name = entry.ID;
    }
    social::SetActive(Child(row, "totalMatches"), false);
    social::SetActive(Child(row, "totalMatchesRuns"), false);
    if (auto* bg = Child(row, "LevelTextBg"))
        if (auto* t = bg->GetComponentInChildren<engine::Text>(true))
            t->SetText("Level\n" +
                       std::to_string(CricketUtils::GetCurrentLevelFromTotalXP(entry.level)));
    return row;
}

// Appends one row per entry. For in-game friends the status picks the marker and feeds
// onlineFriends; everyone else gets the invite marker. Statuses 1, 2, 3 and 0 give two invite
// markers, one match marker, one offline marker and an onlineFriends increase of 3.
void LobbyFriends::PopulateFriendDetails(const std::vector<FriendList>* list, bool inGameFriends) {
    if (!list) return;
    searchFriendsIds = "";
    for (const FriendList& entry : *list) {
        success = true;
        // These are members, so they keep the previous row's values unless reset. Without this, a
        // friend with status 0 listed after one with status 3 would show both the match and the
        // offline marker.
        invite = inMatch = offline = false;
        auto* row = NewRow(UserDetailsContent, entry);
        if (!row) return;
        if (entry.name.empty()) {
            Debug::LogError("friendDetails.friendDetails.GetName():- ");
            success = false;
        } else if (auto* bg = Child(row, "UserNameBG")) {
            if (auto* t = bg->GetComponentInChildren<engine::Text>(true))
                t->SetText(social::Cut(entry.name, "user name"));
        }
        if (inGameFriends) {
            switch (entry.status) {
                case 1:
                case 2:
                    invite = true;
                    ++onlineFriends;
                    break;
                case 3:
                    inMatch = true;
                    ++onlineFriends;
                    break;
                case 0:
                    offline = true;
                    break;
                // An unknown status leaves all three markers off and the friend uncounted, yet the
                // row still appears if its data is complete.
                default:
                    Debug::LogWarning("Lobby: unknown status " + std::to_string(entry.status) +
                                      " of " + entry.ID);
                    break;
            }
        } else {
            invite = true;
        }
        social::SetActive(Child(row, "InviteImage"), invite);
        social::SetActive(Child(row, "InMatchText"), inMatch);
        social::SetActive(Child(row, "Offline"), offline);
        if (auto* go = Child(row, "InviteButton")) {
            if (entry.ID.empty()) {
                Debug::LogError("friendDetails.friendDetails.GetID():- ");
                success = false;
            } else {
                // The button's name is how OnInvite learns whom to invite. Any lookup by the name
                // InviteButton has to happen before this rename.
                go->name = entry.ID;
                if (auto* b = go->GetComponent<engine::Button>())
                    b->onClick.AddListener([this, b] { OnInvite(b); });
            }
        }
        if (entry.imageURL.size() > 8) updateFriendImage(entry.imageURL, Child(row, "UserImage"));
        // Friends whose row can't be shown are gathered for one request after the loop: A and C
        // without names give "A,C," with the default separator. fromLookup_ blocks this for rows
        // that are themselves a look-up answer; otherwise a name that stays missing would be asked
        // for again and again.
        if (inGameFriends && !success && !fromLookup_) {
            Debug::Log("searchFriendsIds: " + searchFriendsIds);
            searchFriendsIds += entry.ID + separator;
            searchFriends = true;
        }
        if (success)
            row->SetActive(true);
        else
            Debug::LogError("Friend couldn't be instantiated. Succes = False .");
    }
    if (searchFriends) {
        Debug::Log("searchFriendsIds (inside searchfriends before raising event): " +
                   searchFriendsIds);
        // The mode comes back with the answer and lets OnResponseToSearchUser route it into this
        // list instead of the search results.
        EventSync(std::make_shared<SearchUserEvent>(searchFriendsIds, SearchMode::OfflineFriend));
        searchFriends = false;
    }
}

void LobbyFriends::onResponseToAllFriendRequest(ResponseToAllFriendRequest& e) {
    // Seeded with the friends already stored and shared by both passes below, so a repeated answer
    // adds nothing and a friend found in both the received and the sent list is stored once.
    std::unordered_set<std::string> known(addedFriends.begin(), addedFriends.end());
    auto add = [&](const std::vector<FriendRequestInfo>& list) {
        size_t n = 0;
        for (const auto& r : list) {
            // Counts the entries looked at, accepted or not, and starts afresh for each list, so a
            // long received list doesn't use up the allowance of the sent one.
            if (++n > social::kMaxListEntries) break;
            if (r.status == "accept" && social::IsUserId(r.friendId) &&
                known.insert(r.friendId).second)
                addedFriends.push_back(r.friendId);
        }
    };
    add(e.friendIdsreceived);
    add(e.friendIdssent);
    for (const auto& id : addedFriends) Debug::Log("Added Friend Id's:" + id);
}

// ---- Search ---------------------------------------------------------------------------------

void LobbyFriends::OnSearchButton() {
    Debug::Log("Clicked SearchButton in Multiplayer");
    // Without a view the limit is 9 and the text is empty, so the pop-up appears and nothing is
    // sent. The limit is inclusive: nine bytes of text satisfy a minimum of 9.
    const int minimum = view_ ? view_->minLimitOfUserIDs : 9;
    const std::string text = view_ && view_->searchBar ? view_->searchBar->text() : std::string();
    if (static_cast<int>(text.size()) >= minimum) {
        EventSync(std::make_shared<SearchUserEvent>(text, SearchMode::Search));
        if (view_) view_->EnableSearchResultUI(true, false);
    } else {
        EventAsync(UIPopUP::UIPopUPEvent(kSearchTitle, kSearchMessage, nullptr, true));
    }
}

std::vector<LobbyFriends::FriendList> LobbyFriends::FoundUsers(
    const std::vector<FoundUserData>& found, bool offlineRows) const {
    std::vector<FriendList> out;
    size_t skipped = 0;
    for (const auto& u : found) {
        if (out.size() >= social::kMaxRows) {
            Debug::LogWarning("Lobby: a search answer of " + std::to_string(found.size()) +
                              " users cut to " + std::to_string(out.size()));
            break;
        }
        int level = 0;
        // ReadInt also fills level. A user whose id or level is refused is left out completely
        // instead of being shown with level 0.
        if (!social::IsUserId(u.userId) || !social::ReadInt(u.level, level)) {
            ++skipped;
            continue;
        }
        // The type of the fifth argument selects the FriendList constructor: an int means url then
        // status, a string means email then url. Email and url are both strings, so swapping them
        // would still compile and put the wrong text into imageURL. Status 0 gives look-up rows
        // their offline marker.
        if (offlineRows)
            out.emplace_back(u.userId, u.userName, level, u.url, 0);
        else
            out.emplace_back(u.userId, u.userName, level, u.email, u.url);
    }
    if (skipped)
        Debug::LogWarning("Lobby: " + std::to_string(skipped) +
                          " found users without a valid id or level left out");
    return out;
}

void LobbyFriends::OnResponseToSearchUser(RespondToSearchUserEvent& e) {
    engine::InputField* field = view_ ? view_->searchBar : nullptr;
    // Read before the field is cleared below, because the results title and the message for an
    // empty result both quote it.
    const std::string key = field ? field->text() : std::string();
    if (e.searchMode == SearchMode::Search) {
        resultsCounts = 0;
        PopulateSearchResults(FoundUsers(e.FoundUserData, false), key);
        // resultsCounts holds the rows made visible, not the users found. Three found users who
        // all lack a name leave it at 0, so the message still appears.
        if (resultsCounts > 0)
            NoResultsMessage(false, "");
        else
            NoResultsMessage(true, "No results found for " + key);
        if (field) field->SetText("");
    } else if (e.searchMode == SearchMode::OfflineFriend) {
        std::vector<FriendList> list = FoundUsers(e.FoundUserData, true);
        Debug::Log("Inside OnResponseToSearchUser:");
        for (const auto& f : list)
            Debug::Log("Inside OnResponseToSearchUser:" + social::Cut(f.name, "user name"));
        // Raised only around this call, so that it marks these rows and no later list. The rows
        // are added after the existing ones; the hidden row of the same friend stays in the
        // container.
        fromLookup_ = true;
        PopulateFriendDetails(&list, true);
        fromLookup_ = false;
    }
}

void LobbyFriends::PopulateSearchResults(const std::vector<FriendList>& list,
                                         const std::string& key) {
    social::SetText(Find("ResultsTitle"), "Results for " + key + "...");
    if (searchResultsContent) social::ClearChildren(searchResultsContent->transform());
    for (const FriendList& entry : list) {
        success = true;
        auto* row = NewRow(searchResultsContent, entry);
        if (!row) return;
        // A name of "-1" counts as missing, so that row stays hidden and doesn't raise
        // resultsCounts.
        if (entry.name.empty() || entry.name == "-1") {
            Debug::LogError("friendDetails.friendDetails.GetName():- ");
            success = false;
        } else if (auto* bg = Child(row, "UserNameBG")) {
            if (auto* t = bg->GetComponentInChildren<engine::Text>(true))
                t->SetText(social::Cut(entry.name, "user name"));
        }
        social::SetActive(Child(row, "InviteImage"), false);
        social::SetActive(Child(row, "InMatchText"), false);
        social::SetActive(Child(row, "Offline"), false);
        social::SetActive(Child(row, "InviteButton"), false);
        if (auto* go = Child(row, "SendFriendRequestButton")) {
            // SendFriendRequest reads the id back from this name. The button is switched on only
            // for users who are not yet friends; for a friend it keeps the state it has in the
            // template.
            go->name = entry.ID;
            if (!isFriend(entry.ID)) go->SetActive(true);
            if (auto* b = go->GetComponent<engine::Button>())
                b->onClick.AddListener([this, b] { SendFriendRequest(b); });
        }
        if (entry.imageURL.size() > 8) updateFriendImage(entry.imageURL, Child(row, "UserImage"));
        if (success) {
            row->SetActive(true);
            ++resultsCounts;
        } else {
            Debug::LogError("Friend couldn't be instantiated. Succes = False .");
        }
    }
}

void LobbyFriends::SendFriendRequest(engine::Button* button) {
    const std::string id = button->gameObject()->name;
    Debug::LogError("friendID (SEARCH PANEL):" + id + "true");
    EventAsync(RespondToFriendRequestEvent(id, true));
}

// ---- Invitations ----------------------------------------------------------------------------

void LobbyFriends::OnInvite(engine::Button* button) {
    const std::string id = button->gameObject()->name;
    Debug::Log("INVITE CLICKED:" + id);
    // The room is selected first because the next event asks for the selected room's data. bet is
    // captured by reference, so the answer must come before EventAsync returns; a null row leaves
    // it at 0.
    EventAsync(RoomSelectedEvent(0));
    int bet = 0;
    EventAsync(GetSelectedRoomData([&bet](std::shared_ptr<LobbyRoomData> row) {
        if (row) bet = row->betAmount;
    }));
    // Without a view coins is -1, which is below even a bet of 0, so the invitation stops here.
    // With a view the balance may equal the bet: 100 coins cover a bet of 100. Missing userDetails
    // takes the same exit, since the request below reads its fields.
    const float coins = view_ ? view_->userCoin : -1.0f;
    if (coins < static_cast<float>(bet) || !userDetails) {
        EventAsync(UIPopUP::UIPopUPEvent(kCoinsTitle, kCoinsMessage, nullptr, true));
        return;
    }
    EventSync(std::make_shared<SendGameRequest>(id, bet, userDetails->name, userDetails->xp(),
                                                userDetails->url, 12, userDetails->MyTeamName(),
                                                userDetails->teamPlayers, false));
    if (!UserDetailsContent) return;
    auto* list = UserDetailsContent->transform();
    // The loop doesn't stop at the first match, because a look-up can leave a hidden row and a
    // visible row with the same id. Each match swaps its invite marker for the waiting one and
    // gets its own timer.
    for (int i = 0; i < list->childCount(); ++i) {
        auto* row = list->GetChild(i)->gameObject();
        if (row->name != id) continue;
        social::SetActive(Child(row, "InviteImage"), false);
        social::SetActive(Child(row, "Waiting"), true);
        StartCoroutine(OnWaitingEnd(row, kWaitingSeconds));
    }
}

// The row can be destroyed during the delay, for example when OnDisable or a new list clears the
// container. The reference is therefore asked again after the wait, and the raw row pointer must
// not be used past co_await.
engine::Routine LobbyFriends::OnWaitingEnd(engine::GameObject* row, float delay) {
    engine::Ref<engine::GameObject> ref(row);
    co_await engine::WaitForSeconds(delay);
    if (auto* r = ref.get()) {
        social::SetActive(Child(r, "Waiting"), false);
        social::SetActive(Child(r, "InviteImage"), true);
    }
}

// ---- Social friends panel -------------------------------------------------------------------

void LobbyFriends::OnFriendsListener(SocialFriendsUpdatedEvent&) {
    auto* panel = Panel();
    if (!userDetails || !panel) return;
    const auto& friends = userDetails->friendsList;
    int online = 0;
    // friendReqEvent doubles as the sign that the panel has been filled. The first event builds
    // the rows and the ping request; later events only update the status of each friend and count
    // those not OFFLINE.
    if (!friendReqEvent) {
        std::weak_ptr<int> alive = alive_;
        auto ids = panel->OnFacebookFriendsReceived(&friends, [this, alive](engine::Button* b) {
            if (!alive.expired()) OnFBClick(b);
        });
        friendReqEvent =
            std::make_shared<FriendsInfoRequest>(ids ? *ids : std::vector<std::string>{});
        // The lobby hides its button of the panel while it loads; with friends to show it
        // comes back.
        if (ids && view_) view_->EnableFriendsUI(true);
    } else {
        for (const auto& f : friends) {
            if (!f) continue;
            panel->UpdateFriendStatus(f->fbID, static_cast<int>(f->status), f->friendRequestType);
            if (f->status != FriendStatus::OFFLINE) ++online;
        }
    }
    panel->UpdateFriendsOnlineText(online, static_cast<int>(friends.size()));
}

void LobbyFriends::Update() {
    // Nothing is pinged until OnFriendsListener has created the request with at least one id.
    if (!view_ || !friendReqEvent || friendReqEvent->friendIds.empty()) return;
    auto* loading = view_->loadingPanel;
    if (!loading || loading->activeInHierarchy()) return;
    // The timer advances only while the loading panel is hidden. With friendsPingTime at 10, the
    // first frame that takes the sum above 10 sends the request. The surplus is dropped by the
    // reset, and the same request object is raised each time.
    view_->pingTimer += engine::Time::deltaTime;
    if (view_->pingTimer > view_->friendsPingTime) {
        view_->pingTimer = 0.0f;
        EventAsync(friendReqEvent);
    }
}

std::shared_ptr<SocialUserDetails::FriendInfo> LobbyFriends::GetFriendByGameID(
    const std::string& id) {
    // Null is returned only when userDetails is missing. An id found nowhere gives a blank entry
    // instead, whose empty gameId makes OnCurrentRoomDataCallback send nothing.
    if (!userDetails) return nullptr;
    // All game ids are tried before any social id, so a match on gameId wins even if an earlier
    // friend has the same text as fbID.
    for (const auto& f : userDetails->friendsList)
        if (f && f->gameId == id) return f;
    // The row's click area carries the friend's social id.
    for (const auto& f : userDetails->friendsList)
        if (f && f->fbID == id) return f;
    auto info = std::make_shared<SocialUserDetails::FriendInfo>();
    // Walks from the back, so if an id was listed twice the later entry supplies the name, picture
    // and points.
    for (auto it = globalFriendsReceived.rbegin(); it != globalFriendsReceived.rend(); ++it)
        if (it->Id == id) {
            info->fbID = id;
            info->gameId = id;
            info->name = it->name;
            info->ImageUrl = it->url;
            info->xp = it->level;
            info->teamIndex = 13;
            break;
        }
    return info;
}

void LobbyFriends::OnFBClick(engine::Button* button) {
    // Stored before the event is raised, because the callback takes the friend from this member
    // and may be run at once.
    currentFriend = GetFriendByGameID(button->gameObject()->name);
    std::weak_ptr<int> alive = alive_;
    EventAsync(GetSelectedRoomData([this, alive](std::shared_ptr<LobbyRoomData> row) {
        if (!alive.expired()) OnCurrentRoomDataCallback(std::move(row));
    }));
}

void LobbyFriends::OnCurrentRoomDataCallback(std::shared_ptr<LobbyRoomData> row) {
    if (!currentFriend || !userDetails) return;
    // Both requests below are addressed by game id, so a friend known only by a social id can't be
    // reached.
    if (currentFriend->gameId.empty()) {
        Debug::LogWarning("Lobby: the friend " + currentFriend->fbID +
                          " has no game id yet; nothing sent");
        return;
    }
    const int bet = row ? row->betAmount : 0;
    const int teamIndex = view_ ? view_->teamIndex : 12;
    // A friend who has already invited the player gets a reply instead of a second invitation; the
    // return keeps SendGameRequest from going out as well.
    if (currentFriend->friendRequestType == FriendRequestType::RequestReceived) {
        EventSync(std::make_shared<RespondFriendGame>(
            currentFriend->gameId, true, bet, userDetails->xp(), teamIndex,
            userDetails->MyTeamName(), userDetails->teamPlayers));
        return;
    }
    EventSync(std::make_shared<SendGameRequest>(
        currentFriend->gameId, bet, userDetails->name, userDetails->xp(), userDetails->url,
        teamIndex, userDetails->MyTeamName(), userDetails->teamPlayers, false));
    if (auto* panel = Panel())
        panel->UpdateFriendStatus(currentFriend->fbID, static_cast<int>(currentFriend->status),
                                  currentFriend->friendRequestType);
}

// ---- Small operations -----------------------------------------------------------------------

void LobbyFriends::EmptyListMessage(bool on, const std::string& message) {
    auto* panel = Find("NoFriendsPanel");
    if (!panel) return;
    panel->SetActive(on);
    // Hiding the panel leaves its old text in place, so a caller that shows it must pass the
    // message again.
    if (on) social::SetText(panel, message);
}

void LobbyFriends::NoResultsMessage(bool on, const std::string& message) {
    if (!NoResultFoundPanel) return;
    NoResultFoundPanel->SetActive(on);
    if (on) social::SetText(NoResultFoundPanel, message);
}

// For in-game friends count is the whole list and onlineFriends must already be final: statuses 1,
// 2, 3, 0, 0 show 5 in TotalGF and 3 in OnlineGF. For other users count itself is the online
// figure.
void LobbyFriends::SetPlayerCounts(bool inGameFriends, int count) {
    if (inGameFriends) {
        social::SetText(Find("TotalGF"), std::to_string(count));
        social::SetText(Find("OnlineGF"), std::to_string(onlineFriends));
    } else {
        social::SetText(Find("OnlineGP"), std::to_string(count));
    }
}

// Knows only the ids that onResponseToAllFriendRequest has collected, so before that answer
// arrives everyone counts as a stranger and is offered the request button.
bool LobbyFriends::isFriend(const std::string& id) const {
    return std::find(addedFriends.begin(), addedFriends.end(), id) != addedFriends.end();
}

void LobbyFriends::updateFriendImage(const std::string& url, engine::GameObject* target) {
    if (target) social::ShowPictureOn(url, target);
}

}  // namespace cricket
