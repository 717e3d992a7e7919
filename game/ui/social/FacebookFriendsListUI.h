#pragma once
// The player's social friends inside the lobby: a row per friend (name, picture, status label,
// sent and received markers) and a header counting the friends online. The lobby feeds the
// rows and pushes each friend's state; a row's click goes back to the lobby.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/ProfileConsts.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace cricket {

class FacebookFriendsListUI : public engine::Component {
public:
    using FriendInfo = SocialUserDetails::FriendInfo;
    using FriendList = std::vector<std::shared_ptr<FriendInfo>>;
    using Click = std::function<void(engine::Button*)>;

    void OnEnable() override;

    // Builds a row for every friend not shown yet; the friends' ids in list order, or none
    // for a missing or empty list.
    std::optional<std::vector<std::string>> OnFacebookFriendsReceived(const FriendList* friendsList,
                                                                      Click callback);
    void UpdateFriendsOnlineText(int onlineFriendsCount, int totalFriends);
    void UpdateFriendStatus(const std::string& fbID, int status, FriendRequestType requestStatus);
    engine::Routine ShowFriendImageDP(std::string url);

    // The label, clickability and markers of a row.
    struct RowState {
        std::string label;
        // 1 clickable, 0 not, -1 left as it is.
        int clickable = 0;
        bool sent = false, received = false;
    };
    static RowState StateFor(int status, FriendRequestType requestStatus);
    static std::string HeaderText(int online, int total);

    FriendList friendsList2;
    engine::GameObject* friendDP_UI = nullptr;
    engine::GameObject* fbListContent = nullptr;
    std::vector<engine::GameObject*> tempFB;
    int maxAmount = 0;

private:
    void Resolve();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
