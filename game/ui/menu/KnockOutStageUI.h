#pragma once
// The knock-out bracket of the running tournament: quarter-finals, semi-finals and the final
// with names and flags. Built afresh at every activation, cleared at every deactivation. The
// standard layout clones seven boxes and joins them with lines; the play-off layout fills the
// named slots of a fixed panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Sprite;
}

namespace cricket {

namespace GameEvents::Data::TeamInfo {
class GetFlagData;
}

class KnockOutStageUI : public engine::UIBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Names and flags of the three lists, each in pairing order.
    void OnNations(const std::vector<int16_t>* quarters, const std::vector<int16_t>* semis,
                   const std::vector<int16_t>* finals);
    // Joins the upper and lower boxes to the next stage's box: two stubs, the vertical join and
    // the arrow.
    void DrawConnector(engine::GameObject* upper, engine::GameObject* lower,
                       engine::GameObject* next);

    engine::GameObject* WorldCupPanel = nullptr;
    engine::GameObject* IPLPanel = nullptr;
    engine::GameObject* QuarterFinals = nullptr;
    engine::GameObject* SemiFinals = nullptr;
    engine::GameObject* Finals = nullptr;
    engine::GameObject* Prefab = nullptr;
    engine::GameObject* LineImage = nullptr;
    engine::GameObject* ArrowImage = nullptr;
    engine::GameObject* LinesParent = nullptr;

    bool isIPL = false;
    std::vector<engine::GameObject*> listOfPrefabs;
    std::shared_ptr<GameEvents::Data::TeamInfo::GetFlagData> teamFlagEvent;
    std::shared_ptr<engine::Sprite> teamFlag;
    uint8_t ImageWIdth = 3;
    uint8_t ArrowImageWidth = 20;
    float Scale = 1.0f;
    float MidPoint = 0.0f;
    engine::Vector2 XWidth{0, 0};

private:
    engine::Routine Join(std::vector<int> pairs);
    void Line(engine::GameObject* prefab, engine::Vector3 from, float length, float thickness,
              float angle);
    void PlaceTeam(engine::GameObject* holder, int16_t team, bool upper);
    void PlaceIPL(const std::vector<int16_t>* list, const char* prefix);
    std::shared_ptr<engine::Sprite> Flag(int16_t team);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
