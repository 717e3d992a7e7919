/*
 * Reads the list of tips row by row, dropping rows that fail and reporting them in the error text.
 */
#include "game/core/LoadingTips.h"

#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {

bool LoadingTips::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    if (const auto* list = r.Find("tips")) {
        if (!list->is_array()) {
            r.Bad("tips");
        } else {
            std::vector<TipsList> rows;
            for (const auto& e : *list) {
                TipsList row;
                engine::FieldReader f(e);
                f("Mode", row.Mode)("TIPS", row.TIPS);
                if (f.ok())
                    rows.push_back(std::move(row));
                else
                    r.Bad("tips (" + f.Errors() + ")");
            }
            // Assigned even when rows failed: one bad row in three leaves two tips and a false
            // result. An absent or non-array field keeps the old list.
            tips = std::move(rows);
        }
    }
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
