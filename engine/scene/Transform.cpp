/*
 * Keeps a tree of poses: each transform stores position, rotation and scale relative to its
 * parent, and world values are worked out on demand through the parent links. Setters that take
 * world values convert them to local ones, mark the cached world matrices stale and then notify
 * through OnTransformChanged; localToWorldMatrix rebuilds a stale matrix when next asked. Links
 * are raw pointers held on both sides, so reparenting edits the old and new parent's lists and
 * then tells World, which updates scene roots and active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

void Transform::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Transform", FieldReader::Style::Layout);
    r("position", localPosition_)("scale", localScale_);
    // The field holds Euler angles, read into a temporary and converted; the comma expression
    // yields euler after the read. Without a rotation field the current quaternion stays as it is.
    if (Vector3 euler = Vec3::zero; r.Find("rotation"))
        localRotation_ = Quat::Euler((r("rotation", euler), euler));
    MarkWorldDirty();
    OnTransformChanged();
}

// Does nothing for the current parent, for itself or for one of its own descendants, since a cycle
// would make walks up the parent links endless.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // The world pose has to be read before the links change, because these getters go through
    // parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    MarkWorldDirty();
    if (parent_) parent_->children_.push_back(this);
    World::Instance().OnReparented(gameObject());
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Divides axis by axis: world scale 6 under a parent scale of 2 gives local 3. An axis
        // where the parent's scale is 0 takes the world value undivided.
        localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                              ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    OnTransformChanged();
}

// Edits only the list; the caller must reset the child's parent_ itself.
void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Each path part picks the first child with that name and does not go back to try a later
// namesake. For "a/b", part "a" ends at slash 1 and start becomes 2; "b" has no slash after it, so
// the loop ends there.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* c : children_) {
        if (c->gameObject()->name == name) return c;
        if (auto* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

// Counts a transform as its own child; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    auto copy = children_;
    for (auto* c : copy) c->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return World::Instance().RootIndex(gameObject());
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        World::Instance().SetRootIndex(gameObject(), index);
        return;
    }
    auto& s = parent_->children_;
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end()) return;
    s.erase(it);
    // Clamped after the removal, so the largest index is the last slot: with 4 siblings, 1 << 30
    // becomes 3.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    OnTransformChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkWorldDirty();
    OnTransformChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkWorldDirty();
    OnTransformChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::MarkWorldDirty() {
    world_.dirty = true;
    for (Transform* c : children_)
        if (!c->world_.dirty) c->MarkWorldDirty();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (world_.dirty) {
        const Matrix4x4 m = TRS(localPosition_, localRotation_, localScale_);
        // The recursion cleans the parent before this one, which keeps the rule MarkWorldDirty
        // relies on.
        world_.matrix = parent_ ? parent_->localToWorldMatrix() * m : m;
        world_.dirty = false;
    }
    return world_.matrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    if (!parent_) return localRotation_ * (localScale_ * p) + localPosition_;
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 r = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(r) : r;
}

// Undoes the ancestors from the root down, then this pose in reverse order: offset, rotation,
// scale. With x offset 10, scale 2 and no rotation, 14 becomes 4, then 2. An axis with zero scale
// is left undivided.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = glm::inverse(localRotation_) * (local - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : v.x,
            localScale_.y != 0 ? v.y / localScale_.y : v.y,
            localScale_.z != 0 ? v.z / localScale_.z : v.z};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 r = glm::inverse(localRotation_) * local;
    return {localScale_.x != 0 ? r.x / localScale_.x : r.x,
            localScale_.y != 0 ? r.y / localScale_.y : r.y,
            localScale_.z != 0 ? r.z / localScale_.z : r.z};
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    if (Vec3::SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Translate(const Vector3& t, bool worldSpace) {
    // TransformDirection leaves out scale, so a local step of 1 moves 1 world unit even on an
    // object scaled by 3.
    SetPosition(position() + (worldSpace ? t : TransformDirection(t)));
}

void Transform::Rotate(const Vector3& eulers, bool worldSpace) {
    Quaternion q = Quat::Euler(eulers);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    Vector3 p = position();
    // Changing the position leaves rotation() alone, so the next line still reads the old one.
    // Turning x = 3 by 180 degrees around a y axis at x = 1 gives x = -1.
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

// Overwrites parent_ and children_ without unlinking, so this transform must have no links yet.
void Transform::TakeOver(Transform& other) {
    parent_ = other.parent_;
    children_ = other.children_;
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // Replaced in place, so the sibling index is kept.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
    for (auto* c : children_) c->parent_ = this;
    other.parent_ = nullptr;
    other.children_.clear();
    other.MarkWorldDirty();
    MarkWorldDirty();
}

}  // namespace engine
