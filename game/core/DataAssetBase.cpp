/*
 * Hands an asset's fields to the derived ReadJson and turns a failure into a warning, so loading
 * carries on.
 */
#include "game/core/DataAssetBase.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace cricket {

void DataAssetBase::ReadFields(const nlohmann::json& fields) {
    std::string error;
    if (!ReadJson(fields, error))
        engine::Debug::LogWarning(
            engine::FieldsNotRead("Data asset " + name + " (" + typeName + ")", error));
}

}  // namespace cricket
