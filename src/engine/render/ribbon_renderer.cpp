/*
 * A ribbon becomes a strip of quads along the path that Points gives. Submit puts it on the draw
 * list if the path has any length, and DrawTransparent asks for the path again and builds the
 * quads. Lines take their path from fixed positions, while trails record samples in OnLateFrame
 * and drop them as they expire. Paths may be built in one vector shared by all ribbons, so a span
 * must be used up before Points is called again.
 */
#include "engine/render/ribbon_renderer.h"

#include <algorithm>

#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

float PathLength(std::span<const Vector3> points) {
    float length = 0.0f;
    for (std::size_t index = 1; index < points.size(); ++index) length += Distance(points[index - 1], points[index]);
    return length;
}

// Halfway between the directions of the two segments that meet at a point.
Vector3 DirectionAt(std::span<const Vector3> points, std::size_t index) {
    // At either end of the path the index is held in range, so the point stands in for its missing
    // neighbour and that difference is zero.
    const Vector3 before = points[index == 0 ? 0 : index - 1];
    const Vector3 after = points[std::min(index + 1, points.size() - 1)];
    return Normalized(points[index] - before) + Normalized(after - points[index]);
}

}  // namespace

std::vector<Vector3>& RibbonRenderer::Scratch() {
    static std::vector<Vector3> points;
    points.clear();
    return points;
}

Bounds RibbonRenderer::GetBounds() const {
    const Bounds path = Bounds::Around(Points());
    // Adding the full width to the size leaves half of it on each side, which is how far the
    // band's edges reach from the path.
    return Bounds::FromCenter(path.Center(), path.Size() + std::max(startWidth, endWidth));
}

void RibbonRenderer::Submit(DrawList& list) {
    // Besides skipping empty paths, this keeps DrawTransparent from dividing by a length of zero.
    if (PathLength(Points()) > 0.0f) list.AddTransparent(*this, GetBounds(), sortingOrder);
}

void RibbonRenderer::DrawTransparent(const View& view, WorldBatch& batch) {
    const Material& material = *SharedMaterial();
    const Texture* texture = material.texture.RepeatingTexture();
    // Keeping only the fraction holds the coordinate small however long the program runs; whole
    // repeats of the texture make no difference.
    const Vector2 scrolled = glm::fract(material.scroll * Time::Now());
    const Color tint = Tint();
    const std::span<const Vector3> points = Points();
    const float length = PathLength(points);
    batch.SetTexture(texture, false);

    float travelled = 0.0f;
    BatchVertex left;
    BatchVertex right;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector3 point = points[index];
        if (index > 0) travelled += Distance(points[index - 1], point);
        const float along = travelled / length;
        // Square to both the path and the line towards the viewer, so the band turns its face to
        // the camera, or upwards when it lies flat.
        const Vector3 across =
            Normalized(glm::cross(liesFlat ? kUp : view.position - point, DirectionAt(points, index)));
        const Vector3 half = across * Lerp(startWidth, endWidth, along) / 2.0f;
        const Rgba8 color =
            WorldBatch::Pack(Lerp(startColor, endColor, along) * tint, material.blend == BlendMode::Additive);

        const Vector2 uv = scrolled + Vector2(travelled * material.tiling.x, 0.0f);
        const BatchVertex nextLeft{point - half, texture ? uv : Atlas::WhiteUv(), color};
        const BatchVertex nextRight{point + half, texture ? uv + Vector2(0.0f, material.tiling.y) : Atlas::WhiteUv(),
                                    color};
        // The first point only sets the starting edge. Later quads reuse the previous edge, so the
        // band has no gaps at its bends.
        if (index > 0) batch.AddQuad(left, nextLeft, nextRight, right);
        left = nextLeft;
        right = nextRight;
    }
}

std::span<const Vector3> LineRenderer::Points() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3>& points = Scratch();
    for (const Vector3& position : positions) points.push_back(GetTransform().TransformPoint(position));
    return points;
}

void TrailRenderer::OnLateFrame() {
    if (time <= 0.0f) {
        Clear();
        return;
    }
    // The newest of the expired points stays, so that the end can slide from it towards the next.
    const float expiry = Time::Now() - time;
    while (samples.size() > 1 && samples[1].time <= expiry) samples.erase(samples.begin());
    // A lone expired point has no later one to slide towards. An emitting trail starts again below
    // with a fresh sample.
    if (samples.size() == 1 && samples[0].time <= expiry) Clear();

    const Vector3 position = GetTransform().Position();
    if (emitting && (samples.empty() || Distance(samples.back().position, position) >= minVertexDistance)) {
        samples.push_back({position, Time::Now()});
    }
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

std::span<const Vector3> TrailRenderer::Points() const {
    std::vector<Vector3>& points = Scratch();
    if (time <= 0.0f || samples.empty()) return points;

    if (emitting) points.push_back(GetTransform().Position());
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) points.push_back(sample->position);
    // The samples were added newest first, so the last point is the oldest sample. With samples
    // from 0.7 and 0.9, a lifetime of 0.2 and the clock at 1.0, the expiry of 0.8 puts the band's
    // end halfway between the two.
    if (samples.size() > 1) {
        const float expired = InverseLerp(samples[0].time, samples[1].time, Time::Now() - time);
        points.back() = Lerp(samples[0].position, samples[1].position, expired);
    }
    return points;
}
