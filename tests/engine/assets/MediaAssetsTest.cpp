/*
 * Loads textures, sounds, animator controllers and sprites through the asset database and checks
 * what comes back. Each test first writes tiny files, through Resource for built-in paths or Write
 * for a bundle folder, then asks for them by path without the extension. Two helpers make the PNG
 * and WAV bytes in memory, so the expected pixels and clip length follow from the code here.
 * Repeated loads are compared by pointer to show sharing; failed loads are judged by null, status
 * and log.
 */
#include <stb/stb_image_write.h>

#include "AssetFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/MediaAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

using engine::Assets;
using engine::AssetStatus;

namespace {

class MediaAssetsTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        engine::RegisterMediaAssetKinds();
    }
};

std::string TwoPixelPng() {
    // Top pixel red, bottom pixel blue.
    const uint8_t px[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::string out;
    // The writer takes a plain function pointer, so the lambda captures nothing and reaches the
    // output string through ctx. The last argument is the row stride: 1 pixel of 4 bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, 1, 2, 4, px, 4);
    return out;
}

std::string SilentWav() {
    std::string s = "RIFF";
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
    // header and 200 of samples. At 2 bytes a frame that is 100 frames, or 0.0125 s at 8000 Hz.
    le(36 + 200, 4);
    s += "WAVEfmt ";
    le(16, 4), le(1, 2), le(1, 2), le(8000, 4), le(16000, 4), le(2, 2), le(16, 2);
    s += "data";
    le(200, 4);
    s.append(200, '\0');
    return s;
}

TEST_F(MediaAssetsTest, TexturesClipsAndStateMachinesLoadThroughTheDatabase) {
    Resource("Textures/Ball.png", TwoPixelPng());
    Resource("Sounds/Tick.wav", SilentWav());
    // Flow.json lies under any/folder yet is loaded below as States/Flow, so a bundle lookup must
    // not depend on the folders matching.
    Write("bundles/states/any/folder/Flow.json", R"({"type": "AnimatorController", "name": "Flow",
        "parameters": [{"name": "IsCompleted", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle", "states": [{"name": "Idle"}]}}]})");
    Write("bundles/states/Broken.json", R"({"layers": 5})");
    ASSERT_TRUE(
        Assets::RegisterBundle("GameModeStateControllers", (dir / "bundles/states").string()));

    auto tex = Assets::Load<engine::Texture2D>("Textures/Ball");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 1);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->GetPixel32(0, 1), engine::Color32(255, 0, 0, 255));  // (0, 0) is the lower left
    EXPECT_EQ(tex->name, "Ball");
    EXPECT_EQ(Assets::Load<engine::Texture2D>("Textures/Ball"), tex);

    auto clip = Assets::Load<engine::AudioClip>("Sounds/Tick");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_NEAR(clip->length(), 100.0f / 8000.0f, 1e-5f);

    auto flow = Assets::Load<engine::AnimatorController>("GameModeStateControllers", "States/Flow");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->parameters.size(), 1u);
    AssetStatus st;
    engine::LogCapture log;
    EXPECT_EQ(
        Assets::Load<engine::AnimatorController>("GameModeStateControllers", "States/Broken", &st),
        nullptr);
    EXPECT_EQ(st, AssetStatus::Invalid);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.json"));
    // st still holds Invalid from the load before, so Refused must have been written by this call.
    EXPECT_EQ(Assets::Load<engine::Texture2D>("../Textures/Ball", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::Refused);
}

TEST_F(MediaAssetsTest, UISpritesShareTheirSheetTexture) {
    Resource("UI/Icons.png", TwoPixelPng());
    Resource("UI/Icons.json",
             R"({"sprites": [{"name": "Top", "x": 0, "y": 0, "w": 1, "h": 1, "pivot": [0, 0]},
                                               {"name": "Bottom", "x": 0, "y": 1, "w": 1, "h": 1}]})");
    Resource("UI/Coin.png", TwoPixelPng());

    auto top = engine::LoadSpriteFromSheet("", "UI/Icons", "Top");
    auto bottom = engine::LoadSpriteFromSheet("", "UI/Icons", "Bottom");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The sheet counts y from the top, a sprite's rect from the bottom: with a height of 2, Top
    // becomes 2 - 0 - 1 = 1 and Bottom 2 - 1 - 1 = 0.
    EXPECT_EQ(top->rect, engine::Rect(0, 1, 1, 1));
    EXPECT_EQ(top->pivot, engine::Vector2(0, 0));
    EXPECT_EQ(bottom->rect, engine::Rect(0, 0, 1, 1));
    ASSERT_NE(top->texture, nullptr);
    EXPECT_EQ(top->texture, bottom->texture);
    EXPECT_EQ(top->texture, Assets::Load<engine::Texture2D>("UI/Icons"));
    EXPECT_EQ(top->texture->GetPixel32(int(top->rect.x), int(top->rect.y)),
              engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(engine::LoadSpriteFromSheet("", "UI/Icons", "Top"), top);

    AssetStatus st;
    EXPECT_EQ(engine::LoadSpriteFromSheet("", "UI/Icons", "Side", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::Missing);
    // A plain image is one sprite of its whole size.
    auto coin = Assets::Load<engine::Sprite>("UI/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "Coin");
    EXPECT_EQ(coin->rect, engine::Rect(0, 0, 1, 2));

    // Images in templates name sprites by path, or sheet and sprite.
    engine::Image image;
    image.ReadFields(nlohmann::json{{"sprite", "UI/Icons#Bottom"}});
    EXPECT_EQ(image.sprite(), bottom);
    image.ReadFields(nlohmann::json{{"sprite", "UI/Coin"}});
    EXPECT_EQ(image.sprite(), coin);
    engine::LogCapture log;
    // The image still shows the coin here. A failed lookup must clear that sprite but keep the
    // requested name.
    image.ReadFields(nlohmann::json{{"sprite", "UI/Nothing"}});
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_EQ(image.spriteName(), "UI/Nothing");
    EXPECT_TRUE(log.Contains("UI/Nothing"));
}

}  // namespace
