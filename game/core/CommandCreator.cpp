#include "game/core/CommandCreator.h"

#include <string>

#include "engine/log/Debug.h"

namespace cricket {
namespace {

using namespace GameCommands;
using nlohmann::json;

// A vector field; absent, null, malformed or unset values stay +infinity.
engine::Vector3 ReadVector(const json& row, const char* key) {
    const float u = GameObjectCommand::kUnset;
    engine::Vector3 v{u, u, u};
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->size() != 3) return v;
    for (const auto& c : *it)
        if (!c.is_number()) return v;
    engine::Vector3 r{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return engine::IsUnset(r) ? v : r;
}

bool ReadOffset(const json& j, const char* key, engine::Vector3& out) {
    engine::Vector3 v = ReadVector(j, key);
    if (engine::IsUnset(v)) return false;
    out = v;
    return true;
}

void ReadSided(const json& j, const char* key, engine::Vector3 (&out)[2]) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    ReadOffset(*it, "Left", out[0]);
    ReadOffset(*it, "Right", out[1]);
}

template <class E>
std::optional<E> ReadEnum(const json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return std::nullopt;
    if (it->is_string()) return Parse<E>(it->get<std::string>());
    if (it->is_number_integer()) return FromInt<E>(it->get<int>());
    return std::nullopt;
}

template <class T>
void ReadNumber(const json& row, const char* key, T& out) {
    auto it = row.find(key);
    if (it != row.end() && it->is_number()) out = it->get<T>();
}

std::any ToAny(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v;
}

void ReadObjectFields(const json& row, GameObjectCommand& c) {
    c.position = ReadVector(row, "position");
    c.orientation = ReadVector(row, "orientation");
    c.lookAt = ReadVector(row, "lookAt");
    ReadNumber(row, "animState", c.animState);
    ReadNumber(row, "subState", c.subState);
    ReadNumber(row, "variation", c.variation);
}

// One command row; null (with a reason) when it cannot be used.
std::shared_ptr<IGameCommand> ReadRow(const json& row, std::string& why) {
    if (!row.is_object()) {
        why = "not an object";
        return nullptr;
    }
    auto it = row.find("command");
    const std::string name = (it != row.end() && it->is_string()) ? it->get<std::string>() : "";
    if (name == "Umpire") {
        auto c = std::make_shared<UmpireCommand>();
        ReadObjectFields(row, *c);
        return c;
    }
    if (name == "Camera") {
        auto c = std::make_shared<CameraCommand>();
        ReadObjectFields(row, *c);
        auto t = ReadEnum<CameraStates>(row, "cameraType");
        if (!t) {
            why = "camera row without a known cameraType";
            return nullptr;
        }
        c->cameraType = *t;
        return c;
    }
    if (name == "Player") {
        auto c = std::make_shared<PlayerCommand>();
        ReadObjectFields(row, *c);
        auto t = ReadEnum<CricketerType>(row, "actor");
        if (!t) {
            why = "player row without a known actor";
            return nullptr;
        }
        c->playerType = *t;
        return c;
    }
    if (name == "UI") {
        auto c = std::make_shared<UICommand>();
        if (auto s = ReadEnum<InGameStateType>(row, "state")) c->gameState = *s;
        auto k = row.find("key");
        if (k != row.end() && k->is_string()) c->key = k->get<std::string>();
        auto p = row.find("parameter");
        if (p != row.end()) c->parameter = ToAny(*p);
        return c;
    }
    why = "unknown command \"" + name + "\"";
    return nullptr;
}

}  // namespace

bool CommandCreator::ReadJson(const json& j, std::string& error) {
    rows_.clear();
    table_.clear();
    initialized_ = false;
    fieldingPresets.clear();
    if (!j.is_object()) {
        error = "not an object";
        return false;
    }
    auto stumps = j.find("stumps");
    if (stumps != j.end() && stumps->is_object()) {
        ReadOffset(*stumps, "KeeperEnd", keeperEndStumps);
        ReadOffset(*stumps, "BowlerEnd", bowlerEndStumps);
    }
    ReadOffset(j, "batsmanOffset", batsmanOffset);
    ReadOffset(j, "keeperOffset", keeperOffset);
    ReadSided(j, "runnerOffset", runnerOffset);
    ReadSided(j, "pacerOffset", pacerOffset);
    ReadSided(j, "spinnerOffset", spinnerOffset);
    auto presets = j.find("fieldingPresets");
    if (presets != j.end() && presets->is_array()) {
        for (const auto& preset : *presets) {
            if (!preset.is_array()) continue;
            std::vector<engine::Vector3> slots;
            json holder = json::object();
            for (const auto& p : preset) {
                holder["p"] = p;
                slots.push_back(ReadVector(holder, "p"));
            }
            fieldingPresets.push_back(std::move(slots));
        }
    }

    auto states = j.find("states");
    if (states == j.end() || !states->is_array()) {
        error = "states";
        return false;
    }
    std::string problems;
    for (const auto& s : *states) {
        if (!s.is_object()) continue;
        auto type = ReadEnum<InGameStateType>(s, "state");
        if (!type) {
            problems += " states[?]: unknown state;";
            continue;
        }
        auto command = std::make_shared<StateCommand>();
        command->stateType = *type;
        ReadNumber(s, "duration", command->duration);
        for (auto [key, op] :
             {std::pair{"enter", StateOperation::Enter}, std::pair{"exit", StateOperation::Exit}}) {
            auto list = s.find(key);
            if (list == s.end() || !list->is_array()) continue;
            for (const auto& row : *list) {
                std::string why;
                if (auto c = ReadRow(row, why))
                    command->Add(op, std::move(c));
                else
                    problems += std::string(" ") + std::string(ToString(*type)) + "." + key + ": " +
                                why + ";";
            }
        }
        rows_.push_back(std::move(command));
    }
    if (!problems.empty()) engine::Debug::LogWarning("CommandCreator - rows skipped:" + problems);
    return true;
}

void CommandCreator::Initialize() {
    table_.clear();
    for (const auto& row : rows_) {
        if (table_.count(row->stateType)) {
            engine::Debug::LogWarning("CommandCreator - state " +
                                      std::string(ToString(row->stateType)) +
                                      " listed twice; the first entry is kept");
            continue;
        }
        table_[row->stateType] = row;
    }
    initialized_ = true;
}

std::shared_ptr<GameCommands::StateCommand> CommandCreator::GetStateCommand(
    InGameStateType state) const {
    auto it = table_.find(state);
    return it == table_.end() ? nullptr : it->second;
}

engine::Vector3 CommandCreator::GetStumpsPosition(WicketSide side) const {
    return side == WicketSide::BowlerEnd ? bowlerEndStumps : keeperEndStumps;
}

engine::Vector3 CommandCreator::GetBatsmanPosition(BattingStyle style) const {
    engine::Vector3 o = batsmanOffset;
    if (style == BattingStyle::LeftHand) o.x = -o.x;
    return keeperEndStumps + o;
}

engine::Vector3 CommandCreator::GetRunnerPosition(PlayerSide side) const {
    return bowlerEndStumps + runnerOffset[side == PlayerSide::Right ? 1 : 0];
}

engine::Vector3 CommandCreator::GetKeeperPosition(BattingStyle style) const {
    (void)style;
    return keeperEndStumps + keeperOffset;
}

engine::Vector3 CommandCreator::GetBowlerPosition(BowlingStyle style, PlayerSide side) const {
    const int s = ToInt(style);
    const bool spin = s >= 5 && s <= 8;
    const size_t i = side == PlayerSide::Right ? 1 : 0;
    return bowlerEndStumps + (spin ? spinnerOffset[i] : pacerOffset[i]);
}

}  // namespace cricket
