#pragma once
// A read-only squad panel: the player cards of the custom squad (team 12) or of the online
// opponent's eleven (team 13), rebuilt from the team data each time the panel is shown, with
// the owner's name, picture, level and, for the own squad, matches and runs.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/AliveToken.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace cricket {

class PlayerData;
namespace PluginManager::Social {
class UserSocialDetails;
}

class TeamPlayersUI : public engine::Component {
public:
    // What the panel shows of the opponent (the online client's social details carry it).
    struct Opponent {
        std::string name, url;
        int xp = 0;
    };

    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildCards(const std::vector<std::shared_ptr<PlayerData>>* players);
    void ShowOpponent(const Opponent& o);

    int teamID = 12;
    engine::Transform* TeamPlayerContent = nullptr;
    engine::GameObject* TeamPrefab = nullptr;
    std::string bastmenSprite, bowlerSprite, allRounderSprite;
    engine::Text* totalMatches = nullptr;
    engine::Text* totalMatchesRuns = nullptr;
    engine::Text* levelField = nullptr;
    engine::Text* userNameField = nullptr;
    engine::Text* TeamNameField = nullptr;
    std::shared_ptr<SocialUserDetails> userDetails;

private:
    void FindFields();
    std::string contentName_ = "TeamPlayerContent";
    std::string prefabName_ = "TeamPrefab";
    std::shared_ptr<PluginManager::Social::UserSocialDetails> opponentPicture_;
    // Counts showings and hidings: an answer asked in an earlier showing builds nothing.
    int showing_ = 0;
    AliveToken alive_;
};

}  // namespace cricket
