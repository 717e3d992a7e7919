#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct ImageData;

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;
    static Color32 FromColor(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class TextureFormat : int { RGBA32 = 4, RGB24 = 3, Alpha8 = 1 };
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1 };

// A 2D image held in memory; pixel (0, 0) is the lower-left corner. Writes take effect on the
// GPU after Apply().
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = false);
    // Decodes a PNG or JPEG file; null (with a log line) when it cannot be read.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    // A texture of a decoded image (same size, no mipmaps).
    static std::shared_ptr<Texture2D> FromImage(const ImageData& image);
    // A texture of one colour (shared white texture for untextured materials).
    static std::shared_ptr<Texture2D> Solid(const Color32& c, int size = 1);
    // Shared white disc fading to transparent at its rim (particles, blob shadows).
    static std::shared_ptr<Texture2D> SoftDisc();

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Out-of-range coordinates clamp to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    Color32 GetPixel32(int x, int y) const;
    // Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const { return pixels_; }
    // The array must hold width * height entries; otherwise nothing changes and false returns.
    bool SetPixels(const std::vector<Color>& pixels);
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(const Color& c);
    // Sizes the texture anew (contents cleared).
    void Reinitialize(int width, int height);
    // Marks the pixels for upload.
    void Apply(bool updateMipmaps = true);

    // Replaces size and contents with an encoded PNG/JPEG image. False (contents kept) when the
    // bytes do not decode.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> EncodeToPNG() const;

    // Upload bookkeeping for the GPU renderer.
    uint64_t version() const { return version_; }
    mutable unsigned gpuId = 0;
    mutable uint64_t gpuVersion = 0;
    mutable unsigned gpuContext = 0;  // the GL context the name belongs to
    const Color32* data() const { return pixels_.data(); }

private:
    int width_, height_;
    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
};

// Writes RGBA rows (top row first) as a PNG file.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<uint8_t>& rgbaTopDown);

}  // namespace engine
