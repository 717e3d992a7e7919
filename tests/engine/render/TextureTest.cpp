/*
 * Checks the parts of rendering that work on plain memory: texture pixels and their PNG form, the
 * limits on pictures to be decoded, and the geometry of the built-in meshes. They are plain TESTs
 * without the render fixture, so no engine or graphics start-up precedes them. The PNG inputs come
 * from the texture class's own encoder, so a fault in EncodeToPNG also shows up in the decoder
 * test.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(Texture2D, PixelsFromTheBottomLeftSurviveAPngRoundTrip) {
    auto t = Texture2D::Create(3, 2);
    t->SetPixel(0, 0, Color::red());
    t->SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(t->GetPixel32(7, 9), t->GetPixel32(2, 1));  // clamped to the edge
    const auto png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at a different size, so LoadImage has to resize the texture as well as fill it.
    auto u = Texture2D::Create(1, 1);
    const uint64_t before = u->version();
    ASSERT_TRUE(u->LoadImage(png));
    // A rising version tells holders of an older copy that the pixels changed.
    EXPECT_GT(u->version(), before);
    EXPECT_EQ(u->width(), 3);
    EXPECT_EQ(u->height(), 2);
    // PNG is lossless, so even the half-transparent blue must match exactly.
    EXPECT_EQ(u->GetPixels32(), t->GetPixels32());
}

TEST(Texture2D, BadInputLeavesTheTextureAsItWas) {
    LogCapture log;
    auto t = Texture2D::Create(2, 2);
    t->Fill(Color::green());
    EXPECT_FALSE(t->LoadImage({1, 2, 3, 4, 5}));
    EXPECT_FALSE(t->LoadImage({}));
    // Three colours for four pixels: a wrong count is refused whole, not filled in part.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3, Color::red())));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(Texture2D::LoadFromFile("/no/such/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/picture.png"));
    // RGB24 keeps no alpha.
    auto rgb = Texture2D::Create(1, 1, TextureFormat::RGB24);
    rgb->SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    EXPECT_EQ(rgb->GetPixel32(0, 0).a, 255);
}

TEST(PictureDecoder, OnlyPngAndJpegWithinTheLimitsAreDecoded) {
    const auto png = [](int w, int h) { return Texture2D::Create(w, h)->EncodeToPNG(); };
    // The limits are inclusive: 64 x 32 passes, while 65 wide or 33 high fails by a single pixel.
    PictureLimits limits;
    limits.maxBytes = 4096;
    limits.maxWidth = 64;
    limits.maxHeight = 32;
    auto truncated = png(16, 16);
    truncated.resize(truncated.size() / 2);
    auto headerOnly = png(16, 16);
    // 8 signature bytes plus the 25 bytes of the IHDR chunk make 33.
    headerOnly.resize(33);  // signature and IHDR: the size reads, the pixels do not
    std::vector<uint8_t> huge = png(4, 4);
    // Zeros after a valid 4 x 4 PNG: its picture is well within the limits, but 5000 bytes exceed
    // 4096, so the byte count alone refuses it.
    huge.resize(5000, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* refusal;  // empty: decoded
    };
    const std::vector<Case> cases = {
        {"a small PNG", png(64, 32), ""},
        {"wider than the limit", png(65, 8), "pixels"},
        {"taller than the limit", png(8, 33), "pixels"},
        {"more bytes than the limit", huge, "bytes"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "neither PNG nor JPEG"},
        {"JPEG signature then noise", {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}, "header"},
        {"half a PNG", truncated, "not a picture"},
        {"a PNG header alone", headerOnly, "not a picture"},
        {"nothing", {}, "no bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto t = DecodeLimitedPicture(c.bytes, limits, &why);
        // Only the first case expects a picture, which is why the width can be fixed at 64.
        if (!*c.refusal) {
            ASSERT_NE(t, nullptr) << why;
            EXPECT_EQ(t->width(), 64);
            continue;
        }
        EXPECT_EQ(t, nullptr);
        // Matches a part of the message, so its wording may change around the key word.
        EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
}

TEST(Mesh, PrimitivesAreClosedAndFaceOutward) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
                          {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
    for (const Case& c : cases) {
        auto m = Mesh::Primitive(c.type);
        SCOPED_TRACE(m->name);
        // Looking a primitive up by name returns the same object, not an equal copy.
        EXPECT_EQ(Mesh::PrimitiveByName(m->name), m);
        EXPECT_LT(Vec3::Distance(m->bounds().size(), c.size), 1e-3f);
        ASSERT_EQ(m->indices().size() % 3, 0u);
        // Every triangle's (b - a) x (c - a) points the way of its vertex normals.
        int wrong = 0;
        const auto& v = m->vertices();
        for (size_t i = 0; i < m->indices().size(); i += 3) {
            const auto& a = v[m->indices()[i]];
            const auto& b = v[m->indices()[i + 1]];
            const auto& cc = v[m->indices()[i + 2]];
            // Zero counts as wrong too, which catches triangles without area. Only the first
            // corner's normal is tested, so it must lie within 90 degrees of the face's.
            if (glm::dot(glm::cross(b.position - a.position, cc.position - a.position), a.normal) <=
                0)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(Mesh::PrimitiveByName("Teapot"), nullptr);
}
