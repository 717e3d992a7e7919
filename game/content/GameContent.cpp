#include "game/content/GameContent.h"

#include <exception>

#include "engine/log/Debug.h"
#include "game/core/JsonFields.h"

namespace cricket {
namespace {

template <class T>
void ReadList(JsonFields::Reader& r, const char* name,
              std::optional<std::vector<std::shared_ptr<T>>>& out) {
    const auto* v = r.Find(name);
    if (!v) return;
    if (!v->is_array()) return r.Bad(name);
    std::vector<std::shared_ptr<T>> list;
    list.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        try {
            list.push_back(std::make_shared<T>(T::FromJson((*v)[i])));
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("GameContent - ") + name + " entry " +
                                      std::to_string(i) + " left out: " + e.what());
        }
    }
    out = std::move(list);
}

}  // namespace

bool GameContent::ReadJson(const nlohmann::json& j, std::string& error) {
    JsonFields::Reader r(j);
    ReadList(r, "PlayerInfo", PlayerInfo);
    ReadList(r, "TeamInfo", TeamInfo);
    ReadList(r, "TournamentInfo", TournamentInfo);
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
