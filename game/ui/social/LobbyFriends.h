#pragma once
// The lobby's friend features, beside its rooms: the lists of online users and in-game
// friends with their markers (offline friends named by a user look-up), the user search with
// its friend-request buttons, invitations of a listed user into the friends' room, and the
// social friends panel with its status ping and its clicks (invite, or accept an invitation).
// It sits on the lobby's screen object and works with the lobby's own fields.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/EventManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace cricket {

class FacebookFriendsListUI;
namespace GameEvents {
class SocialFriendsUpdatedEvent;
}
namespace Pavilo {
class MultiPlayerUI;
}

class LobbyFriends : public engine::Component {
public:
    // One user row's data.
    class FriendList : public EventManager::GameEvent {
    public:
        std::string ID, name;
        int level = 0;  // experience points, shown as a level
        int status = 0;
        std::string imageURL;
        bool isNew = false;
        std::string email;
        FriendList() = default;
        FriendList(std::string id, std::string n, int lvl, std::string url, int st)
            : ID(std::move(id)),
              name(std::move(n)),
              level(lvl),
              status(st),
              imageURL(std::move(url)) {}
        FriendList(std::string id, std::string n, int lvl, std::string mail, std::string url)
            : ID(std::move(id)),
              name(std::move(n)),
              level(lvl),
              imageURL(std::move(url)),
              email(std::move(mail)) {}
        const std::string& GetID() const { return ID; }
        int GetLevel() const { return level; }
        const std::string& GetName() const { return name; }
        int GetStatus() const { return status; }
        const std::string& GetimageURL() const { return imageURL; }
    };

    static constexpr const char* kSearchTitle = "Oops";
    static constexpr const char* kSearchMessage = "PLEASE ENTER A VALID USER ID.";
    static constexpr const char* kCoinsTitle = "OOPS!";
    static constexpr const char* kCoinsMessage = "100 COINS ARE REQUIRED TO PLACE BET.";
    static constexpr float kWaitingSeconds = 5.0f;

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitAllServerCalls();
    void OnOnlineUsersResponseEvent(GameEvents::NetworkEvents::OnlineUsersResponseEvent& e);
    void AddRequestsIntoUserDetails(
        const std::vector<GameEvents::NetworkEvents::ActiveUserInfo>& users);
    void PopulateFriendDetails(const std::vector<FriendList>* list, bool inGameFriends);
    void OnResponseToSearchUser(GameEvents::NetworkEvents::RespondToSearchUserEvent& e);
    void PopulateSearchResults(const std::vector<FriendList>& list, const std::string& key);
    void onResponseToAllFriendRequest(GameEvents::NetworkEvents::ResponseToAllFriendRequest& e);
    void OnSearchButton();
    void SendFriendRequest(engine::Button* button);
    void OnInvite(engine::Button* button);
    engine::Routine OnWaitingEnd(engine::GameObject* row, float delay);
    void OnMySocialDetails(std::shared_ptr<SocialUserDetails> details);
    void OnFriendsListener(GameEvents::SocialFriendsUpdatedEvent& e);
    void OnFBClick(engine::Button* button);
    void OnCurrentRoomDataCallback(std::shared_ptr<LobbyRoomData> row);
    std::shared_ptr<SocialUserDetails::FriendInfo> GetFriendByGameID(const std::string& id);

    void EmptyListMessage(bool on, const std::string& message);
    void NoResultsMessage(bool on, const std::string& message);
    void SetPlayerCounts(bool inGameFriends, int count);
    bool isFriend(const std::string& id) const;
    void updateFriendImage(const std::string& url, engine::GameObject* target);

    // Scene objects (names the layout gives).
    std::string userRowTemplateName = "UserRowTemplate";
    engine::GameObject* TeamPlayerContent = nullptr;
    engine::GameObject* NoResultFoundPanel = nullptr;
    engine::GameObject* UserDetailsContent = nullptr;
    engine::GameObject* searchResultsContent = nullptr;
    engine::GameObject* userRowTemplate = nullptr;
    bool success = true, invite = false, inMatch = false, offline = false;
    std::shared_ptr<SocialUserDetails> userDetails;
    std::vector<FriendList> activeFriendsReceived;
    std::vector<std::string> addedFriends;
    int onlineFriends = 0;
    int resultsCounts = 0;
    bool searchFriends = false;
    std::string separator = ",";
    std::string searchFriendsIds;
    // Of the generic screen.
    std::shared_ptr<GameEvents::NetworkEvents::FriendsInfoRequest> friendReqEvent;
    std::shared_ptr<SocialUserDetails::FriendInfo> currentFriend;
    std::vector<GameEvents::NetworkEvents::ActiveUserInfo> globalFriendsReceived;

private:
    // Steps 1 to 3 of a row: a copy of the template named by the id with the level shown; the
    // row (null when no template or container).
    engine::GameObject* NewRow(engine::GameObject* container, const FriendList& entry);
    std::vector<FriendList> FoundUsers(
        const std::vector<GameEvents::NetworkEvents::FoundUserData>& found, bool offline) const;
    FacebookFriendsListUI* Panel() const;
    engine::GameObject* Find(const std::string& name) const;
    Pavilo::MultiPlayerUI* view_ = nullptr;
    bool searchWired_ = false;
    // Rows of an offline-friend look-up ask no second look-up for names still missing.
    bool fromLookup_ = false;
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
