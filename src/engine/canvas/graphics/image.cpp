/*
 * Turns a sprite into triangles. DrawnArea picks the rectangle, GridOver divides it into three
 * columns and three rows, and PopulateMesh cuts each cell to the fill before adding it. OpacityAt
 * uses the same area and grid to turn a point into a place on the sprite. Without a border the
 * outer columns and rows have no size, which leaves the middle cell.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/canvas/graphics/convex_polygon.h"

// ConvexPolygon::Cut calls this for each new corner. The colour is taken from one end, as the
// corners of a cell here all have the same.
static CanvasVertex Mix(const CanvasVertex& a, const CanvasVertex& b, float t) {
    return {LerpUnclamped(a.position, b.position, t), LerpUnclamped(a.uv, b.uv, t), a.color};
}

namespace {

using Cell = ConvexPolygon<CanvasVertex>;

// Keeps what lies on the side of a line through `point` that `inwards` points to.
Cell CutAt(Cell cell, Vector2 point, Vector2 inwards) {
    cell.Cut([&](const CanvasVertex& vertex) { return glm::dot(vertex.position - point, inwards); });
    return cell;
}

void AddCell(CanvasMesh& mesh, const Cell& cell) {
    cell.ForEachTriangle([&](const auto&... corners) { mesh.AddTriangle(corners...); });
}

// `side` is 1 for a sweep that starts to the right, and -1 for one to the left. Each half of it is convex.
void AddSwept(CanvasMesh& mesh, const Cell& cell, Vector2 center, float amount, float side) {
    const float angle = amount * 2.0f * kPi;
    // Points from the hand back into the part already swept. At amount 0.25 and side 1 the angle
    // is a quarter turn and this is (0, 1), so the right half keeps what is above the centre: the
    // top right quarter.
    const Vector2 behindHand(-side * std::cos(angle), std::sin(angle));
    const Cell firstHalf = CutAt(cell, center, {side, 0.0f});
    // A sweep beyond half a turn is not convex, so it is added as a full first half and a cut
    // second one.
    if (amount <= 0.5f) return AddCell(mesh, CutAt(firstHalf, center, behindHand));
    AddCell(mesh, firstHalf);
    AddCell(mesh, CutAt(CutAt(cell, center, {-side, 0.0f}), center, behindHand));
}

void AddFilled(CanvasMesh& mesh, const Cell& cell, const Rect& area, Image::Fill fill, float amount) {
    // Measured over the whole area and not the cell, so that the nine cells fill as one picture.
    // With a width of 200 and an amount of 0.25, LeftToRight cuts 50 from the left edge.
    const Vector2 fromMin = area.Min() + area.Size() * amount;
    const Vector2 fromMax = area.Max() - area.Size() * amount;
    switch (amount < 1.0f ? fill : Image::Fill::None) {
        case Image::Fill::None: return AddCell(mesh, cell);
        case Image::Fill::LeftToRight: return AddCell(mesh, CutAt(cell, fromMin, {-1.0f, 0.0f}));
        case Image::Fill::RightToLeft: return AddCell(mesh, CutAt(cell, fromMax, {1.0f, 0.0f}));
        case Image::Fill::BottomToTop: return AddCell(mesh, CutAt(cell, fromMin, {0.0f, -1.0f}));
        case Image::Fill::TopToBottom: return AddCell(mesh, CutAt(cell, fromMax, {0.0f, 1.0f}));
        case Image::Fill::Clockwise: return AddSwept(mesh, cell, area.Center(), amount, 1.0f);
        case Image::Fill::Anticlockwise: return AddSwept(mesh, cell, area.Center(), amount, -1.0f);
    }
}

}  // namespace

void Image::SetSprite(Sprite value) {
    if (Change(sprite, value)) MarkLayoutDirty();
}

float Image::OpacityAt(Vector2 localPoint) const {
    const Rect area = DrawnArea();
    if (!area.Contains(localPoint) || (fill != Fill::None && fillAmount < 1.0f)) return 0.0f;

    const Grid grid = GridOver(area);
    Vector2 uv;
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Steps past cells without size, so that a point on an unsliced image ends up in the
        // middle one.
        std::size_t cell = 0;
        while (cell < 2 && localPoint[axis] >= grid.positions[cell + 1][axis]) ++cell;
        const float across = InverseLerp(grid.positions[cell][axis], grid.positions[cell + 1][axis], localPoint[axis]);
        uv[axis] = Lerp(grid.uvs[cell][axis], grid.uvs[cell + 1][axis], across);
    }
    return sprite.AlphaAt(uv);
}

float Image::PreferredSize(Axis axis) const {
    const Vector4 border = sprite.Border();
    // A sliced image asks only for its two borders, since the middle can shrink to nothing: 10 and
    // 14 at a border scale of 2 give 48.
    return IsSliced() ? (border[axis] + border[axis + 2]) * borderScale : sprite.Size()[axis];
}

void Image::PopulateMesh(CanvasMesh& mesh) {
    const Rect area = DrawnArea();
    if (area.width <= 0.0f || area.height <= 0.0f || (fill != Fill::None && fillAmount <= 0.0f)) return;

    const Grid grid = GridOver(area);
    const auto crossing = [&](std::size_t column, std::size_t row) {
        return CanvasVertex{{grid.positions[column].x, grid.positions[row].y}, {grid.uvs[column].x, grid.uvs[row].y}};
    };
    mesh.UseSprite(sprite, grid.magnification);
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            // Skips cells without size, such as the middle when the borders have shrunk until they
            // meet.
            if (grid.positions[x + 1].x <= grid.positions[x].x || grid.positions[y + 1].y <= grid.positions[y].y)
                continue;
            const Cell cell{crossing(x, y), crossing(x, y + 1), crossing(x + 1, y + 1), crossing(x + 1, y)};
            AddFilled(mesh, cell, area, fill, fillAmount);
        }
    }
}

Rect Image::DrawnArea() const {
    const Rect& rect = GetRectTransform().GetRect();
    if (!preserveAspect || !sprite) return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle has room for 2 and 4 times its size; the
    // smaller wins, which gives 200 by 100.
    const Vector2 room = rect.Size() / sprite.Size();
    const Vector2 halfSize = sprite.Size() * std::min(room.x, room.y) * 0.5f;
    return Rect::FromCorners(rect.Center() - halfSize, rect.Center() + halfSize);
}

Image::Grid Image::GridOver(const Rect& area) const {
    if (!IsSliced()) {
        const Vector2 stretch = sprite ? area.Size() / sprite.Size() : Vector2(1.0f);
        return {{area.Min(), area.Min(), area.Max(), area.Max()},
                {Vector2(0.0f), Vector2(0.0f), Vector2(1.0f), Vector2(1.0f)},
                std::max(stretch.x, stretch.y)};
    }

    const Vector4 border = sprite.Border();
    const Vector2 lower(border.x, border.y);
    const Vector2 upper(border.z, border.w);
    // Both axes shrink alike, so that a round corner stays round.
    float scale = borderScale;
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float needed = lower[axis] + upper[axis];
        // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide. The
        // second axis starts from that scale and can only lower it.
        if (needed * scale > area.Size()[axis]) scale = area.Size()[axis] / needed;
    }
    // The uvs keep the sprite's own border whatever the scale, so a smaller corner still shows its
    // whole picture.
    return {{area.Min(), area.Min() + lower * scale, area.Max() - upper * scale, area.Max()},
            {Vector2(0.0f), lower / sprite.Size(), 1.0f - upper / sprite.Size(), Vector2(1.0f)},
            scale};
}
