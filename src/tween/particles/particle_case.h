#pragma once

#include <functional>
#include <memory>

#include "core/values/simple_callbacks.h"
#include "engine/particles/particle_system.h"
#include "tween/particles/particle_behaviour.h"

namespace Corvane {

// One playing of an effect. Copies share it, and one that is empty (the effect could not be played) or whose object is
// gone does nothing, so calls can always be chained:
//
//     ParticlesController::PlayParticle("Lava Hit").SetPosition(position).SetDuration(1.0f);
class ParticleCase {
public:
    ParticleCase() = default;
    ParticleCase(ParticleSystem* particleSystem, bool isDelayed, bool resetParent);

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const ParticleCase&) const = default;

    ParticleSystem* GetParticleSystem() const { return state ? state->particleSystem.Get() : nullptr; }
    ParticleBehaviour* SpecialBehavior() const { return state ? state->specialBehavior.Get() : nullptr; }
    // Whether it is taken off its parent when it is put away, as pooled effects are.
    bool ResetParent() const { return state && state->resetParent; }
    bool IsForceStopped() const { return state && state->isForceStopped; }

    ParticleCase SetPosition(Vector3 position) const;     // in the world
    ParticleCase SetScale(Vector3 scale) const;           // local
    ParticleCase SetRotation(Quaternion rotation) const;  // local
    // After this long it stops emitting, and its listeners are not told.
    ParticleCase SetDuration(float duration) const;
    ParticleCase SetTarget(Transform* followTarget, Vector3 localPosition) const;

    // The listeners hear when it is put away or force-stopped. SetOnDisabled replaces them all.
    ParticleCase SetOnDisabled(SimpleCallback callback) const;
    void AddDisabled(SimpleCallback callback) const;
    void RemoveDisabled(const SimpleCallback& callback) const;

    // Visits the main system and then each one under it.
    void ApplyToParticles(const std::function<void(ParticleSystem&)>& action) const;
    void ForceDisable(ParticleStopBehavior stopBehavior = ParticleStopBehavior::StopEmitting) const;
    bool IsForceDisabledRequired() const;

private:
    friend class ParticlesController;

    static constexpr float kNever = -1.0f;

    struct State {
        float disableTime = kNever;
        Ref<ParticleSystem> particleSystem;
        Ref<ParticleBehaviour> specialBehavior;
        bool resetParent = false;
        bool isForceStopped = false;
        Event<> disabled;
    };

    void Stop(ParticleStopBehavior stopBehavior) const;
    void Deactivate() const;
    void PutAway() const;

    std::shared_ptr<State> state;
};

}  // namespace Corvane
