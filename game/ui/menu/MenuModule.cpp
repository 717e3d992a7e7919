/*
 * Binds menu component classes to string keys so that they can be looked up by name, all in one
 * flat function. The function itself creates no screen or widget. Besides components it sets up
 * the tutorial's named actions and registers a controller through a separate call. The keys are
 * literals independent of the C++ names, so renaming a class leaves its key as it was, while
 * editing a string changes the name it answers to.
 */
#include "game/ui/menu/MenuModule.h"

#include "engine/scene/Registry.h"
#include "game/core/ControllerRegistry.h"
#include "game/ui/menu/CardWidgets.h"
#include "game/ui/menu/ChallengeScreens.h"
#include "game/ui/menu/ChallengeTestScene.h"
#include "game/ui/menu/KnockOutStageUI.h"
#include "game/ui/menu/LoadingScreen.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/MenuTutorialHelper.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/ProfileAndRewards.h"
#include "game/ui/menu/ScrollWidgets.h"
#include "game/ui/menu/SettingsUI.h"
#include "game/ui/menu/SetupScreens.h"
#include "game/ui/menu/SetupWidgets.h"
#include "game/ui/menu/SquadScreens.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "game/ui/menu/TournamentScenePanels.h"
#include "game/ui/menu/TournamentScreens.h"
#include "game/ui/menu/TournamentSelectionUI.h"

namespace cricket {

// A new menu component needs its header included above and a line here. The compiler checks the
// class but not the text, so a mistyped key still builds.
void RegisterMenuUIClasses() {
    using engine::ComponentRegistry;
    // Classes directly in the cricket namespace use their bare name. For nested ones the key
    // usually carries the inner namespace, with a dot in place of the double colon, as in
    // "Pavilo.MainMenuUI".
    ComponentRegistry::Register<DefaultMenuUI>("DefaultMenuUI");
    ComponentRegistry::Register<Pavilo::MainMenuUI>("Pavilo.MainMenuUI");
    ComponentRegistry::Register<Pavilo::SettingsUI>("Pavilo.SettingsUI");
    ComponentRegistry::Register<Pavilo::OverSelectionUI>("Pavilo.OverSelectionUI");
    ComponentRegistry::Register<Pavilo::StadiumSelectionUI>("Pavilo.StadiumSelectionUI");
    ComponentRegistry::Register<Pavilo::TeamSelectionUI>("Pavilo.TeamSelectionUI");
    ComponentRegistry::Register<UICountryButton>("UICountryButton");
    ComponentRegistry::Register<UIOversSelectionButton>("UIOversSelectionButton");
    ComponentRegistry::Register<UiStadiumButton>("UiStadiumButton");
    ComponentRegistry::Register<Pavilo::PlayerProfileUI>("Pavilo.PlayerProfileUI");
    ComponentRegistry::Register<DisplayRewardInfo>("DisplayRewardInfo");
    ComponentRegistry::Register<Presentation::PlayerProfileMiniUI>(
        "Presentation.PlayerProfileMiniUI");
    ComponentRegistry::Register<Pavilo::MenuSceneUITutorialHelper>(
        "Pavilo.MenuSceneUITutorialHelper");
    // This adds click and ready actions rather than a component. They look for a
    // MenuSceneUITutorialHelper when they run, so no instance has to exist yet.
    Pavilo::RegisterMenuTutorialActions();
    ComponentRegistry::Register<SquadInfoUI>("SquadInfoUI");
    ComponentRegistry::Register<TeamCustomizationUI>("TeamCustomizationUI");
    ComponentRegistry::Register<SquadSelectionUI>("SquadSelectionUI");
    ComponentRegistry::Register<SquadInfoPlayer>("SquadInfoPlayer");
    ComponentRegistry::Register<EnergyDisplay>("EnergyDisplay");
    ComponentRegistry::Register<CoinsTicker>("CoinsTicker");
    ComponentRegistry::Register<Presentation::GPGSIconChecker>("Presentation.GPGSIconChecker");
    ComponentRegistry::Register<Presentation::RoomInfo>("Presentation.RoomInfo");
    ComponentRegistry::Register<DateCountDown>("DateCountDown");
    ComponentRegistry::Register<AutoScrollWidget>("AutoScrollWidget");
    ComponentRegistry::Register<AutoSmoothScroll>("AutoSmoothScroll");
    ComponentRegistry::Register<InfinitScroll>("InfinitScroll");
    ComponentRegistry::Register<RemoveRaycastTarget_UI>("RemoveRaycastTarget_UI");
    ComponentRegistry::Register<Presentation::DefaultLoadingSceneUI>(
        "Presentation.DefaultLoadingSceneUI");
    // CareerUI and LiveMatchMakingUI live in Pavilo but are keyed without the prefix, unlike
    // SettingsUI. Adding it for uniformity would change the names they are found by.
    ComponentRegistry::Register<Pavilo::CareerUI>("CareerUI");
    ComponentRegistry::Register<Pavilo::LiveMatchMakingUI>("LiveMatchMakingUI");
    ComponentRegistry::Register<StoryModePannel>("StoryModePannel");
    ComponentRegistry::Register<UnitTesting::ChallengeTest>("UnitTesting.ChallengeTest");
    ComponentRegistry::Register<UnitTesting::ChallengeTestUI>("UnitTesting.ChallengeTestUI");
    ComponentRegistry::Register<Testing::BallValidity>("Testing.BallValidity");
    ComponentRegistry::Register<Testing::ScoreData>("Testing.ScoreData");
    ComponentRegistry::Register<Testing::WicketData>("Testing.WicketData");
    // This one goes through RegisterController, so rewriting it to match its neighbours would send
    // it down a different registration path.
    RegisterController<ControlLayer::TestingMenuUIController>(
        "ControlLayer.TestingMenuUIController");
    ComponentRegistry::Register<GroupSelectionUI>("GroupSelectionUI");
    ComponentRegistry::Register<TournamentPTPanelUI>("TournamentPTPanelUI");
    ComponentRegistry::Register<PTGroupSetter>("PTGroupSetter");
    ComponentRegistry::Register<TournamentFixturesUI>("TournamentFixturesUI");
    ComponentRegistry::Register<TournamentSelectionUI>("TournamentSelectionUI");
    ComponentRegistry::Register<KnockOutStageUI>("KnockOutStageUI");
    ComponentRegistry::Register<TourneSeriesList>("TourneSeriesList");
    // The spelling is part of the key. It can change only together with the data that names it.
    ComponentRegistry::Register<TourneContriesList>("TourneContriesList");
    ComponentRegistry::Register<TourneLeaguesList>("TourneLeaguesList");
}

}  // namespace cricket
