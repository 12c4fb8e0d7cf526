/*
 * Ties particle streams to the frame loop and to drawing. Play puts a system on a shared list;
 * StepAll advances the listed ones and takes off those that have finished, and QueueAll hands the
 * visible ones to the transparent queue, except those that a ParticleGraphic draws on a canvas.
 * isRunning tells whether a system is on the list, and the two must change together.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/particles/particle_drawing.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

constexpr int kDecalSortingOrder = -1;
constexpr float kLayerSpacing = 0.001f;

// An effect that is at rest costs nothing.
std::vector<Ref<ParticleSystem>>& Running() {
    static std::vector<Ref<ParticleSystem>> running;
    return running;
}

}  // namespace

ParticleSystem::ParticleSystem(const EmitterSettings& settings) : stream(settings) {
    for (const std::string& picture : settings.pictures) sprites.emplace_back("effects/" + picture);

    static bool isHookedIn = false;
    // The first system made registers the hooks for all of them. Later ones leave here, so work
    // that each system needs belongs above this line.
    if (std::exchange(isHookedIn, true)) return;
    FrameLoop::AddSystem(Stage::Particles, &ParticleSystem::StepAll);
    DrawHooks::AddWorld(&ParticleSystem::QueueAll);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    const Object& object = GetObject();
    return withChildren ? object.GetComponentsInChildren<ParticleSystem>() : object.GetComponents<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // An inactive system has had its OnDisable already, so nothing would take it off the list
        // when its object is hidden.
        if (!system->GetObject().IsActiveInHierarchy()) continue;
        if (!system->stream.settings.loop || !system->IsEmitting()) system->stream.Start();
        // Playing again must not list a system twice, or it would be stepped twice a frame.
        if (!std::exchange(system->isRunning, true)) Running().emplace_back(system);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        // The system stays on the list, so that particles in flight can finish; StepAll drops it
        // later.
        system->stream.StopEmitting();
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->stream.Clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsEmitting() || ParticleCount() > 0) return true;
    // Family has already gathered the systems below, so each answers for itself alone.
    return withChildren && std::ranges::any_of(Family(true), [](auto* system) { return system->IsAlive(false); });
}

ParticleSystem::Look ParticleSystem::LookOf(const ParticleStream::Particle& particle) const {
    const EmitterSettings& settings = stream.settings;
    const float lifeFraction = particle.age / particle.life;
    // With four sprites and a choice of 0.5, a particle shows sprite 2. In a flipbook it starts
    // there, reaches 4 at half its life, which wraps to sprite 0, and so runs through the whole
    // sheet once.
    const float place = particle.pictureChoice + (settings.flipbook ? lifeFraction : 0.0f);
    const auto frame = static_cast<std::size_t>(place * static_cast<float>(sprites.size()));

    Color color = particle.color * settings.tint.Evaluate(lifeFraction);
    color.a *= settings.fade.Evaluate(lifeFraction);
    return {sprites.empty() ? Sprite() : sprites[frame % sprites.size()],
            particle.size * particle.scale * settings.grow.Evaluate(lifeFraction), color};
}

void ParticleSystem::OnEnable() {
    // Children have their own flag and their own OnEnable.
    if (playWhenActivated) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    if (!std::exchange(isRunning, false)) return;
    for (Ref<ParticleSystem>& system : Running()) {
        // Cleared and not erased, because StepAll may be in the middle of the list when its
        // SetActive call leads here. It erases the empty entries at its end.
        if (system == this) system = nullptr;
    }
}

void ParticleSystem::StepAll() {
    std::vector<Ref<ParticleSystem>>& running = Running();
    for (const Ref<ParticleSystem>& system : running) {
        if (system) system->Step();
    }
    // Deactivating runs game code, which may play more effects.
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Read by index each time, since a Play from game code can make the vector reallocate and
        // would leave iterators dangling.
        ParticleSystem* system = running[i];
        // A system that will deactivate its object waits for its children too, because hiding the
        // object would cut them off.
        if (!system || system->IsAlive(system->deactivateWhenFinished)) continue;
        // Off the list before SetActive, so that OnDisable has nothing left to search for and a
        // Play in response lists the system afresh.
        running[i] = nullptr;
        system->isRunning = false;
        if (system->deactivateWhenFinished) system->SetActive(false);
    }
    std::erase_if(running, [](const Ref<ParticleSystem>& system) { return !system; });
}

void ParticleSystem::Step() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Local particles are simulated about the origin, and DrawParticlesInWorld applies the
    // emitter's placement. Their emitter never appears to travel, so perUnit adds nothing for
    // them.
    stream.Step(seconds, stream.settings.local ? ParticleStream::Placement() : PlacementOf(GetTransform()));
    if (auto* graphic = GetComponent<ParticleGraphic>()) graphic->MarkMeshDirty();
}

void ParticleSystem::QueueAll(const View& view, TransparentQueue& queue) {
    for (ParticleSystem* system : Running()) {
        // Entries can be null here, as OnDisable clears them and they remain until the next
        // StepAll.
        if (!system || system->ParticleCount() == 0 || system->GetComponent<ParticleGraphic>()) continue;
        // The emitters of one effect stand at one place; later ones are drawn over earlier ones.
        const Transform& transform = system->GetTransform();
        const bool isChild = transform.Parent() && transform.Parent()->GetComponent<ParticleSystem>();
        // A child with sibling index 1 is queued 0.002 nearer to the camera than the main system.
        // This shifts only the position given to the queue, not where the particles are drawn.
        const float nearer = isChild ? static_cast<float>(transform.SiblingIndex() + 1) * kLayerSpacing : 0.0f;
        const bool isDecal = system->stream.settings.shape == ParticleShape::Decal;
        queue.Add(*system, transform.Position() - view.forward * nearer, isDecal ? kDecalSortingOrder : 0);
    }
}

void ParticleSystem::DrawTransparent(const View& view, WorldBatch& batch) {
    DrawParticlesInWorld(*this, view, batch);
}
