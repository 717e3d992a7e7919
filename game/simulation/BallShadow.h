#pragma once
// A flat shadow under the ball, growing as the ball rises; hidden while a player holds it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace cricket {

class CricketBall;

class BallShadow : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<CricketBall> cricketBall;
    engine::Ref<engine::MeshRenderer> shadowRenderer;
};

}  // namespace cricket
