#include "content/widgets/spotlight.h"

#include <algorithm>

namespace widgets {

namespace {

// Canvas units from the rectangle: where the shade begins, where it is at full strength, and where it ends.
constexpr float kClearMargin = 12.0f;
constexpr float kShadedMargin = 30.0f;
constexpr float kReach = 8000.0f;

constexpr float kCornerRadius = 36.0f;
constexpr int kPointsPerCorner = 7;
constexpr int kPointCount = 4 * kPointsPerCorner;

// One of the points that go round the hole at a margin, anticlockwise from the top of its right edge.
CanvasVertex RingPoint(const Rect& hole, int point, float margin) {
    const int corner = point % kPointCount / kPointsPerCorner;
    const float turn = static_cast<float>(point % kPointsPerCorner) / (kPointsPerCorner - 1);
    const float angle = (static_cast<float>(corner) + turn) * kPi * 0.5f;
    const float radius = std::min({kCornerRadius, hole.width * 0.5f, hole.height * 0.5f});
    const Vector2 side(corner == 0 || corner == 3 ? 1.0f : -1.0f, corner < 2 ? 1.0f : -1.0f);
    const Vector2 center = hole.Center() + side * (hole.Size() * 0.5f - radius);
    return {.position = center + Vector2(std::cos(angle), std::sin(angle)) * (radius + margin),
            .color = kWhite.WithAlpha(margin > kClearMargin ? 1.0f : 0.0f)};
}

void AddBand(CanvasMesh& mesh, const Rect& hole, float inner, float outer) {
    for (int point = 0; point < kPointCount; ++point) {
        mesh.AddQuad(RingPoint(hole, point, inner), RingPoint(hole, point, outer), RingPoint(hole, point + 1, outer),
                     RingPoint(hole, point + 1, inner));
    }
}

}  // namespace

void Spotlight::PopulateMesh(CanvasMesh& mesh) {
    const Rect& hole = GetRectTransform().GetRect();
    AddBand(mesh, hole, kClearMargin, kShadedMargin);
    AddBand(mesh, hole, kShadedMargin, kReach);
}

}  // namespace widgets
