/*
 * Player, ground and mini map events supply the three things a marker needs: an actor, the
 * boundary radius and a parent to sit under. SetUp creates the markers and the scale, and Update
 * then converts world positions into map positions while the map is visible. Actors and markers
 * are paired by index in two parallel lists. The prefab and the players must have arrived before
 * the Initialize map event, because SetUp makes markers only for what it knows at that moment.
 */
#include "game/simulation/MiniMapController.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/BallController.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/IActor.h"

namespace cricket::ControlLayer {

using namespace GameEvents;

namespace {

// Bowler is red, both batting roles are green, the keeper is blue and everyone else is slightly
// transparent white.
engine::Color MarkerColor(int actorType) {
    switch (static_cast<CricketerType>(actorType)) {
        case CricketerType::Bowler:
            return {1, 0, 0, 1};
        case CricketerType::Batsman:
        case CricketerType::Runner:
            return {0, 1, 0, 1};
        case CricketerType::Keeper:
            return {0, 0, 1, 1};
        default:
            return {1, 1, 1, 0.8f};
    }
}

}  // namespace

MiniMapController::MiniMapController() = default;
MiniMapController::~MiniMapController() { UnRegisterEvents(); }

void MiniMapController::Initialize() {
    RegisterEvents();
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        kBundle, kTemplate,
        [this](std::shared_ptr<engine::ObjectTemplate> t) { playerMarkerPrefab = std::move(t); }));
    if (!playerMarkerPrefab)
        engine::Debug::LogError("Marker Prefab for minimap not found... this should never happen");
}

void MiniMapController::Update() {
    if (isMinimapVisible) UpdatePlayerPositions();
}

void MiniMapController::Release() { UnRegisterEvents(); }

void MiniMapController::RegisterEvents() {
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &MiniMapController::OnPlayersLoaded);
    subscriptions_.Add(this, &MiniMapController::OnGroundData);
    subscriptions_.Add(this, &MiniMapController::OnMiniMap);
}

void MiniMapController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

void MiniMapController::OnGroundData(GroundDataEvent& e) {
    const auto& reader = BallController::RecordReaders().groundRadii;
    // Without data or a registered reader the previous radius stays; if that is still zero, the
    // markers remain hidden.
    if (!e.data || !reader) return;
    float single = 0, dbl = 0, four = 0;
    reader(*e.data, single, dbl, four);
    fourRadius = four;
}

void MiniMapController::OnPlayersLoaded(PlayersLoaded& e) {
    for (IActor* a : e.players) players.emplace_back(a);
}

void MiniMapController::OnMiniMap(MiniMapEvent& e) {
    switch (e.eventType) {
        case MinimapEventType::Initialize:
            SetUp(e.miniMapTransfrom);
            break;
        case MinimapEventType::OnEnable:
            isMinimapVisible = true;
            break;
        case MinimapEventType::OnDisable:
            // This only stops the updates; markers and scale are kept, so OnEnable resumes without
            // another SetUp.
            isMinimapVisible = false;
            break;
        case MinimapEventType::OnDestroyed:
            TearDown();
            break;
        default:
            break;
    }
}

void MiniMapController::SetUp(engine::RectTransform* parent) {
    miniMapParent = parent;
    if (parent && playerMarkerPrefab) {
        for (auto& ref : players) {
            IActor* actor = ref.get();
            engine::GameObject* go = engine::Instantiate(*playerMarkerPrefab, parent);
            if (!go) continue;
            if (auto* image = go->GetComponent<engine::Image>())
                image->SetColor(MarkerColor(actor ? actor->GetActorType() : 0));
            markers.emplace_back(dynamic_cast<engine::RectTransform*>(go->transform()));
        }
    }
    isMinimapVisible = true;
    // Dividing by 2.1 instead of 2 keeps the boundary just inside the edge: a map 210 wide gives a
    // scale of 100, against a half width of 105.
    if (parent) miniMapScale = parent->rect().width / 2.1f;
}

// Players and fourRadius are left alone, so a later Initialize event can build new markers from
// them.
void MiniMapController::TearDown() {
    isMinimapVisible = false;
    miniMapParent = nullptr;
    markers.clear();
}

void MiniMapController::UpdatePlayerPositions() {
    // Positions are fractions of the boundary radius: without the ground there is no scale,
    // so the markers stay hidden until the ground data arrives.
    const bool scaled = fourRadius > 0.0f;
    // The lists can differ in length, for example when players are loaded after SetUp, so only
    // indexes present in both are used.
    const size_t n = std::min(players.size(), markers.size());
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* marker = markers[i].get();
        if (!marker) continue;
        // SetActive is called only when the state has to change, not on every frame.
        if (marker->gameObject()->activeSelf() != scaled) marker->gameObject()->SetActive(scaled);
        IActor* actor = players[i].get();
        // Skipping here when there is no scale also prevents a division by a zero radius below.
        if (!scaled || !actor) continue;
        const engine::Vector3 p = actor->transform()->position();
        // World x and z become map x and y. With a radius of 70 and a scale of 100, an actor at x
        // 35, z -14 is placed at 50, -20.
        marker->SetLocalPosition(
            engine::Vector3(p.x / fourRadius * miniMapScale, p.z / fourRadius * miniMapScale, 0));
    }
}

}  // namespace cricket::ControlLayer
