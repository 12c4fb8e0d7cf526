/*
 * Gives the caller a grip on one playing effect and carries out its stopping. Copies point to one
 * State, so a duration or listener set through the caller's copy is also seen through the
 * controller's. The setters change that state or the system's transform at once, but a duration
 * that has run out does nothing by itself: it only turns IsForceDisabledRequired true, and the
 * controller acts on that at its next check.
 */
#include "tween/particles/particle_case.h"

#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace Corvane {

ParticleCase::ParticleCase(ParticleSystem* particleSystem, bool isDelayed, bool resetParent) {
    if (!particleSystem) {
        Log::Error(
            "ParticleCase constructor error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem "
            "instance.");
        return;
    }
    state = std::make_shared<State>();
    state->particleSystem = particleSystem;
    state->resetParent = resetParent;
    if (isDelayed) {
        // A delayed effect must not emit yet; ParticlesController plays it when the delay is over.
        particleSystem->Stop();
    } else {
        particleSystem->Play();
    }
    state->specialBehavior = particleSystem->GetComponent<ParticleBehaviour>();
    // The behaviour is told here even if the start is delayed, and so before the delay has passed.
    if (state->specialBehavior) state->specialBehavior->OnParticleActivated();
}

ParticleCase ParticleCase::SetPosition(Vector3 position) const {
    if (const ParticleSystem* system = GetParticleSystem()) system->GetTransform().SetPosition(position);
    return *this;
}

ParticleCase ParticleCase::SetScale(Vector3 scale) const {
    if (const ParticleSystem* system = GetParticleSystem()) system->GetTransform().SetLocalScale(scale);
    return *this;
}

ParticleCase ParticleCase::SetRotation(Quaternion rotation) const {
    if (const ParticleSystem* system = GetParticleSystem()) system->GetTransform().SetLocalRotation(rotation);
    return *this;
}

ParticleCase ParticleCase::SetDuration(float duration) const {
    // The time runs from this call: set at 12 s with a duration of 1, the effect is due once the
    // clock is past 13 s.
    if (state) state->disableTime = Time::Now() + duration;
    return *this;
}

ParticleCase ParticleCase::SetTarget(Transform* followTarget, Vector3 localPosition) const {
    if (const ParticleSystem* system = GetParticleSystem()) {
        system->GetTransform().SetParent(followTarget);
        system->GetTransform().SetLocalPosition(localPosition);
    }
    return *this;
}

ParticleCase ParticleCase::SetOnDisabled(SimpleCallback callback) const {
    if (state) state->disabled.Clear();
    AddDisabled(std::move(callback));
    return *this;
}

void ParticleCase::AddDisabled(SimpleCallback callback) const {
    if (state) state->disabled.Add(std::move(callback));
}

void ParticleCase::RemoveDisabled(const SimpleCallback& callback) const {
    if (state) state->disabled.Remove(callback);
}

void ParticleCase::ApplyToParticles(const std::function<void(ParticleSystem&)>& action) const {
    const ParticleSystem* main = GetParticleSystem();
    if (!main) return;
    for (ParticleSystem* system : main->GetObject().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleCase::ForceDisable(ParticleStopBehavior stopBehavior) const {
    if (!state) return;
    // With the flag set, the controller's next check takes the effect off the active list without
    // calling the listeners a second time.
    state->isForceStopped = true;
    Stop(stopBehavior);
    state->disabled();
}

bool ParticleCase::IsForceDisabledRequired() const {
    return state && (state->isForceStopped || (state->disableTime != kNever && Time::Now() > state->disableTime));
}

void ParticleCase::Stop(ParticleStopBehavior stopBehavior) const {
    ParticleSystem* system = GetParticleSystem();
    if (!system) return;
    // Off its parent, a pooled instance no longer moves with the target that SetTarget gave it.
    if (state->resetParent) system->GetTransform().SetParent(nullptr);
    system->Stop(true, stopBehavior);
}

void ParticleCase::Deactivate() const {
    Stop(ParticleStopBehavior::StopEmitting);
    if (const ParticleSystem* system = GetParticleSystem()) system->SetActive(false);
}

// Needs a case that has a state; the controller calls it only after it has found the system. The
// object is already inactive when the behaviour, and then the listeners, are told.
void ParticleCase::PutAway() const {
    Deactivate();
    if (state->specialBehavior) state->specialBehavior->OnParticleDisabled();
    state->disabled();
}

}  // namespace Corvane
