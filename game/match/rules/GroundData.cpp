/*
 * Copies the ground and pitch numbers of a template's JSON into the members of GroundData, in the
 * order the header declares them.
 */
#include "game/match/rules/GroundData.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"

namespace cricket {

void GroundData::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "GroundData");
    r("singleRadius", singleRadius)("doubleRadius", doubleRadius)("tripleRadius", tripleRadius);
    r("fourRadius", fourRadius)("pitchLength", pitchLength)("pitchWidth", pitchWidth);
    // Keys match the member names letter for letter, so LegWicketLine has a capital L here while
    // legWicketBufferLine does not.
    r("offWicketLine", offWicketLine)("LegWicketLine", LegWicketLine);
    r("offWicketBufferLine", offWicketBufferLine)("legWicketBufferLine", legWicketBufferLine);
    r("offWicketWideLine", offWicketWideLine)("legWicketWideLine", legWicketWideLine);
    r("yorker", yorker)("fullLength", fullLength)("goodLength", goodLength);
    r("shortLength", shortLength);
}

}  // namespace cricket
