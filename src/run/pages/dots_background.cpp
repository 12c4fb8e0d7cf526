/*
 * Draws the whole pattern as one mesh, shifted by a drift that OnFrame advances and PopulateMesh
 * turns into an offset.
 */
#include "run/pages/dots_background.h"

#include "engine/scene/game_time.h"

namespace Corvane {
namespace {

constexpr float kDotSpacing = 150.0f;
constexpr float kDotSize = 34.0f;
constexpr Rect kWholeSprite{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

void BackgroundUI::SetPattern(Color base, Color dots, Vector2 speed) {
    Change(baseColor, base);
    Change(dotsColor, dots);
    movingSpeed = speed;
}

void BackgroundUI::OnFrame() {
    // The pattern repeats after one spacing, so dropping the whole part shows no jump: 0.95 + 0.1
    // becomes 0.05. Unscaled time keeps the dots moving when the time scale is 0.
    Change(drift, glm::fract(drift + movingSpeed * Time::UnscaledDelta()));
}

void BackgroundUI::PopulateMesh(CanvasMesh& mesh) {
    const Rect& area = GetRectTransform().GetRect();
    mesh.AddRect(area, kWholeSprite, baseColor);

    mesh.UseSprite(Sprite("ui/circle_plain"));
    const Vector2 origin = Vector2(area.x, area.y) + drift * kDotSpacing;
    const Vector2Int counts(area.Size() / kDotSpacing + 1.0f);
    // Starts before the edge because the drift pushes the grid inwards: at 0.9, column 0 begins
    // 135 units in.
    for (int row = -2; row < counts.y; ++row) {
        for (int column = -2; column < counts.x; ++column) {
            // Each cell has a dot in its corner and another in its middle.
            for (const float shift : {0.0f, 0.5f}) {
                const Vector2 corner = origin + (Vector2(column, row) + shift) * kDotSpacing;
                mesh.AddRect({corner.x, corner.y, kDotSize, kDotSize}, kWholeSprite, dotsColor);
            }
        }
    }
}

}  // namespace Corvane
