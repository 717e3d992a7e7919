#pragma once
// Seats the spectators in staggered rings on the stands' seat surfaces, hands out boards at a
// regular interval, and makes the boards show a picture and bob after fours, sixes and wickets.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/base/EventManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/InMatchEvents.h"

namespace engine {
class GameObject;
class Material;
class ObjectTemplate;
class Texture2D;
class Transform;
}  // namespace engine

namespace cricket {

class CrowdSystem : public engine::Component {
public:
    enum class BoardType : int { Static = 0, Four = 1, Six = 2, Out = 3 };

    float height = 5;
    int angleOffset = 4;
    int radiusOffset = 4;
    float minRadius = 24;
    float maxRadius = 18;
    int layer = 0;
    std::shared_ptr<engine::ObjectTemplate> crowdPrefab;
    std::shared_ptr<engine::ObjectTemplate> boardObj;
    std::vector<std::shared_ptr<engine::Texture2D>> boardTextures;
    float boardGap = 7;
    int crowdVariations = 4;
    float jumpHeight = 1.3f;
    float jampMaxOffset = 0.04f;
    float length = 0.3f;

    std::vector<engine::Ref<engine::Transform>> group;
    std::vector<float> time;
    std::shared_ptr<engine::Material> boardmaterial;
    bool animateBoard = false;
    // Figures and boards placed by the last population.
    int seatCount = 0;
    int boardCount = 0;

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBoard(BoardType type);

private:
    void Populate();
    engine::GameObject* Place(const engine::ObjectTemplate& t, engine::Transform* parent,
                              const engine::Vector3& point, const std::string& name, float shift);
    void OnBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnWicket(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnPlayEnter(GameEvents::GamePlayStateEnter& e);
    bool subscribed_ = false;
    EventSubscriptions subscriptions_;
};

// Rocks parts of a crowd figure (arms, flags) back and forth about their x axis.
class CrowdProperties : public engine::Component {
public:
    engine::Ref<engine::GameObject> crowd1, crowd2;
    std::vector<engine::Ref<engine::Transform>> objects;
    float min = 0, max = 0;
    float speed = 1;
    float timer = 0;
    bool isForward = true;

    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override { timer = 0; }
    void Update() override;

private:
    std::string crowd1Path_, crowd2Path_;
    std::vector<std::string> objectPaths_;
};

}  // namespace cricket
