/*
 * Declares a controller that does its work through events instead of frame by frame: Update is
 * empty, and private handlers take the players being loaded, the match data after a ball, the
 * start of a team session and the change of sub-state. The handlers share the canvases, the head
 * transforms and the two skill values held here, so a change to one handler has to respect what
 * the others expect to find in those fields.
 */
#pragma once
// Skill labels over the heads of the bowler, the striker and the non-striker before each
// delivery, and the players' current skill values for the systems that scale by them.
#include <memory>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace cricket {

class ISkillLabel;

class SkillController : public IController {
public:
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kTemplate = "CommonResources/SkillCanvas";

    SkillController();
    ~SkillController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void RaiseSkillEvent(CricketerType type, int value);

    std::shared_ptr<engine::ObjectTemplate> skillCanvas_OBJ;
    // Canvases and heads run in parallel: each of the three players has one of both.
    engine::Ref<engine::GameObject> bowlerSkillCanvas, batsmanSkillCanvas, runnerSkillCanvas;
    engine::Ref<engine::Transform> bowlerHead, batsmanHead, runnerHead;
    std::shared_ptr<GameEvents::InGameEvents::SkillUpdateEvent> skillUpdateEvent;
    // Both skills start at 75. There are three labels but just two values, with none kept
    // separately for the runner.
    int batsmanSkill = 75;
    int bowlerSkill = 75;

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void UpdateSkills(const GameLogic::MatchData* data);
    engine::GameObject* MakeLabel(const char* name, engine::Transform* head, bool bowling);
    void ShowLabels(bool show);
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
