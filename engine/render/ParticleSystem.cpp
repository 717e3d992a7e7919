/*
 * Simulates particles on the CPU and draws the live ones as quads facing the camera. Update moves
 * and ages them, drops the expired, then emits from the rate and, when looping, a burst at the end
 * of a cycle; Collect writes what is left into a sprite batch. Positions are in world space, so
 * particles already launched do not follow the object.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

// Restarts the cycle but keeps live particles, so the new burst joins those still in flight.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Quaternion rot = t->rotation();
    // An even spread over the sphere needs an evenly drawn cosine, not angle: at 180 degrees it
    // runs from 1 to -1, at 0 it stays 1 and launches straight up.
    const float maxAngle = glm::radians(Mathf::Clamp(coneAngle, 0.0f, 180.0f));
    // Particles over the cap are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Uniform direction within the cone around +y.
        const float cosA = 1.0f - u(rng_) * (1.0f - std::cos(maxAngle));
        // The max keeps a rounding error below zero out of the square root.
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const float phi = u(rng_) * 2.0f * Mathf::PI;
        const Vector3 dir = rot * Vector3(sinA * std::cos(phi), cosA, sinA * std::sin(phi));
        particles_.push_back({origin, dir * startSpeed, 0.0f, startLifetime, startSize});
    }
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    const Vector3 gravity(0, -9.81f * gravityModifier, 0);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expiry comes before emission, so particles emitted below stay at age 0 until the next
    // Update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped system still gets this far, which lets its live particles fall and expire.
    if (!playing_) return;
    elapsed_ += dt;
    // The fraction carries over: rate 10 with dt 0.25 owes 2.5, so 2 are emitted now and 3 in the
    // next frame.
    emitDebt_ += emissionRate * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (elapsed_ >= duration) {
        if (loop) {
            // Subtracting keeps the overshoot so cycles do not drift: with duration 1, an elapsed
            // time of 1.25 restarts at 0.25.
            elapsed_ -= duration;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Collect(CameraFrame& frame, const Camera&) {
    if (particles_.empty()) return;
    const Texture2D* tex = sharedMaterial_ && sharedMaterial_->mainTexture
                               ? sharedMaterial_->mainTexture.get()
                               : Texture2D::SoftDisc().get();
    SpriteBatch& b = frame.Batch(frame.effects, tex, additive);
    const Color tint = sharedMaterial_ ? sharedMaterial_->color : Color::white();
    // Only the x scale affects the drawn size; launch speed ignores the object's scale.
    const float scale = transform()->lossyScale().x;
    for (auto& p : particles_) {
        Color c = startColor * tint;
        c.a *= 1.0f - p.age / p.lifetime;
        const Vector3 r = frame.right * (0.5f * p.size * scale),
                      u = frame.up * (0.5f * p.size * scale);
        b.Quad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, c, c,
               c, c);
    }
}

void ParticleSystem::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    FieldReader r(f, "ParticleSystem");
    r("duration", duration)("startLifetime", startLifetime)("startSpeed", startSpeed)(
        "startSize", startSize)("gravityModifier", gravityModifier)("emissionRate", emissionRate)(
        "coneAngle", coneAngle)("loop", loop)("playOnAwake", playOnAwake)("additive", additive)(
        "burstCount", burstCount)("maxParticles", maxParticles)("startColor", startColor);
}

}  // namespace engine
