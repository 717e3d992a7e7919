/*
 * Obtains the statistics switches by raising an asset-load event and keeps the answer in one
 * shared slot, which later calls return without raising it again.
 */
#include "game/core/StatStatesGlobals.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {
namespace {

std::shared_ptr<StatStatesGlobals>& Slot() {
    static std::shared_ptr<StatStatesGlobals> instance;
    return instance;
}

}  // namespace

std::shared_ptr<StatStatesGlobals> StatStatesGlobals::Instance() {
    auto& slot = Slot();
    if (!slot) {
        GameEvents::Data::AssetInfo::LoadScriptableObjectEvent request(
            std::string(GameConsts::DataConsts::AssetDataBundleKeys::CommonResources), kPath,
            [](std::shared_ptr<engine::DataAsset> asset) {
                // An asset of another class fails the cast and leaves the slot empty, so it counts
                // as a failed load.
                if (auto a = std::dynamic_pointer_cast<StatStatesGlobals>(asset)) Slot() = a;
            });
        EventAsync(request);
        // Checked as soon as EventAsync returns; an asset delivered after that still fills the
        // slot for the next call.
        if (!slot) engine::Debug::LogError("StatStates Global Config not loaded .... ");
    }
    return slot;
}

void StatStatesGlobals::ResetInstance() { Slot().reset(); }

bool StatStatesGlobals::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    r("wagonWheelState", wagonWheelState)("hawkeyeState", hawkeyeState)("overEconomyState",
                                                                        overEconomyState);
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
