#pragma once
// The two players of an online match while the opponent is found and during the short
// countdown before the match scene loads: the user's card and the reward first, then the
// opponent's card. It keeps no state of its own: every call writes into its child widgets.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/ui/UIBehaviour.h"
#include "game/core/AliveToken.h"

namespace engine {
class Texture2D;
}

namespace cricket::PluginManager::Social {
class UserSocialDetails;
}

namespace cricket::Presentation {

class MatchSearchUI : public engine::UIBehaviour {
public:
    static constexpr int kStartCountdown = 5;

    void SetUserInfo(const std::string& userName, int level, int bet, const std::string& teamIndex,
                     int teamIndexNumber, int overs);
    void SetRewardAmount(int rewardAmount);
    void SetOpponentInfo(const std::string& name, int level, const std::string& teamIndex,
                         int teamIndexNumber, const std::string& url,
                         std::shared_ptr<engine::Texture2D> opponentTexture = nullptr);
    // The countdown of five seconds and the scene load. A second call while a countdown runs
    // starts nothing: one match loads one scene.
    void Startgame();
    engine::Routine MatchBeginTimer(int seconds);
    void LoadGame();
    void onUserDetails(PluginManager::Social::UserSocialDetails* details);
    void onTextureLoaded(std::shared_ptr<engine::Texture2D> texture);

    void OnDisable() override;

private:
    void SetTeam(const char* textName, const char* imageName, const std::string& teamName,
                 int teamIndexNumber);
    bool counting_ = false;
    AliveToken alive_;
};

}  // namespace cricket::Presentation
