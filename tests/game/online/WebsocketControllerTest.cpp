// When the menu's websocket controller connects, offers a reconnection and shows login errors.
#include "OnlineSupport.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/online/WebsocketController.h"

namespace cricket::onlinetest {
namespace {

// Plays the rest of the game around one real controller. Two subscriptions answer its questions
// about the player and the game mode from me and gameMode, so a test steers the next request by
// changing those fields beforehand. What comes out is read back as a Journal of strings from the
// recorder. Take also empties the journal, which is why each expectation lists just the entries
// since the previous Take.
class WebsocketControllerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        me = std::make_shared<SocialUserDetails>();
        me->userid = "G123456789";
        me->name = "GuestG123456789";
        me->url = "http://";
        answers_.Add(EventManager::EventDelegate<GameEvents::MySocialDetailsEvent>::Bind(
            this, [this](GameEvents::MySocialDetailsEvent& e) {
                // The answer hands over me itself, so a loginStatus changed between two requests
                // shows in the later answer.
                if (e.callback) e.callback(me);
            }));
        answers_.Add(EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Bind(
            this, [this](GameEvents::GameSettingsEvent& e) {
                // The same event type can be something other than a read; only a read gets an
                // answer here.
                if (!e.IsGetEvent()) return;
                // Only the GameMode entry is filled in. Other requested keys go back to the caller
                // with the values they came with.
                for (auto& p : *e.KeyPairs())
                    if (p.key == GameSettingType::GameMode) p.val = gameMode;
                e.Callback()(*e.KeyPairs());
            }));
        controller.Initialize();
        // Created after the controller's Initialize so that its handlers run second. The journals
        // depend on this: a popup raised by the controller stands before the "connectionLost" or
        // "loginError" entry of the event that caused it.
        recorder = std::make_unique<Recorder>();
    }
    void TearDown() override {
        controller.Release();
        recorder.reset();
        // The handlers capture this fixture, so they are dropped before it is torn down.
        answers_.Clear();
        OnlineTest::TearDown();
    }
    // Queues the login request of a screen and drains the bus twice (request, then answer).
    Journal Create(LoginType type) {
        EventSync(CreateWebsocketEvent(type));
        EventManager::Instance().Update();
        EventManager::Instance().Update();
        return recorder->Take();
    }
    WebsocketManager& manager() { return *controller.websocketManager(); }

    std::shared_ptr<SocialUserDetails> me;
    // 13 is a mode in which the controller connects, so a test sets this only when it needs
    // another one, such as 2, where requests are ignored.
    int gameMode = 13;
    WebsocketController controller;
    std::unique_ptr<Recorder> recorder;
    EventSubscriptions answers_;
};

TEST_F(WebsocketControllerTest, ConnectsOnlyInTheMultiplayerModesOnceReady) {
    gameMode = 2;  // QuickPlay
    me->loginStatus = RegisterUserStatus::Ready;
    // In the wrong mode the request vanishes: there is no connect and no failed login either, and
    // the login type stays None.
    EXPECT_TRUE(Create(LoginType::Fresh).empty());
    EXPECT_EQ(manager().successLoginType, LoginType::None);

    gameMode = 13;
    // The journal prints login types as numbers: Fresh is 0, ContestRealTime 2 and None 4.
    EXPECT_EQ(Create(LoginType::Fresh),
              (Journal{"connect G123456789 GuestG123456789 http:// type=0"}));
    EXPECT_TRUE(manager().isWebsocketActive);
    EXPECT_EQ(Create(LoginType::Fresh), (Journal{"login user=G123456789 type=0 ok=0 joined=0"}))
        << "a second request while active answers a failure";
}

TEST_F(WebsocketControllerTest, NotReadyRestoresTheTypeAndTheLaterLoginUsesIt) {
    me->loginStatus = RegisterUserStatus::Device;
    EXPECT_EQ(Create(LoginType::Fresh), (Journal{"login user=G123456789 type=0 ok=0 joined=0"}));
    EXPECT_EQ(manager().successLoginType, LoginType::None);
    me->loginStatus = RegisterUserStatus::Ready;
    // EventAsync events take effect without an Update, so the journal is read straight away;
    // events sent with EventSync wait for the next Update.
    EventAsync(DeviceLoginDetailsEvent("G123456789", 40));
    EXPECT_EQ(recorder->Take(), (Journal{"connect G123456789 GuestG123456789 http:// type=4"}))
        << "the restored type None, which opens nothing";
    EXPECT_FALSE(manager().isWebsocketActive);
}

TEST_F(WebsocketControllerTest, LostConnectionOffersAReconnectionWithTheSameType) {
    me->loginStatus = RegisterUserStatus::Ready;
    gameMode = 16;
    // The journal is not checked here; the call only sets up a live connection of type 2 to lose.
    Create(LoginType::ContestRealTime);
    EventSync(ConnectionLostEvent());
    EventManager::Instance().Update();
    EXPECT_EQ(recorder->Take(), (Journal{"popup Connection Lost / Would you like to reconnect...?",
                                         "connectionLost 1006"}));
    // Stops the test before the next line would call through a missing popup or an empty handler.
    ASSERT_TRUE(recorder->lastPopup && recorder->lastPopup->yesEvent);
    recorder->lastPopup->yesEvent();
    EventManager::Instance().Update();
    EXPECT_EQ(recorder->Take(), (Journal{"connect G123456789 GuestG123456789 http:// type=2"}));

    EventSync(ConnectionLostEvent());
    EventManager::Instance().Update();
    // Discards the second offer, already checked above, so that the last expectation sees only the
    // effect of answering no.
    recorder->Take();
    recorder->lastPopup->noEvent();
    EventManager::Instance().Update();
    EXPECT_EQ(recorder->Take(), (Journal{"screen 1"}));
    EXPECT_FALSE(manager().isWebsocketActive);
}

TEST_F(WebsocketControllerTest, DisconnectOnlyForTheLoginTypeThatConnected) {
    me->loginStatus = RegisterUserStatus::Ready;
    Create(LoginType::Fresh);
    // The type differs from the Fresh one that connected, so the request is ignored and the
    // connection stays up.
    EventAsync(DisconnectWebsocketEvent(LoginType::ContestRealTime));
    EXPECT_TRUE(recorder->Take().empty());
    EXPECT_TRUE(manager().isWebsocketActive);
    EventAsync(DisconnectWebsocketEvent(LoginType::Fresh));
    EXPECT_EQ(recorder->Take(), (Journal{"disconnect"}));
    EXPECT_FALSE(manager().isWebsocketActive);
    EventSync(ConnectionLostEvent());
    EventManager::Instance().Update();
    EXPECT_EQ(recorder->Take(), (Journal{"connectionLost 1006"}))
        << "a disconnect the game asked for offers no reconnection";
}

struct ErrorCase {
    GameEvents::NetworkEvents::LoginError error;
    // Holds the whole journal entry, "popup " prefix included, because it is compared as it
    // stands.
    const char* popup;  // empty: none
    bool canReconnect;
};

TEST_F(WebsocketControllerTest, LoginErrorsBecomePopUps) {
    using E = GameEvents::NetworkEvents::LoginError;
    me->loginStatus = RegisterUserStatus::Ready;
    ASSERT_EQ(Create(LoginType::Fresh).size(), 1u);
    // The cases share one connection and run in order. LoggedIn must stay last, because it turns
    // canReconnect off and the checks after the loop build on that.
    const ErrorCase cases[] = {
        {E::InvalidToken, "popup LOGIN ERROR / WOULD YOU LIKE TO TRY AGAIN..?", true},
        {E::TokenExpired, "popup LOGIN ERROR / WOULD YOU LIKE TO TRY AGAIN..?", true},
        {E::OldHost, "popup LOGIN ERROR / WOULD YOU LIKE TO TRY AGAIN..?", true},
        {E::InvalidContestID, "popup OOPS / NO CONTESTS YET.", true},
        {E::None, "", true},
        {static_cast<E>(9), "", true},
        {E::LoggedIn,
         "popup LOGIN ERROR / SOMEONE ALREADY PLAYING WITH SAME ID. TRY AFTER SOME TIME", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.error));
        EventAsync(MultiplayerConnectionError(c.error));
        // The controller hears before the recorder, which subscribed after it.
        Journal expected;
        // Tests the first character, so an empty text adds no entry: the value 9 expects just
        // "loginError 9".
        if (*c.popup) expected.push_back(c.popup);
        expected.push_back("loginError " + std::to_string(ToInt(c.error)));
        EXPECT_EQ(recorder->Take(), expected);
        EXPECT_EQ(manager().canReconnect, c.canReconnect);
    }
    // After LoggedIn: no reconnection offer and every login answers a failure.
    EventSync(ConnectionLostEvent());
    EventManager::Instance().Update();
    EXPECT_EQ(recorder->Take(), (Journal{"connectionLost 1006"}));
    EXPECT_EQ(Create(LoginType::Fresh), (Journal{"login user=G123456789 type=0 ok=0 joined=0"}));
}

}  // namespace
}  // namespace cricket::onlinetest
