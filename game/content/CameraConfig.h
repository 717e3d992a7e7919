/*
 * Declares the camera settings as a list of rows, one per entry in the JSON, with the asset's path
 * and type name as constants.
 */
#pragma once
// Fielding-camera settings per predicted shot, the data asset "CommonResources/CameraConfig".
#include <vector>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class CameraConfig : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/CameraConfig";
    static constexpr const char* kTypeName = "CameraConfig";

    // The initial values are what a row holds until its JSON is read.
    struct CamAtrributes {
        ShotPredictionType preditedType = ShotPredictionType::InnerCircle;
        float fov = 0.0f;
        engine::Vector3 offset{0.0f, 0.0f, 0.0f};
        float zoomSpeed = 0.0f;
        float translateSpeed = 0.0f;
        float lookAtSpeed = 0.0f;
        float freezeTime = 0.0f;
    };
    std::vector<CamAtrributes> atrributes;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
