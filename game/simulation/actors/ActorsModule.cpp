/*
 * Links names used in data to the C++ classes and methods of the actors. One function fills the
 * separate registries for components, controllers, state behaviours, data assets and animation
 * events, then makes sure the ground layer has a name. It has to run before anything looks these
 * names up, and a new actor class or animation callback that is to be found by name needs its line
 * here.
 */
#include "game/simulation/actors/ActorsModule.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "game/core/ControllerRegistry.h"
#include "game/simulation/actors/ActorAssets.h"
#include "game/simulation/actors/ActorBehaviours.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/JersyCreation.h"
#include "game/simulation/actors/Umpire.h"

namespace cricket {

void RegisterActorClasses() {
    using engine::AnimationEvents;
    using engine::ComponentRegistry;
    // The string is the lookup key and is independent of the C++ name, so renaming a class must
    // leave the string alone or the data that uses it no longer matches.
    ComponentRegistry::Register<Runner>("Runner");
    ComponentRegistry::Register<Batsman>("Batsman");
    ComponentRegistry::Register<Fielder>("Fielder");
    ComponentRegistry::Register<Keeper>("Keeper");
    ComponentRegistry::Register<Bowler>("Bowler");
    ComponentRegistry::Register<Umpire>("Umpire");
    ComponentRegistry::Register<JersyCreation>("JersyCreation");
    ComponentRegistry::Register<FieldMarker>("FieldMarker");
    // This one is a controller, not a component, so it goes through the controller registry.
    RegisterController<FieldPresetController>("FieldPresetController");

    auto& behaviours = engine::StateBehaviourRegistry::Instance();
    behaviours.Register<BatsmanBehaviour>("BatsmanBehaviour");
    // The class adds nothing to its base, but the registration lets states that name it be
    // resolved.
    behaviours.Register<BattingAnimStateBehaviour>("BattingAnimStateBehaviour");
    behaviours.Register<FielderBehaviour>("FielderBehaviour");
    behaviours.Register<UmpireBehaviour>("UmpireBehaviour");

    // The key is the class's kTypeName, the same text its JSON carries in "_type", so the constant
    // and the asset files must change together.
    engine::Assets::RegisterDataClass<BowlerReleaseInfo>(BowlerReleaseInfo::kTypeName);
    engine::Assets::RegisterDataClass<CatchGrid>(CatchGrid::kTypeName);
    engine::Assets::RegisterDataClass<FieldPresetConfig>(FieldPresetConfig::kTypeName);

    // Ties an event name in an animation clip to a method of the given component type. The name
    // must match the clip's text exactly, and the method is reached through the animation, so a
    // search for C++ callers may not show that it is in use.
    AnimationEvents::Register<Bowler>("ReleaseBall", &Bowler::ReleaseBall);
    AnimationEvents::Register<Bowler>("RunCompleted", &Bowler::RunCompleted);
    AnimationEvents::Register<Bowler>("EnableSwipeWindow", &Bowler::EnableSwipeWindow);
    AnimationEvents::Register<Bowler>("DisableSwipeWindow", &Bowler::DisableSwipeWindow);
    AnimationEvents::Register<Bowler>("FreezeBowlerForBatsmanPositionTutorial",
                                      &Bowler::FreezeBowlerForBatsmanPositionTutorial);
    AnimationEvents::Register<Bowler>("FreezeBowlerForBatsmanLoftTutorial",
                                      &Bowler::FreezeBowlerForBatsmanLoftTutorial);
    AnimationEvents::Register<Fielder>("FielderThrow", &Fielder::FielderThrow);
    AnimationEvents::Register<Keeper>("RaiseKeeperMiss", &Keeper::RaiseKeeperMiss);
    AnimationEvents::Register<Batsman>("Move", &Batsman::Move);
    // Both cancel callbacks are registered for Runner, one for the batsman's run and one for the
    // runner's.
    AnimationEvents::Register<Runner>("OnCancelBatsmanRunComplete",
                                      &Runner::OnCancelBatsmanRunComplete);
    AnimationEvents::Register<Runner>("OnCancelRunnerRunComplete",
                                      &Runner::OnCancelRunnerRunComplete);
    // The umpire's callbacks cover leaving a state and the steps of the toss: the coin, the pause
    // and the end.
    AnimationEvents::Register<Umpire>("QuitState", &Umpire::QuitState);
    AnimationEvents::Register<Umpire>("InstantitateCoin", &Umpire::InstantitateCoin);
    AnimationEvents::Register<Umpire>("OnTossAnimationPause", &Umpire::OnTossAnimationPause);
    AnimationEvents::Register<Umpire>("OnTossAnimationDone", &Umpire::OnTossAnimationDone);

    // A negative result means no layer has this name yet. Only then is slot 9 given the name, so a
    // project that already defines GroundPlane in another slot keeps its own number, and a second
    // call changes nothing here.
    if (engine::LayerMask::NameToLayer("GroundPlane") < 0)
        engine::LayerMask::SetLayerName(9, "GroundPlane");
}

}  // namespace cricket
