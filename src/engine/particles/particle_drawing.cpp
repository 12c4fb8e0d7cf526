#include "engine/particles/particle_drawing.h"

namespace {

constexpr float kDecalHeight = 0.05f;  // clear of the floor's own surface

// The way that the top of a particle's picture points, in the plane in which it is drawn.
Vector2 Heading(const ParticleStream::Particle& particle, ParticleShape shape, Vector2 seenVelocity) {
    const Vector2 travel = Normalized(seenVelocity);
    if (shape == ParticleShape::Stretched && travel != Vector2(0.0f)) return travel;
    const float radians = particle.angle * kDegreesToRadians;
    return {std::sin(radians), std::cos(radians)};
}

}  // namespace

ParticleStream::Placement PlacementOf(const Transform& emitter) {
    return {emitter.Position(), emitter.Rotation(), std::abs(emitter.WorldScale().x)};
}

void DrawParticlesInWorld(const ParticleSystem& system, const View& view, WorldBatch& batch) {
    if (system.Sprites().empty()) return;
    const EmitterSettings& settings = system.Stream().settings;
    const auto space = settings.local ? PlacementOf(system.GetTransform()) : ParticleStream::Placement();
    const bool isLevel = settings.shape == ParticleShape::Flat || settings.shape == ParticleShape::Decal;
    const Vector3 planeX = isLevel ? kRight : view.right;
    const Vector3 planeY = isLevel ? kForward : view.up;

    for (const ParticleStream::Particle& particle : system.Stream().Particles()) {
        const ParticleSystem::Look look = system.LookOf(particle);
        Vector3 center = space.position + space.rotation * particle.position * space.scale;
        const float halfSize = look.size * space.scale * 0.5f;
        if (settings.shape == ParticleShape::Decal) center.y = kDecalHeight;
        // A picture stands for a ball, so it is drawn at the ball's near side, where the floor does not cut into it.
        const float lift = settings.lift * particle.scale * space.scale + (isLevel ? 0.0f : halfSize);
        center += Normalized(view.position - center) * lift;

        const Vector3 velocity = space.rotation * particle.velocity;
        const Vector2 up = Heading(particle, settings.shape, {glm::dot(velocity, planeX), glm::dot(velocity, planeY)});
        batch.AddQuad(look.sprite.Region(), center, (planeX * up.y - planeY * up.x) * halfSize,
                      (planeX * up.x + planeY * up.y) * halfSize * settings.length,
                      WorldBatch::Pack(look.color, settings.additive));
    }
}

void ParticleGraphic::OnEnable() {
    Graphic::OnEnable();
    MarkMeshDirty();
}

void ParticleGraphic::PopulateMesh(CanvasMesh& mesh) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->Sprites().empty()) return;
    const EmitterSettings& settings = system->Stream().settings;

    for (const ParticleStream::Particle& particle : system->Stream().Particles()) {
        const ParticleSystem::Look look = system->LookOf(particle);
        const Vector2 center(particle.position);
        const Vector2 heading = Heading(particle, settings.shape, Vector2(particle.velocity));
        const Vector2 right = Vector2(heading.y, -heading.x) * look.size * 0.5f;
        const Vector2 up = heading * look.size * 0.5f * settings.length;

        // One sharpness for the whole emitter, so that a growing particle is not rasterised again and again.
        mesh.UseSprite(look.sprite, look.sprite ? settings.size.high / look.sprite.Size().x : 1.0f);
        mesh.AddQuad({center - right - up, {0.0f, 0.0f}, look.color}, {center - right + up, {0.0f, 1.0f}, look.color},
                     {center + right + up, {1.0f, 1.0f}, look.color}, {center + right - up, {1.0f, 0.0f}, look.color});
    }
}
