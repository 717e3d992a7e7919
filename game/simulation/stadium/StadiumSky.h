#pragma once
// The sky of a stadium piece: the colour every camera that clears to the sky shows, and the
// ambient light of the ground under it.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace cricket {

class StadiumSky : public engine::Component {
public:
    engine::Color skyColor{0.45f, 0.68f, 0.93f, 1};
    engine::Color ambientColor{0.4f, 0.4f, 0.45f, 1};

    void OnEnable() override;
    void LateUpdate() override;
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace cricket
