#pragma once
// Small types the players rely on: the computer-control flag and the data assets of release
// points and catch animations.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

namespace Presentation {
// Whether the computer (rather than the user or the network) plays a player.
class AIController {
public:
    bool IsAIEnabled() const { return active; }
    void IsAIEnabled(bool value) { active = value; }

private:
    bool active = false;
};
}  // namespace Presentation

// "CommonResources/BowlerReleaseInfo": release point per BowlingStyle value (index = style),
// over the wicket (side Left) and around it (side Right).
// {"_type": "BowlerReleaseInfo", "overTheWicket": [[x, y, z], ...], "aroundTheWicket": [...]}
class BowlerReleaseInfo : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/BowlerReleaseInfo";
    static constexpr const char* kTypeName = "BowlerReleaseInfo";
    std::vector<engine::Vector3> overTheWicket;
    std::vector<engine::Vector3> aroundTheWicket;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

// "CommonResources/CatchGrid" (fielders) and "CommonResources/KeeperGrid" (keeper).
// {"_type": "CatchGrid", "catchesInfo": [{"clipName", "variation", "offset": [x, y, z],
//  "duration", "orientationOffset", "isSpecialCatch"}]}
class CatchGrid : public DataAssetBase {
public:
    static constexpr const char* kFielderPath = "CommonResources/CatchGrid";
    static constexpr const char* kKeeperPath = "CommonResources/KeeperGrid";
    static constexpr const char* kTypeName = "CatchGrid";
    struct CatchInfo {
        std::string clipName;
        int variation = 0;
        engine::Vector3 offset{0, 0, 0};
        float duration = 0.0f;
        float orientationOffset = -1.0f;
        bool isSpecialCatch = false;
    };
    std::vector<CatchInfo> catchesInfo;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
