#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_hooks.h"
#include "engine/render/renderer.h"

// The base of lines and trails: an unlit band through points, whose width and colour change from its start to its end.
// The material gives the blending, and the texture, whose x runs along the band.
class RibbonRenderer : public Renderer, private TransparentDrawable {
public:
    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Faces up, as a marking on the ground does, and not towards the camera.
    bool liesFlat = false;

protected:
    // In world space, from the start to the end; good until the next call on any ribbon.
    virtual std::span<const Vector3> Points() const = 0;
    // Room for `Points` to build its answer in; emptied by each call.
    static std::vector<Vector3>& Scratch();

private:
    void DrawTransparent(const View& view, WorldBatch& batch) override;
};

// A band through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  // else the positions are local to the object

private:
    std::span<const Vector3> Points() const override;
};

// A band behind a moving object; its start is at the object. It forgets its points when it is disabled.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0.0f; }

    void Clear() { samples.clear(); }

    void OnLateFrame() override;
    void OnDisable() override;

    float time = 0.2f;                // seconds that a point lasts; at 0 or less nothing is drawn
    float minVertexDistance = 0.25f;  // units between points
    bool emitting = true;

private:
    struct Sample {
        Vector3 position;
        float time;
    };

    std::span<const Vector3> Points() const override;

    std::vector<Sample> samples;  // oldest first
};
