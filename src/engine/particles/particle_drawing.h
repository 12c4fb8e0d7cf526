#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/particles/particle_system.h"

// Draws the particle system of its object on a canvas, in its place among the other graphics. The pointer goes through.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void OnEnable() override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;
};

void DrawParticlesInWorld(const ParticleSystem& system, const View& view, WorldBatch& batch);

// Where an emitter stands in the world. Effects scale evenly, by the x axis.
ParticleStream::Placement PlacementOf(const Transform& emitter);
