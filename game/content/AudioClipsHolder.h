#pragma once
// A named group of audio clips inside an audio play list.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace cricket {

struct AudioClipsHolder {
    std::string ElementName;
    std::vector<std::shared_ptr<engine::AudioData>> clips;
};

}  // namespace cricket
