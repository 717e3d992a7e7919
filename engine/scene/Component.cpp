/*
 * Connects a component to the shared engine services: enabling and named invokes go to the World,
 * coroutines to the RoutineScheduler, with the component itself passed as the owner. The link to
 * its GameObject may be null, and several methods test it before use.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/World.h"

namespace engine {

std::string RegisteredName(const std::type_info& type);

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an attached component, as does tag(); CompareTag just answers false without one.
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const {
    return gameObject_ && gameObject_->tag == t;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Told after the flag is stored, and only on a real change.
    World::Instance().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    World::Instance().AddInvoke(this, name, delay, 0.0f, false, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> fn) {
    World::Instance().AddInvoke(this, name, delay, rate, true, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    World::Instance().CancelInvoke(this, &name);
}
void Component::CancelInvoke() { World::Instance().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const {
    return World::Instance().IsInvoking(this, &name);
}
bool Component::IsInvoking() const { return World::Instance().IsInvoking(this, nullptr); }

Coroutine Component::StartCoroutine(Routine routine) {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        // A routine cannot start on an inactive host.
        return {};
    }
    return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void Component::StopCoroutine(Coroutine c) { RoutineScheduler::Instance().Stop(c); }
void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(this); }

std::string Component::GetTypeName() const {
    // An explicitly stored name wins, then the registered one, then the demangled C++ name of the
    // dynamic type.
    if (!typeName_.empty()) return typeName_;
    std::string reg = RegisteredName(typeid(*this));
    if (!reg.empty()) return reg;
    int status = 0;
    char* dem = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && dem) ? dem : typeid(*this).name();
    // The demangler allocates its result with malloc, so it is freed here; free accepts the null
    // left by a failure.
    std::free(dem);
    return out;
}

}  // namespace engine
