// The social friends panel: the label table, the header, rows built once per friend.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/ui/social/FacebookFriendsListUI.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using R = FriendRequestType;
using S = FriendStatus;

// Checks the friends panel at two levels: the static functions that turn a status and a request
// into a row state, or two counts into a header, and a live panel on a hand-built object tree. The
// panel tests hand a list to OnFacebookFriendsReceived, which builds the rows and returns their
// ids, then push changes through UpdateFriendStatus and read labels and markers back from the
// scene. Rows are found through the friend's id, which names a child inside the row. The tree
// stands complete before the panel component is added to it.
TEST(FriendRowState, FollowsStatusAndInvitationState) {
    struct Case {
        S status;
        R request;
        const char* label;
        // An int because three answers are needed: 0 switches the button off, 1 switches it on, -1
        // leaves it as it is.
        int clickable;
        bool sent, received;
    };
    // The status decides first and the request counts only for AVAILABLE: an OFFLINE friend with
    // RequestSent gets no sent marker, while the same request on an AVAILABLE one gives "SENT"
    // with the marker. RejectRequest and Rejected share a label and differ only in clickable, 0
    // against 1.
    const Case table[] = {
        {S::OFFLINE, R::RequestSent, "OFFLINE", 0, false, false},
        {S::ONLINE, R::NONE, "BUSY", 0, false, false},
        {S::PLAYING, R::RequestReceived, "ENGAGED", 0, false, false},
        {S::AVAILABLE, R::NONE, "SEND REQUEST", 1, false, false},
        {S::AVAILABLE, R::RequestSent, "SENT", 0, true, false},
        {S::AVAILABLE, R::RequestReceived, "ACCEPT", -1, false, true},
        {S::AVAILABLE, R::AcceptRequest, "Accepted", 0, true, true},
        {S::AVAILABLE, R::Accepted, "Accepted", 0, true, true},
        {S::AVAILABLE, R::RejectRequest, "Rejected", 0, true, false},
        {S::AVAILABLE, R::Rejected, "Rejected", 1, true, false},
    };
    for (const Case& c : table) {
        auto s = FacebookFriendsListUI::StateFor(static_cast<int>(c.status), c.request);
        EXPECT_EQ(s.label, c.label)
            << static_cast<int>(c.status) << "/" << static_cast<int>(c.request);
        EXPECT_EQ(s.clickable, c.clickable) << c.label;
        EXPECT_EQ(s.sent, c.sent) << c.label;
        EXPECT_EQ(s.received, c.received) << c.label;
    }
    // A status the server should not send: its number, nothing shown, clickability kept.
    auto odd = FacebookFriendsListUI::StateFor(9, R::NONE);
    EXPECT_EQ(odd.label, "9");
    EXPECT_EQ(odd.clickable, -1);
}

TEST(FriendRowState, HeaderCountsTheFriendsOnline) {
    // The first argument is the number online, the second the total. A first argument of zero
    // changes the wording and also puts a space before the bracket, so 2 of 10 and 0 of 10 differ
    // in more than the digit.
    EXPECT_EQ(FacebookFriendsListUI::HeaderText(2, 10), "CHALLENGE FRIENDS(2/10)");
    EXPECT_EQ(FacebookFriendsListUI::HeaderText(0, 10), "NO FRIENDS ONLINE (0/10)");
    EXPECT_EQ(FacebookFriendsListUI::HeaderText(0, 0), "NO FRIENDS ONLINE (0/0)");
}

// The panel's contract by hand: "ChallengeFriends" with a text, the "Friend" template and
// "FriendsContent".
class FriendsPanelTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        auto* root = Make("FBFriendsList", nullptr);
        // The text sits on a child of "ChallengeFriends", which is why Header() searches the
        // children for it.
        Make("Label", Make("ChallengeFriends", root))->AddComponent<engine::Text>();
        auto* row = Make("Friend", root);
        auto* bg = Make("BG", row);
        bg->AddComponent<engine::Image>();
        Make("Name", row)->AddComponent<engine::Text>();
        Make("DP", row)->AddComponent<engine::RawImage>();
        Make("SentImage", row);
        Make("ReceivedImage", row);
        Make("StatusText", row)->AddComponent<engine::Text>();
        // The template is switched off and hangs under the root, not under "FriendsContent", so
        // Rows() never counts it.
        row->SetActive(false);
        Make("FriendsContent", root);
        panel = root->AddComponent<FacebookFriendsListUI>();
        Frame();
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static std::shared_ptr<SocialUserDetails::FriendInfo> Friend(const std::string& id, S status,
                                                                 R request = R::NONE) {
        auto f = std::make_shared<SocialUserDetails::FriendInfo>(id);
        f->name = "Friend " + id;
        f->status = status;
        f->friendRequestType = request;
        return f;
    }
    int Rows() const { return panel->fbListContent->transform()->childCount(); }
    std::string Header() const {
        return engine::UITestDriver::Find("ChallengeFriends", true)
            ->GetComponentInChildren<engine::Text>(true)
            ->text();
    }
    // The id names the row's inner button object, not the row, so the row is that object's parent.
    // Null means the list holds no row for the id.
    engine::GameObject* Row(const std::string& id) {
        auto* bg = social_child(id);
        return bg ? bg->transform()->parent()->gameObject() : nullptr;
    }
    engine::GameObject* social_child(const std::string& id) {
        return Utils::FindChildGameObject(panel->fbListContent->transform(), id, true);
    }
    FacebookFriendsListUI* panel = nullptr;
};

TEST_F(FriendsPanelTest, AnEmptyListMakesNoRowsAndSaysNobodyIsOnline) {
    FacebookFriendsListUI::FriendList none;
    // An empty list and a null list give the same result, no value at all rather than an empty
    // vector, and a null click callback is accepted in both calls.
    EXPECT_FALSE(panel->OnFacebookFriendsReceived(&none, nullptr).has_value());
    EXPECT_FALSE(panel->OnFacebookFriendsReceived(nullptr, nullptr).has_value());
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Header(), "NO FRIENDS ONLINE (0/0)");
}

TEST_F(FriendsPanelTest, RowsAreBuiltOnceAndFollowTheStatusPushes) {
    FacebookFriendsListUI::FriendList list{Friend("101", S::AVAILABLE), Friend("102", S::OFFLINE)};
    // Collects the name of each pressed button's object, which is the friend's id.
    std::vector<std::string> clicked;
    auto ids = panel->OnFacebookFriendsReceived(
        &list, [&](engine::Button* b) { clicked.push_back(b->gameObject()->name); });
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Header(), "NO FRIENDS ONLINE (0/2)");
    list.push_back(Friend("103", S::ONLINE));
    // The longer list is sent again in full. 101 and 102 already have rows, so only 103 adds one:
    // 2 + 1 = 3, not 2 + 3 = 5. The null callback of this call does not replace the first one, as
    // the press on 101 below still reaches clicked.
    panel->OnFacebookFriendsReceived(&list, nullptr);
    EXPECT_EQ(Rows(), 3);

    // Fetched once and used through all the updates below, which holds only while a status push
    // changes the row in place instead of rebuilding it.
    auto* button = social_child("101")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->interactable());
    button->Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"101"});
    auto label = [&](const std::string& id) {
        return Utils::FindChildGameObject(Row(id)->transform(), "StatusText", true)
            ->GetComponent<engine::Text>()
            ->text();
    };
    // The marker must be found even while it is switched off, since its activeSelf() is then read
    // and expected to be false.
    auto shown = [&](const std::string& id, const char* marker) {
        return Utils::FindChildGameObject(Row(id)->transform(), marker, true)->activeSelf();
    };
    EXPECT_EQ(label("101"), "SEND REQUEST");
    // Invited, then gone offline: not clickable, no markers.
    panel->UpdateFriendStatus("101", 2, R::RequestSent);
    // Status number 2 selects the AVAILABLE rows of the table and 0 the OFFLINE one. With
    // RequestSent unchanged, going from 2 to 0 therefore turns "SENT" into "OFFLINE" and hides the
    // marker.
    EXPECT_EQ(label("101"), "SENT");
    EXPECT_TRUE(shown("101", "SentImage"));
    EXPECT_FALSE(button->interactable());
    panel->UpdateFriendStatus("101", 0, R::RequestSent);
    EXPECT_EQ(label("101"), "OFFLINE");
    EXPECT_FALSE(shown("101", "SentImage"));
    EXPECT_FALSE(shown("101", "ReceivedImage"));
    // The friend rejected the player's invitation: can be invited again.
    panel->UpdateFriendStatus("101", 2, R::Rejected);
    EXPECT_EQ(label("101"), "Rejected");
    EXPECT_TRUE(button->interactable());
    // Same label as the push before, but this request value switches the button off again.
    panel->UpdateFriendStatus("101", 2, R::RejectRequest);
    EXPECT_FALSE(button->interactable());
    panel->UpdateFriendStatus("nobody", 2, R::NONE);  // no such row: nothing
}

TEST_F(FriendsPanelTest, AHostileListIsCutAndHugeNamesAreShortened) {
    FacebookFriendsListUI::FriendList list;
    for (int i = 0; i < 10000; ++i) list.push_back(Friend(std::to_string(1000 + i), S::AVAILABLE));
    // 1 << 20 is 1,048,576 characters. The long name goes to the first friend, id "1000", because
    // the cut keeps the head of the list and that row is sure to exist.
    list[0]->name = std::string(1 << 20, 'n');
    auto ids = panel->OnFacebookFriendsReceived(&list, nullptr);
    ASSERT_TRUE(ids.has_value());
    // Of the 10,000 friends 200 remain, and the returned ids are cut together with the rows, so no
    // id is reported without a row.
    EXPECT_EQ(ids->size(), 200u);
    EXPECT_EQ(Rows(), 200);
    auto* name = Utils::FindChildGameObject(Row("1000")->transform(), "Name", true);
    EXPECT_EQ(name->GetComponent<engine::Text>()->text().size(), 64u);
}

}  // namespace cricket::uitest
