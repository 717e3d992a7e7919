/*
 * Each frame, after the other updates, the shadow is placed beneath the ball and sized by its
 * height.
 */
#include "game/simulation/BallShadow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

void BallShadow::Start() {
    shadowRenderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
}

void BallShadow::LateUpdate() {
    CricketBall* ball = cricketBall.get();
    if (!ball) return;
    const bool held = ball->CurrentBallState() == BallState::PlayerHand;
    if (auto* r = shadowRenderer.get()) r->SetEnabled(!held);
    if (held) return;
    const engine::Vector3 p = ball->transform()->position();
    transform()->SetPosition({p.x, -0.001f, p.z});
    // The constant keeps a ball on the ground from having no shadow: height 0 gives 0.05 and
    // height 5 gives 0.55.
    const float s = p.y / 10.0f + 0.05f;
    transform()->SetLocalScale({s, 1, s});
}

}  // namespace cricket
