/*
 * Ties the name strings of the HUD classes to their C++ types in the component registry, through a
 * single function with no state of its own.
 */
#include "game/ui/hud/HudModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/MatchInfoBar.h"
#include "game/ui/hud/MatchOverlays.h"
#include "game/ui/hud/MultiPlayerHUD.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace cricket {

// The string is the lookup key and is independent of the C++ name, so renaming a class must leave
// it alone unless the layouts change too.
void RegisterHudUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pavilo::HUD>("Pavilo.HUD");
    ComponentRegistry::Register<Presentation::BattingControlsUI>("Presentation.BattingControlsUI");
    ComponentRegistry::Register<Presentation::BowlingControlsUI>("Presentation.BowlingControlsUI");
    ComponentRegistry::Register<Presentation::MatchInfoBarUI>("Presentation.MatchInfoBarUI");
    // This key has no namespace prefix although the type lives in Presentation; TimingMeter and
    // SkillUI below are the same. Adding the prefix would make a different key.
    ComponentRegistry::Register<Presentation::CurrentOverInfoUI>("CurrentOverInfoUI");
    ComponentRegistry::Register<Presentation::MiniGroundUI>("Presentation.MiniGroundUI");
    ComponentRegistry::Register<Presentation::SkipInningUI>("Presentation.SkipInningUI");
    ComponentRegistry::Register<Presentation::TimingMeter>("TimingMeter");
    ComponentRegistry::Register<Presentation::SkillUI>("SkillUI");
    ComponentRegistry::Register<Presentation::MiniCatch>("Presentation.MiniCatch");
    ComponentRegistry::Register<Presentation::SampleTutorialUI>("Presentation.SampleTutorialUI");
    ComponentRegistry::Register<Presentation::ObjectivesUI>("Presentation.ObjectivesUI");
    ComponentRegistry::Register<Pavilo::MultiPlayerChildHUD>("Pavilo.MultiPlayerChildHUD");
    ComponentRegistry::Register<Presentation::MultiPlayerChatUI>("Presentation.MultiPlayerChatUI");
}

}  // namespace cricket
