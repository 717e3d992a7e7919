/*
 * Reads the camera rows from JSON into a fresh list and swaps that in whole, collecting field
 * errors on the way.
 */
#include "game/content/CameraConfig.h"

#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {

bool CameraConfig::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    // Without this key, or when it is not an array, the present rows stay as they are.
    if (const auto* list = r.Find("atrributes")) {
        if (!list->is_array()) {
            r.Bad("atrributes");
        } else {
            std::vector<CamAtrributes> rows;
            for (const auto& e : *list) {
                CamAtrributes a;
                engine::FieldReader f(e);
                f("preditedType", a.preditedType)("fov", a.fov)("offset", a.offset)("zoomSpeed",
                                                                                    a.zoomSpeed);
                f("translateSpeed", a.translateSpeed)("lookAtSpeed", a.lookAtSpeed)("freezeTime",
                                                                                    a.freezeTime);
                // A faulty row is noted with its own field errors but still added, so one pass
                // gathers the errors of the whole list.
                if (!f.ok()) r.Bad("atrributes (" + f.Errors() + ")");
                rows.push_back(a);
            }
            atrributes = std::move(rows);
        }
    }
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
