#pragma once
// Builds the match ground from interchangeable pieces named by a stadium preset: one piece per
// slot (camera-man set, environment, fence, ground, light, sky, pitch) and six stands in a ring.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace cricket {

class StadiumGenerator {
public:
    static constexpr const char* CAMERAMAN_SET_PRESETCODE = "CMS";
    static constexpr const char* ENVIRONMENT_PRESETCODE = "ENV";
    static constexpr const char* FENCE_PRESETCODE = "FEN";
    static constexpr const char* GROUND_PRESETCODE = "GRO";
    static constexpr const char* LIGHT_PRESETCODE = "LIG";
    static constexpr const char* SKY_BOX_PRESETCODE = "SKY";
    static constexpr const char* PITCH_PRESETCODE = "PIT";
    static constexpr const char* REGULAR_STAND_PRESETCODE = "RST";
    static constexpr const char* ICONIC_STAND_PRESETCODE = "IST";
    static constexpr const char* DEFAULT_PRESETCODE = "DEFAULT";
    static constexpr const char* NONE_PRESETCODE = "NONE";
    static constexpr const char* kBundle = "StadiumsData";

    static const std::string allStadiumPresetsPath;
    static const std::string prefabRoot;
    static const std::vector<std::string> defaultPieces;

    struct StadiumPreset {
        std::array<std::string, 6> Stands;
        std::string Ground, Light, Sky, Fence, CameraManSet, Environment, Pitch;
    };
    struct StadiumPresets {
        std::vector<StadiumPreset> Presets;
        // False when the text is not a JSON object with a "Presets" array.
        bool Parse(const std::string& text);
    };

    // The pieces of one built stadium.
    class StadiumSet {
    public:
        explicit StadiumSet(StadiumGenerator* generator) : stadiumGenerator(generator) {}
        void SetUpStadium(const StadiumPreset& preset, engine::GameObject* root);

        engine::GameObject *ground = nullptr, *lights = nullptr, *sky = nullptr, *fence = nullptr,
                           *cameraManSet = nullptr, *environment = nullptr, *pitch = nullptr;
        std::array<engine::GameObject*, 6> stands{};
        engine::GameObject *groundParent = nullptr, *lightsParent = nullptr, *skyParent = nullptr,
                           *fenceParent = nullptr, *cameraManSetParent = nullptr,
                           *environmentParent = nullptr, *pitchParent = nullptr,
                           *standsParent = nullptr;
        StadiumGenerator* stadiumGenerator = nullptr;
        std::shared_ptr<engine::ObjectTemplate> loaded;
    };

    explicit StadiumGenerator(engine::Transform* worldRoot_ = nullptr) : worldRoot(worldRoot_) {}

    void LoadRandomStadium();
    void LoadStadiumByIndex(int index);
    static std::string ReturnFolderPathForPresetCode(const std::string& prefix);
    // The template path of a piece code, or empty when the slot stays empty.
    static std::string TemplatePathForCode(const std::string& code);

    engine::Transform* worldRoot = nullptr;
    int currentIndex = 0;
    // The root of the last stadium built, or null.
    engine::GameObject* lastStadium = nullptr;
    std::unique_ptr<StadiumSet> lastSet;

private:
    void LoadPresets(bool random);
    void GenerateStadiumWithPreset(const StadiumPreset& preset);
};

}  // namespace cricket
