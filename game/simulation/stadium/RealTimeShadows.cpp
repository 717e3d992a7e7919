/*
 * Waits for the players-loaded event, then creates one projector tile per grid cell under its own
 * transform. ReadFields supplies the grid settings, Awake subscribes and OnDestroy unsubscribes.
 * Without a template or a first player nothing is built and the shadow event is not sent either.
 */
#include "game/simulation/stadium/RealTimeShadows.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/Transform.h"
#include "game/core/EventUtils.h"
#include "game/events/InMatchEvents.h"
#include "game/simulation/actors/IActor.h"

namespace cricket {

void RealTimeShadows::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "RealTimeShadows", engine::FieldReader::Style::Layout);
    // The Find test leaves the member's default in place when the key is missing. A count of zero
    // or below passes the clamp and yields no tiles.
    if (r.Find("gridCount")) gridCount = std::clamp(r.Get("gridCount", gridCount), -64, 64);
    r("orthoSize", orthoSize);
    if (r.Find("textureSize"))
        textureSize = std::clamp(r.Get("textureSize", textureSize), -4096, 4096);
    std::string prefab;
    if (r("shadowPrefab", prefab), !prefab.empty()) {
        shadowPrefab = engine::Assets::Load<engine::ObjectTemplate>(prefab);
        if (!shadowPrefab)
            engine::Debug::LogWarning("RealTimeShadows : no template \"" + prefab + "\"");
    }
}

void RealTimeShadows::Awake() {
    subscriptions_.Add(this, &RealTimeShadows::OnPlayersLoaded);
    subscribed_ = true;
}

void RealTimeShadows::OnDestroy() {
    if (subscribed_) subscriptions_.Clear();
    subscribed_ = false;
}

// Even counts give -h .. -1 then h .. 1; odd counts are centred (-h .. h) so the grid covers
// the middle of the ground evenly.
int RealTimeShadows::GridOffset(int i, int gridCount) {
    // For a count of 4, h is 2 and rows 0 to 3 give -2, -1, 2, 1; for 3 they give -1, 0, 1. An
    // even grid has no tile at offset 0.
    const int h = gridCount / 2;
    if (gridCount % 2 != 0) return i - h;
    return i < h ? i - h : gridCount - i;
}

void RealTimeShadows::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    if (e.players.empty() || !e.players.front() || !shadowPrefab) return;
    engine::Transform* target = e.players.front()->transform()->parent();
    for (int i = 0; i < gridCount; ++i)
        for (int j = 0; j < gridCount; ++j) {
            engine::GameObject* tile = engine::Instantiate(*shadowPrefab, transform());
            if (!tile) continue;
            const float a = static_cast<float>(GridOffset(i, gridCount));
            const float b = static_cast<float>(GridOffset(j, gridCount));
            const float s = static_cast<float>(orthoSize);
            // With a count of 2 and an orthoSize of 8 the offsets are -1 and 1, so the four tiles
            // stand at x and z of -8 or 8.
            tile->transform()->SetLocalPosition({s * a, 0, s * b});
            if (auto* p = tile->GetComponentInChildren<engine::Projector>(true))
                p->orthographicSize = s;
            if (auto* r = tile->GetComponentInChildren<engine::ShadowTextureRenderer>(true)) {
                r->textureWidth = textureSize;
                r->textureHeight = textureSize;
                r->target = target;
            }
        }
    // Runs after the loop, so each tile's renderer has its texture size and target before it is
    // switched on here.
    for (auto* r : gameObject()->GetComponentsInChildren<engine::ShadowTextureRenderer>(true))
        r->gameObject()->SetActive(true);
    EventSync(GameEvents::InGameEvents::ShadowEvent(true));
}

}  // namespace cricket
