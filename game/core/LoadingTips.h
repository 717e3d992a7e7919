#pragma once
// Loading-screen tips per game mode, the data asset "CommonResources/LoadingTips".
#include <string>
#include <vector>

#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class LoadingTips : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/LoadingTips";
    static constexpr const char* kTypeName = "LoadingTips";

    struct TipsList {
        GameMode Mode = GameMode::None;  // None: every mode
        std::string TIPS;
    };
    std::vector<TipsList> tips;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
