#pragma once

#include <vector>

#include "engine/particles/particle_stream.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// One emitter of an effect; Effects::Create builds them from assets. The systems on the objects under it are its
// children, which play and stop with it. Particles are born late in the frame, so an effect may be placed after it is
// played. Deactivating the object stops it and clears its particles.
class ParticleSystem : public Component, private TransparentDrawable {
public:
    // How one particle looks now, in the space of its stream.
    struct Look {
        Sprite sprite;
        float size;
        Color color;
    };

    bool playWhenActivated = false;
    bool deactivateWhenFinished = false;  // once it has played, and it and its children are no longer alive
    bool useUnscaledTime = false;

    explicit ParticleSystem(const EmitterSettings& settings);

    // Starts over, keeping the particles in flight; a loop that is already emitting just goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Still emitting, or some particle still lives.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return stream.IsEmitting(); }
    int ParticleCount() const { return static_cast<int>(stream.Particles().size()); }

    // These are for this system alone, and hold for the particles born from now on.
    float Duration() const { return stream.settings.duration; }
    float StartLifetime() const { return stream.settings.life.high; }
    void SetStartLifetime(float seconds) { stream.settings.life = {seconds, seconds}; }
    void SetStartSize(float size) { stream.settings.size = {size, size}; }
    Color StartColor() const { return stream.settings.colors.front(); }
    void SetStartColor(Color color) { stream.settings.colors = {color}; }

    // The sprite sheet, from which each particle has one. Nothing is drawn while it is empty.
    const std::vector<Sprite>& Sprites() const { return sprites; }
    void SetSprites(std::vector<Sprite> sheet) { sprites = std::move(sheet); }

    // For drawing.
    const ParticleStream& Stream() const { return stream; }
    Look LookOf(const ParticleStream::Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void StepAll();
    static void QueueAll(const View& view, TransparentQueue& queue);

    void Step();
    void DrawTransparent(const View& view, WorldBatch& batch) override;
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    ParticleStream stream;
    std::vector<Sprite> sprites;
    bool isRunning = false;  // from Play until it is finished
};
