/*
 * Serves a real PNG, a text file and a missing path from a local content server and asks
 * GameManager to download each. The callback must run once with the decoded 3 by 2 picture in the
 * first case and stay silent in the others. Downloads advance only while the test pumps HTTP and
 * steps the engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "server/content/ContentServer.h"

namespace fs = std::filesystem;

namespace {

TEST(PictureDownload, CallsBackOnlyWithAPicture) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    cricket::SingleTonStatics::ResetAll();
    engine::Http::Install();
    auto root = fs::temp_directory_path() / ("cricket-pictures-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // A 3x2 picture written through the engine's own encoder.
    auto tex = engine::Texture2D::Create(3, 2);
    auto png = tex->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server can be asked for it.
    std::ofstream(root / "flag.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(root / "note.txt") << "not a picture";
    cricket::server::ContentServer server({root.string()});
    ASSERT_TRUE(server.Start());
    struct Case {
        const char* path;
        bool calledBack;
    };
    for (const auto& c :
         {Case{"/flag.png", true}, Case{"/note.txt", false}, Case{"/missing.png", false}}) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<engine::Texture2D> got;
        int calls = 0;
        cricket::GameManager::Instance()->DownloadImageFromURL(
            server.BaseUrl() + c.path, [&](std::shared_ptr<engine::Texture2D> t) {
                ++calls;
                got = t;
            });
        // At least five rounds run before an idle HTTP layer is taken as finished, because a
        // request may not have started yet. The bound of 300 ends a download that hangs.
        for (int i = 0; i < 300; ++i) {
            engine::Http::PumpFor(10);
            engine::Engine::Instance().Step();
            if (i > 3 && engine::Http::Running() == 0) break;
        }
        engine::Engine::Instance().Step();
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
        if (c.calledBack) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->width(), 3);
            EXPECT_EQ(got->height(), 2);
            EXPECT_FALSE(got->mipChain());
        }
    }
    server.Stop();
    fs::remove_all(root);
    engine::Engine::Instance().Reset();
}

}  // namespace
