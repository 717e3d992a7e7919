// The Facebook and Play Games front ends over the platform's local services: sign-in from the
// data folder's local profile, the order of announcements and answers, caches, and what completes
// on this device only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/core/EventUtils.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/plugins/PluginProxies.h"
#include "platform/social/SocialServices.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

namespace fs = std::filesystem;
namespace FB = PluginEvents::Social::Facebook;
namespace G = PluginEvents::Social::GPGS;
using PluginEvents::Base::OnUserDetailsReset;
using PluginManager::Social::FBFriendDetails;
using PluginManager::Social::SocialNetworks;
using PluginManager::Social::UserSocialDetails;

// The second Facebook friend has a name but no id, so a correct reading of this profile yields two
// friends, fb-1002 and fb-1003, not three. The picture addresses are loopback ones, and the
// fixture's recorder takes the place of the downloader, so they are compared as text.
constexpr const char* kProfiles = R"({
  "facebook": {"id": "fb-1001", "name": "Mira Fenwick", "email": "mira@example.invalid",
               "picture": "http://127.0.0.1:9/picture/fb-1001",
               "friends": [{"id": "fb-1002", "name": "Tarun Vell"}, {"name": "no id"},
                           {"id": "fb-1003", "name": "Ines Quarry"}]},
  "playGames": {"id": "g-7", "name": "Odo Brack", "picture": "http://127.0.0.1:9/picture/g-7",
                "friends": [{"id": "g-8", "name": "Lena Moor"}]}
})";

// Gives a test its own empty data folder and one journal in which sign-in announcements, pop-ups
// and, where a test adds them, login answers stand in the order they happened. The platform
// services are reached through global accessors, so the fixture reloads them whenever the folder
// or its profile changes. The two front ends are members, built anew with the fixture.
class SocialFrontEndTest : public testing::ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();
        // The random suffix keeps test processes running at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("cricket-social-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        // The old path must be saved before the next line overwrites it; TearDown puts it back.
        savedData = engine::Paths::dataDir;
        engine::Paths::dataDir = folder.string();
        // The folder is still empty here, so this drops whatever an earlier test left in the
        // services, and a test starts without a profile until it calls WriteProfiles.
        Reload();
        // Records the address and fetches nothing. The lambda holds this fixture's pointer, which
        // is why TearDown must clear it before the fixture goes away.
        UserSocialDetails::Downloader() = [this](const std::string& url, auto) {
            downloads.push_back(url);
        };
        auto& bus = EventManager::Instance();
        // The address of owner_ serves as the listener's identity; the integer's value is never
        // read.
        bus.AddListener<OnUserDetailsReset>(EventManager::EventDelegate<OnUserDetailsReset>::Bind(
            &owner_, [this](OnUserDetailsReset& e) {
                // A network other than Facebook is written as "gpgs", so the prefix tells just
                // these two apart.
                journal.push_back(std::string(e.altertedNetwork == SocialNetworks::Facebook
                                                  ? "facebook "
                                                  : "gpgs ") +
                                  (e.isLoggedIn_Alert ? "in" : "out"));
            }));
        using GameEvents::UIPopUP::UIPopUPEvent;
        // Pop-ups share the journal with the sign-in announcements, so one comparison can prove
        // that "facebook in" came before "popup SHARED".
        bus.AddListener<UIPopUPEvent>(EventManager::EventDelegate<UIPopUPEvent>::Bind(
            &owner_, [this](UIPopUPEvent& e) { journal.push_back("popup " + e.title); }));
        facebook.Init();
        gpgs.Init();
    }
    void TearDown() override {
        facebook.DeInit();
        gpgs.DeInit();
        UserSocialDetails::Downloader() = nullptr;
        // The path is restored before Reload so that the services read the original folder again,
        // and the temporary one is removed after they have let go of it.
        engine::Paths::dataDir = savedData;
        Reload();
        fs::remove_all(folder);
        ProjectDataTest::TearDown();
    }
    // Also stands for a new run of the game: the services read the data folder afresh, while the
    // front ends are not rebuilt and keep what they hold.
    static void Reload() {
        platform::Facebook().Reload();
        platform::PlayGames().Reload();
    }
    void WriteProfiles(const std::string& text = kProfiles) {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before Reload reads it. Opening it this way also replaces an earlier profile.
        std::ofstream(folder / "social.json") << text;
        Reload();
    }
    // One frame is an engine step followed by the event manager's update; the frame counts in the
    // tests are counts of this pair.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step();
            EventManager::Instance().Update();
        }
    }
    // The query has to be answered inside EventAsync, because the callback writes to a local that
    // is returned at once. If nobody answers, the result is false.
    bool FacebookIn() {
        bool in = false;
        FB::IsLoggedIn q;
        q.callback = [&in](bool b) { in = b; };
        EventAsync(q);
        return in;
    }

    fs::path folder;
    std::string savedData;
    std::vector<std::string> downloads;
    std::vector<std::string> journal;
    FacebookProxyController facebook;
    GPGSProxyController gpgs;
    int owner_ = 0;
};

TEST_F(SocialFrontEndTest, WithoutALocalProfileNobodySignsIn) {
    EXPECT_FALSE(FacebookIn());
    std::vector<bool> answers;
    EventAsync(FB::Login([&answers](bool ok) { answers.push_back(ok); }));
    EventAsync(G::Login(false, [&answers](bool ok) { answers.push_back(ok); }));
    Frame(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(journal.empty()) << "no announcement";
    // The flag proves that the callback ran; without it, a request that was never answered would
    // pass the null check unnoticed.
    bool answered = false;
    EventAsync(FB::GetFriendsList([&answered](std::vector<FBFriendDetails>* l) {
        answered = true;
        EXPECT_EQ(l, nullptr);
    }));
    EXPECT_TRUE(answered);
}

TEST_F(SocialFrontEndTest, FacebookLoginAnnouncesBeforeAnsweringAndIsKeptAcrossRuns) {
    WriteProfiles();
    EventAsync(
        FB::Login([this](bool ok) { journal.push_back(ok ? "answer true" : "answer false"); }));
    EXPECT_TRUE(journal.empty()) << "the dialog answers on a later frame";
    Frame(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"facebook in", "answer true"}));
    EXPECT_TRUE(FacebookIn());

    // The sign-in issued the account's secret.
    const std::string secret = platform::Facebook().user()->secret;
    // The secret was copied out of the user record, so the comparison after Reload does not depend
    // on the old record still existing.
    EXPECT_EQ(secret.size(), 64u);

    // The next run finds the profile still signed in, as a phone keeps its token, and the
    // same secret.
    Reload();
    EXPECT_TRUE(platform::Facebook().IsSignedIn());
    EXPECT_FALSE(platform::PlayGames().IsSignedIn());
    EXPECT_EQ(platform::Facebook().user()->secret, secret);

    journal.clear();
    EventAsync(FB::LogOut());
    EventAsync(FB::LogOut());  // signed out already: announced all the same
    EXPECT_EQ(journal, (std::vector<std::string>{"facebook out", "facebook out"}));
    // A logout must be stored as well: if it changed memory alone, this reload would bring the
    // sign-in back.
    Reload();
    EXPECT_FALSE(platform::Facebook().IsSignedIn());
}

TEST_F(SocialFrontEndTest, CancelledLoginAnswersFalseAndAnnouncesNothing) {
    WriteProfiles(R"({"facebook": {"id": "fb-1", "name": "N", "signIn": "cancel"}})");
    // Starts as true, so a login that never answers fails the test just as a wrong answer does.
    bool answer = true;
    EventAsync(FB::Login([&answer](bool ok) { answer = ok; }));
    Frame(2);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SocialFrontEndTest, FacebookUserAndFriendsComeFromTheLocalProfile) {
    WriteProfiles();
    EventAsync(FB::Login());
    Frame(2);
    std::vector<UserSocialDetails*> users;
    EventAsync(FB::GetUserDetails([&users](UserSocialDetails* u) { users.push_back(u); }));
    EventAsync(FB::GetUserDetails([&users](UserSocialDetails* u) { users.push_back(u); }));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0], users[1]) << "one record for every requester";
    EXPECT_EQ(users[0]->UserName, "Mira Fenwick");
    EXPECT_EQ(users[0]->UserEmail, "mira@example.invalid");
    EXPECT_EQ(users[0]->SocialID, "fb-1001");
    EXPECT_EQ(users[0]->socialDetailsNetwork, SocialNetworks::Facebook);
    // Two requests, one address: the second request was served from the record already held and
    // started no further download.
    EXPECT_EQ(downloads, std::vector<std::string>{"http://127.0.0.1:9/picture/fb-1001"});

    std::vector<std::string> ids;
    // The list is dereferenced without a null check, so this helper may be used only while logged
    // in; a logged-out request hands over null.
    auto ask = [&ids] {
        ids.clear();
        EventAsync(FB::GetFriendsList([&ids](std::vector<FBFriendDetails>* l) {
            for (auto& f : *l) ids.push_back(f.fbID + " " + f.name);
        }));
    };
    ask();
    EXPECT_EQ(ids, (std::vector<std::string>{"fb-1002 Tarun Vell", "fb-1003 Ines Quarry"}));
    // The list is kept for the manager's life, also over a logout and a new login.
    WriteProfiles(R"({"facebook": {"id": "fb-1001", "name": "Mira", "friends": []}})");
    EventAsync(FB::LogOut());
    EventAsync(FB::Login());
    Frame(2);
    ask();
    // The new profile has no friends, so a fresh read would give 0; the 2 shows that the first
    // list was kept.
    EXPECT_EQ(ids.size(), 2u);

    // Neither a picture address nor the empty answer expected after logout, so a callback that
    // never ran cannot pass for either.
    std::string picture = "unset";
    FB::GetImageURLById byId;
    byId.id = "fb-1002";
    byId.callback = [&picture](const std::string& url) { picture = url; };
    EventAsync(byId);
    EXPECT_NE(picture.find("/picture/fb-1002"), std::string::npos) << picture;
    EventAsync(FB::LogOut());
    EventAsync(byId);
    EXPECT_EQ(picture, "") << "nothing while logged out";
}

TEST_F(SocialFrontEndTest, ShareWhileLoggedOutLogsInFirstAndCompletesOnThisDevice) {
    WriteProfiles();
    std::vector<bool> shared;
    EventAsync(
        FB::Share("https://store.example/cricket", [&shared](bool ok) { shared.push_back(ok); }));
    // Sharing has to sign in first, so nothing may be answered within the call itself.
    EXPECT_TRUE(shared.empty());
    Frame(3);
    EXPECT_EQ(shared, std::vector<bool>{true});
    EXPECT_EQ(journal, (std::vector<std::string>{"facebook in", "popup SHARED"}));

    journal.clear();
    std::vector<bool> invited;
    EventAsync(FB::Invite("https://store.example/cricket",
                          [&invited](bool ok) { invited.push_back(ok); }));
    EventAsync(FB::PostImageData(engine::Texture2D::Create(4, 4), "my innings",
                                 [&invited](bool ok) { invited.push_back(ok); }));
    // Without an image the post answers false and shows no pop-up, hence three answers below but
    // two journal entries.
    EventAsync(
        FB::PostImageData(nullptr, "nothing", [&invited](bool ok) { invited.push_back(ok); }));
    Frame(2);
    EXPECT_EQ(invited, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(journal, (std::vector<std::string>{"popup INVITED", "popup PHOTO POSTED"}));
}

TEST_F(SocialFrontEndTest, PlayGamesSignInRunsAFrameAndAnswersBeforeAnnouncing) {
    WriteProfiles();
    // Returns the pair "sign-in running, signed in", which goes from (true, false) right after the
    // request to (false, true) once it succeeds.
    auto trying = [] {
        std::pair<bool, bool> s{false, false};
        G::IsTryingToLoggedIn q;
        q.callback = [&s](bool t, bool in) { s = {t, in}; };
        EventAsync(q);
        return s;
    };
    bool silent = true;
    EventAsync(G::Login(true, [&silent](bool ok) { silent = ok; }));
    Frame(2);
    EXPECT_FALSE(silent) << "a silent sign-in needs an earlier one";
    EXPECT_EQ(trying(), std::make_pair(false, false));

    EventAsync(G::Login(
        false, [this](bool ok) { journal.push_back(ok ? "answer true" : "answer false"); }));
    EXPECT_EQ(trying(), std::make_pair(true, false));
    Frame(2);
    EXPECT_EQ(trying(), std::make_pair(false, true));
    // The reverse of Facebook's order, where the announcement comes first; code that reacts to
    // both must not assume one order for the two networks.
    EXPECT_EQ(journal, (std::vector<std::string>{"answer true", "gpgs in"}));

    journal.clear();
    // The callback is not called at all in this case, so a caller must not wait for it.
    EventAsync(G::Login(false, [this](bool) { journal.push_back("answered again"); }));
    Frame(2);
    EXPECT_TRUE(journal.empty()) << "signed in already: nothing happens";

    // No e-mail: every request builds a new record.
    UserSocialDetails* first = nullptr;
    UserSocialDetails* second = nullptr;
    EventAsync(G::GetUserDetails([&first](UserSocialDetails* u) { first = u; }));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->UserName, "Odo Brack");
    EventAsync(G::GetUserDetails([&second](UserSocialDetails* u) { second = u; }));
    EXPECT_EQ(second->SocialID, "g-7");

    std::vector<std::string> friends;
    // The ids are copied inside the callback, so the test does not rely on the list outliving the
    // call.
    EventAsync(G::GetFriendsList([&friends](std::vector<std::string>* ids) { friends = *ids; }));
    EXPECT_EQ(friends, std::vector<std::string>{"g-8"});

    Reload();
    EXPECT_TRUE(platform::PlayGames().IsSignedIn()) << "kept for the next run";
    EventAsync(G::LogOut());
    EXPECT_EQ(journal, std::vector<std::string>{"gpgs out"});
}

TEST_F(SocialFrontEndTest, AchievementsAreKeptPerUserAndShownAfterASignIn) {
    WriteProfiles();
    // Dropped means not queued either: the sign-in below must not bring this unlock back, so it is
    // sent again once signed in.
    EventAsync(G::UnlockAchievement("ach_first_six"));
    Frame(2);
    EXPECT_FALSE(fs::exists(folder / "play-games-progress.json")) << "signed out: dropped";

    EventAsync(G::ShowAchievements());
    Frame(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"gpgs in", "popup ACHIEVEMENTS"}));
    EventAsync(G::UnlockAchievement("ach_first_six"));
    // Increments add up, 3 + 4 = 7, while a plain unlock is stored as 1.
    EventAsync(G::IncrementAchievement("ach_runs", 3));
    EventAsync(G::IncrementAchievement("ach_runs", 4));
    EventAsync(G::PostToLeaderBoards("lb_runs", 40));
    // The lower score arrives last and must not replace the better one: 40 stays, neither 25 nor
    // the sum of 65.
    EventAsync(G::PostToLeaderBoards("lb_runs", 25));
    Frame(2);
    EXPECT_EQ(platform::PlayGames().achievements(),
              (std::map<std::string, int64_t>{{"ach_first_six", 1}, {"ach_runs", 7}}));
    EXPECT_EQ(platform::PlayGames().scores(), (std::map<std::string, int64_t>{{"lb_runs", 40}}));
    Reload();
    EXPECT_EQ(platform::PlayGames().scores(), (std::map<std::string, int64_t>{{"lb_runs", 40}}))
        << "kept in the data folder";
}

TEST_F(SocialFrontEndTest, DamagedConfigurationReadsAsNoProfile) {
    // Four depths of damage: text that does not parse, a top level that is no object, a network
    // entry that is no object, and an entry without the required id.
    for (const char* text :
         {"not json", R"([1, 2])", R"({"facebook": "x"})", R"({"facebook": {"name": "no id"}})"}) {
        SCOPED_TRACE(text);
        WriteProfiles(text);
        bool answer = true;
        EventAsync(FB::Login([&answer](bool ok) { answer = ok; }));
        Frame(2);
        EXPECT_FALSE(answer);
        // Checked besides the answer, because a cancelled sign-in also answers false although its
        // profile exists.
        EXPECT_FALSE(platform::Facebook().IsAvailable());
    }
}

}  // namespace
}  // namespace cricket
