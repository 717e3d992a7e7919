/*
 * Exercises the HTTP client against a ContentServer running in the same process, and the server's
 * path check on its own. The fixture serves a temporary www folder and keeps a secret file just
 * outside it. A request is built, sent and then driven by Wait, or by a similar loop for the
 * coroutine, because it finishes only as frames are pumped. Failures must end as finished requests
 * with an error text, whether they come from a status, a cut transfer, a timeout or a refused
 * scheme.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "server/content/ContentServer.h"

using cricket::server::ContentServer;
using engine::Http;
using engine::HttpRequest;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        Http::Install();
        // The served folder sits in a folder of its own, beside the file it must not serve.
        root = std::filesystem::temp_directory_path() /
               ("cricket-http-" + std::to_string(::getpid())) / "www";
        std::filesystem::create_directories(root / "bundles");
        // These 12 bytes are the size the GET test expects, so a change here has to be made there
        // too.
        std::ofstream(root / "config.json") << R"({"ok": true})";
        std::string big(200000, 'x');
        std::ofstream(root / "bundles" / "big.zip", std::ios::binary) << big;
        std::ofstream(root.parent_path() / "secret.txt") << "secret";
        server = std::make_unique<ContentServer>(ContentServer::Options{root.string()});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        server->Stop();
        // Removes the parent and not just www, since the secret file lies beside the served
        // folder.
        std::filesystem::remove_all(root.parent_path());
        engine::Engine::Instance().Reset();
    }
    // Pumps frames until the request is done (bounded).
    void Wait(const std::shared_ptr<HttpRequest>& r) {
        // Gives up silently after 500 rounds, so callers check isDone or the result themselves.
        for (int i = 0; i < 500 && !r->isDone(); ++i) {
            Http::PumpFor(10);
            engine::Engine::Instance().Step();
        }
    }
    std::filesystem::path root;
    std::unique_ptr<ContentServer> server;
};

TEST_F(HttpTest, GetAnswersStatusBodyAndProgress) {
    struct Case {
        const char* path;
        long status;
        bool ok;
        size_t bytes;
    };
    // The plain dot segments become /secret.txt in the client, which does not exist under the
    // root, hence 404. The encoded ones reach the server, which decodes them and answers 403.
    for (const auto& c :
         {Case{"/config.json", 200, true, 12}, Case{"/bundles/big.zip", 200, true, 200000},
          Case{"/missing.json", 404, false, 0},
          Case{"/../secret.txt", 404, false, 0},  // the client squashes dot segments
          Case{"/%2e%2e/secret.txt", 403, false, 0}}) {
        SCOPED_TRACE(c.path);
        auto r = HttpRequest::Get(server->BaseUrl() + c.path)->Send();
        // Send only starts the request; completion has to wait for the pumping below.
        EXPECT_FALSE(r->isDone());
        Wait(r);
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->responseCode(), c.status);
        EXPECT_EQ(r->succeeded(), c.ok) << r->error();
        // Progress ends at 1 for failed requests as well, so it says that a request is over, not
        // that it worked.
        EXPECT_FLOAT_EQ(r->progress(), 1.0f);
        if (c.ok) {
            EXPECT_EQ(r->data().size(), c.bytes);
        } else {
            EXPECT_FALSE(r->error().empty());
        }
    }
}

TEST_F(HttpTest, PostSendsRawBodyAndHeaders) {
    auto r = HttpRequest::Post(server->BaseUrl() + "/stats", R"({"t":1,"name":"é"})");
    r->SetRequestHeader("X-Test", "1");
    r->Send();
    Wait(r);
    ASSERT_TRUE(r->succeeded()) << r->error();
    // A copy the test owns, so the header lookups below cannot disturb the server's record.
    auto posts = server->Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, R"({"t":1,"name":"é"})");
    // The test sets no content type, so this value is the one Post supplies by default.
    EXPECT_EQ(posts[0].headers["Content-Type"], "application/json");
    EXPECT_EQ(posts[0].headers["X-Test"], "1");
}

TEST_F(HttpTest, CutDownloadIsAnErrorNotASuccess) {
    // Only 1000 of the 200000 bytes arrive, so a client that judged by the status line alone would
    // take this for a success.
    server->SetCut("/bundles/big.zip", 1000);
    auto r = HttpRequest::Get(server->BaseUrl() + "/bundles/big.zip")->Send();
    Wait(r);
    ASSERT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
    EXPECT_FALSE(r->error().empty());
}

TEST_F(HttpTest, TimeOutAndRefusedConnection) {
    // A listener that never answers.
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port. The system completes connections to a listening
    // socket by itself, so the client connects and then waits for an answer that never comes.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    // Read while the acceptor is open, because a closed one no longer has a local endpoint.
    auto port = silent.local_endpoint().port();
    auto slow = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x");
    slow->SetTimeout(0.3f);
    slow->Send();
    Wait(slow);
    EXPECT_TRUE(slow->isDone());
    EXPECT_FALSE(slow->succeeded());

    // Once the listener is closed nothing accepts on that port, so the same address now gives a
    // refusal and not a timeout.
    silent.close();
    auto refused = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x")->Send();
    Wait(refused);
    EXPECT_TRUE(refused->isDone());
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(HttpTest, OnlyWebSchemes) {
    auto r = HttpRequest::Get("file:///etc/passwd")->Send();
    Wait(r);
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
    // Empty data shows that the local file was not read, beyond the request merely being marked as
    // failed.
    EXPECT_TRUE(r->data().empty());
}

// Adds nothing of its own; a coroutine needs a component to run on.
class Host : public engine::Component {};

// The url is taken by value because the coroutine outlives the temporary string passed to it. The
// target of out must live until the routine has finished.
engine::Routine Fetch(std::string url, std::string* out) {
    auto r = HttpRequest::Get(url)->Send();
    co_await engine::WaitForAsync(r);
    *out = r->text();
}

TEST_F(HttpTest, AwaitableFromARoutine) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    std::string body;
    host->StartCoroutine(Fetch(server->BaseUrl() + "/config.json", &body));
    // The request is hidden inside the routine, so the loop watches for the text it writes.
    for (int i = 0; i < 500 && body.empty(); ++i) {
        Http::PumpFor(10);
        engine::Engine::Instance().Step();
    }
    EXPECT_EQ(body, R"({"ok": true})");
}

TEST_F(HttpTest, TimeEndpointAndReachabilityOverride) {
    server->SetTime(1700000000);
    auto r = HttpRequest::Get(server->BaseUrl() + "/Cricket/Holvet/time.php")->Send();
    Wait(r);
    EXPECT_EQ(r->text(), "1700000000");
    Http::SetReachabilityOverride(0);
    EXPECT_EQ(Http::internetReachability(), Http::Reachability::NotReachable);
    Http::SetReachabilityOverride(2);
    EXPECT_EQ(Http::internetReachability(), Http::Reachability::ViaLocalAreaNetwork);
    // Replaces the forced 2 so that it is not left in force when the test ends.
    Http::SetReachabilityOverride(-1);
}

// Needs no server: the resolver is static, and an empty result means the target is refused.
TEST(ContentServerPaths, RefusesTargetsOutsideTheRoot) {
    auto root = std::filesystem::temp_directory_path() / "cricket-root-check";
    std::filesystem::create_directories(root / "a");
    struct Case {
        const char* target;
        bool allowed;
    };
    // Climbing is judged by where the path ends: /a/../b.json stays inside, /a/../../x does not.
    // The target with %2f decodes to /a/../../x and is refused alike, as are a target without a
    // leading slash and a broken escape. b.json is not created here, so an allowed target need not
    // exist.
    for (const auto& c :
         {Case{"/a/b.json", true}, Case{"/a/../b.json", true}, Case{"/../x", false},
          Case{"/a/../../x", false}, Case{"/%2e%2e/x", false}, Case{"/a%2f..%2f..%2fx", false},
          Case{"relative", false}, Case{"/bad%zz", false}}) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(!ContentServer::ResolveUnderRoot(root.string(), c.target).empty(), c.allowed);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
