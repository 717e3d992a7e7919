/*
 * Loads a staging table from JSON and turns it into per-state commands and standard match
 * positions. ReadJson fills the row lists and the vector fields; Initialize then groups the rows
 * by state, applies the named position overrides and builds the fielding presets. The position
 * getters compute from the stumps and offset vectors on each call, so they see the overrides only
 * after Initialize. Each ReadJson drops the commands, so Initialize has to follow it again.
 */
#include "game/core/CommandCreator.h"

#include <optional>
#include <string>

#include "engine/log/Debug.h"
#include "game/core/CricketUtils.h"

namespace cricket {
namespace {

using namespace GameCommands;
using nlohmann::json;

// A vector given as [x, y, z]; absent or malformed answers nothing.
std::optional<engine::Vector3> ReadVector(const json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->size() != 3) return std::nullopt;
    // One component that is not a number rejects the whole vector; integers are accepted along
    // with floats.
    for (const auto& c : *it)
        if (!c.is_number()) return std::nullopt;
    return engine::Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A malformed vector counts as absent here. The target keeps its value, which for staged rows is
// the MaxValue marker in x.
void ReadVectorInto(const json& row, const char* key, engine::Vector3& out) {
    if (auto v = ReadVector(row, key)) out = *v;
}

// Accepts a name or a whole number; a number written as 2.0 is a float and answers nothing. Absent
// and unreadable look the same to the caller, which must test for the key itself if the difference
// matters.
template <class E>
std::optional<E> ReadEnum(const json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return std::nullopt;
    if (it->is_string()) return Parse<E>(it->get<std::string>());
    if (it->is_number_integer()) return FromInt<E>(it->get<int>());
    return std::nullopt;
}

// The number is converted to the target type, so 2.7 read into an int field gives 2. A missing or
// non-numeric value leaves the default.
template <class T>
void ReadNumber(const json& row, const char* key, T& out) {
    auto it = row.find(key);
    if (it != row.end() && it->is_number()) out = it->get<T>();
}

// The fields shared by actor and camera rows; false (with a reason) when the row is unusable.
template <class Row>
bool ReadStagedRow(const json& j, Row& row, std::string& why) {
    if (!j.is_object()) {
        why = "not an object";
        return false;
    }
    auto state = ReadEnum<InGameStateType>(j, "State");
    if (!state) {
        why = "unknown State";
        return false;
    }
    row.State = *state;
    // An absent Operation keeps the default Enter, but an unreadable one rejects the row;
    // otherwise a misspelt "Exit" would run on entering the state.
    if (j.contains("Operation")) {
        auto op = ReadEnum<StateOperation>(j, "Operation");
        if (!op) {
            why = "unknown Operation";
            return false;
        }
        row.Operation = *op;
    }
    ReadVectorInto(j, "Position", row.Position);
    ReadVectorInto(j, "Orientation", row.Orientation);
    ReadVectorInto(j, "LookAt", row.LookAt);
    ReadNumber(j, "PlayerState", row.PlayerState);
    ReadNumber(j, "SubState", row.SubState);
    ReadNumber(j, "Variation", row.Variation);
    return true;
}

// Relies on both row types using the same field names. Unset vectors are copied with their marker,
// and PlayerState lands in animState.
template <class Row>
void CopyStaged(const Row& row, GameObjectCommand& c) {
    c.position = row.Position;
    c.orientation = row.Orientation;
    c.lookAt = row.LookAt;
    c.animState = row.PlayerState;
    c.subState = row.SubState;
    c.variation = row.Variation;
}

}  // namespace

// Two levels of failure: a malformed top-level field is named in error and makes the result false,
// while a bad row is skipped and merely logged. Reading goes on after either, so one mistake does
// not cost the rest of the asset.
bool CommandCreator::ReadJson(const json& j, std::string& error) {
    // Cleared before the object check, so a failed read leaves no rows or commands of an earlier
    // load behind.
    stateInfo.clear();
    defaultInfo.clear();
    playersInfo.clear();
    cameraInfo.clear();
    presetsInfo.clear();
    stateCommands.clear();
    initialized_ = false;
    if (!j.is_object()) {
        error = "not an object";
        return false;
    }
    // An absent vector keeps its value; a present but malformed one is reported, giving text such
    // as "pacerOffset, cameraInfo". The result of FindVectorField is dereferenced unchecked, so a
    // name added to this list must be added there too.
    for (const char* name :
         {"bowlingStumps", "battingStumps", "spinnerOffset", "pacerOffset", "batsmanOffset",
          "runnerOffset", "keeperSpinOffset", "keeperPacerOffset"})
        if (j.contains(name) && !ReadVector(j, name))
            error += std::string(error.empty() ? "" : ", ") + name;
        else
            ReadVectorInto(j, name, *FindVectorField(name));

    std::string skipped;
    // Null means there is nothing to walk, whether the key is absent or not an array, but just the
    // second is an error. The pointer refers into j and copies nothing.
    auto list = [&](const char* key) -> const json* {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            error += std::string(error.empty() ? "" : ", ") + key;
            return nullptr;
        }
        return &*it;
    };
    if (const json* rows = list("stateInfo"))
        for (size_t i = 0; i < rows->size(); ++i) {
            const json& r = (*rows)[i];
            auto state = r.is_object() ? ReadEnum<InGameStateType>(r, "State") : std::nullopt;
            if (!state) {
                skipped += " stateInfo[" + std::to_string(i) + "]: unknown State;";
                continue;
            }
            StateStringInfo row;
            row.State = *state;
            ReadNumber(r, "Duration", row.Duration);
            stateInfo.push_back(row);
        }
    if (const json* rows = list("defaultInfo"))
        for (const json& r : *rows) {
            DefaultObjectStringInfo row;
            auto name = r.is_object() ? r.find("propertyName") : r.end();
            auto value = r.is_object() ? ReadVector(r, "propertyValue") : std::nullopt;
            // The order of these tests matters: name may be the end iterator and must not be
            // dereferenced before that is ruled out. Whether the name is a known field is not
            // checked until Initialize.
            if (!r.is_object() || name == r.end() || !name->is_string() || !value) {
                skipped += " defaultInfo: row without propertyName or propertyValue;";
                continue;
            }
            row.propertyName = name->get<std::string>();
            row.propertyValue = *value;
            defaultInfo.push_back(row);
        }
    if (const json* rows = list("playersInfo"))
        for (size_t i = 0; i < rows->size(); ++i) {
            PlayerStringInfo row;
            std::string why;
            const json& r = (*rows)[i];
            auto actor = r.is_object() ? ReadEnum<CricketerType>(r, "Actor") : std::nullopt;
            if (!actor) why = "unknown Actor";
            // ReadStagedRow is not called when the actor is unknown, so why keeps the first
            // reason.
            if (!actor || !ReadStagedRow(r, row, why)) {
                skipped += " playersInfo[" + std::to_string(i) + "]: " + why + ";";
                continue;
            }
            row.Actor = *actor;
            playersInfo.push_back(row);
        }
    if (const json* rows = list("cameraInfo"))
        for (size_t i = 0; i < rows->size(); ++i) {
            CameraStringInfo row;
            std::string why;
            const json& r = (*rows)[i];
            auto type = r.is_object() ? ReadEnum<CameraStates>(r, "CameraType") : std::nullopt;
            if (!type) why = "unknown CameraType";
            // Same order as for player rows: the type first, then the shared fields.
            if (!type || !ReadStagedRow(r, row, why)) {
                skipped += " cameraInfo[" + std::to_string(i) + "]: " + why + ";";
                continue;
            }
            row.CameraType = *type;
            cameraInfo.push_back(row);
        }
    if (const json* rows = list("presetsInfo"))
        for (size_t i = 0; i < rows->size(); ++i) {
            const json& r = (*rows)[i];
            PresetInfo row;
            bool ok = r.is_object();
            // A preset needs all nine positions, and the loop stops at the first bad one. Keys
            // count from 1 and the array from 0, so "fielder1" goes to fielder[0].
            for (int k = 0; ok && k < 9; ++k) {
                auto v = ReadVector(r, ("fielder" + std::to_string(k + 1)).c_str());
                if (!v)
                    ok = false;
                else
                    row.fielder[k] = *v;
            }
            if (!ok) {
                skipped += " presetsInfo[" + std::to_string(i) + "]: needs fielder1 to fielder9;";
                continue;
            }
            presetsInfo.push_back(row);
        }
    // One warning collects the skipped rows of all lists; they do not affect the return value.
    if (!skipped.empty()) engine::Debug::LogWarning("CommandCreator - rows skipped:" + skipped);
    return error.empty();
}

// Points into this object, so writing through the result changes the position getters at once.
// Names are matched exactly, including case.
engine::Vector3* CommandCreator::FindVectorField(const std::string& name) {
    if (name == "bowlingStumps") return &bowlingStumps;
    if (name == "battingStumps") return &battingStumps;
    if (name == "spinnerOffset") return &spinnerOffset;
    if (name == "pacerOffset") return &pacerOffset;
    if (name == "batsmanOffset") return &batsmanOffset;
    if (name == "runnerOffset") return &runnerOffset;
    if (name == "keeperSpinOffset") return &keeperSpinOffset;
    if (name == "keeperPacerOffset") return &keeperPacerOffset;
    return nullptr;
}

// The states come first because player and camera rows can attach only to a command that already
// exists. Within a state, player rows are added before camera rows, each in asset order.
void CommandCreator::Initialize() {
    stateCommands.clear();
    for (const auto& row : stateInfo) {
        // With durations 3 and then 5 for one state, 3 stays.
        if (stateCommands.count(row.State)) {
            engine::Debug::LogWarning("CommandCreator - state " + std::string(ToString(row.State)) +
                                      " listed twice; the first row is kept");
            continue;
        }
        auto command = std::make_shared<StateCommand>();
        command->stateType = row.State;
        command->duration = row.Duration;
        stateCommands[row.State] = std::move(command);
    }
    for (const auto& row : playersInfo) {
        auto it = stateCommands.find(row.State);
        // A row for a state without a stateInfo entry is dropped silently.
        if (it == stateCommands.end()) continue;
        std::shared_ptr<GameObjectCommand> c;
        // The umpire has a command type of its own; the other actors share PlayerCommand and are
        // told apart by playerType.
        if (row.Actor == CricketerType::Umpire) {
            c = std::make_shared<UmpireCommand>();
        } else {
            auto p = std::make_shared<PlayerCommand>();
            p->playerType = row.Actor;
            c = p;
        }
        CopyStaged(row, *c);
        it->second->Add(row.Operation, c);
    }
    for (const auto& row : cameraInfo) {
        auto it = stateCommands.find(row.State);
        if (it == stateCommands.end()) continue;
        auto c = std::make_shared<CameraCommand>();
        c->cameraType = row.CameraType;
        CopyStaged(row, *c);
        it->second->Add(row.Operation, c);
    }
    // Runs after ReadJson has set the top-level vectors, so a row here overrides the field of the
    // same name. The last row for a name wins, and unknown names are ignored.
    for (const auto& row : defaultInfo)
        if (engine::Vector3* field = FindVectorField(row.propertyName)) *field = row.propertyValue;
    // Starting from a new object keeps a second call from adding the same presets again.
    fieldingPresets = FieldingPresets();
    for (const auto& row : presetsInfo)
        fieldingPresets.AddPreset(std::vector<engine::Vector3>(row.fielder, row.fielder + 9));
    initialized_ = true;
}

std::shared_ptr<GameCommands::StateCommand> CommandCreator::GetStateCommand(
    InGameStateType stateType) const {
    auto it = stateCommands.find(stateType);
    return it == stateCommands.end() ? nullptr : it->second;
}

engine::Vector3 CommandCreator::GetStumpsPosition(WicketSide wicketSide) const {
    return wicketSide == WicketSide::BowlerEnd ? bowlingStumps : battingStumps;
}

// With stumps at x 0 and an offset of 0.5, a left-hander stands at x 0.5 and any other style at
// -0.5.
engine::Vector3 CommandCreator::GetBatsmanPosition(BattingStyle style) const {
    const engine::Vector3& S = battingStumps;
    const engine::Vector3& o = batsmanOffset;
    if (style == BattingStyle::LeftHand) return {S.x + o.x, S.y - o.y, S.z + o.z};
    return {S.x - o.x, S.y - o.y, S.z + o.z};
}

engine::Vector3 CommandCreator::GetRunnerPosition(PlayerSide side) const {
    const engine::Vector3& B = bowlingStumps;
    const engine::Vector3& o = runnerOffset;
    if (side == PlayerSide::Right) return {B.x + o.x, B.y + o.y, B.z + o.z};
    return {B.x - o.x, B.y - o.y, B.z + o.z};
}

// The x offset is subtracted: stumps at 10 and an offset of 0.5 put the keeper at 9.5.
engine::Vector3 CommandCreator::GetKeeperPosition(BowlingStyle style) const {
    const engine::Vector3& S = battingStumps;
    const engine::Vector3& k =
        CricketUtils::IsSpinner(style) ? keeperSpinOffset : keeperPacerOffset;
    return {S.x - k.x, S.y + k.y, S.z + k.z};
}

// Any style that is not spin uses the pacer offset. Only x is mirrored by side: stumps at 2 and an
// offset of 0.5 give 2.5 for Right and 1.5 otherwise.
engine::Vector3 CommandCreator::GetBowlerPosition(BowlingStyle style, PlayerSide side) const {
    const engine::Vector3& B = bowlingStumps;
    const engine::Vector3& o = CricketUtils::IsSpinner(style) ? spinnerOffset : pacerOffset;
    if (side == PlayerSide::Right) return {B.x + o.x, B.y + o.y, B.z + o.z};
    return {B.x - o.x, B.y + o.y, B.z + o.z};
}

}  // namespace cricket
