/*
 * Manages a renderer's material and its place in the list of enabled renderers. ownsMaterial_
 * tells whether sharedMaterial_ is this renderer's own: SetSharedMaterial clears it, SetMaterial
 * and the first material() call set it, and the copy constructor reads it to choose between
 * sharing and duplicating.
 */
#include "engine/render/RendererComponent.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

RendererComponent::RendererComponent(const RendererComponent& o)
    : Component(o),
      castShadows(o.castShadows),
      receiveShadows(o.receiveShadows),
      sortingOrder(o.sortingOrder),
      sharedMaterial_(o.sharedMaterial_),
      ownsMaterial_(false) {
    // A copied renderer with its own material gets its own copy too.
    if (o.ownsMaterial_ && o.sharedMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(*o.sharedMaterial_);
        ownsMaterial_ = true;
    }
}

// The list holds raw pointers, so a destroyed renderer must not stay in it. Removing one that
// OnDisable already took out changes nothing.
RendererComponent::~RendererComponent() { EnabledList<RendererComponent>::Remove(this); }

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
}

// Copies on first use, so edits through the result do not reach other users of the shared
// material. Later calls return the same copy until SetSharedMaterial replaces it.
Material* RendererComponent::material() {
    if (!ownsMaterial_) {
        auto copy = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                    : std::make_shared<Material>();
        if (sharedMaterial_) copy->name = sharedMaterial_->name + " (Instance)";
        sharedMaterial_ = std::move(copy);
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

void RendererComponent::SetMaterial(std::shared_ptr<Material> m) {
    // Takes the material as its own without copying, so material() returns this very object.
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = true;
}

void RendererComponent::OnEnable() { EnabledList<RendererComponent>::Add(this); }
void RendererComponent::OnDisable() { EnabledList<RendererComponent>::Remove(this); }

void RendererComponent::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Renderer");
    if (const auto* m = r.Find("material")) {
        if (m->is_string()) {
            SetSharedMaterial(Material::Shared(m->get<std::string>()));
        } else if (m->is_object()) {
            // An inline material starts from the defaults and is set as shared, so copies of this
            // renderer use the same one.
            auto own = std::make_shared<Material>();
            own->ReadFields(*m);
            SetSharedMaterial(std::move(own));
        } else {
            r.Bad("material");
        }
    }
    if (r.Find("color")) {
        // A colour given without a material still needs one to hold it.
        if (!sharedMaterial_) SetSharedMaterial(std::make_shared<Material>());
        r("color", sharedMaterial_->color);
    }
    r("castShadows", castShadows)("sortingOrder", sortingOrder);
}

}  // namespace engine
