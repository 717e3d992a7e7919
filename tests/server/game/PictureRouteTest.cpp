// The local accounts' pictures the game server serves from its data folder.
#include <filesystem>
#include <fstream>

#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

// Any connect or read error comes back as status 0 with an empty body, which can match neither the
// 200 nor the 404 a case expects.
std::pair<int, std::string> Get(uint16_t port, const std::string& target) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::error_code ec;
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (ec) return {0, ""};
    // The target goes out exactly as written, so "../" and "%2F" reach the server unresolved.
    http::request<http::string_body> req{http::verb::get, target, 11};
    req.set(http::field::host, "127.0.0.1");
    http::write(stream, req, ec);
    beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(stream, buf, res, ec);
    if (ec) return {0, ""};
    return {res.result_int(), res.body()};
}

TEST_F(ServerTest, PicturesAreServedByIdFromThePicturesFolderOnly) {
    const auto folder = std::filesystem::path(options_.dataDir) / "pictures";
    std::filesystem::create_directories(folder);
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // first request.
    std::ofstream(folder / "fb-1001.png", std::ios::binary) << png;
    // Lies one level above the pictures, so "../secret" plus ".png" would name a real file and its
    // 404 can't come from a missing one.
    std::ofstream(std::filesystem::path(options_.dataDir) / "secret.png") << "not yours";
    struct Case {
        const char* target;
        int status;
    };
    for (const Case c :
         {Case{"/picture/fb-1001", 200}, Case{"/GSGameServer/picture/fb-1001", 200},
          Case{"/picture/nobody", 404}, Case{"/picture/..%2Fsecret", 404},
          Case{"/picture/../secret", 404}, Case{"/picture/", 404}, Case{"/picture/.hidden", 404}}) {
        SCOPED_TRACE(c.target);
        auto [status, body] = Get(port(), c.target);
        EXPECT_EQ(status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(body, png);
        }
    }
    // The same path answered 200 to a GET, so the method alone makes the difference.
    EXPECT_EQ(Post(port(), "/picture/fb-1001", "").first, 404) << "read only";
}

}  // namespace
}  // namespace gametest
