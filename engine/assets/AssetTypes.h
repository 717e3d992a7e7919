#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Base of data assets: JSON files whose "_type" names a registered class. Each class reads
// its own fields; a missing field keeps the class default.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void ReadFields(const nlohmann::json& fields) { (void)fields; }

    std::string name;      // file name without extension
    std::string typeName;  // the "_type" it was made from
};

// Raw text of a file.
struct TextAsset {
    std::string name;
    std::string text;
};

// A parsed JSON file (state machines and other formats read by their own modules).
struct JsonAsset {
    std::string name;
    nlohmann::json json;
};

// A decoded image: RGBA, 8 bits per channel, rows from the bottom (pixel (0, 0) is the
// lower-left corner).
struct ImageData {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Out-of-range coordinates clamp to the edge; an empty image answers clear black.
    Color GetPixel(int x, int y) const;
};

// One sprite of an image: a pixel rectangle (x, y of its lower-left corner), a normalised
// pivot and slicing borders (left, bottom, right, top).
struct SpriteData {
    std::string name;
    std::shared_ptr<const ImageData> image;
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0, 0, 0, 0};
};

// An image and the sprites cut from it. A sheet "X" is X.png with an optional X.json of
// frames: {"sprites": [{"name", "x", "y", "w", "h", "pivot": [px, py], "border": [l, b, r, t]}]}
// where x, y are the frame's top-left corner counted from the image's top-left, as image
// editors show them. Without the JSON the whole image is one sprite named after the file.
struct SpriteSheetData {
    std::string name;
    std::shared_ptr<const ImageData> image;
    std::vector<std::shared_ptr<const SpriteData>> sprites;

    std::shared_ptr<const SpriteData> Find(const std::string& spriteName) const;
};

// A WAV file as loaded, with the facts of its header; the audio module decodes it.
struct AudioData {
    std::string name;
    std::vector<uint8_t> wav;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    float length = 0.0f;  // seconds
};

// A JSON object hierarchy in the scene object format, instantiated by Instantiate().
struct ObjectTemplate {
    std::string name;
    nlohmann::json root;
    std::string bundle;  // bundle it was loaded from, empty for the built-in resources
};

}  // namespace engine
