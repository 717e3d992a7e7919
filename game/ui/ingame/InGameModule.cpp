/*
 * Fills the component registry with one entry per match screen or panel class, pairing a text key
 * with the C++ type to be used for it. The registry keeps the result, and this code holds no state
 * of its own. A further screen needs both its header included here and an entry of its own.
 */
#include "game/ui/ingame/InGameModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/ingame/GameOverUI.h"
#include "game/ui/ingame/MatchScreens.h"
#include "game/ui/ingame/MultiplayerWaitingUI.h"
#include "game/ui/ingame/ReConnectionUI.h"
#include "game/ui/ingame/ScoreCardUI.h"
#include "game/ui/ingame/TossUI.h"

namespace cricket {

void RegisterInGameUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pavilo::TossUI>("Pavilo.TossUI");
    ComponentRegistry::Register<Pavilo::BatsmanSelectionUI>("Pavilo.BatsmanSelectionUI");
    ComponentRegistry::Register<Pavilo::BowlerSelectionUI>("Pavilo.BowlerSelectionUI");
    ComponentRegistry::Register<Pavilo::GameOverUI>("Pavilo.GameOverUI");
    ComponentRegistry::Register<MatchSummary>("MatchSummary");
    ComponentRegistry::Register<Pavilo::PauseUI>("Pavilo.PauseUI");
    ComponentRegistry::Register<Pavilo::ReviveUI>("Pavilo.ReviveUI");
    ComponentRegistry::Register<Pavilo::DefaultInGameUI>("Pavilo.DefaultInGameUI");
    // The key lacks the Pavilo prefix although the type lives in that namespace. Keys are plain
    // text and not derived from the types, so keep them unchanged when a class is renamed or
    // moved.
    ComponentRegistry::Register<Pavilo::SampleTutorialUI>("SampleTutorialUI");
    ComponentRegistry::Register<Pavilo::PlayerIntroStats>("Pavilo.PlayerIntroStats");
    ComponentRegistry::Register<Pavilo::PlayerOutStats>("Pavilo.PlayerOutStats");
    ComponentRegistry::Register<Pavilo::PlayerStatsUI>("Pavilo.PlayerStatsUI");
    ComponentRegistry::Register<Pavilo::FieldingPresetUI>("Pavilo.FieldingPresetUI");
    ComponentRegistry::Register<MiniCatchTest>("MiniCatchTest");
    ComponentRegistry::Register<ReConnectionUI>("ReConnectionUI");
    ComponentRegistry::Register<MultiplayerWaitingUI>("MultiplayerWaitingUI");
}

}  // namespace cricket
