#pragma once
// Ground and pitch geometry, in scene units: x across the pitch (a right-hander's off side at
// negative x), z along it (the striker's end at positive z), centred on the ground centre.
#include <nlohmann/json_fwd.hpp>

namespace cricket {

class GroundData {
public:
    float singleRadius = 25;
    float doubleRadius = 40;
    float tripleRadius = 54;
    float fourRadius = 76;
    float pitchLength = 8.6f;
    float pitchWidth = 1.3f;
    float offWicketLine = -0.15f;
    float LegWicketLine = 0.15f;
    float offWicketBufferLine = -0.25f;
    float legWicketBufferLine = 0.25f;
    float offWicketWideLine = -0.8f;  // a right-hander's off-side wide line
    float legWicketWideLine = 0.8f;   // a left-hander's off-side wide line
    float yorker = 4;
    float fullLength = 3.5f;
    float goodLength = 2.5f;
    float shortLength = 1.5f;

    // Takes the numbers a template gives; others keep their values.
    void ReadFields(const nlohmann::json& fields);
};

namespace GameLogic {
using cricket::GroundData;
}  // namespace GameLogic

}  // namespace cricket
