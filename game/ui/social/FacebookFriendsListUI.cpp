/*
 * Builds one row per friend from a template object, then keeps each row's status label, markers
 * and button in step with the friend's state. A received list is capped and instantiated, and a
 * coroutine per new row fetches its picture. Rows are found again through their background object,
 * which carries the friend's ID as its name, so status updates need just that ID. The picture
 * coroutines instead rely on the row and friend arrays sharing one index.
 */
#include "game/ui/social/FacebookFriendsListUI.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ui/social/FriendPictures.h"
#include "game/ui/social/SocialCommon.h"

namespace cricket {

using engine::Debug;
using social::Child;

void FacebookFriendsListUI::OnEnable() { Resolve(); }

// Runs on enable and again on demand from the methods that may be called earlier, so both pointers
// can still be null afterwards and callers check them.
void FacebookFriendsListUI::Resolve() {
    friendDP_UI = Child(gameObject(), "Friend");
    fbListContent = Child(gameObject(), "FriendsContent");
}

// With 3 of 12 online this gives "CHALLENGE FRIENDS(3/12)"; with 0 of 12 it gives "NO FRIENDS
// ONLINE (0/12)".
std::string FacebookFriendsListUI::HeaderText(int online, int total) {
    return std::string(online > 0 ? "CHALLENGE FRIENDS(" : "NO FRIENDS ONLINE (") +
           std::to_string(online) + "/" + std::to_string(total) + ")";
}

void FacebookFriendsListUI::UpdateFriendsOnlineText(int onlineFriendsCount, int totalFriends) {
    // Below the panel, else the lobby's own button of that name.
    auto* header = Child(gameObject(), "ChallengeFriends");
    if (!header) header = Child(transform()->root(), "ChallengeFriends");
    if (!header) return;
    auto* text = header->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    text->SetText(HeaderText(onlineFriendsCount, totalFriends));
}

// Returns one ID per kept entry, in list order, with an empty string where the entry is null. A
// missing template, container or list, or an empty list, resets the header to 0/0 and yields
// nullopt.
std::optional<std::vector<std::string>> FacebookFriendsListUI::OnFacebookFriendsReceived(
    const FriendList* friendsList, Click callback) {
    // The lobby may feed the panel before it was first shown.
    if (!friendDP_UI || !fbListContent) Resolve();
    if (!friendDP_UI || !fbListContent || !friendsList || friendsList->empty()) {
        UpdateFriendsOnlineText(0, 0);
        return std::nullopt;
    }
    // Working on a copy lets the cap below shorten the list without changing the caller's.
    FriendList list = *friendsList;
    if (list.size() > social::kMaxRows) {
        Debug::LogWarning("FacebookFriendsListUI: " + std::to_string(list.size()) +
                          " friends, the first " + std::to_string(social::kMaxRows) + " shown");
        list.resize(social::kMaxRows);
    }
    const int count = static_cast<int>(list.size());
    UpdateFriendsOnlineText(0, count);
    maxAmount = count;
    // Slots stay null for entries that get no new row, which keeps the index equal to the friend's
    // position.
    tempFB.assign(count, nullptr);
    std::vector<std::string> ids(count);
    for (int i = 0; i < count; ++i) {
        friendsList2 = list;
        const auto& f = list[i];
        if (!f) continue;
        ids[i] = f->fbID;
        // A friend who already has a row, from an earlier call or a duplicate entry, keeps it; the
        // ID is still returned.
        if (f->fbID.empty() || Child(fbListContent, f->fbID)) continue;
        auto* row = engine::Instantiate(friendDP_UI, fbListContent->transform());
        tempFB[i] = row;
        if (auto* bg = Child(row, "BG")) {
            // The new name must be set before UpdateFriendStatus runs below, since it looks the
            // row up by this ID.
            bg->name = f->fbID;
            auto* button = bg->GetComponent<engine::Button>();
            if (!button) button = bg->AddComponent<engine::Button>();
            if (callback) button->onClick.AddListener([callback, button] { callback(button); });
        }
        row->SetActive(true);
        social::SetText(Child(row, "Name"), social::Cut(f->name, "friend name"));
        StartCoroutine(ShowFriendImageDP(f->ImageUrl));
        UpdateFriendStatus(f->fbID, static_cast<int>(f->status), f->friendRequestType);
    }
    return ids;
}

// In the result, clickable is 1 to enable the button, 0 to disable it and -1 to leave it alone.
// The request type matters just for AVAILABLE: with RequestReceived the row reads "ACCEPT", shows
// the received marker and keeps its button as it was.
FacebookFriendsListUI::RowState FacebookFriendsListUI::StateFor(int status,
                                                                FriendRequestType request) {
    using R = FriendRequestType;
    switch (status) {
        case static_cast<int>(FriendStatus::OFFLINE):
            return {"OFFLINE", 0, false, false};
        case static_cast<int>(FriendStatus::ONLINE):
            return {"BUSY", 0, false, false};
        case static_cast<int>(FriendStatus::PLAYING):
            return {"ENGAGED", 0, false, false};
        case static_cast<int>(FriendStatus::AVAILABLE):
            switch (request) {
                case R::NONE:
                    return {"SEND REQUEST", 1, false, false};
                case R::RequestSent:
                    return {"SENT", 0, true, false};
                case R::RequestReceived:
                    return {"ACCEPT", -1, false, true};
                case R::AcceptRequest:
                case R::Accepted:
                    return {"Accepted", 0, true, true};
                case R::RejectRequest:
                    return {"Rejected", 0, true, false};
                case R::Rejected:
                    return {"Rejected", 1, true, false};
            }
            break;
        default:
            break;
    }
    // Any other pair: the status's member name, both markers hidden, clickability kept.
    auto name = FromInt<FriendStatus>(status);
    return {name ? std::string(ToString(*name)) : std::to_string(status), -1, false, false};
}

void FacebookFriendsListUI::UpdateFriendStatus(const std::string& fbID, int status,
                                               FriendRequestType requestStatus) {
    if (!fbListContent) Resolve();
    if (!fbListContent || fbID.empty()) return;
    auto* bg = Child(fbListContent, fbID);
    if (!bg) return;
    auto* button = bg->GetComponentInChildren<engine::Button>(true);
    // The ID names the background, while the label and markers are searched from its parent, the
    // row.
    auto* row = bg->transform()->parent() ? bg->transform()->parent()->gameObject() : bg;
    const RowState s = StateFor(status, requestStatus);
    social::SetText(Child(row, "StatusText"), s.label);
    social::SetActive(Child(row, "SentImage"), s.sent);
    social::SetActive(Child(row, "ReceivedImage"), s.received);
    if (button && s.clickable >= 0) button->SetInteractable(s.clickable == 1);
}

// The URL is taken by value because the coroutine outlives the call that started it.
engine::Routine FacebookFriendsListUI::ShowFriendImageDP(std::string url) {
    struct Download {
        std::shared_ptr<engine::Texture2D> picture;
        bool done = false;
    };
    // Shared ownership keeps the result alive for whichever of the callback and the coroutine
    // finishes last.
    auto d = std::make_shared<Download>();
    social::DownloadPicture(url, [d](std::shared_ptr<engine::Texture2D> p) {
        d->picture = std::move(p);
        d->done = true;
    });
    auto downloaded = [d] { return d->done; };
    co_await engine::WaitUntil(downloaded);
    if (!d->picture) co_return;
    // The friend is looked up after the wait, in the arrays as they are now, by finding an ID
    // inside the URL; a picture whose URL contains no listed ID is dropped.
    for (int i = 0; i < maxAmount && i < static_cast<int>(friendsList2.size()); ++i) {
        const auto& f = friendsList2[i];
        if (!f || f->fbID.empty() || url.find(f->fbID) == std::string::npos) continue;
        if (i < static_cast<int>(tempFB.size()) && tempFB[i])
            if (auto* dp = Child(tempFB[i], "DP"))
                if (auto* raw = dp->GetComponent<engine::RawImage>()) raw->texture = d->picture;
        break;
    }
}

}  // namespace cricket
