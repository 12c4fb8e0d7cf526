/*
 * Plays effects and collects them when they end, through one static registry that outlives the
 * controller object. An effect goes from PlayParticle to Activate, which wraps it in a
 * ParticleCase and puts it on the active list, at once or after its delay. A routine started by
 * Init looks at that list every seventh frame: an effect that ended by itself is put away, while a
 * pooled one that was cut short waits on the fading list until its particles are gone.
 */
#include "tween/particles/particles_controller.h"

#include <map>

#include "engine/scene/errors.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "tween/tween.h"

namespace Corvane {

namespace {

constexpr int kFramesBetweenChecks = 7;
constexpr int kNoKey = -1;

struct Registry {
    std::map<int, std::shared_ptr<Particle>> registerParticles;
    std::vector<ParticleCase> activeParticles;
    std::vector<TweenHandle> delayedParticles;
    // Pooled effects that were cut short, and go back to their pool once their last particle has died.
    std::vector<ParticleCase> fadingParticles;
};

// Never freed: its pools go with the controller, not by the order of static destructors.
Registry& GetRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

Particle* FindParticle(int particleHash) {
    const auto& registered = GetRegistry().registerParticles;
    const auto found = registered.find(particleHash);
    return found == registered.end() ? nullptr : found->second.get();
}

}  // namespace

void ParticlesController::Init() {
    for (const std::shared_ptr<Particle>& particle : particles) RegisterParticle(particle);
    StartRoutine(CheckForever());
}

void ParticlesController::OnDestroy() {
    // Taking the whole registry out first leaves an empty one for whatever is called during the
    // clean-up. The delayed starts are killed before the pools go, so that none of them puts an
    // old effect on the new active list later.
    const Registry ended = std::exchange(GetRegistry(), {});
    KillActive(ended.delayedParticles);
    for (const auto& [key, particle] : ended.registerParticles) particle->Destroy();
}

int ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
    if (!particle || particle->ParticleName().empty()) {
        Log::Error("[Particle Controller]: Particle can't be initialized with empty name!");
        return kNoKey;
    }
    if (!particle->ParticlePrefab()) {
        Log::Error("[Particle Controller]: Particle can't be initialized without linked prefab!");
        return kNoKey;
    }
    const int key = StringHash(particle->ParticleName());
    // The hash alone decides: two names with equal hashes count as the same effect, and the second
    // is refused.
    if (HasParticle(key)) {
        Log::Error("[Particle Controller]: Particle with name {0} already register!", particle->ParticleName());
        return kNoKey;
    }
    particle->Init();
    GetRegistry().registerParticles.emplace(key, particle);
    return key;
}

int ParticlesController::RegisterParticle(std::string particleName, ObjectTemplate particlePrefab) {
    return RegisterParticle(std::make_shared<Particle>(std::move(particleName), std::move(particlePrefab)));
}

bool ParticlesController::HasParticle(int particleHash) {
    return FindParticle(particleHash) != nullptr;
}

ParticleCase ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    if (Particle* particle = FindParticle(StringHash(particleName))) return PlayParticle(particle, delay);
    Log::Error("[Particles System]: Particle with type {0} is missing!", particleName);
    return {};
}

ParticleCase ParticlesController::PlayParticle(int particleHash, float delay) {
    if (Particle* particle = FindParticle(particleHash)) return PlayParticle(particle, delay);
    Log::Error("[Particles System]: Particle with hash {0} is missing!", particleHash);
    return {};
}

ParticleCase ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (!particle) {
        Log::Error("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
        return {};
    }
    particle->Init();
    const Object* instance = particle->ParticlePool() ? particle->ParticlePool()->GetPooledObject() : nullptr;
    // An effect without a pool, or an instance without a ParticleSystem, arrives as null, for
    // which Activate gives an empty case.
    return Activate(instance ? instance->GetComponent<ParticleSystem>() : nullptr, delay, true);
}

ParticleCase ParticlesController::PlayParticle(ParticleSystem* particleSystem, float delay) {
    if (particleSystem) return Activate(particleSystem, delay, false);
    Log::Error("PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem instance.");
    return {};
}

ParticleCase ParticlesController::Activate(ParticleSystem* particleSystem, float delay, bool resetParent) {
    // The object is switched on before the ParticleCase constructor plays the system and tells its
    // behaviour.
    if (particleSystem) particleSystem->SetActive(true);
    ParticleCase played(particleSystem, delay > 0.0f, resetParent);
    if (!played) return played;

    // Other code may have handed a fading instance back early; it now belongs to this play.
    std::erase_if(GetRegistry().fadingParticles,
                  [&](const ParticleCase& fading) { return fading.GetParticleSystem() == particleSystem; });
    if (delay <= 0.0f) return GetRegistry().activeParticles.emplace_back(played);

    const auto start = [played] {
        if (ParticleSystem* system = played.GetParticleSystem()) system->Play();
        // Only now does it join the active list. If it were there during the delay, its stopped
        // system would count as over at the next check.
        GetRegistry().activeParticles.push_back(played);
    };
    // Drops the handles of calls that are no longer active, so the list does not grow with each
    // delayed play.
    std::erase_if(GetRegistry().delayedParticles, [](const TweenHandle& call) { return !call.IsActive(); });
    GetRegistry().delayedParticles.push_back(Tween::DelayedCall(delay, Unowned(start)));
    return played;
}

Routine ParticlesController::CheckForever() {
    while (true) {
        for (int frame = 0; frame < kFramesBetweenChecks; ++frame) co_await NextFrame();
        RunGuarded(&ParticlesController::CheckActiveParticles);
        // Comes after the active check, so an effect that was cut short there and has no particles
        // left is deactivated in the same round.
        CheckFadingParticles();
    }
}

void ParticlesController::CheckActiveParticles() {
    std::vector<ParticleCase>& active = GetRegistry().activeParticles;
    // A listener may play more effects, or destroy the controller and so empty the list.
    for (std::size_t i = active.size(); i-- > 0 && i < active.size();) {
        // The copy outlives the entry, which is erased below before the listeners run. As the list
        // is walked from its end, an erase shifts only entries that were already checked, and
        // effects that a listener adds wait at the end for the next round.
        const ParticleCase played = active[i];
        ParticleSystem* system = played.GetParticleSystem();
        if (system && !played.IsForceDisabledRequired() && system->IsAlive()) continue;

        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        // The object was destroyed in the meantime: the entry is dropped and nobody is told.
        if (!system) continue;
        if (played.IsForceDisabledRequired()) {
            // Stop ends the emission but leaves the particles that are already out, so a pooled
            // effect goes to the fading list instead of being deactivated at once.
            system->Stop();
            if (played.ResetParent()) GetRegistry().fadingParticles.push_back(played);
        } else {
            played.PutAway();
        }
    }
}

void ParticlesController::CheckFadingParticles() {
    // The list is swapped for an empty one and the effects still alive are put back, so it is not
    // changed while it is walked.
    for (const ParticleCase& fading : std::exchange(GetRegistry().fadingParticles, {})) {
        const ParticleSystem* system = fading.GetParticleSystem();
        if (system && system->IsAlive()) {
            GetRegistry().fadingParticles.push_back(fading);
        } else {
            // This is not PutAway, because the listeners have had their say: ForceDisable has
            // already called them, and a duration that runs out calls none.
            fading.Deactivate();
        }
    }
}

}  // namespace Corvane
