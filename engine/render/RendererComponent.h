#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// Enabled components of one kind, in the order they were enabled.
template <class T>
class EnabledList {
public:
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();  // outlives components destroyed at exit
        return *items;
    }
    static void Add(T* p) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
    }
    static void Remove(T* p) {
        auto& v = Items();
        v.erase(std::remove(v.begin(), v.end(), p), v.end());
    }
};

// Base of every component that draws in the 3D view. Holds the material: `sharedMaterial`
// is shared with every other user, `material()` gives this renderer its own copy on first use.
class RendererComponent : public Component {
public:
    RendererComponent() = default;
    RendererComponent(const RendererComponent& o);
    ~RendererComponent() override;

    Material* sharedMaterial() const { return sharedMaterial_.get(); }
    const std::shared_ptr<Material>& sharedMaterialPtr() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material (copied from the shared one the first time).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m);

    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

    // Adds what this renderer draws for one camera.
    virtual void Collect(CameraFrame& frame, const Camera& camera) = 0;

    void OnEnable() override;
    void OnDisable() override;
    // {"material": "SharedName" | {"color", "shader", "texture"}, "color": [..], "castShadows"}
    void ReadFields(const nlohmann::json& fields) override;

    static const std::vector<RendererComponent*>& All() {
        return EnabledList<RendererComponent>::Items();
    }

protected:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
