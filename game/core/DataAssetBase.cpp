#include "game/core/DataAssetBase.h"

#include "engine/log/Debug.h"

namespace cricket {

void DataAssetBase::ReadFields(const nlohmann::json& fields) {
    std::string error;
    if (!ReadJson(fields, error))
        engine::Debug::LogWarning("Data asset " + name + " (" + typeName +
                                  ") - fields not read: " + error);
}

}  // namespace cricket
