/*
 * Loads the ground's radii, pitch size, wicket lines and length marks from JSON into the matching
 * members.
 */
#include "game/match/GroundData.h"

#include <nlohmann/json.hpp>

namespace cricket {

void GroundData::ReadFields(const nlohmann::json& f) {
    if (!f.is_object()) return;
    // Pairs each key with the address of the member it fills. Keys are case-sensitive, so
    // LegWicketLine needs its capital L. A new measurement needs a row here to be loaded.
    const std::pair<const char*, float*> fields[] = {
        {"singleRadius", &singleRadius},
        {"doubleRadius", &doubleRadius},
        {"tripleRadius", &tripleRadius},
        {"fourRadius", &fourRadius},
        {"pitchLength", &pitchLength},
        {"pitchWidth", &pitchWidth},
        {"offWicketLine", &offWicketLine},
        {"LegWicketLine", &LegWicketLine},
        {"offWicketBufferLine", &offWicketBufferLine},
        {"legWicketBufferLine", &legWicketBufferLine},
        {"offWicketWideLine", &offWicketWideLine},
        {"legWicketWideLine", &legWicketWideLine},
        {"yorker", &yorker},
        {"fullLength", &fullLength},
        {"goodLength", &goodLength},
        {"shortLength", &shortLength},
    };
    // A missing or non-numeric entry keeps the member's present value, so partial data overrides
    // just what it names.
    for (auto [key, field] : fields)
        if (auto it = f.find(key); it != f.end() && it->is_number()) *field = it->get<float>();
}

}  // namespace cricket
