#pragma once
// Lays a square grid of projected shadow tiles over the middle of the ground once the players
// exist, then tells them to switch their blob shadows off.
#include <memory>

#include "engine/scene/Component.h"
#include "game/base/EventManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/ApplicationEvents.h"

namespace engine {
class ObjectTemplate;
}

namespace cricket {

class RealTimeShadows : public engine::Component {
public:
    std::shared_ptr<engine::ObjectTemplate> shadowPrefab;
    int gridCount = 2;
    int orthoSize = 8;
    int textureSize = 512;

    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // The tile offset, in units of orthoSize, of row or column i.
    static int GridOffset(int i, int gridCount);

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    bool subscribed_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
