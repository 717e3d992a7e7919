/*
 * Builds an actor in a fixed sequence: load the template, instantiate and scale it, give it a
 * state machine, add the component for its type, then set the type. A missing template ends the
 * attempt with null, while a missing state machine is logged and the actor is still made.
 * CreateAll repeats this for each type and gathers the successes.
 */
#include "game/simulation/actors/ActorSpawner.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/Umpire.h"

namespace cricket {

using namespace GameEvents::Data::AssetInfo;

IActor* ActorSpawner::Create(CricketerType type, engine::Transform* parent) {
    const bool umpire = type == CricketerType::Umpire;
    // Striker and runner share the batsman's state machine; the bowler and the keeper use the
    // fielder's.
    const bool batsman = type == CricketerType::Batsman || type == CricketerType::Runner;
    std::shared_ptr<engine::ObjectTemplate> tpl;
    const char* path = umpire ? kUmpireTemplate : kPlayerTemplate;
    // The callback fills a local variable by reference, and that variable is tested on the next
    // line, so the answer has to come before EventAsync returns. The state machine below is
    // fetched the same way.
    EventAsync(LoadPrefabEvent("PlayerModel", path,
                               [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = t; }));
    if (!tpl) {
        engine::Debug::LogError(std::string("ActorSpawner : template \"") + path + "\" not found");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*tpl, parent);
    if (!go) return nullptr;
    auto g = Globals::Instance();
    // Without Globals the actor keeps a scale of 1.
    const float s = g ? g->playerScale : 1.0f;
    go->transform()->SetLocalScale({s, s, s});
    const char* controller = umpire    ? kUmpireController
                             : batsman ? kBatsmanAnimator
                                       : kFielderAnimator;
    std::shared_ptr<engine::AnimatorController> machine;
    EventAsync(LoadAnimatorControllerEvent(
        "PlayerModel", controller,
        [&](std::shared_ptr<engine::AnimatorController> c) { machine = c; }));
    // The animator and its controller are in place before the actor component is added.
    auto* animator = go->GetOrAddComponent<engine::Animator>();
    if (machine)
        animator->SetController(machine);
    else
        engine::Debug::LogError(std::string("ActorSpawner : state machine \"") + controller +
                                "\" not found");
    IActor* actor = nullptr;
    switch (type) {
        case CricketerType::Umpire:
            actor = go->AddComponent<Umpire>();
            break;
        case CricketerType::Bowler:
            actor = go->AddComponent<Bowler>();
            break;
        case CricketerType::Batsman:
            actor = go->AddComponent<Batsman>();
            break;
        case CricketerType::Keeper:
            actor = go->AddComponent<Keeper>();
            break;
        case CricketerType::Runner:
            actor = go->AddComponent<Runner>();
            break;
        // Each type not named above becomes a plain fielder and is told apart by the type set
        // below.
        default:
            actor = go->AddComponent<Fielder>();
            break;
    }
    actor->SetPlayerType(ToInt(type));
    // Just the umpire is initialised here; for the other actors Initialize is left to the caller.
    if (umpire) actor->Initialize();
    return actor;
}

std::vector<IActor*> ActorSpawner::CreateAll(engine::Transform* parent) {
    std::vector<IActor*> out;
    // Failed actors are skipped without leaving a gap, so an index is not a type: if type 3 fails,
    // type 4 sits at index 3. Use the actor's own type to find a particular player.
    for (int t = 0; t < 14; ++t)
        if (IActor* a = Create(static_cast<CricketerType>(t), parent)) out.push_back(a);
    return out;
}

}  // namespace cricket
