#pragma once
// Field placings of the staging data: nine positions per preset, Fielder1 to Fielder9.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace cricket {

class FieldingPresets {
public:
    std::vector<std::vector<engine::Vector3>> presetsList;

    void AddPreset(std::vector<engine::Vector3> placements) {
        presetsList.push_back(std::move(placements));
    }
    // Null for a negative index; preset 0 for an index at or beyond the count (null when
    // there is none).
    const std::vector<engine::Vector3>* GetPreset(int index) const {
        if (index < 0 || presetsList.empty()) return nullptr;
        if (static_cast<size_t>(index) >= presetsList.size()) return &presetsList[0];
        return &presetsList[static_cast<size_t>(index)];
    }
    size_t Count() const { return presetsList.size(); }
};

}  // namespace cricket
