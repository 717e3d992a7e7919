#pragma once
// The slide-in panel of a challenge match: the objectives with their stars and check marks and
// the live counters of their tasks ("TS : 23/50").
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/ChallengeEvents.h"
#include "game/ui/framework/UIScreenChild.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace cricket {

class IChallenge;
class ChallengeTracker;

namespace Presentation {

class ObjectivesUI : public UIScreenChild {
public:
    using TrackerLists = GameEvents::ChallengeEvents::TrackerLists;

    ObjectivesUI();
    ObjectivesUI(const ObjectivesUI& o);
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void OnClick(engine::Button* button) override;

    void OnStarChallengeCompleted(GameEvents::ChallengeEvents::StarChallengeCompletedEvent& e);
    void OnChallengeTrackerUpdated(GameEvents::ChallengeEvents::ChallengeTrackerUpdated& e);
    void FillObjectives(const std::shared_ptr<IChallenge>& challenge);
    void FillTasks(const TrackerLists& trackers);
    void SetOpen(bool open);
    bool IsOpen() const;

    // "TS : 23/50"; over counts are shown as overs ("OL : 2.2/5").
    static std::string TrackerLabel(const ChallengeTracker& tracker);
    static size_t RowOf(const TrackerLists& trackers, size_t i);
    // The first T in or below the named descendant of `uiObj` (inactive included).
    template <class T>
    static T* FillDataGetComponent(engine::Transform* uiObj, const std::string& elementName) {
        auto* go = FindChild(uiObj, elementName);
        return go ? go->template GetComponentInChildren<T>(true) : nullptr;
    }

    engine::Animator* _animator = nullptr;
    int IsOpen_AnimID = 0;
    std::vector<engine::PathRef<engine::Transform>> taskPanel;
    std::vector<std::vector<engine::GameObject*>> challengeTaskList;

private:
    void Tick(const std::string& row, const std::string& star);
    AliveToken alive_;
    EventSubscriptions subscriptions_;
    // The challenge whose objectives the rows show.
    std::shared_ptr<IChallenge> challenge_;
};

}  // namespace Presentation
}  // namespace cricket
