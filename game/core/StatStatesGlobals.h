#pragma once
// Which optional match statistics the session bookkeeping collects, the data asset
// "CommonResources/GlobalConfigStatStates".
#include <memory>

#include "game/core/DataAssetBase.h"

namespace cricket {

class StatStatesGlobals : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/GlobalConfigStatStates";
    static constexpr const char* kTypeName = "StatStatesGlobals";

    bool wagonWheelState = false;
    bool hawkeyeState = false;
    bool overEconomyState = false;

    // The loaded asset; a failed load logs an error, answers null and is tried again next time.
    static std::shared_ptr<StatStatesGlobals> Instance();
    static void ResetInstance();

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
