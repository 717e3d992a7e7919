/*
 * Fills the stands with crowd figures and picture boards, and animates them. Start prepares one
 * material shared by the boards, subscribes to match events and then seats figures ring by ring
 * where downward rays hit the chosen layers. Boards hang under group objects, which Update moves
 * up and down while a boundary or wicket picture is showing; entering play brings back the still
 * picture. CrowdProperties is a separate component that tilts a list of child objects back and
 * forth.
 */
#include "game/simulation/stadium/CrowdSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace cricket {

using engine::Vector3;

namespace {
// Tested only after a whole ring has been laid, so the final seat count can exceed it.
constexpr int kMaxSeats = 10001;

// Accepts a ready-made integer mask or an array of layer names. Names that resolve to layers 8 and
// 10 give 256 + 1024 = 1280; any other kind of value gives 0.
int ReadMask(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    int mask = 0;
    if (v.is_array())
        for (const auto& n : v)
            if (n.is_string()) {
                const int l = engine::LayerMask::NameToLayer(n.get<std::string>());
                if (l >= 0 && l < 32)
                    mask |= 1 << l;
                else
                    engine::Debug::LogWarning("CrowdSystem : unknown layer \"" +
                                              n.get<std::string>() + "\"");
            }
    return mask;
}
}  // namespace

void CrowdSystem::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "CrowdSystem", engine::FieldReader::Style::Layout);
    r("height", height)("angleOffset", angleOffset)("radiusOffset", radiusOffset);
    r("minRadius", minRadius)("maxRadius", maxRadius)("boardGap", boardGap);
    r("crowdVariations", crowdVariations)("jumpHeight", jumpHeight);
    r("jampMaxOffset", jampMaxOffset)("length", length);
    if (const auto* v = r.Find("layer")) layer = ReadMask(*v);
    auto templ = [&](const char* k, std::shared_ptr<engine::ObjectTemplate>& out) {
        std::string path;
        // The comma operator reads the key first and then tests the path, so an empty path leaves
        // the earlier template in place.
        if (r(k, path), path.empty()) return;
        out = engine::Assets::Load<engine::ObjectTemplate>(path);
        if (!out) engine::Debug::LogWarning("CrowdSystem : no template \"" + path + "\"");
    };
    templ("crowdPrefab", crowdPrefab);
    templ("boardObj", boardObj);
    if (r.Find("boardTextures")) {
        std::vector<std::string> paths;
        // A fresh reader is used so that ok() speaks for this key alone, not for the fields read
        // before it.
        if (engine::FieldReader(f)("boardTextures", paths).ok()) {
            boardTextures.clear();
            // A texture that comes back null still takes its slot, because ShowBoard indexes this
            // list by BoardType and a gap would shift the later pictures.
            for (const auto& p : paths)
                boardTextures.push_back(engine::Assets::Load<engine::Texture2D>(p));
        } else {
            r.Bad("boardTextures");
        }
    }
}

void CrowdSystem::Start() {
    if (boardObj) {
        // The boards share the material of the template's first mesh renderer.
        if (auto* probe = engine::Instantiate(*boardObj, transform())) {
            if (auto* r = probe->GetComponentInChildren<engine::MeshRenderer>(true))
                boardmaterial = r->sharedMaterialPtr();
            // The probe goes at once, before Populate casts its rays, so no collider on it can be
            // hit.
            engine::DestroyImmediate(probe);
        }
        // Boards start on the Static picture.
        if (boardmaterial && !boardmaterial->mainTexture && !boardTextures.empty())
            boardmaterial->mainTexture = boardTextures[0];
    }
    if (!subscribed_) {
        subscriptions_.Add(this, &CrowdSystem::OnBoundary);
        subscriptions_.Add(this, &CrowdSystem::OnWicket);
        subscriptions_.Add(this, &CrowdSystem::OnPlayEnter);
        subscribed_ = true;
    }
    // Comes last because Populate hands boardmaterial to each board it builds.
    Populate();
}

void CrowdSystem::OnDestroy() {
    if (!subscribed_) return;
    subscriptions_.Clear();
    subscribed_ = false;
}

engine::GameObject* CrowdSystem::Place(const engine::ObjectTemplate& t, engine::Transform* parent,
                                       const Vector3& point, const std::string& name, float shift) {
    engine::GameObject* go = engine::Instantiate(t, parent);
    if (!go) return nullptr;
    engine::Transform* tr = go->transform();
    tr->SetPosition(point);
    // Looks at the centre at the object's own height, so it turns without tilting. This must
    // precede the two moves below, which use the forward and right directions it sets.
    tr->LookAt({0, point.y, 0});
    go->name = name;
    // A positive shift moves towards the centre; the 0.01 used for boards puts them just in front
    // of the figure placed at the same point.
    tr->SetPosition(tr->position() + tr->forward() * shift);
    tr->SetPosition(tr->position() + tr->right() * engine::Random::Range(-0.2f, 0.2f));
    return go;
}

void CrowdSystem::Populate() {
    // A negative setting counts as zero groups. Boards are then skipped, which also keeps b % n
    // from dividing by zero.
    const int n = std::max(crowdVariations, 0);
    group.clear();
    time.assign(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        auto* g = engine::GameObject::Create("Group" + std::to_string(i + 1));
        g->transform()->SetParent(transform(), false);
        group.emplace_back(g->transform());
    }
    // s numbers the seats, b the board turns, and p the rings that received at least one seat.
    int s = 0, b = 0, p = 0;
    float r = minRadius;
    std::vector<engine::GameObject*> owners;
    // A step below one degree would never finish a ring.
    const int step = std::max(angleOffset, 1);
    while (true) {
        // The radius grows before the first ring is laid. With minRadius 50, maxRadius 60 and
        // radiusOffset 2, the rings lie at 52, 54 and 56, and 58 ends the loop.
        r += static_cast<float>(radiusOffset);
        if (!(r < maxRadius - static_cast<float>(radiusOffset))) break;
        if (radiusOffset <= 0 && r > 1e5f) break;
        bool placed = false;
        // Every second occupied ring starts half a step round, so figures sit between those of the
        // ring before. With step 6 the angles run 0, 6, 12 and then 3, 9, 15. Empty rings do not
        // advance p and so do not disturb the alternation.
        for (int a = (p % 2 == 0) ? 0 : step / 2; a < 360; a += step) {
            const float rad = static_cast<float>(a) * engine::Mathf::Deg2Rad;
            const Vector3 origin{r * std::cos(rad), height, r * std::sin(rad)};
            engine::RaycastHit hit;
            // The ray is one unit longer than its starting height, so it reaches down to y = -1:
            // from height 30 it is 31 long.
            if (!engine::Physics::Raycast(origin, {0, -1, 0}, &hit, height + 1, layer)) continue;
            if (!crowdPrefab) continue;
            Place(*crowdPrefab, transform(), hit.point, std::to_string(s), 0);
            placed = true;
            // The remainder has to be exactly 3, so a gap of 10 puts boards at seats 3, 13 and 23.
            // A gap above 0 and up to 3 yields no boards.
            if (boardGap != 0 && std::fmod(static_cast<float>(s), boardGap) == 3) {
                // Boards are dealt to the groups in turn: with three groups, board turns 0 to 4 go
                // to Group1, Group2, Group3, Group1 and Group2.
                if (boardObj && n > 0)
                    if (auto* board = Place(*boardObj, group[b % n].get(), hit.point,
                                            std::to_string(s), 0.01f))
                        if (boardmaterial)
                            for (auto* mr :
                                 board->GetComponentsInChildren<engine::MeshRenderer>(true))
                                mr->SetSharedMaterial(boardmaterial);
                ++b;
            }
            // Remembers the parent of each surface hit, once each, to be switched off after
            // seating is finished.
            if (auto* parent = hit.transform() ? hit.transform()->parent() : nullptr)
                if (std::find(owners.begin(), owners.end(), parent->gameObject()) == owners.end())
                    owners.push_back(parent->gameObject());
            ++s;
        }
        if (placed) ++p;
        if (s >= kMaxSeats) {
            engine::Debug::LogError("Reached Max Points -- ");
            break;
        }
    }
    // Done only after the last ring, because deactivating an object removes its colliders from
    // raycasts and later rays would miss those seats.
    for (auto* o : owners) o->SetActive(false);
    seatCount = s;
    boardCount = b;
}

// The enum value is the index into boardTextures, and the shared material changes all boards
// together. A type without a texture still sets the animation but keeps the current picture.
void CrowdSystem::ShowBoard(BoardType type) {
    animateBoard = type != BoardType::Static;
    const auto i = static_cast<size_t>(type);
    if (boardmaterial && i < boardTextures.size()) boardmaterial->mainTexture = boardTextures[i];
}

void CrowdSystem::OnBoundary(GameEvents::Ball::BallCrossedBoundary& e) {
    // Scores other than 4 and 6 leave the boards as they are.
    if (e.score == 6)
        ShowBoard(BoardType::Six);
    else if (e.score == 4)
        ShowBoard(BoardType::Four);
}

void CrowdSystem::OnWicket(GameEvents::InGameEvents::WicketFallEvent& e) {
    if (e.wicketType != WicketType::None) ShowBoard(BoardType::Out);
}

void CrowdSystem::OnPlayEnter(GameEvents::GamePlayStateEnter&) { ShowBoard(BoardType::Static); }

void CrowdSystem::Update() {
    if (!animateBoard) return;
    const float dt = engine::Time::deltaTime;
    for (size_t i = 0; i < group.size() && i < time.size(); ++i) {
        const float fi = static_cast<float>(i);
        // jumpHeight acts as a rate here, not a height. With jumpHeight 2 and jampMaxOffset 0.5
        // the groups advance at 2, 2.5 and 3 per second, so they drift out of step.
        time[i] += dt * (jumpHeight + jampMaxOffset * fi);
        if (time[i] > 1) time[i] = 0;
        if (engine::Transform* g = group[i].get()) {
            Vector3 pos = g->position();
            // A V-shaped path in world height: with length 0.4 the first group is at 0.2 when its
            // time is 0, at 0 when it is 0.5, and back near 0.2 as it approaches 1.
            pos.y = std::abs(0.5f - time[i]) * (length + 0.5f * jampMaxOffset * fi);
            g->SetPosition(pos);
        }
    }
}

// ---- CrowdProperties ------------------------------------------------------------------------

void CrowdProperties::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "CrowdProperties", engine::FieldReader::Style::Layout);
    // Only the paths are kept here; Awake resolves them, so the fields must be read before it
    // runs.
    r("min", min)("max", max)("speed", speed)("crowd1", crowd1Path_)("crowd2", crowd2Path_);
    r("objects", objectPaths_);
}

// Children named by path from this object.
void CrowdProperties::Awake() {
    if (!crowd1Path_.empty())
        if (auto* t = transform()->Find(crowd1Path_)) crowd1 = t->gameObject();
    if (!crowd2Path_.empty())
        if (auto* t = transform()->Find(crowd2Path_)) crowd2 = t->gameObject();
    for (const auto& p : objectPaths_)
        if (auto* t = transform()->Find(p)) objects.emplace_back(t);
    // The figures carry nothing but meshes: without a drawn frame there is nothing to sway.
    if (engine::Graphics::headless()) SetEnabled(false);
}

void CrowdProperties::Update() {
    engine::GameObject* c2 = crowd2.get();
    // Swaying depends on crowd2 alone: while it is absent or inactive, timer stands still and the
    // motion later resumes from the same point.
    if (!c2 || !c2->activeInHierarchy() || objects.empty()) return;
    const float step = engine::Time::deltaTime * speed;
    // The timer runs up past 1, turns, and runs down past 0. It can overshoot by up to one step,
    // which the clamp below hides.
    if (isForward) {
        timer += step;
        if (timer > 1) isForward = false;
    } else {
        timer -= step;
        if (timer < 0) isForward = true;
    }
    // With min -5 and max 15, a timer of 0.25 gives -5 + 20 * 0.25 = 0 degrees.
    const float angle = min + (max - min) * std::clamp(timer, 0.0f, 1.0f);
    // All objects get the same tilt about x, and their local y and z angles are set to zero.
    for (auto& o : objects)
        if (engine::Transform* t = o.get()) t->SetLocalEulerAngles({angle, 0, 0});
}

}  // namespace cricket
