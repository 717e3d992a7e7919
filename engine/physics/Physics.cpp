/*
 * Keeps the set of colliders, answers ray and sphere queries over it, and once per fixed step
 * works out which pairs touch and tells both sides. Add and Remove maintain the shared state
 * behind S(), and Live turns it into the sorted list that the queries and the step walk. Simulate
 * compares each shape with the one from the step before, gathers contacts in a map keyed by id
 * pair, and derives Enter, Stay or Exit by comparing that map with the last one. The step runs by
 * itself only after InstallPhysicsHooks.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

bool Physics::queriesHitTriggers = true;

namespace {

using Key = std::pair<uint64_t, uint64_t>;  // instance ids, lower first

struct Touch {
    // Refs, since a touch is kept until the next step and a collider destroyed meanwhile then
    // reads as null.
    Ref<Collider> a, b;
    bool trigger = false;
    detail::ContactInfo contact;  // normal from b toward a
    Vector3 relative{0, 0, 0};    // a's motion minus b's over the step
};

struct State {
    std::vector<Ref<Collider>> colliders;  // creation order
    bool dirty = false;
    // Result of the last Simulate; a pair in here but not among the new contacts has just parted.
    std::map<Key, Touch> touching;
    // One bit per layer pair, held both ways: bit 5 of ignore[3] and bit 3 of ignore[5] are set
    // together.
    uint32_t ignore[32] = {};
};

State& S() {
    static State s;
    return s;
}

std::vector<Collider*> Live() {
    auto& s = S();
    if (s.dirty) {
        // Dead refs must go first, because the sort below dereferences each entry.
        s.colliders.erase(
            std::remove_if(s.colliders.begin(), s.colliders.end(), [](auto& r) { return !r; }),
            s.colliders.end());
        // Sorting by id makes results independent of the order in which colliders were added, and
        // Simulate relies on it to build keys with the lower id first.
        std::stable_sort(s.colliders.begin(), s.colliders.end(),
                         [](auto& x, auto& y) { return x->instanceId() < y->instanceId(); });
        s.dirty = false;
    }
    std::vector<Collider*> out;
    out.reserve(s.colliders.size());
    for (auto& r : s.colliders)
        if (auto* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Vector3 Middle(const detail::Shape& s) {
    return s.kind == detail::Shape::Kind::Segment ? (s.a + s.b) * 0.5f : s.a;
}

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

bool OnMask(const Collider* c, int mask) {
    // A layer outside 0 to 31 matches no mask, not even AllLayers, and the range test keeps the
    // shift defined.
    int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

template <class F>
void Send(Collider* self, const char* what, F&& f) {
    GameObject* go = self->gameObject();
    if (!go) return;
    // A copy of the list, which also keeps the components alive: a handler may add or remove
    // components while the loop runs.
    std::vector<std::shared_ptr<Component>> comps = go->components();
    for (auto& c : comps) {
        if (c->destroyed()) continue;
        GuardedCallNamed(
            [&] {
                return std::string(what) + " of " + c->GetTypeName() + " on '" + go->name + "'";
            },
            [&] { f(c.get()); });
    }
}

enum class Phase { Enter, Stay, Exit };

void Deliver(const Touch& t, Phase phase) {
    // Each side hears the other; the normal points toward the side that hears it.
    for (int side = 0; side < 2; ++side) {
        // Read afresh for each side: if handlers of the first side destroyed either collider, the
        // second side hears nothing.
        Collider* self = side == 0 ? t.a.get() : t.b.get();
        Collider* other = side == 0 ? t.b.get() : t.a.get();
        if (!self || !other) return;
        if (t.trigger) {
            const char* what = phase == Phase::Enter  ? "OnTriggerEnter"
                               : phase == Phase::Stay ? "OnTriggerStay"
                                                      : "OnTriggerExit";
            Send(self, what, [&](Component* c) {
                if (phase == Phase::Enter)
                    c->OnTriggerEnter(other);
                else if (phase == Phase::Stay)
                    c->OnTriggerStay(other);
                else
                    c->OnTriggerExit(other);
            });
            continue;
        }
        Collision col;
        col.collider = other;
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        // Motion over the step becomes velocity: 0.2 units in a 0.02 s step gives 10 units per
        // second. The floor avoids dividing by zero. For an exit the motion is that of the last
        // step in contact.
        col.relativeVelocity =
            (side == 0 ? t.relative : -t.relative) / std::max(Time::fixedDeltaTime, 1e-6f);
        // An exit has no contact left to describe, so its contacts stay empty.
        if (phase != Phase::Exit) {
            ContactPoint p;
            p.point = t.contact.point;
            p.normal = side == 0 ? t.contact.normal : -t.contact.normal;
            p.separation = t.contact.separation;
            p.thisCollider = self;
            p.otherCollider = other;
            col.contacts.push_back(p);
        }
        const char* what = phase == Phase::Enter  ? "OnCollisionEnter"
                           : phase == Phase::Stay ? "OnCollisionStay"
                                                  : "OnCollisionExit";
        Send(self, what, [&](Component* c) {
            if (phase == Phase::Enter)
                c->OnCollisionEnter(col);
            else if (phase == Phase::Stay)
                c->OnCollisionStay(col);
            else
                c->OnCollisionExit(col);
        });
    }
}

// The body a collider belongs to: the top of its object hierarchy, below any plain grouping
// objects (a transform and nothing else) that only hold several bodies together.
Transform* BodyOf(Transform* t) {
    // Walks to the root and keeps the highest object with a component besides its transform. For a
    // wheel under a car under a plain group, both wheel and car give the car, so they never touch
    // each other, while two cars in the group still can.
    Transform* body = t;
    for (Transform* p = t->parent(); p; p = p->parent())
        if (p->gameObject()->components().size() > 1) body = p;
    return body;
}

struct Entry {
    Collider* c;
    detail::Shape shape;
    Bounds box;  // swept for moving spheres
    bool moved;
    bool sweeps;
    Vector3 from, to;
    Vector3 motion;
    Transform* body;  // colliders of one body never touch
    bool touching;    // in some contact of the last step
};

}  // namespace

void Physics::Add(Collider* c) {
    auto& s = S();
    for (auto& r : s.colliders)
        if (r.get() == c) return;
    s.colliders.push_back(Ref<Collider>(c));
    s.dirty = true;
}

void Physics::Remove(Collider* c) {
    auto& s = S();
    // Order is preserved, so no new sort is needed. Contacts of c stay in touching until the next
    // Simulate.
    s.colliders.erase(std::remove_if(s.colliders.begin(), s.colliders.end(),
                                     [&](auto& r) { return !r || r.get() == c; }),
                      s.colliders.end());
}

void Physics::Reset() {
    auto& s = S();
    // No exit callbacks are sent. The colliders are forgotten as well, so each takes part again
    // only after another Add.
    s.touching.clear();
    s.colliders.clear();
    s.dirty = false;
    std::fill(std::begin(s.ignore), std::end(s.ignore), 0u);
    queriesHitTriggers = true;
}

void Physics::IgnoreLayerCollision(int l1, int l2, bool ignore) {
    if (l1 < 0 || l1 >= 32 || l2 < 0 || l2 >= 32) return;
    auto& m = S().ignore;
    if (ignore) {
        m[l1] |= 1u << l2;
        m[l2] |= 1u << l1;
    } else {
        m[l1] &= ~(1u << l2);
        m[l2] &= ~(1u << l1);
    }
}

bool Physics::GetIgnoreLayerCollision(int l1, int l2) {
    if (l1 < 0 || l1 >= 32 || l2 < 0 || l2 >= 32) return false;
    return (S().ignore[l1] >> l2) & 1u;
}

void Physics::Simulate() {
    auto& st = S();
    // Scratch kept between steps (nothing of it is read once the contacts are delivered).
    static std::vector<Entry> entries;
    static std::vector<uint64_t> ids;
    static std::vector<size_t> active;
    entries.clear();
    for (Collider* c : Live()) {
        Entry e;
        e.c = c;
        e.shape = c->WorldShape();
        // A collider without an earlier pose counts as moved, so it is considered against all the
        // others on its first step.
        e.moved = !c->hasPrevious_ || c->previous_ != e.shape;
        e.motion = c->hasPrevious_ ? Middle(e.shape) - Middle(c->previous_) : Vector3(0.0f);
        // Only a sphere whose centre shifted is swept; a change of radius alone is left to the
        // plain overlap test.
        e.sweeps = e.moved && c->hasPrevious_ && e.shape.kind == detail::Shape::Kind::Point &&
                   c->previous_.kind == detail::Shape::Kind::Point && c->previous_.a != e.shape.a;
        e.to = e.shape.a;
        e.from = e.sweeps ? c->previous_.a : e.to;
        e.box = e.shape.Aabb();
        if (e.sweeps) {
            // Covers the path's start as well as its end, so the box test cannot reject something
            // the sphere passed on the way.
            e.box.Encapsulate(Bounds(e.from, Vector3(2.0f * e.shape.radius)));
        }
        e.body = BodyOf(c->transform());
        e.touching = false;
        entries.push_back(e);
    }
    if (!st.touching.empty()) {
        ids.clear();
        for (auto& [key, t] : st.touching) {
            ids.push_back(key.first);
            ids.push_back(key.second);
        }
        std::sort(ids.begin(), ids.end());
        for (auto& e : entries)
            e.touching = std::binary_search(ids.begin(), ids.end(), e.c->instanceId());
    }
    // The poses of this step are the starting points of the next.
    for (auto& e : entries) {
        // Stored before any callback runs, so a collider moved by a handler counts as moved in the
        // next step.
        e.c->previous_ = e.shape;
        e.c->hasPrevious_ = true;
    }

    struct Found {
        Key key;
        Touch touch;
        int sweeper = -1;  // entry index of the sphere whose sweep alone found it
        float t = 0.0f;
    };
    static std::vector<Found> found;
    found.clear();
    const size_t n = entries.size();
    // Only pairs with a collider that moved or touched something last step can change.
    active.clear();
    for (size_t i = 0; i < n; ++i)
        if (entries[i].moved || entries[i].touching) active.push_back(i);
    for (size_t ai : active) {
        for (size_t other = 0; other < n; ++other) {
            if (other == ai) continue;
            const bool otherActive = entries[other].moved || entries[other].touching;
            // Two active colliders would meet twice; the one with the lower index handles the
            // pair.
            if (otherActive && other < ai) continue;  // seen from the other side
            const size_t i = std::min(ai, other), j = std::max(ai, other);
            const Entry& A = entries[i];
            const Entry& B = entries[j];
            // A still pair can only continue an existing contact, which needs both to have been
            // touching something. The exact lookup waits until the boxes are known to intersect.
            if (!A.moved && !B.moved && !(A.touching && B.touching)) continue;
            if (A.c->isTrigger && B.c->isTrigger) continue;
            if (A.body == B.body) continue;
            if (GetIgnoreLayerCollision(A.c->gameObject()->layer, B.c->gameObject()->layer))
                continue;
            if (!A.box.Intersects(B.box)) continue;
            const Key key{A.c->instanceId(), B.c->instanceId()};
            const bool was = st.touching.count(key) > 0;
            if (!A.moved && !B.moved && !was) continue;

            const bool trigger = A.c->isTrigger || B.c->isTrigger;
            int sweeper = -1;
            // The sphere with the longer path is swept, A on a tie, and the other is taken at its
            // final pose. Paths of 3 and 4 compare as 9 >= 16, so B sweeps.
            if (A.sweeps && (!B.sweeps || Vec3::SqrMagnitude(A.to - A.from) >=
                                              Vec3::SqrMagnitude(B.to - B.from)))
                sweeper = static_cast<int>(i);
            else if (B.sweeps)
                sweeper = static_cast<int>(j);

            Found f;
            f.key = key;
            f.touch.a = A.c;
            f.touch.b = B.c;
            f.touch.trigger = trigger;
            f.touch.relative = A.motion - B.motion;
            if (sweeper < 0) {
                f.touch.contact = detail::Overlap(A.shape, B.shape);
                if (!f.touch.contact.hit) continue;
            } else {
                const Entry& M = entries[sweeper];
                const Entry& O = sweeper == static_cast<int>(i) ? B : A;
                detail::SweepInfo sw = detail::SweepSphere(M.from, M.to, M.shape.radius, O.shape);
                detail::ContactInfo end = detail::Overlap(M.shape, O.shape);
                detail::ContactInfo use;
                // A sphere that began in contact, or was touching and still overlaps, is judged by
                // its final pose; if it began inside and has left, there is no contact.
                if (sw.startsInside || (was && end.hit)) {
                    if (!end.hit) continue;
                    use = end;
                } else if (sw.hit) {
                    use = sw.contact;
                    // Found by the sweep alone: the sphere went right through, so this contact
                    // competes for first place below. Unless the pair touches again, it ends in
                    // the next step.
                    if (!end.hit) {
                        f.sweeper = sweeper;
                        f.t = sw.t;
                    }
                } else if (end.hit) {
                    use = end;
                } else {
                    continue;
                }
                if (sweeper != static_cast<int>(i)) use.normal = -use.normal;  // from B toward A
                f.touch.contact = use;
            }
            found.push_back(f);
        }
    }

    std::stable_sort(found.begin(), found.end(), [](auto& x, auto& y) { return x.key < y.key; });
    // A sphere that passed through solid colliders within the step touches only the first.
    std::map<int, std::pair<float, size_t>> firstSweep;
    for (size_t k = 0; k < found.size(); ++k) {
        const Found& f = found[k];
        // Triggers do not stop a sphere, so all those it passed are kept.
        if (f.sweeper < 0 || f.touch.trigger) continue;
        auto it = firstSweep.find(f.sweeper);
        // The input is sorted, so on equal t the lower key wins. With walls hit at t 0.3 and 0.6,
        // only the contact at 0.3 survives.
        if (it == firstSweep.end() || f.t < it->second.first) firstSweep[f.sweeper] = {f.t, k};
    }
    std::map<Key, Touch> now;
    for (size_t k = 0; k < found.size(); ++k) {
        const Found& f = found[k];
        if (f.sweeper >= 0 && !f.touch.trigger && firstSweep[f.sweeper].second != k) continue;
        now.emplace(f.key, f.touch);
    }

    // The new set is stored before the callbacks and the loops run over local maps, so a handler
    // that calls Reset cannot empty a map under them.
    auto previous = std::move(st.touching);
    st.touching = now;
    for (auto& [key, touch] : now) Deliver(touch, previous.count(key) ? Phase::Stay : Phase::Enter);
    for (auto& [key, touch] : previous) {
        if (now.count(key)) continue;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        // Exits only between colliders that are still there and enabled.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        Deliver(touch, Phase::Exit);
    }
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    // The nearest, since RaycastAll sorts by distance; on a miss the caller's hit is left
    // untouched.
    if (hit) *hit = all.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, int layerMask) {
    RaycastHit hit;
    if (!Raycast(Ray(origin, direction), &hit, maxDistance, layerMask,
                 QueryTriggerInteraction::UseGlobal))
        return std::nullopt;
    return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    // A zero direction has no line to follow, and the negated comparison refuses a NaN distance
    // too.
    if (Vec3::SqrMagnitude(ray.direction) <= 0.0f || !(maxDistance >= 0.0f)) return out;
    const bool withTriggers = HitsTriggers(triggers);
    for (Collider* c : Live()) {
        if (!OnMask(c, layerMask) || (c->isTrigger && !withTriggers)) continue;
        RaycastHit h;
        if (c->Raycast(ray, &h, maxDistance)) out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](auto& a, auto& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    detail::Shape probe;
    probe.a = position;
    // A negative radius becomes zero, leaving a point test; surfaces that just meet count as
    // overlapping.
    probe.radius = std::max(radius, 0.0f);
    const bool withTriggers = HitsTriggers(triggers);
    for (Collider* c : Live()) {
        if (!OnMask(c, layerMask) || (c->isTrigger && !withTriggers)) continue;
        if (detail::Overlap(probe, c->WorldShape()).hit) out.push_back(c);
    }
    return out;
}

void RegisterPhysicsClasses() {
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
}

void InstallPhysicsHooks() {
    static int hook = 0;
    auto& eng = Engine::Instance();
    // The id is checked with the engine as well, so the hook is installed again if the engine no
    // longer has it.
    if (hook && eng.HasHook(hook)) return;
    hook = eng.AddHook(
        FramePhase::AfterFixedStep, [] { Physics::Simulate(); }, 0);
}

}  // namespace engine
