/*
 * Keeps RGBA pixels in memory with the bottom row first and converts them to and from encoded
 * images, whose rows run top-down. Pixel writes change only the array in memory; Apply, LoadImage
 * and Reinitialize raise version_, which marks the contents as changed against gpuVersion. After
 * SetPixel, SetPixels or Fill on an uploaded texture, an Apply is therefore needed. LoadFromFile
 * decodes through LoadImage, while FromImage copies pixels that are already decoded.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetTypes.h"
#include "engine/log/Debug.h"
#include "engine/render/GpuGarbage.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

Color32 Color32::FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Sizes below 1 become 1, so there is at least one pixel. pixels_ is sized from width_ and
// height_, which must stay declared before it, since members are initialised in declaration order.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      mipChain_(mipChain),
      pixels_(static_cast<size_t>(width_) * height_, Color32(205, 205, 205, 255)) {}

// An OpenGL name can only be deleted with its context current, so the name and its context are
// posted instead of being deleted here.
Texture2D::~Texture2D() { GpuGarbage::Post(GpuGarbage::Kind::Texture, gpuId, gpuContext); }

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format,
                                             bool mipChain) {
    return std::make_shared<Texture2D>(width, height, format, mipChain);
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color32& c, int size) {
    auto t = Create(size, size);
    // No Apply is needed: version_ starts at 1 and gpuVersion at 0, so a new texture already
    // counts as changed.
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(size) * size, c));
    return t;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const ImageData& image) {
    auto t = Create(image.width, image.height);
    t->name = image.name;
    // The bytes are copied without flipping rows. If their count does not fit the size, nothing is
    // copied and the constructor's grey remains.
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4)
        std::memcpy(t->pixels_.data(), image.rgba.data(), image.rgba.size());
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Texture2D::SoftDisc() {
    // Built once, on first use; callers get the same texture, so a change made by one shows up for
    // the others.
    static std::shared_ptr<Texture2D> disc = [] {
        const int n = 64;
        auto t = Create(n, n);
        t->name = "SoftDisc";
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to the range -1 to 1: x = 0 gives about -0.98 and x = 63
                // about 0.98, so the disc is symmetric.
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float a = Mathf::Clamp01(1.0f - r);
                // This smoothstep curve flattens the fade at the centre and the rim: a = 0.5 stays
                // 0.5, a = 0.25 drops to about 0.16. Corners lie beyond radius 1 and get 0.
                t->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
            }
        return t;
    }();
    return disc;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Texture2D : cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto t = Create(2, 2);
    if (!t->LoadImage(bytes)) {
        Debug::LogError("Texture2D : cannot decode " + path);
        return nullptr;
    }
    t->name = path;
    return t;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Widening before the multiplication avoids int overflow: 50000 * 50000 is already past the
    // int range.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Writes outside the image are dropped, while reads clamp to the edge, so a shape crossing the
    // border does not smear along it.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color32 v = Color32::FromColor(c);
    // RGB24 pixels still take four bytes in memory; their alpha is held at 255.
    if (format_ == TextureFormat::RGB24) v.a = 255;
    pixels_[static_cast<size_t>(y) * width_ + x] = v;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (auto& p : pixels_) out.push_back(p.ToColor());
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D : SetPixels needs " + std::to_string(pixels_.size()) +
                        " pixels, got " + std::to_string(pixels.size()));
        return false;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels_[i] = Color32::FromColor(pixels[i]);
        if (format_ == TextureFormat::RGB24) pixels_[i].a = 255;
    }
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D : SetPixels32 needs " + std::to_string(pixels_.size()) +
                        " pixels, got " + std::to_string(pixels.size()));
        return false;
    }
    pixels_ = pixels;
    if (format_ == TextureFormat::RGB24)
        for (auto& p : pixels_) p.a = 255;
    return true;
}

void Texture2D::Fill(const Color& c) {
    std::fill(pixels_.begin(), pixels_.end(), Color32::FromColor(c));
}

// Clears to opaque black and keeps format and mipmap setting. The version goes up here, so no
// Apply has to follow.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 255));
    ++version_;
}

void Texture2D::Apply(bool) { ++version_; }

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return false;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds, so grey and RGB images fit
    // Color32 too; n receives the file's own count. Members change only after a successful decode,
    // which keeps the old contents on failure.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * h);
    // Decoded rows run top-down; ours run bottom-up.
    for (int y = 0; y < h; ++y) {
        // With h = 4, our row 0 comes from decoded row 3 and our row 3 from decoded row 0.
        const unsigned char* row = data + static_cast<size_t>(h - 1 - y) * w * 4;
        // The cast relies on Color32 being exactly four bytes in the order r, g, b, a.
        std::copy_n(reinterpret_cast<const Color32*>(row), w,
                    pixels_.begin() + static_cast<size_t>(y) * w);
    }
    stbi_image_free(data);
    ++version_;
    return true;
}

namespace {
// Callback for the PNG writer; ctx is the output vector. Appending keeps earlier bytes if the data
// arrives in several pieces.
void AppendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    // The writer expects the top row first, so the rows are flipped into a separate buffer and
    // pixels_ stays as it is.
    std::vector<uint8_t> topDown(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        std::copy_n(reinterpret_cast<const uint8_t*>(pixels_.data() +
                                                     static_cast<size_t>(height_ - 1 - y) * width_),
                    static_cast<size_t>(width_) * 4,
                    topDown.begin() + static_cast<size_t>(y) * width_ * 4);
    std::vector<uint8_t> out;
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, topDown.data(), width_ * 4);
    return out;
}

bool WritePng(const std::string& path, int width, int height,
              const std::vector<uint8_t>& rgbaTopDown) {
    // A buffer longer than needed is accepted and its tail ignored; a shorter one would be read
    // past its end. False also means that the file could not be written.
    if (width <= 0 || height <= 0 || rgbaTopDown.size() < static_cast<size_t>(width) * height * 4)
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgbaTopDown.data(), width * 4) != 0;
}

}  // namespace engine
