#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace cricket {

// Base of the game's data assets: reads the fields through ReadJson and logs a warning naming
// the fields that could not be read (they keep their initial values).
class DataAssetBase : public engine::DataAsset {
public:
    void ReadFields(const nlohmann::json& fields) final;

protected:
    // Reads the asset's fields; false with `error` naming the fields that were not read.
    virtual bool ReadJson(const nlohmann::json& j, std::string& error) = 0;
};

}  // namespace cricket
