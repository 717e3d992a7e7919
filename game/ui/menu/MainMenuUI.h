#pragma once
// The menu scene's first screen: level and experience bar, first-launch sign-in window, the
// level-up pop-up, the game-mode buttons (each writes its mode into the settings before the
// menu controller routes the press), quick play behind an energy check, the coins video, the
// feedback link and the quit prompt of the device back key.
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Text;
class Image;
class GameObject;
}  // namespace engine

namespace cricket {

namespace GameEvents {
class UserProfileEvent;
}

// Level, points inside the level and the level's width for a total experience.
struct LevelProgress {
    int level = 1;
    int xpInLevel = 0;
    int width = 100;
};
LevelProgress LevelProgressFromXP(int totalExperience);

template <class T>
class MainMenu : public UIScreen<T> {};

// The menu scene's screen 0: the background behind every other screen.
class DefaultMenuUI : public UIScreen<MenuScreenID> {};

namespace Pavilo {

class MainMenuUI : public MainMenu<MenuScreenID> {
public:
    static constexpr const char* kFirstLaunchKey = "FirstLaunch";
    static constexpr const char* kCurrentLevelKey = "@@CurrentLvel";
    static constexpr const char* kRoomUnlockedText =
        "Congratulations you unlocked new room in Multiplayer";
    static constexpr const char* kSignInFailedText =
        "Signing in did not work. Please check your internet connection, or play as a guest.";
    static constexpr float kForceQuitDelay = 3.0f;

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;  // no jump to a sub-panel for this screen
    void OnClick(engine::Button* button) override;

    void OnExperienceReturnCallback(int totalExperience);
    void checkLevelUpPopUpRequired(int level);
    void OnUserProfileEventListener(GameEvents::UserProfileEvent& e);
    void onVideoAdAddCoins(bool success);
    void onEscapeMethod();
    void onQuitPopUpYesBtn();
    void onShowInterstitial(bool success);
    void ForceQuit();

    // Object names of the serialised scene objects.
    std::string firstLoginWindowName = "FirstLoginWindow";
    std::string quickPlayBGName = "QuickPlayBG", careerBGName = "CareerBG", liveBGName = "LiveBG",
                multiplayerBGName = "MultiplayerBG", tournamentName = "TournamentBG";
    std::string feedbackURL;
    int requiredEnergy = 1;

    engine::GameObject* firstLoginWindow = nullptr;
    engine::GameObject *quickPlayBG = nullptr, *careerBG = nullptr, *liveBG = nullptr,
                       *multiplayerBG = nullptr, *Tournament = nullptr;
    engine::Text* xp_TextObj = nullptr;
    engine::Text* lvl_TextObj = nullptr;
    engine::Image* lvl_ImgObj = nullptr;

private:
    // Level and XP from the profile (the title bar's balance widgets keep their own figures).
    void ReadExperience(bool queued);
    void Highlight(engine::GameObject* shown);
    void WriteMode(GameMode mode, int overs = -1);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

}  // namespace Pavilo
}  // namespace cricket
