/*
 * Joins two answers by user id: the opponent map, which supplies names, pictures and experience,
 * and the server's request lists, which supply statuses. Start finds the scene objects, hooks up
 * the tabs and asks for both; each response is filtered by Checked, merged into the player's
 * record and drawn by SetList for the tab in turnedOn. A later switch of tab records the new tab
 * and asks again, so the rows change when the next response arrives. Row buttons go through
 * ResponseListener, which sends the answer and drops the row.
 */
#include "game/ui/social/FriendRequests.h"

#include <unordered_set>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/ui/social/FriendPictures.h"
#include "game/ui/social/SocialCommon.h"

namespace cricket {

using engine::Color;
using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using social::Child;

namespace {
const Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};
const Color kRed{0.85f, 0.16f, 0.12f, 1.0f};
const Color kGreen{0.13f, 0.6f, 0.26f, 1.0f};
const Color kTabOn{0.5f, 0.5f, 0.5f, 1.0f};
// Alpha 0 makes the image behind an unselected tab invisible.
const Color kTabOff{0.0f, 0.0f, 0.0f, 0.0f};

void Tint(engine::GameObject* go, const Color& c) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) img->SetColor(c);
}
engine::Button* ButtonOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

// Start looks the scene objects up by these names, so they have to be read before it runs.
void FriendRequests::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "FriendRequests");
    r("friendRequestContent", friendRequestContentName)("friendRequestsTemplate",
                                                        friendRequestsTemplateName)(
        "onlineGameFriends", onlineGameFriendsName)("loadingPanel", loadingPanelName)(
        "maximumMatchHistoryRows", maximumMatchHistoryRows);
}

// Unrecognised text, an empty string included, comes out as addfriend, so a history row for it
// offers to send a request.
FriendRequestStatus FriendRequests::StatusOf(const std::string& text) {
    if (text == "reject") return FriendRequestStatus::reject;
    if (text == "accept") return FriendRequestStatus::accept;
    if (text == "pending") return FriendRequestStatus::pending;
    return FriendRequestStatus::addfriend;
}

void FriendRequests::Start() {
    friendRequestContent = Child(gameObject(), friendRequestContentName);
    friendRequestsTemplate = Child(gameObject(), friendRequestsTemplateName);
    if (auto* go = Child(gameObject(), onlineGameFriendsName))
        onlineGameFriends = social::TextAt(go);
    loadingPanel = Child(gameObject(), loadingPanelName);
    Init();
}

void FriendRequests::OnEnable() {
    social::SetActive(Child(gameObject(), "AllFriendRequests"), false);
}

void FriendRequests::Init() {
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true)) {
        t->onValueChanged.AddListener([this, t](bool on) { OnValueChange(t, on); });
        // The first toggle found is taken as the received tab whatever its name, while SetList
        // chooses by name. The layout therefore has to put RequestReceived first, or the panel
        // opens on another list or on none.
        if (firstCategorySet) {
            requestsReceived = t;
            firstCategorySet = false;
        } else if (t->gameObject()->name == "RequestSent") {
            requestsSent = t;
        } else if (t->gameObject()->name == "MatchesHistory") {
            matchesHistory = t;
        }
    }
    // Comes last, so that even an immediate response finds the tabs already set.
    RegisterEvents();
}

void FriendRequests::RequestLists() {
    std::weak_ptr<int> alive = alive_;
    // Asked for before the requests, because a response draws rows only for ids already in the
    // opponent map.
    EventAsync(Store::GetPlayedWithMultiplayerFriendDetails([this, alive](OpponentMap* map) {
        if (!alive.expired()) CallbackRequests(map);
    }));
    EventAsync(GetAllFriendRequestsEvent());
}

void FriendRequests::RegisterEvents() {
    std::weak_ptr<int> alive = alive_;
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) userDetails = std::move(d);
    }));
    subscriptions_.Add(this, &FriendRequests::onResponseToAllFriendRequest);
    RequestLists();
}

void FriendRequests::CallbackRequests(OpponentMap* map) {
    totalAcceptedFriends = 0;
    // A missing map keeps the opponents of the previous answer.
    if (!map) {
        Debug::LogError("CallbackRequests - Requests is null.");
        return;
    }
    opponentDetailsList = *map;
}

void FriendRequests::ResponseListener(const std::string& friendID, int answer) {
    if (answer == 2)
        EventAsync(SendFriendRequestEvent(friendID));
    else if (answer == 1)
        EventAsync(RespondToFriendRequestEvent(friendID, false));
    else if (answer == 0)
        EventAsync(RespondToFriendRequestEvent(friendID, true));
    // Rows carry the user's id as their object name, which is how the answered one is found. It
    // goes at once, without waiting for the server.
    if (auto* row = Child(gameObject(), friendID)) social::RemoveRow(row);
}

// Returns the usable entries in their original order. Refused ids do not use up the limit: if it
// were 3, the ids bad, a, b, c, d would give a, b, c, and the cut would be logged on reaching d.
std::vector<FriendRequests::FriendRequestInfo> FriendRequests::Checked(
    const std::vector<FriendRequestInfo>& list, const char* which) {
    std::vector<FriendRequestInfo> out;
    size_t refused = 0, unknown = 0;
    for (const auto& r : list) {
        if (out.size() >= social::kMaxListEntries) {
            Debug::LogWarning(std::string("FriendRequests: ") + which + " list of " +
                              std::to_string(list.size()) + " entries cut to " +
                              std::to_string(out.size()));
            break;
        }
        if (!social::IsUserId(r.friendId)) {
            ++refused;
            continue;
        }
        // An entry with an unknown status is counted but kept; among the received requests a text
        // such as "other" gets Accept and Decline, like a pending one.
        if (r.status != "pending" && r.status != "accept" && r.status != "reject") ++unknown;
        out.push_back(r);
    }
    if (refused)
        Debug::LogWarning(std::string("FriendRequests: ") + std::to_string(refused) + " " + which +
                          " requests with an invalid user id refused");
    if (unknown)
        Debug::LogWarning(std::string("FriendRequests: ") + std::to_string(unknown) + " " + which +
                          " requests with an unknown status");
    return out;
}

void FriendRequests::onResponseToAllFriendRequest(ResponseToAllFriendRequest& e) {
    serverRequestsReceivedList = Checked(e.friendIdsreceived, "received");
    serverRequestsSentList = Checked(e.friendIdssent, "sent");
    // ShowStatus counts accepted friends while rows are drawn, so the count restarts before
    // SetList.
    totalAcceptedFriends = 0;
    AddRequestsIntoUserDetails();
    if (isFirstTime) {
        // The toggle is switched silently and OnValueChange called by hand while isFirstTime is
        // still true. That sets turnedOn and the tab colour without asking for the lists a second
        // time.
        if (requestsReceived) requestsReceived->SetIsOnWithoutNotify(true);
        OnValueChange(requestsReceived, true);
        isFirstTime = false;
    }
    SetList(turnedOn);
    // Has to follow SetList, which raises the counter that the message depends on.
    ShowEmptyMessage();
}

// The counter covers the two request tabs, as history rows do not raise it; the history tab goes
// by the opponent map instead. Three requests from users absent from that map still leave the
// counter at 0 and show kNoRequests.
void FriendRequests::ShowEmptyMessage() {
    auto* panel = Child(gameObject(), "EmptyListMessagePanel");
    if (!panel) return;
    const bool history = turnedOn && turnedOn->gameObject()->name == "MatchesHistory";
    std::string message;
    if (friendRequestContentCounter == 0 && !history)
        message = kNoRequests;
    else if (opponentDetailsList.empty())
        message = kNoHistory;
    panel->SetActive(!message.empty());
    if (!message.empty())
        if (auto* t = panel->GetComponentInChildren<engine::Text>(true)) t->SetText(message);
}

// Sent requests that were rejected are left out, while received ones go in whatever their status.
// With the list at [a], received a and b, and a rejected sent c, the list becomes [a, b].
void FriendRequests::AddRequestsIntoUserDetails() {
    if (!userDetails) return;
    auto& list = userDetails->inGameFriendsList;
    if (list.empty()) {
        for (const auto& r : serverRequestsReceivedList) list.push_back(r.friendId);
        for (const auto& r : serverRequestsSentList)
            if (r.status != "reject") list.push_back(r.friendId);
    } else {
        // The set starts with the ids already listed, so repeated responses add nobody twice.
        std::unordered_set<std::string> listed(list.begin(), list.end());
        auto add = [&](const std::string& id) {
            if (listed.insert(id).second) list.push_back(id);
        };
        for (const auto& r : serverRequestsReceivedList) add(r.friendId);
        for (const auto& r : serverRequestsSentList)
            if (r.status != "reject") add(r.friendId);
    }
    std::string ids;
    for (const auto& id : list) ids += (ids.empty() ? "" : " ") + id;
    Debug::Log("FriendRequests: in-game friends " + ids);
}

void FriendRequests::OnValueChange(engine::Toggle* toggle, bool isOn) {
    social::SetActive(loadingPanel, true);
    // Once the first response is in, turning a tab on starts a reload, and the rows are rebuilt in
    // onResponseToAllFriendRequest. The counter is zeroed here because FillRows only adds to it.
    if (!isFirstTime && isOn) {
        friendRequestContentCounter = 0;
        RequestLists();
    }
    if (!toggle) return;
    // The tab colour sits on the image of the toggle's parent, not on the toggle itself.
    auto* parent = toggle->transform()->parent();
    auto* image = parent ? parent->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (isOn) {
        turnedOn = toggle;
        if (image) image->SetColor(kTabOn);
    } else if (image) {
        image->SetColor(kTabOff);
    }
}

void FriendRequests::FillRows(const std::vector<FriendRequestInfo>& list, bool sent) {
    if (friendRequestContent) social::ClearChildren(friendRequestContent->transform());
    for (const auto& r : list) {
        // Without an opponent entry there is no name or picture to show, so the request is passed
        // over and not counted.
        if (!opponentDetailsList.count(r.friendId)) continue;
        InstantiateFriendRequests(r.friendId, sent, r.status);
        ++friendRequestContentCounter;
    }
}

void FriendRequests::SetList(engine::Toggle* tab) {
    if (!tab) return;
    const std::string& name = tab->gameObject()->name;
    if (name == "RequestReceived") {
        FillRows(serverRequestsReceivedList, false);
    } else if (name == "RequestSent") {
        FillRows(serverRequestsSentList, true);
    } else if (name == "MatchesHistory") {
        if (friendRequestContent) social::ClearChildren(friendRequestContent->transform());
        int rows = 0;
        for (const auto& [id, entry] : opponentDetailsList) {
            // With the limit at 20, the loop draws 20 rows and ends on the twenty-first entry. The
            // map is sorted by id, so these are the lowest ids, not the latest matches.
            if (rows++ >= maximumMatchHistoryRows) break;
            // This call also sets sentORreceivedrequest, so it has to come before the row that is
            // built from it.
            const FriendRequestStatus status = IfAlreadySentRequest(id);
            InstantiateFriendRequests(id, sentORreceivedrequest, std::string(ToString(status)));
        }
    }
    // Takes down the loading panel that OnValueChange put up.
    social::SetActive(loadingPanel, false);
}

// Received requests are searched first, so a user in both lists counts as received. Without a
// match the flag is cleared too, so no value lingers from the previous id.
FriendRequestStatus FriendRequests::IfAlreadySentRequest(const std::string& id) {
    for (const auto& r : serverRequestsReceivedList)
        if (r.friendId == id) {
            sentORreceivedrequest = false;
            return StatusOf(r.status);
        }
    for (const auto& r : serverRequestsSentList)
        if (r.friendId == id) {
            sentORreceivedrequest = true;
            return StatusOf(r.status);
        }
    sentORreceivedrequest = false;
    return FriendRequestStatus::addfriend;
}

void FriendRequests::SetRightPanel(engine::GameObject* row, bool showAcceptAndDecline,
                                   bool showDecision) {
    social::SetActive(Child(row, "AcceptAndDecline"), showAcceptAndDecline);
    social::SetActive(Child(row, "Decision"), showDecision);
}

// Picks one of four layouts, tested in this order: an offer to send, a status label, a second
// chance, and Accept with Decline. The order matters for "reject": a sent request stops at the
// label REJECTED, while a received one goes on to a button that accepts it after all.
void FriendRequests::InstantiateFriendRequests(const std::string& friendID, bool sent,
                                               const std::string& status) {
    auto it = opponentDetailsList.find(friendID);
    if (it == opponentDetailsList.end() || !friendRequestsTemplate || !friendRequestContent) return;
    const std::vector<std::string>& entry = it->second;
    auto* row = engine::Instantiate(friendRequestsTemplate, friendRequestContent->transform());
    row->SetActive(true);
    auto* accept = Child(row, "Accept");
    auto* decline = Child(row, "Decline");
    auto* decision = Child(row, "Decision");
    // The id is captured by value because the listener outlives this call.
    auto bind = [this, friendID](engine::GameObject* go, int answer) {
        if (auto* b = ButtonOf(go))
            b->onClick.AddListener(
                [this, friendID, answer] { ResponseListener(friendID, answer); });
    };
    if (status == "addfriend") {
        SetRightPanel(row, true, false);
        social::SetText(accept, "Send a friend Request?");
        Tint(accept, kOrange);
        bind(accept, 2);
        social::SetActive(decline, false);
    } else if (sent || status == "accept") {
        SetRightPanel(row, false, true);
        ShowStatus(decision, status, friendID);
    } else if (status == "reject") {
        SetRightPanel(row, true, false);
        social::SetText(accept, "Give him a chance at being a friend?");
        Tint(accept, kOrange);
        bind(accept, 0);
        social::SetActive(decline, false);
    } else {
        SetRightPanel(row, true, false);
        bind(accept, 0);
        bind(decline, 1);
    }
    row->name = friendID;
    // A stored entry may have fewer than four fields, so each is checked before it is read;
    // missing ones give an empty name, no picture and an experience of 0.
    const std::string name = entry.size() > 1 ? entry[1] : std::string();
    const std::string url = entry.size() > 2 ? entry[2] : std::string();
    int xp = 0;
    if (entry.size() > 3 && !social::ReadInt(entry[3], xp)) {
        Debug::LogWarning("FriendRequests: the stored experience of " + friendID +
                          " is not a number; level 1 shown");
        xp = 0;
    }
    social::SetText(Child(row, "NameOfUser"), social::Cut(name, "opponent's name"));
    social::SetText(Child(row, "LevelOfThePlayer"),
                    "Level\n" + std::to_string(CricketUtils::GetCurrentLevelFromTotalXP(xp)));
    // A shorter address is not fetched, and the row keeps the template's picture.
    if (url.size() >= 9) social::ShowPictureOn(url, Child(row, "UserProfilePic"));
    // Written after ShowStatus has counted this row, so the figure includes it.
    if (onlineGameFriends) onlineGameFriends->SetText(std::to_string(totalAcceptedFriends));
}

void FriendRequests::ShowStatus(engine::GameObject* decision, const std::string& status,
                                const std::string& friendID) {
    if (!decision || status.empty()) return;
    std::string label;
    if (status == "pending") {
        Tint(decision, kOrange);
        label = "PENDING";
    } else if (status == "reject") {
        Tint(decision, kRed);
        label = "REJECTED";
    } else if (status == "accept") {
        // The counter rises for each accepted row drawn, while acceptedFriends takes an id once
        // and keeps it across redraws.
        ++totalAcceptedFriends;
        if (std::find(acceptedFriends.begin(), acceptedFriends.end(), friendID) ==
            acceptedFriends.end())
            acceptedFriends.push_back(friendID);
        Tint(decision, kGreen);
        label = "ACCEPTED";
    } else {
        // An unknown status leaves the label and its colour as the template has them.
        return;
    }
    social::SetText(decision, label);
}

}  // namespace cricket
