#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale in a parent/child hierarchy. World values derive from the
// local ones; children keep their order (sibling index = draw and search order).
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    std::string GetTypeName() const override { return "Transform"; }
    void ReadFields(const nlohmann::json& fields) override;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    virtual void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Path lookup among descendants ("a/b/c"), inactive included.
    Transform* Find(const std::string& path) const;
    // Depth-first search of descendants by name (not this one).
    Transform* FindDeep(const std::string& name) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vec3::up);
    // In local space (self) or world space.
    void Translate(const Vector3& t, bool worldSpace = false);
    void Rotate(const Vector3& eulers, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    // Moves the hierarchy links and local pose of another transform into this one.
    void TakeOver(Transform& other);

protected:
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* child);
    // Marks the world matrix of this transform and its descendants for recomputing. A clean
    // child always has a clean parent, so the walk stops at a child already marked.
    void MarkWorldDirty();

    // The world matrix as last computed; a copied transform computes its own.
    struct WorldMatrix {
        WorldMatrix() = default;
        WorldMatrix(const WorldMatrix&) {}
        WorldMatrix& operator=(const WorldMatrix&) {
            dirty = true;
            return *this;
        }
        Matrix4x4 matrix{1.0f};
        bool dirty = true;
    };
    mutable WorldMatrix world_;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
