/*
 * Fills the release point and catch animation assets from JSON. Both readers clear their lists
 * first, so reading again replaces the old contents instead of adding to them.
 */
#include "game/simulation/actors/ActorAssets.h"

#include "engine/scene/Fields.h"

namespace cricket {

bool BowlerReleaseInfo::ReadJson(const nlohmann::json& j, std::string& error) {
    overTheWicket.clear();
    aroundTheWicket.clear();
    engine::FieldReader r(j);
    r("overTheWicket", overTheWicket)("aroundTheWicket", aroundTheWicket);
    error = r.Errors();
    return r.ok();
}

bool CatchGrid::ReadJson(const nlohmann::json& j, std::string& error) {
    catchesInfo.clear();
    engine::FieldReader r(j);
    const auto* list = r.Find("catchesInfo");
    // Without a list the grid stays empty, and the reader's own verdict is returned.
    if (!list) {
        error = r.Errors();
        return r.ok();
    }
    if (!list->is_array()) {
        error = "catchesInfo";
        return false;
    }
    for (const auto& c : *list) {
        CatchInfo info;
        engine::FieldReader f(c);
        f("clipName", info.clipName)("variation", info.variation)("offset", info.offset);
        f("duration", info.duration)("orientationOffset", info.orientationOffset);
        f("isSpecialCatch", info.isSpecialCatch);
        // A bad entry is left out while the others are still read, but the error text stays set,
        // so the final result is false.
        if (!f.ok()) {
            error = "catchesInfo";
            continue;
        }
        catchesInfo.push_back(info);
    }
    return error.empty();
}

}  // namespace cricket
