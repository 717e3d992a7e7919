#pragma once
// Creation of the match's actors: the character template, scaled to the tuning's player scale,
// with its state machine, the actor component of its kind and then its type.
#include <vector>

#include "game/base/GameConsts.h"

namespace engine {
class Transform;
}

namespace cricket {

class IActor;

class ActorSpawner {
public:
    static constexpr const char* kPlayerTemplate = "Player/pfPlayer";
    static constexpr const char* kUmpireTemplate = "Player/pfUmpire";
    static constexpr const char* kBatsmanAnimator = "Player/BatsmanAnimator";
    static constexpr const char* kFielderAnimator = "Player/FielderAnimator";
    static constexpr const char* kUmpireController = "Player/UmpireController";

    // Null (logged) when the template does not load.
    static IActor* Create(CricketerType type, engine::Transform* parent);
    // The fourteen actors in CricketerType order; missing ones are left out.
    static std::vector<IActor*> CreateAll(engine::Transform* parent);
};

}  // namespace cricket
