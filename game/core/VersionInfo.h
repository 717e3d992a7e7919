#pragma once
// Content-server profiles of the production, developer and tester builds, the built-in data
// asset "VersionInfo" read by the splash screen.
#include <memory>

#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class VersionInfo : public DataAssetBase {
public:
    static constexpr const char* kPath = "VersionInfo";
    static constexpr const char* kTypeName = "VersionInfo";

    GameConsts::SeverInfo severInfoProduction;
    GameConsts::SeverInfo severInfoDeveloper;
    GameConsts::SeverInfo severInfoTester;

    // Loaded from the built-in resources on first use; null after an error line when missing.
    static std::shared_ptr<VersionInfo> Instance();
    static void ResetInstance();

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
