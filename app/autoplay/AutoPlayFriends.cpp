#include "app/autoplay/AutoPlayFriends.h"

#include "app/autoplay/AutoPlayMultiplayer.h"
#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "game/ui/social/LobbyFriends.h"
#include "game/ui/store/MyTeamUI.h"

namespace cricket::app::FriendsRun {

namespace {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

enum class Step {
    Menu,         // to the main menu's multiplayer button
    Squad,        // the squad screen, on to the lobby
    Lobby,        // logged in: the player's id is known
    Search,       // the other's id typed and searched
    FoundRow,     // the found row's "ADD FRIEND"
    WaitRequest,  // invited player: a friend request from the inviter
    FriendsTab,   // inviter: the friends tab until the friend shows online (offline after)
    Invited,      // inviter: the friend's answer
    WaitInvite,   // invited player: the invitation, answered by the social prompts
    Matched,      // the match-begins countdown runs
};

struct State {
    std::string friendId;  // given to the inviter; learnt by the invited player
    Step step = Step::Menu;
    double inStep = 0.0;
    bool afterMatch = false;
    bool connected = false;
    std::string requestFrom;
    int accepted = 0;          // accepted friend-game answers
    int verdict = -1;          // the last other answer to the inviter's invitation
    bool friendsList = false;  // the lobby's rows are of the last friends list answer
    double askedAt = -100.0;
    bool tabOff = false;  // the friends tab was just left, to be chosen again
    bool oversSet = false;
};
State& S() {
    static State s;
    return s;
}
const int kToken = 0;
// Game seconds one step may wait for the other player or the server.
constexpr double kStepLimit = 120.0;
// Seconds between two looks at the friends tab, and before an unanswered invitation is sent
// again (the pop-up rejects an unanswered one after 5 s).
constexpr double kLookEvery = 2.0;
constexpr double kInviteAgain = 12.0;

bool Inviter() { return !S().friendId.empty() && S().requestFrom.empty(); }
const char* Role() { return Inviter() ? "A" : "B"; }

void Say(const std::string& what) {
    engine::Console::Note(std::string("Autoplay friends: ") + Role() + " " + what);
}

void Go(Step s) {
    S().step = s;
    S().inStep = 0.0;
    S().askedAt = -100.0;
    S().tabOff = false;
}

void Subscribe() {
    auto& bus = EventManager::Instance();
    bus.AddListener<MultiplayerConnectionResponse>(
        EventManager::EventDelegate<MultiplayerConnectionResponse>::Bind(
            &kToken, [](MultiplayerConnectionResponse& e) {
                if (e.success) S().connected = true;
            }));
    bus.AddListener<FriendRequestFromFriend>(
        EventManager::EventDelegate<FriendRequestFromFriend>::Bind(
            &kToken, [](FriendRequestFromFriend& e) {
                if (S().friendId.empty() && S().requestFrom.empty()) S().requestFrom = e.friendId;
            }));
    bus.AddListener<GameResponseFromFriend>(
        EventManager::EventDelegate<GameResponseFromFriend>::Bind(
            &kToken, [](GameResponseFromFriend& e) {
                if (e.friendResponse == FriendGameResponse::Accepted)
                    ++S().accepted;
                else
                    S().verdict = static_cast<int>(e.friendResponse);
            }));
    bus.AddListener<OnlineUsersResponseEvent>(
        EventManager::EventDelegate<OnlineUsersResponseEvent>::Bind(
            &kToken, [](OnlineUsersResponseEvent& e) { S().friendsList = e.isAddedUsers; }));
}

template <class C>
C* Shown() {
    for (auto* c : engine::FindObjectsOfType<C>(false))
        if (c->gameObject()->activeInHierarchy()) return c;
    return nullptr;
}

engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (auto* b : root->GetComponentsInChildren<engine::Button>(false))
        if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy() &&
            b->IsInteractable())
            return b;
    return nullptr;
}

engine::GameObject* Child(engine::GameObject* root, const char* name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}

// The shown rows of `container` named `id`.
std::vector<engine::GameObject*> Rows(engine::GameObject* container, const std::string& id) {
    std::vector<engine::GameObject*> out;
    if (!container) return out;
    auto* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* row = t->GetChild(i)->gameObject();
        if (row->name == id && row->activeInHierarchy()) out.push_back(row);
    }
    return out;
}

// "online", "playing" or "offline" as the friends tab marks the friend, or empty while it shows
// no row of them; `shown` is the marked row.
std::string FriendMarker(LobbyFriends* friends, const std::string& id,
                         engine::GameObject** shown = nullptr) {
    if (!S().friendsList) return {};
    for (auto* row : Rows(friends->UserDetailsContent, id)) {
        auto on = [&](const char* n) {
            auto* go = Child(row, n);
            return go && go->activeSelf();
        };
        const char* marker = on("InviteImage") || on("Waiting") ? "online"
                             : on("InMatchText")                ? "playing"
                             : on("Offline")                    ? "offline"
                                                                : nullptr;
        if (!marker) continue;
        if (shown) *shown = row;
        return marker;
    }
    return {};
}

// Chooses the friends tab afresh (another tab first), which asks the server for the list.
void LookAtFriendsTab(Pavilo::MultiPlayerUI* lobby) {
    auto& s = S();
    if (s.inStep - s.askedAt < kLookEvery / 2) return;
    auto* rooms = lobby->roomReference;
    auto* tab = lobby->gameFriendsLoadReference;
    if (!rooms || !tab) return;
    s.askedAt = s.inStep;
    if (!s.tabOff && (s.inStep < kLookEvery || tab->isOn())) {
        rooms->SetIsOn(true);
        s.tabOff = true;
        return;
    }
    s.tabOff = false;
    s.friendsList = false;
    tab->SetIsOn(true);
}

// The road from the main menu into the logged-in lobby: true once the lobby is shown and the
// player's record has arrived.
bool ToLobby(std::string& failure) {
    auto& s = S();
    switch (s.step) {
        case Step::Menu:
            if (MultiplayerRun::PressMenuMultiplayer(s.inStep, failure)) Go(Step::Squad);
            return false;
        case Step::Squad:
            if (MultiplayerRun::PressSquadToLobby(s.inStep, failure)) Go(Step::Lobby);
            return false;
        case Step::Lobby: {
            auto* lobby = Shown<Pavilo::MultiPlayerUI>();
            if (!lobby) {
                if (s.inStep > 10.0) failure = "the lobby did not open";
                return false;
            }
            if (!s.connected || !lobby->mydetails || lobby->mydetails->userid.empty() ||
                s.inStep < 2.5) {
                if (s.inStep > kStepLimit)
                    failure = s.connected ? "the lobby never had the player's record"
                                          : "the websocket login never succeeded";
                return false;
            }
            return true;
        }
        default:
            return true;
    }
}

// Types the id into the lobby's search bar and searches it.
void Search(Pavilo::MultiPlayerUI* lobby, const std::string& id, std::string& failure) {
    auto* go = ButtonNamed(lobby->gameObject(), "SearchButton");
    if (!lobby->searchBar || !go) {
        failure = "the lobby has no user search";
        return;
    }
    lobby->searchBar->SetText(id);
    go->Press();
    Go(Step::FoundRow);
}

// Presses the found row's "ADD FRIEND"; false while the answer has not come.
bool AddFound(Pavilo::MultiPlayerUI* lobby, const std::string& id, std::string& failure) {
    auto* friends = lobby->GetComponent<LobbyFriends>();
    for (auto* row : Rows(friends ? friends->searchResultsContent : nullptr, id)) {
        auto* add = ButtonNamed(row, id);
        if (!add) {
            failure = "the search found " + id + " without a friend-request button";
            return false;
        }
        add->Press();
        // Back from the search results to the lobby's lists.
        if (auto* back = ButtonNamed(lobby->gameObject(), "BackScreen")) back->Press();
        return true;
    }
    if (S().inStep > 20.0) failure = "the search never listed " + id;
    return false;
}

}  // namespace

bool Wanted(const std::string& mode) { return mode == "friends"; }

void SetFriend(const std::string& id) { S().friendId = id; }

bool AtMenu(double dt, int overs, std::string& failure) {
    Subscribe();
    auto& s = S();
    s.inStep += dt;
    if (s.step == Step::Menu || s.step == Step::Squad || s.step == Step::Lobby) {
        if (!ToLobby(failure)) return false;
        Say("logged in as " + Shown<Pavilo::MultiPlayerUI>()->mydetails->userid);
        Go(s.friendId.empty() ? Step::WaitRequest : Step::Search);
        return false;
    }
    // An accepted game takes the player from the lobby back to the squad screen's countdown.
    const bool answered = s.accepted > 0 && (s.step == Step::Invited || s.step == Step::WaitInvite);
    auto* lobby = Shown<Pavilo::MultiPlayerUI>();
    if (!lobby && s.step != Step::Matched && !answered) {
        failure = "the lobby was left";
        return false;
    }
    auto* friends = lobby ? lobby->GetComponent<LobbyFriends>() : nullptr;
    switch (s.step) {
        case Step::WaitRequest:
            if (s.requestFrom.empty()) {
                if (s.inStep > kStepLimit) failure = "no friend request came";
                return false;
            }
            s.friendId = s.requestFrom;
            Say("has a friend request from " + s.friendId);
            Search(lobby, s.friendId, failure);
            return false;
        case Step::Search:
            if (s.inStep < 1.0) return false;
            Search(lobby, s.friendId, failure);
            return false;
        case Step::FoundRow:
            if (!AddFound(lobby, s.friendId, failure)) return false;
            if (Inviter()) {
                Say("sent a friend request to " + s.friendId);
                Go(Step::FriendsTab);
            } else {
                Say("accepted the friend request of " + s.friendId);
                Go(Step::WaitInvite);
            }
            return false;
        case Step::FriendsTab: {
            if (!friends) {
                failure = "the lobby has no friends lists";
                return false;
            }
            engine::GameObject* row = nullptr;
            if (FriendMarker(friends, s.friendId, &row) == "online") {
                Say("sees " + s.friendId + " online");
                auto* button = ButtonNamed(row, s.friendId);
                if (!button) {
                    failure = "the friend's row has no invite button";
                    return false;
                }
                button->Press();
                Say("invited " + s.friendId);
                s.verdict = -1;
                Go(Step::Invited);
                return false;
            }
            if (s.inStep > kStepLimit) {
                failure = s.friendId + " never showed online in the friends tab";
                return false;
            }
            LookAtFriendsTab(lobby);
            return false;
        }
        case Step::Invited:
            if (s.accepted == 0) {
                if (s.verdict >= 0 || s.inStep > kInviteAgain) {
                    Say("has no acceptance yet (answer " + std::to_string(s.verdict) +
                        "); inviting again");
                    Go(Step::FriendsTab);
                }
                return false;
            }
            Say("has its invitation accepted by " + s.friendId);
            Go(Step::Matched);
            return false;
        case Step::WaitInvite:
            if (s.accepted == 0) {
                if (s.inStep > kStepLimit) failure = "no invitation was accepted";
                return false;
            }
            Say("accepted the invitation of " + s.friendId);
            Go(Step::Matched);
            return false;
        case Step::Matched:
            // The friends' match is as long as the run asks.
            if (!s.oversSet) {
                s.oversSet = true;
                EventSync(
                    GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, overs}}));
            }
            return true;
        default:
            return true;
    }
}

bool AfterMatch(double dt, std::string& failure) {
    Subscribe();
    auto& s = S();
    if (!s.afterMatch) {
        s.afterMatch = true;
        // The invited player quits now; the inviter goes back to the friends tab.
        if (!Inviter()) {
            Say("quits");
            return true;
        }
        s.connected = false;
        Go(Step::Menu);
    }
    s.inStep += dt;
    if (s.step == Step::Menu || s.step == Step::Squad || s.step == Step::Lobby) {
        if (ToLobby(failure)) Go(Step::FriendsTab);
        return false;
    }
    auto* lobby = Shown<Pavilo::MultiPlayerUI>();
    auto* friends = lobby ? lobby->GetComponent<LobbyFriends>() : nullptr;
    if (!friends) {
        failure = "the lobby was left";
        return false;
    }
    const std::string marker = FriendMarker(friends, s.friendId);
    if (marker == "offline") {
        Say("sees " + s.friendId + " offline");
        return true;
    }
    if (s.inStep > kStepLimit) {
        failure = s.friendId + " never showed offline in the friends tab (last seen " +
                  (marker.empty() ? "nowhere" : marker) + ")";
        return false;
    }
    LookAtFriendsTab(lobby);
    return false;
}

void Reset() { S() = State{}; }

}  // namespace cricket::app::FriendsRun
