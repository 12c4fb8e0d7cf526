/*
 * Lends out footstep particles from a queue: GetParticle takes the front one, and a delayed call
 * to Return puts it at the back once its duration has passed.
 */
#include "tween/effects/footstep_particle_pool.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

void FootstepParticlePool::OnCreate() {
    Instance = this;
    for (int i = 0; i < initialSize; ++i) AddCopy();
}

ParticleSystem* FootstepParticlePool::GetParticle(Vector3 position) {
    // The new copy goes into the queue first, so front() is valid below.
    if (pool.empty()) AddCopy();
    const Ref<ParticleSystem> particle = pool.front();
    pool.pop_front();

    particle->GetTransform().SetPosition(position);
    particle->SetActive(true);
    particle->Play();
    CallAfter(particle->Duration(), {this, [this, particle] { Return(*particle); }});
    return particle;
}

void FootstepParticlePool::AddCopy() {
    pool.emplace_back(footstepPrefab.InstantiateInactive(&GetTransform()).GetComponent<ParticleSystem>());
}

void FootstepParticlePool::Return(ParticleSystem& particle) {
    // Clearing before the object is switched off keeps old particles out of its next use.
    particle.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    particle.SetActive(false);
    pool.emplace_back(particle);
}
