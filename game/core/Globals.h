#pragma once
// Gameplay and economy tuning, the data asset "CommonResources/GlobalConfig".
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

class Globals : public DataAssetBase {
public:
    struct GameDifficultyValues {
        float batHitTiming1 = 0.0f;
        float batHitTiming2 = 0.0f;
    };
    struct SkipInningsBasedOnOvers {
        int Overs = 0;
        int CoinsValue = 0;
    };
    // Names of the player-model parts and the jersey key colours.
    struct PlayerConsts {
        std::string hand = "Hand_geo";
        std::string cap = "Cap_geo";
        std::string face = "All_face";
        std::string pad = "Pad_geo";
        std::string body = "polySurface4";
        std::string pant;
        std::string bat = "Bat_geo1";
        std::string gloves = "Gloves_geo";
        std::string helmet = "korvel_Helmet_geo";
        std::string numPlate1 = "Number_01";
        std::string numPlate2 = "Number_02";
        std::string nationPlate = "polySurface1";
        std::string leftJoint = "L_Extra_J";
        std::string rightJoint = "R_Extra_J";
        std::string leftKnee = "locator_L_Pad";
        std::string rightKnee = "locator_R_Pad";
        std::string head = "locator_helmet";
        std::string hair = "Hair_01";
        std::string palm = "palm";
        engine::Color jersyIgnoreColor = engine::Color::white();
        engine::Color jersyMainColor = engine::Color::yellow();
        engine::Color jersyPatternColor = engine::Color::red();
        engine::Color jersyHatColor = engine::Color::green();
        engine::Color jersyPantColor = engine::Color::blue();
        float throwSpeed = 5.0f;
        std::vector<std::string> beards;
        std::vector<std::string> hairStyles;
    };

    static constexpr const char* kPath = "CommonResources/GlobalConfig";
    static constexpr const char* kTypeName = "Globals";

    float lowHeight = 0.3f;
    float mediumHeight = 0.6f;
    float worldScale = 1.0f;
    float stadiumScale = 1.0f;
    float wicketsScale = 1.0f;
    float playerScale = 1.0f;
    float ballScale = 1.0f;
    float timeTakenForOneRun = 1.5f;
    float fielderRunSpeed = 2.0f;
    // The struck ball's pace against the stroke rule's (its flight times are divided by it).
    float shotPaceScale = 1.0f;
    float batsmanHitFrame = 0.2f;
    float batsmanAniticipationTime = 0.18f;
    uint8_t noBallLimit = 88;
    float stumperOffset = 0.24f;
    engine::Vector3 UmpireCoinOffset{0.0f, 0.0f, 0.0f};
    PlayerConsts playerAccesories;
    float ballMaxSwing = 1.0f;
    float ballMinSpeed = 5.0f;
    float ballMaxSpeed = 13.0f;
    std::array<GameDifficultyValues, EnumCount<Difficulty>()> defaultDifficultyValues{};
    std::array<GameDifficultyValues, EnumCount<Difficulty>()> testMatchDifficultyValues{};
    int gameDifficulty = 0;
    int energyLimit = 5;
    float energyRegenTime = 0.0f;
    int energyAddedByVideoAd = 0;
    int defaultCoins = 0;
    int coinAddedByVideoAd = 0;
    std::vector<SkipInningsBasedOnOvers> coinToSkipInnings;
    float KeeperMissLimitToTheMaxInXPos = 0.2f;
    float KeeperMissLimitToTheMaxInYPos = 0.6f;
    std::string projectFolderName;
    std::string googlePlayUrl;

    Globals();
    ~Globals() override;

    // The loaded asset, loaded through the content request on first use; null (after an
    // error line) when it cannot be loaded.
    static std::shared_ptr<Globals> Instance();
    // Forgets the loaded asset (tests, and a process that reloads its content).
    static void ResetInstance();

    // Difficulty windows of the current difficulty, from the test-match table in TestMatch.
    GameDifficultyValues GetGameDifficultyValues(GameMode mode) const;
    int GetSkipInningsCoinsBaseOnOvers(int overs) const;

    void SetGameDifficulty(GameEvents::GameSettingsEvent& e);
    void GetGameDifficulty(GameEvents::GameSettingsEvent::Pairs& pairs);

    // Creation step: reads the difficulty setting and follows later settings requests.
    void OnCreated();
    // Subscribes to settings requests again (the bus is emptied at every scene end).
    void RegisterEvents();
    void UnRegisterEvents();

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;

private:
    int sceneLoadedHook_ = -1;
};

}  // namespace cricket
