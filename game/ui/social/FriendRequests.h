/*
 * Keeps the state that lets one list of rows serve three tabs: the latest request lists, the
 * opponents met online, the tab that is on, and the counters behind the empty message and the
 * accepted friends. A server response refreshes the request lists and redraws from that state; a
 * tab change by itself draws no rows.
 */
#pragma once
// The lobby's friend requests panel: three tabs (requests received, requests sent, players met
// online), rows only for users met in an online match; send, accept and decline from the rows.
// Also copies the ids of all requests into the player record's in-game friends.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/EnumTable.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace cricket {

// The names double as status text: SetList turns a value into a string with ToString, and
// InstantiateFriendRequests compares that with literals, so a renamed entry would no longer match.
#define CRICKET_ENUM_FriendRequestStatus(X) \
    X(pending, 0)                           \
    X(none, 1)                              \
    X(reject, 2)                            \
    X(accept, 3)                            \
    X(addfriend, 4)
CRICKET_NAMED_ENUM(FriendRequestStatus, CRICKET_ENUM_FriendRequestStatus)

class FriendRequests : public engine::Component {
public:
    using FriendRequestInfo = GameEvents::NetworkEvents::FriendRequestInfo;
    // Id to [id, name, picture address, experience].
    using OpponentMap = std::map<std::string, std::vector<std::string>>;
    static constexpr const char* kNoRequests = "No friend requests.";
    static constexpr const char* kNoHistory = "No History";

    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void OnEnable() override;

    void Init();
    void RegisterEvents();
    void CallbackRequests(OpponentMap* map);
    // `answer` is 0 to accept, 1 to decline and 2 to send a request; another value sends nothing,
    // yet the row is still removed.
    void ResponseListener(const std::string& friendID, int answer);
    void onResponseToAllFriendRequest(GameEvents::NetworkEvents::ResponseToAllFriendRequest& e);
    void AddRequestsIntoUserDetails();
    void OnValueChange(engine::Toggle* toggle, bool isOn);
    void SetList(engine::Toggle* tab);
    FriendRequestStatus IfAlreadySentRequest(const std::string& id);
    void InstantiateFriendRequests(const std::string& friendID, bool sent,
                                   const std::string& status);
    void ShowStatus(engine::GameObject* decision, const std::string& status,
                    const std::string& friendID);
    static FriendRequestStatus StatusOf(const std::string& text);

    // Scene objects, named by the fields the layout gives (children of the component).
    std::string friendRequestContentName = "FriendRequestsContent";
    std::string friendRequestsTemplateName = "FriendRequestTemplate";
    std::string onlineGameFriendsName = "OnlineGameFriends";
    std::string loadingPanelName = "FriendRequestsLoading";

    engine::GameObject* friendRequestContent = nullptr;
    // Rows drawn for the two request tabs; 0 brings up kNoRequests there.
    int friendRequestContentCounter = 0;
    engine::GameObject* friendRequestsTemplate = nullptr;
    engine::Text* onlineGameFriends = nullptr;
    engine::Toggle* requestsReceived = nullptr;
    engine::Toggle* requestsSent = nullptr;
    engine::Toggle* matchesHistory = nullptr;
    // True until Init has taken the first toggle as the received tab.
    bool firstCategorySet = true;
    // The tab that a response draws; null until a tab is turned on, by the player or by the first
    // response.
    engine::Toggle* turnedOn = nullptr;
    std::shared_ptr<SocialUserDetails> userDetails;
    engine::GameObject* loadingPanel = nullptr;
    OpponentMap opponentDetailsList;
    std::vector<FriendRequestInfo> serverRequestsReceivedList, serverRequestsSentList;
    std::vector<std::string> acceptedFriends;
    OpponentMap requestsSentList;
    int totalAcceptedFriends = 0;
    // Stays true until the first server response; until then OnValueChange sends no requests of
    // its own.
    bool isFirstTime = true;
    // Side result of the latest IfAlreadySentRequest: true when the id was found among the sent
    // requests.
    bool sentORreceivedrequest = false;
    int maximumMatchHistoryRows = 20;

private:
    void SetRightPanel(engine::GameObject* row, bool showAcceptAndDecline, bool showDecision);
    void FillRows(const std::vector<FriendRequestInfo>& list, bool sent);
    void ShowEmptyMessage();
    void RequestLists();
    static std::vector<FriendRequestInfo> Checked(const std::vector<FriendRequestInfo>& list,
                                                  const char* which);
    EventSubscriptions subscriptions_;
    // Callbacks hold this weakly and do nothing once it has expired with the component.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
