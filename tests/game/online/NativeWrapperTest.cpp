// The device bridge: the desktop device library, the game-server requests (addresses,
// redirects, time-outs), the device and social logins and the presence reports, against the
// real game server on loopback or a scripted one.
#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "engine/scene/GameObject.h"
#include "game/base/MatchConsts.h"
#include "game/base/ProfileConsts.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/PluginEvents.h"
#include "platform/social/SocialServices.h"

namespace cricket::testing {
namespace {

using json = nlohmann::json;
using namespace GameEvents::NetworkEvents;

// ---- The desktop device library ------------------------------------------------------------

TEST(DeviceLibraryTest, DeviceIdIsMadeOncePerDataFolderAndTheOptionWins) {
    // The process id keeps test processes that run at the same time out of each other's folders,
    // and the removal that follows clears leftovers of an earlier process with the same id.
    auto base =
        std::filesystem::temp_directory_path() / ("cricket-device-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "a");
    std::filesystem::create_directories(base / "b");
    auto& d = platform::DeviceLibrary::Instance();
    // The library is one object for the whole process, so whatever an earlier test set has to be
    // dropped first.
    d.Reset();

    d.SetDataFolder((base / "a").string());
    const std::string a = d.DeviceId();
    EXPECT_TRUE(platform::DeviceLibrary::IsValidDeviceId(a)) << a;
    d.Reset();  // a new run on the same folder
    d.SetDataFolder((base / "a").string());
    EXPECT_EQ(d.DeviceId(), a);
    d.SetDataFolder((base / "b").string());
    EXPECT_NE(d.DeviceId(), a) << "two data folders are two players";

    // A damaged file gives a fresh id (and is rewritten), never the damaged text.
    std::ofstream(base / "b" / "device-id") << "../../etc x\n";
    // The file was written through a temporary stream, which is closed at the end of its
    // statement, so the damaged text is on disk before the library looks at the folder again.
    d.Reset();
    d.SetDataFolder((base / "b").string());
    const std::string fresh = d.DeviceId();
    EXPECT_TRUE(platform::DeviceLibrary::IsValidDeviceId(fresh));
    std::string stored;
    std::getline(std::ifstream(base / "b" / "device-id"), stored);
    EXPECT_EQ(stored, fresh);

    // The override takes effect without a reset, so it wins even over an id that has already been
    // read from the folder.
    d.SetDeviceIdOverride("desk-7");
    EXPECT_EQ(d.DeviceId(), "desk-7");
    // The desktop token is "tok-" followed by the device id. The address checks in the tests
    // further down depend on this form.
    EXPECT_EQ(d.GetEncryptedData(), "tok-desk-7");
    // Leaves neither the override nor the folder, which is about to be deleted, to the tests that
    // follow.
    d.Reset();
    std::filesystem::remove_all(base);
}

// An empty, damaged or cut-off device id file, or none, beside preferences that still hold the
// device id logged in with: that id is used (and written back), with a warning.
TEST(DeviceLibraryTest, TheKeptDeviceIdWinsOverADamagedFile) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cricket-device-kept-" + std::to_string(::getpid()));
    // Has the form of a valid id. The cut-off file below holds the start of this same id, so a
    // library that took the file at its word would return a visibly shorter text.
    const std::string kept = "dv-0123456789abcdef";
    struct Case {
        const char* name;
        // Tells a file that exists but is empty apart from no file at all.
        std::optional<std::string> file;  // none: no file
    };
    const Case cases[] = {
        {"empty", ""}, {"cut off", "dv-01234"}, {"damaged", "../x y"}, {"missing", std::nullopt}};
    // The data folder is a global setting, so it is remembered here and put back after the loop.
    const std::string savedData = engine::Paths::dataDir;
    auto& d = platform::DeviceLibrary::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new folder, since the case before it ended with a repaired id file
        // that would hide the fault being tested.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The folder is set before the preferences are opened, so that the id is stored beside the
        // damaged file and not in the folder of another test.
        engine::Paths::dataDir = dir.string();
        ASSERT_TRUE(engine::Prefs::Open());
        engine::Prefs::SetString("deviceID", kept);
        if (c.file) std::ofstream(dir / "device-id") << *c.file;
        // The reset comes after the file is written, so the next request for the id starts from
        // the folder as this case prepared it.
        d.Reset();
        d.SetDataFolder(dir.string());
        engine::LogCapture log;
        EXPECT_EQ(d.DeviceId(), kept);
        EXPECT_TRUE(log.Contains("the device id kept in the preferences is used"));
        std::string stored;
        std::getline(std::ifstream(dir / "device-id"), stored);
        // The repair is lasting: the file now agrees with the preferences, and a later start can
        // read it directly.
        EXPECT_EQ(stored, kept);
        // Closed before the next round deletes the folder that holds the preferences.
        engine::Prefs::Close();
    }
    d.Reset();
    engine::Paths::dataDir = savedData;
    std::filesystem::remove_all(dir);
}

TEST(DeviceLibraryTest, DeviceIdRules) {
    struct Case {
        std::string id;
        bool ok;
    };
    // The length limit is tested on both sides, 64 accepted and 65 refused. The id becomes part of
    // the token inside request addresses, where a slash or a question mark would change the
    // meaning of the address. The last entry is a letter outside ASCII.
    for (const Case& c : std::vector<Case>{{"dv-0123abcd", true},
                                           {"A.b_c-9", true},
                                           {std::string(64, 'x'), true},
                                           {"", false},
                                           {std::string(65, 'x'), false},
                                           {"a/b", false},
                                           {"a b", false},
                                           {"a?1", false},
                                           {"é", false}})
        EXPECT_EQ(platform::DeviceLibrary::IsValidDeviceId(c.id), c.ok) << c.id;
}

// ---- Permission steps ----------------------------------------------------------------------

class PermissionTest : public OnlineFixture {};

// The splash leaves once the counter reaches 1; the desktop library grants everything.
TEST_F(PermissionTest, PermissionStepsCountSoTheSplashLeaves) {
    struct Case {
        const char* what;
        bool launchedBefore;
        // Zero means that no answer is stored, and the loop then writes nothing.
        int storedLocation;
        bool locationAsked;
    };
    const std::vector<Case> cases = {
        {"first launch: asked even though granted", false, 0, true},
        {"later launch, granted: counted without asking", true, 0, false},
        {"do not ask again: never asked", false, 2, false},
    };
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GameManager>();
    for (const Case& c : cases) {
        // The bridge does its launch work when it is first asked for, so each case drops the old
        // one, then clears the preferences and the counter before storing its own starting
        // conditions.
        NativeWrapper::ResetForTests();
        engine::Prefs::DeleteAll();
        gm->permissionCounter = 0;
        if (c.launchedBefore) SaveManager::SetInt(NativeWrapper::key, 1);
        if (c.storedLocation)
            SaveManager::SetInt(NativeWrapper::kLocationPermission, c.storedLocation);
        // Has to be in place before the bridge is created, because the location request is made,
        // and logged, during creation.
        engine::LogCapture log;
        auto& w = NativeWrapper::Instance();
        EXPECT_EQ(w.IsFirstTimeLaunched, !c.launchedBefore) << c.what;
        // The log line of the desktop library is the only trace of a request here, so it stands
        // for "the user was asked".
        EXPECT_EQ(log.Contains("permission android.permission.ACCESS_FINE_LOCATION"),
                  c.locationAsked)
            << c.what;
        // The count must reach 1 even in the case where nothing is asked, or the splash would wait
        // for ever.
        EXPECT_EQ(gm->permissionCounter, 1) << c.what;
        // The pop-up's phone-state step starts the count again and, with nothing to ask,
        // counts itself.
        w.TestPermissions(NativeWrapper::kPhoneStatePermission);
        EXPECT_EQ(gm->permissionCounter, 1) << c.what;
        EXPECT_TRUE(gm->IsPermissionCheckDone()) << c.what;
    }
    // A "do not ask again" answer is stored and not counted; another answer counts.
    gm->permissionCounter = 0;
    // The value 2 is the "do not ask again" answer, the same one the third case stored beforehand.
    NativeWrapper::Instance().onReceivedPermission(NativeWrapper::kPhoneStatePermission, 2);
    EXPECT_EQ(SaveManager::GetInt(NativeWrapper::kPhoneStatePermission, 0), 2);
    EXPECT_EQ(gm->permissionCounter, 0);
    NativeWrapper::Instance().onReceivedPermission(NativeWrapper::kLocationPermission, 1);
    EXPECT_EQ(SaveManager::GetInt(NativeWrapper::kLocationPermission, 0), 1);
    EXPECT_EQ(gm->permissionCounter, 1);
}

TEST_F(PermissionTest, UnreadableDeviceDataEndsTheChainBeforeTheLogin) {
    ScriptedHttpServer fake;
    PointAt(fake.port());
    // Only one answer is scripted, for the single login that should take place.
    fake.Script(std::make_pair(200, std::string(R"({"result":1,"userName":"G2","uaId":"u2"})")));
    engine::LogCapture log;
    auto& w = NativeWrapper::Instance();
    w.onReceiveDeviceInfo("not a record");
    // Valid JSON is not enough: the id is a number here where a string is needed, so the record is
    // refused like the plain text before it.
    w.onReceiveDeviceInfo(R"({"dvId": 7})");
    EXPECT_EQ(log.Count("Didn't receive device info"), 2);
    EXPECT_FALSE(w.HasDeviceData());
    // The library's own answer comes a frame later and does log in; the broken ones did not.
    ASSERT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedIn; }));
    EXPECT_EQ(fake.received().size(), 1u);
}

// ---- Addresses and redirects ---------------------------------------------------------------

class RequestsTest : public OnlineFixture {};

// An address is built from the base, the game id, the path, the token and then the extra ids. The
// token stands before the ids, so the ids are always the last segments.
TEST_F(RequestsTest, UrlsJoinBaseGameIdPathTokenAndEncodedIds) {
    PointAt(8090);
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("d1");
    auto& w = NativeWrapper::Instance();
    EXPECT_EQ(w.RequestUrl(NativeWrapper::activeUrl), "http://127.0.0.1:8090/Pavilo/Active/tok-d1");
    EXPECT_EQ(w.RequestUrl(NativeWrapper::getLeaderboardDataUrl, {"u1", "42"}),
              "http://127.0.0.1:8090/Pavilo/getLeaderBoard/tok-d1/u1/42");
    // Ids cannot add segments or a query.
    EXPECT_EQ(w.RequestUrl(NativeWrapper::requestContestRewardsDataUrl, {"4/../x?y", ""}),
              "http://127.0.0.1:8090/Pavilo/getPlayerRewads/tok-d1/4%2F..%2Fx%3Fy/");
    // The same bridge gives the new address straight away, so the base is worked out from the
    // globals on each call and not kept from the start.
    globals->IsHttpProduction = true;
    globals->IpHttpProduction = "10.0.0.7";
    globals->PortHttpProduction = "80";
    // The production address has one more segment before the game id, and port 80 is written out
    // although it is the HTTP default.
    EXPECT_EQ(w.RequestUrl(NativeWrapper::modeUrl),
              "http://10.0.0.7:80/GSGameServer/Pavilo/modeChange/tok-d1");
}

TEST_F(RequestsTest, RedirectsMoveLaterRequestsOnlyToConfiguredHosts) {
    struct Case {
        std::string answer;
        bool moved;
        std::string base;  // HTTP base afterwards
    };
    const std::string home = "http://127.0.0.1:8090";
    // The first two rows show what is allowed: spaces around the host are trimmed, the port may
    // differ, and the current host is accepted without being in the list. A port that is missing,
    // doubled or not a number leaves the address alone, and so does a reason other than 4.
    const std::vector<Case> cases = {
        {R"({"reason":4,"host":"  10.1.2.3:9000 "})", true, "http://10.1.2.3:9000"},
        {R"({"reason":4,"host":"127.0.0.1:9091"})", true, "http://127.0.0.1:9091"},
        {R"({"reason":4,"host":"evil.example:80"})", false, home},
        {R"({"reason":4,"host":"10.1.2.3"})", false, home},
        {R"({"reason":4,"host":"10.1.2.3:90:1"})", false, home},
        {R"({"reason":4,"host":"10.1.2.3:port"})", false, home},
        {R"({"reason":4,"host":""})", false, home},
        {R"({"reason":3,"host":"10.1.2.3:9000"})", false, home},
        {R"({"result":1})", false, home},
        {"not json", false, home},
        {"", false, home},
    };
    for (const Case& c : cases) {
        PointAt(8090, {"10.1.2.3"});
        auto& w = NativeWrapper::Instance();
        // Text that is not JSON, and empty text, must give a plain false and not an exception,
        // because the answer comes straight from the network.
        EXPECT_EQ(w.CheckForNewIPAddress(c.answer), c.moved) << c.answer;
        EXPECT_EQ(globals->GetHttpPath(), c.base) << c.answer;
    }
}

// Every member of the answer routine family ends on an error, a redirect, a malformed answer
// or a silent server without calling its handler (or calling it once, for a good answer).
TEST_F(RequestsTest, AnswerRoutineHandsOnlyGoodAnswersToItsHandler) {
    ScriptedHttpServer fake;
    PointAt(fake.port(), {"10.9.9.9"});
    // Shorter than the five seconds allowed below, so that the silent server ends by the routine's
    // own time-out and not by the test's limit.
    NativeWrapper::requestTimeoutSeconds = 0.5f;
    struct Case {
        const char* what;
        // A status and body pair is sent as the reply; an empty optional makes the server keep
        // silent.
        ScriptedHttpServer::Answer answer;
        bool handled;
        bool moved;
    };
    // The body of the 500 answer would be good with status 200, so that row proves that the status
    // is judged apart from the body.
    const std::vector<Case> cases = {
        {"good", std::make_pair(200, std::string(R"({"result":1,"uaId":"u1"})")), true, false},
        {"http error", std::make_pair(500, std::string(R"({"result":1})")), false, false},
        {"redirect", std::make_pair(200, std::string(R"({"reason":4,"host":"10.9.9.9:1"})")), false,
         true},
        {"not json", std::make_pair(200, std::string("<html>")), false, false},
        {"silent server", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // The redirect row moves the base away from the scripted server, so without this call the
        // rows after it would never reach the server.
        PointAt(fake.port(), {"10.9.9.9"});
        fake.Script(c.answer);
        auto& w = NativeWrapper::Instance();
        // A counter instead of a flag, so that a handler called twice for one answer fails too.
        int handled = 0;
        auto routine = w.StartRoutine(w.AnswerRoutine(
            "ModeUrlData", w.HttpRequest(ModeUrlData{"d", "", "Menu", "u0"}, "/modeChange/"), true,
            [&](const json&) { ++handled; }));
        // The handler writes to a local variable of this loop, so the routine has to be over
        // before the round ends.
        ASSERT_TRUE(StepUntil(
            [&] { return !engine::RoutineScheduler::Instance().IsRunning(routine); }, 5.0))
            << c.what << ": the routine never ended";
        EXPECT_EQ(handled, c.handled ? 1 : 0) << c.what;
        EXPECT_EQ(globals->GetHttpPath() == "http://10.9.9.9:1", c.moved) << c.what;
    }
    // The first request belongs to the "good" row, and it stands for the form of them all.
    auto got = fake.received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].method, "POST");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the token depends on a device id that this test does not set.
    EXPECT_EQ(got[0].target.rfind("/Pavilo/modeChange/tok-", 0), 0u) << got[0].target;
    EXPECT_EQ(got[0].contentType, "application/json");
    // Compared as text, which fixes the order of the keys and shows that an empty network name is
    // sent and not left out.
    EXPECT_EQ(got[0].body, R"({"userDeviceId":"d","networkName":"","mode":"Menu","uaId":"u0"})");
}

// ---- Device chain and device login ---------------------------------------------------------

struct LoginHeard {
    // Holds both kinds of event in one list, so a test can check which came first.
    std::vector<std::string> order;
    std::string guestId;
    int level = 0;
    std::vector<bool> results;
    // Its address identifies the owner of the listeners on the bus. Each listener object allocates
    // its own, so two of them in one test stay separate.
    std::unique_ptr<int> token = std::make_unique<int>(0);
    // The listeners keep a pointer to this object, so it must stay where it is while events can
    // still arrive.
    void Listen() {
        auto& bus = EventManager::Instance();
        bus.AddListener(EventManager::EventDelegate<DeviceLoginDetailsEvent>::Bind(
            token.get(), [this](DeviceLoginDetailsEvent& e) {
                order.push_back("details");
                guestId = e.userId;
                level = e.level;
            }));
        bus.AddListener(EventManager::EventDelegate<DeviceLoginEvent>::Bind(
            token.get(), [this](DeviceLoginEvent& e) {
                order.push_back("login");
                results.push_back(e.loginSuccess);
            }));
    }
};

class DeviceLoginTest : public OnlineFixture {};

TEST_F(DeviceLoginTest, DeviceChainLogsTheDeviceInWithTheRealServer) {
    StartServer();
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-one");
    LoginHeard heard;
    // Listening starts before the bridge exists, since creating the bridge is what sets the login
    // going.
    heard.Listen();
    engine::LogCapture log;
    auto& w = NativeWrapper::Instance();
    EXPECT_EQ(w.loginStatus(), HttpLoginStatus::InProgress);
    EXPECT_FALSE(w.HasDeviceData()) << "the device data answers on a later frame";
    // Two entries mean that both the details and the result have arrived; the next line then
    // checks that the details came first, so the guest id is known when success is announced.
    ASSERT_TRUE(StepUntil([&] { return heard.order.size() >= 2; }));

    EXPECT_EQ(heard.order, (std::vector<std::string>{"details", "login"}));
    EXPECT_EQ(heard.results, std::vector<bool>{true});
    EXPECT_EQ(heard.guestId.size(), 11u) << heard.guestId;
    EXPECT_EQ(heard.level, 1);
    EXPECT_EQ(w.loginStatus(), HttpLoginStatus::LoggedIn);
    EXPECT_FALSE(w.userActiveId().empty());
    EXPECT_EQ(SaveManager::GetString("userGuestId", ""), heard.guestId);
    // This is the preference that the device library falls back on when its own file is damaged.
    EXPECT_EQ(SaveManager::GetString("deviceID", ""), "desk-one");
    EXPECT_EQ(SaveManager::GetInt(NativeWrapper::key, 0), 1);
    // The token is passed on, never written down.
    EXPECT_FALSE(log.Contains("tok-desk-one"));

    // Another device is another guest.
    const std::string first = heard.guestId;
    // The old bridge is dropped before the id changes, so the next one goes through the whole
    // device chain with the new id.
    NativeWrapper::ResetForTests();
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-two");
    LoginHeard second;
    second.Listen();
    NativeWrapper::Instance();
    ASSERT_TRUE(StepUntil([&] { return second.order.size() >= 2; }));
    // Compared with a copy taken earlier, because the first listener object may hear the second
    // login too and then hold the new guest id.
    EXPECT_NE(second.guestId, first);
}

TEST_F(DeviceLoginTest, RefusedOrMalformedLoginIsAFailureRetriedWithBackOff) {
    ScriptedHttpServer fake;
    PointAt(fake.port());
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-r");
    // Answers are used up in the order they are scripted: a refusal, a success without a user
    // name, and a complete success.
    fake.Script(std::make_pair(200, std::string(R"({"result":0})")));
    fake.Script(std::make_pair(200, std::string(R"({"result":1,"uaId":"u1"})")));  // no name
    fake.Script(std::make_pair(200, std::string(R"({"result":1,"userName":"G123","uaId":"u9"})")));
    LoginHeard heard;
    heard.Listen();
    auto& w = NativeWrapper::Instance();
    ASSERT_TRUE(StepUntil([&] { return heard.results.size() >= 1; }));
    EXPECT_EQ(w.loginStatus(), HttpLoginStatus::LoggedOut);
    EXPECT_EQ(heard.results, std::vector<bool>{false});
    EXPECT_EQ(w.loginFailures(), 1);
    // A failed login raises only the result event and no details, so the interface never receives
    // an empty guest.
    EXPECT_TRUE(heard.guestId.empty());
    // The retries come after 2 s, then 4 s of engine time, and the third answer logs in.
    ASSERT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedIn; }, 10.0));
    // The second false comes from the answer that said result 1 but had no name. The two waits add
    // up to 6 seconds of engine time, within the 10 allowed above.
    EXPECT_EQ(heard.results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard.guestId, "G123");
    EXPECT_EQ(w.userActiveId(), "u9");
    // Success sets the failure count back to zero, so a later failure would start from the first
    // waiting time again.
    EXPECT_EQ(w.loginFailures(), 0);
    EXPECT_EQ(fake.received().size(), 3u);
}

TEST_F(DeviceLoginTest, TransportErrorAndRedirectLeaveTheStatusLoggedOutWithoutEvent) {
    ScriptedHttpServer fake;
    // The redirect target has to be on the list of configured hosts, or the address would not
    // move.
    PointAt(fake.port(), {"127.0.0.2"});
    NativeWrapper::requestTimeoutSeconds = 0.5f;
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-t");
    fake.Script(std::nullopt);  // silent: the time-out ends it
    LoginHeard heard;
    heard.Listen();
    auto& w = NativeWrapper::Instance();
    ASSERT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedOut; }));
    // This differs from a refused login, which does raise an event with a false result. Here no
    // usable answer came from the server, so nothing is announced.
    EXPECT_TRUE(heard.order.empty());

    fake.Script(std::make_pair(200, std::string(R"({"reason":4,"host":"127.0.0.2:1"})")));
    w.RequestHttpLogin();
    // The status changes during the call itself. The wait that follows therefore cannot be
    // satisfied by the logged-out status left from the first attempt.
    EXPECT_EQ(w.loginStatus(), HttpLoginStatus::InProgress);
    ASSERT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedOut; }));
    // A few more frames give a late event the chance to show up before its absence is checked.
    StepFrames(3);
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(globals->GetHttpPath(), "http://127.0.0.2:1");
}

// ---- Social login --------------------------------------------------------------------------

class SocialLoginTest : public OnlineFixture {
protected:
    // A logged-in Facebook front end and a profile with `xp` experience.
    void FakeFrontEnd(int xp) {
        // Plays the part of the Facebook plugin on the bus: it answers the bridge's questions
        // through their callbacks and records the events that the bridge raises in return.
        auto& bus = EventManager::Instance();
        bus.AddListener(
            EventManager::EventDelegate<PluginEvents::Social::Facebook::IsLoggedIn>::Bind(
                token.get(), [](PluginEvents::Social::Facebook::IsLoggedIn& e) {
                    if (e.callback) e.callback(true);
                }));
        bus.AddListener(
            EventManager::EventDelegate<PluginEvents::Social::Facebook::GetUserDetails>::Bind(
                token.get(), [this](PluginEvents::Social::Facebook::GetUserDetails& e) {
                    // The callback receives a pointer to this record, so it is a member of the
                    // fixture and not a local of the listener.
                    details.SocialID = "fb777000111";
                    details.UserName = "Ravi Fielder";
                    details.UserEmail = "ravi@example.test";
                    platform::SocialUser signedIn("fb777000111", "Ravi Fielder", "");
                    // Read anew at each request, so a test can change the secret between two
                    // logins.
                    signedIn.secret = accessToken;
                    platform::Facebook().SignInLocal(signedIn);
                    if (e.callback) e.callback(&details);
                }));
        bus.AddListener(EventManager::EventDelegate<GameEvents::GetUserStatsEvent>::Bind(
            token.get(), [xp](GameEvents::GetUserStatsEvent& e) {
                // Every statistic asked for gets the same value, whichever keys the bridge
                // requests.
                for (auto& p : *e.KeyPairs()) p.val = xp;
                e.Callback()(*e.KeyPairs());
            }));
        bus.AddListener(EventManager::EventDelegate<SocialLoginDetailsEvent>::Bind(
            token.get(), [this](SocialLoginDetailsEvent& e) {
                socialId = e.socialId;
                socialLevel = e.level;
            }));
        bus.AddListener(EventManager::EventDelegate<GameEvents::UserProfileEvent>::Bind(
            token.get(), [this](GameEvents::UserProfileEvent& e) { profile.push_back(e); }));
    }
    PluginManager::Social::UserSocialDetails details;
    std::string accessToken = "ravi-secret-1";
    std::string socialId;
    // Starts at -1, which is no level, so a test can tell that no event has arrived.
    int socialLevel = -1;
    std::vector<GameEvents::UserProfileEvent> profile;
    std::unique_ptr<int> token = std::make_unique<int>(0);
};

TEST_F(SocialLoginTest, StoredFacebookUserIsRegisteredAfterTheDeviceLoginAndLogsOutToGuest) {
    StartServer();
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-fb");
    // A stored social id is what makes the bridge go on to the social login by itself once the
    // device is logged in.
    SaveManager::SetString("userSocialId", "fb777000111");
    FakeFrontEnd(250);
    engine::LogCapture log;
    auto& w = NativeWrapper::Instance();
    ASSERT_TRUE(StepUntil([&] { return !socialId.empty(); }));
    EXPECT_EQ(socialId, "fb777000111");
    EXPECT_EQ(socialLevel, 250) << "a new social user keeps the guest's experience";
    // The server's own id for this account is kept beside the social id; the level reports are
    // sent under it.
    EXPECT_FALSE(SaveManager::GetString("userLevelSocialId", "").empty());
    // Exactly one profile event is expected, and it replaces the experience value. Adding to it
    // instead would turn 250 into 500.
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0].keyIndex, static_cast<int>(UserStats::Experience));
    EXPECT_EQ(profile[0].value, 250);
    EXPECT_TRUE(profile[0].replaceExistingValue);
    EXPECT_FALSE(log.Contains("ravi@example.test")) << "no personal data in the log";

    // The level report reaches the server: a new login of the account brings it back.
    w.UpdateUserXp(400);
    // The frames come first so that the report can start. Checked at once, the number of running
    // requests could be zero simply because none had begun.
    StepFrames(30);
    ASSERT_TRUE(StepUntil([&] { return engine::Http::Running() == 0; }));
    // Emptied so that the next wait ends on a new event and not on the id from the first login.
    socialId.clear();
    w.OnFacebookLogin(true);
    ASSERT_TRUE(StepUntil([&] { return !socialId.empty(); }));
    // The front end still reports 250, so the 400 can only have come from the server: for a known
    // account the server's level wins over the local one.
    EXPECT_EQ(socialLevel, 400);
    EXPECT_FALSE(log.Contains(accessToken)) << "the social secret stays out of the log";

    // The server checks the secret the login carries: another one is refused.
    accessToken = "someone-else";
    socialId.clear();
    w.OnFacebookLogin(true);
    StepFrames(5);
    ASSERT_TRUE(StepUntil([&] { return engine::Http::Running() == 0; }));
    // The request has finished, but its answer is handled in a later frame, so these frames are
    // needed before the missing event means anything.
    StepFrames(5);
    EXPECT_TRUE(socialId.empty());
    // A refused login does not erase the account that was stored earlier.
    EXPECT_EQ(SaveManager::GetString("userSocialId", ""), "fb777000111");
    platform::Facebook().SignOut();

    LoginHeard guest;
    // Attached only now, so whatever it hears comes from the logout below.
    guest.Listen();
    w.OnFacebookLogin(false);
    // The default "x" would come back if the key had been removed, so this shows that the id is
    // stored as an empty string.
    EXPECT_EQ(SaveManager::GetString("userSocialId", "x"), "");
    EXPECT_EQ(SaveManager::GetString("userLevelSocialId", "x"), "");
    // Read without running a frame, so the return to the guest has to be announced during the
    // call, using the stored guest id and no new request.
    EXPECT_EQ(guest.guestId, SaveManager::GetString("userGuestId", ""));
    EXPECT_FALSE(guest.guestId.empty());
}

// ---- Presence and level reports ------------------------------------------------------------

class PresenceTest : public OnlineFixture {
protected:
    // The bridge logged in through the scripted server as "G1" with user-active id "u9".
    NativeWrapper& LoggedIn(ScriptedHttpServer& fake) {
        // The device login is always the first request that the scripted server sees, so in the
        // tests below index 0 is the login and the reports start at index 1.
        PointAt(fake.port());
        platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-p");
        fake.Script(
            std::make_pair(200, std::string(R"({"result":1,"userName":"G1","uaId":"u9"})")));
        auto& w = NativeWrapper::Instance();
        // An ASSERT cannot be used in a function that returns a value, so a failed login is
        // recorded here and the test goes on.
        EXPECT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedIn; }));
        return w;
    }
    // The first two frames let a report start, the wait sees it through, and the last two hand its
    // answer to the bridge. Leaving out either pair could make a test look too early.
    void Settle() {
        StepFrames(2);
        StepUntil([&] { return engine::Http::Running() == 0; });
        StepFrames(2);
    }
};

TEST_F(PresenceTest, FocusReportsPairAndKeepTheirIdWhenTheAnswerHasNone) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    // Setting the mode this way sends nothing, as the count of one request below confirms.
    // OnGameModeChanged is the call that reports.
    w.SetCurrentGameMode(GameMode::QuickPlay);

    w.onApplicationFocus(true);  // no loss reported before: nothing goes out
    Settle();
    EXPECT_EQ(fake.received().size(), 1u);

    fake.Script(std::make_pair(200, std::string(R"({"result":0})")));  // no "uaId"
    w.onApplicationFocus(false);
    Settle();
    auto got = fake.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].target, "/Pavilo/Inactive/tok-desk-p");
    // The loss of focus names the session by its user-active id. The report on return leaves that
    // id out, and its answer may bring a new one.
    EXPECT_EQ(got[1].body, R"({"uaId":"u9","userDeviceId":"desk-p","mode":"QuickPlay"})");
    EXPECT_EQ(w.userActiveId(), "u9") << "an answer without an id keeps the one we have";

    fake.Script(std::make_pair(200, std::string(R"({"result":0,"uaId":"u10"})")));
    w.onApplicationFocus(true);
    Settle();
    got = fake.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2].target, "/Pavilo/Active/tok-desk-p");
    EXPECT_EQ(got[2].body, R"({"userDeviceId":"desk-p","networkName":"","mode":"QuickPlay"})");
    // Result 0 does not matter here, unlike for a mode answer, which is used only with result 1.
    EXPECT_EQ(w.userActiveId(), "u10") << "presence answers are read whatever their result";
}

TEST_F(PresenceTest, ModeAndLevelReports) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    fake.Script(std::make_pair(200, std::string(R"({"result":0,"uaId":"x"})")));
    // No game mode is reported under the name "Menu" and not as an empty text.
    w.OnGameModeChanged(GameMode::None);
    Settle();
    auto got = fake.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].target, "/Pavilo/modeChange/tok-desk-p");
    EXPECT_EQ(got[1].body,
              R"({"userDeviceId":"desk-p","networkName":"","mode":"Menu","uaId":"u9"})");
    EXPECT_EQ(w.userActiveId(), "u9") << "a mode answer other than result 1 changes nothing";

    // With result 1 the new id is taken over, in contrast to the "x" above, which came with result
    // 0.
    fake.Script(std::make_pair(200, std::string(R"({"result":1,"uaId":"u11"})")));
    w.OnGameModeChanged(GameMode::RealTimeMultiplayer);
    Settle();
    EXPECT_EQ(w.currentGameMode(), "RealTimeMultiplayer");
    EXPECT_EQ(w.userActiveId(), "u11");

    w.UpdateUserXp(120);  // a guest: not reported
    Settle();
    EXPECT_EQ(fake.received().size(), 3u);
    // Storing this id is enough to turn the level reports on; no new login is needed, so it is
    // looked up when the report is made.
    SaveManager::SetString("userLevelSocialId", "s77");
    w.UpdateUserXp(120);
    Settle();
    got = fake.received();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3].target, "/Pavilo/updateLevel/tok-desk-p");
    // The level travels as a string, "120" in quotes, not as a JSON number.
    EXPECT_EQ(got[3].body, R"({"dvId":"desk-p","usId":"s77","gameLevel":"120"})");
}

TEST_F(PresenceTest, CloseReportIsSentForAQuitAfterSceneChanges) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    (void)w;
    // Two scene changes: the bus is emptied at each, as the scene handler does.
    std::filesystem::create_directories(dir / "res" / "scenes");
    // The smallest scene that can be loaded, with no objects, written to a folder of its own so
    // that no game data is needed.
    std::ofstream(dir / "res" / "scenes" / "Empty.json") << R"({"objects": []})";
    const std::string savedResources = engine::Paths::resources;
    engine::Paths::resources = (dir / "res").string();
    // Two rounds, because one scene change alone would not show whether the bridge listens again
    // after every change or only after the first.
    for (int i = 0; i < 2; ++i) {
        // This removes the listeners, the bridge's among them. Unless the bridge subscribes again,
        // the quit event below would reach nobody and no close report would be sent.
        EventManager::Instance().Release();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Empty"));
    }
    engine::Paths::resources = savedResources;
    EventAsync(GameEvents::ApplicationQuitEvent{});
    Settle();
    auto got = fake.received();
    // One login and one close report. A second subscription left over from the scene changes would
    // send the report twice.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].target, "/Pavilo/onlineuser/onClose/tok-desk-p");
    EXPECT_EQ(got[1].body, R"({"uaId":"u9","dvId":"desk-p"})");
}

// ---- Tokens --------------------------------------------------------------------------------

TEST_F(RequestsTest, AddressTokenIsFetchedAgainOnlyWhenThreeHoursOld) {
    PointAt(8090);
    auto clock = std::chrono::system_clock::now();
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("first");
    auto& w = NativeWrapper::Instance();
    // The bridge reads the time through this function, which returns the local variable, so the
    // test can move hours ahead without waiting.
    w.now = [&clock] { return clock; };
    EXPECT_EQ(w.getLatestTokenID(), "tok-first") << "never fetched: fetched now";
    // With a new device id in place, a token fetched again would read "tok-second", so the text
    // shows whether a fetch took place.
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("second");
    clock += std::chrono::hours(2) + std::chrono::minutes(59);
    // At 2 hours 59 minutes the old token still holds. One minute more makes exactly 3 hours, and
    // that already counts as too old.
    EXPECT_EQ(w.getLatestTokenID(), "tok-first");
    clock += std::chrono::minutes(1);
    EXPECT_EQ(w.getLatestTokenID(), "tok-second");
}

}  // namespace
}  // namespace cricket::testing
