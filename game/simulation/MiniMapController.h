#pragma once
// Coloured markers for every staged actor on the HUD's mini ground, a round top view of the
// field, moved every frame while the mini ground is shown.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"

namespace engine {
class ObjectTemplate;
class RectTransform;
}  // namespace engine

namespace cricket {

class IActor;

namespace ControlLayer {

class MiniMapController : public IController {
public:
    static constexpr const char* kBundle = "uiprefabs";
    static constexpr const char* kTemplate = "UI Prefabs/PlayerMarker";

    MiniMapController();
    ~MiniMapController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void UpdatePlayerPositions();

    float fourRadius = 0.0f;
    std::vector<engine::Ref<IActor>> players;
    engine::Ref<engine::RectTransform> miniMapParent;
    std::shared_ptr<engine::ObjectTemplate> playerMarkerPrefab;
    bool isMinimapVisible = false;
    float miniMapScale = 10.0f;
    std::vector<engine::Ref<engine::RectTransform>> markers;

private:
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnMiniMap(GameEvents::MiniMapEvent& e);
    void SetUp(engine::RectTransform* parent);
    void TearDown();
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace ControlLayer
}  // namespace cricket
