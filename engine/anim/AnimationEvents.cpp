#include "engine/anim/AnimationEvents.h"

#include <map>
#include <memory>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type;
    std::function<bool(Component*, const AnimationEvent&)> call;
};
std::map<std::string, std::vector<Entry>>& Table() {
    static std::map<std::string, std::vector<Entry>> t;
    return t;
}
}  // namespace

void AnimationEvents::AddCall(const std::string& name, std::type_index type, Call call) {
    auto& list = Table()[name];
    for (auto& e : list)
        if (e.type == type) {
            e.call = std::move(call);
            return;
        }
    list.push_back({type, std::move(call)});
}

bool AnimationEvents::Has(const std::string& name) { return Table().count(name) > 0; }

void AnimationEvents::Clear() { Table().clear(); }

int AnimationEvents::Dispatch(GameObject* go, const AnimationEvent& e) {
    if (!go) return 0;
    auto it = Table().find(e.functionName);
    if (it == Table().end()) return 0;
    const auto calls = it->second;  // a receiver may register more
    std::vector<std::shared_ptr<Component>> comps = go->components();
    int received = 0;
    for (auto& c : comps) {
        if (c->destroyed()) continue;
        // One call per component: the first registration its class matches.
        for (auto& entry : calls) {
            bool took = true;  // a receiver that fails still took the call
            GuardedCall("Animation event " + e.functionName + " on " + go->name,
                        [&] { took = entry.call(c.get(), e); });
            if (took) {
                ++received;
                break;
            }
        }
    }
    return received;
}

}  // namespace engine
