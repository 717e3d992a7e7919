#pragma once
#include <random>
#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

// Simple particle bursts: camera-facing discs launched in a cone around the object's up
// axis (or in every direction), falling with gravity and fading over their lifetime.
class ParticleSystem : public RendererComponent {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::white();
    float gravityModifier = 1.0f;
    float emissionRate = 0.0f;  // particles per second while playing
    int burstCount = 30;        // particles at the start of each cycle
    float coneAngle = 25.0f;    // degrees around up; 180 emits in every direction
    int maxParticles = 1000;
    bool additive = false;

    void Play();
    void Stop();  // stops emitting; live particles run out
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void Seed(uint32_t seed) { rng_.seed(seed); }

    void Start() override;
    void Update() override;
    void Collect(CameraFrame& frame, const Camera& camera) override;
    void ReadFields(const nlohmann::json& fields) override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::minstd_rand rng_{12345u};
};

}  // namespace engine
