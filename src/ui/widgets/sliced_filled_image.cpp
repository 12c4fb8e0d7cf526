/*
 * Builds the mesh of a partly filled sprite and answers hit tests on it. PopulateMesh takes the
 * whole sprite as one quad, or cuts it into nine cells when it has a border; either way
 * AddFilledQuad trims each quad to its share of the fill. SlicePositions gives the cutting lines
 * to both the mesh and the hit test, and FillAxis and IsReversed reduce the four directions to an
 * axis and an end to start from, so the rest of the code needs no case for each.
 */
#include "ui/widgets/sliced_filled_image.h"

#include "tween/cases/property_case.h"

namespace Corvane {

namespace {

constexpr float kSmallestFill = 0.001f;

// The two halves of a (left, bottom, right, top) margin.
Vector2 Lower(Vector4 margin) {
    return {margin.x, margin.y};
}
Vector2 Upper(Vector4 margin) {
    return {margin.z, margin.w};
}

// The part of a sprite that is left inside a margin, as fractions of its size.
Rect UvInside(Sprite sprite, Vector4 margin) {
    // A sprite 100 wide with margins of 20 on the left and 10 on the right gives 0.2 to 0.9.
    return Rect::FromCorners(Lower(margin) / sprite.Size(), 1.0f - Upper(margin) / sprite.Size());
}

// Keeps a share of a rectangle along one axis, from its lower or, reversed, from its upper end.
Rect Shortened(const Rect& rect, Axis axis, bool isReversed, float share) {
    Vector2 min = rect.Min();
    Vector2 max = rect.Max();
    // From 10 to 50 with a share of 0.25, this keeps 10 to 20, or 40 to 50 when reversed.
    const float length = rect.Size()[axis] * share;
    if (isReversed) {
        min[axis] = max[axis] - length;
    } else {
        max[axis] = min[axis] + length;
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void SlicedFilledImage::SetSprite(Sprite value) {
    // PreferredSize depends on the sprite's border, so a new sprite can change the layout too.
    if (Change(m_Sprite, value)) MarkLayoutDirty();
}

void SlicedFilledImage::SetOverrideSprite(Sprite value) {
    if (Change(m_OverrideSprite, value)) MarkLayoutDirty();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier is a divisor for borders and padding, so it must stay above zero.
    if (Change(m_PixelsPerUnitMultiplier, std::max(value, 0.01f))) MarkLayoutDirty();
}

float SlicedFilledImage::PreferredSize(Axis axis) const {
    if (!ActiveSprite()) return 0.0f;
    const Vector4 border = ActiveSprite().Border();
    // The least size that shows both borders unsquashed: borders of 12 and 8 at a multiplier of 2
    // ask for 10.
    return (Lower(border) + Upper(border))[axis] / PixelsPerUnit();
}

bool SlicedFilledImage::IsHitAt(Vector2 localPoint) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const Sprite sprite = ActiveSprite();
    if (!sprite) return true;

    const Slices positions = SlicePositions();
    const Rect inner = UvInside(sprite, sprite.Border());
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 point = localPoint - rect.Min();
    Vector2 uv;
    // Maps the point back to the sprite piece by piece, since borders and middle stretch
    // differently. With borders of 20 in a rectangle 100 wide and a sprite 50 wide, the inner
    // lines lie at 0.4 and 0.6 of the sprite: a point at 10 maps to 0.2, and one at 50 to 0.5.
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float at = point[axis];
        const float lower = positions[1][axis];
        const float upper = positions[2][axis];
        if (at < lower) {
            uv[axis] = inner.Min()[axis] * InverseLerp(0.0f, lower, at);
        } else if (at > upper) {
            uv[axis] = Lerp(inner.Max()[axis], 1.0f, InverseLerp(upper, rect.Size()[axis], at));
        } else {
            uv[axis] = Lerp(inner.Min()[axis], inner.Max()[axis], InverseLerp(lower, upper, at));
        }
    }

    const float along = IsReversed() ? 1.0f - uv[FillAxis()] : uv[FillAxis()];
    return along <= m_FillAmount && sprite.AlphaAt(uv) >= alphaHitTestMinimumThreshold;
}

void SlicedFilledImage::PopulateMesh(CanvasMesh& mesh) {
    if (!ActiveSprite()) return Graphic::PopulateMesh(mesh);
    if (m_FillAmount < kSmallestFill) return;
    if (HasBorder()) {
        AddSliced(mesh);
    } else {
        AddWhole(mesh);
    }
}

Axis SlicedFilledImage::FillAxis() const {
    return m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left ? kHorizontal : kVertical;
}

bool SlicedFilledImage::IsReversed() const {
    return m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
}

// From the rectangle's lower left corner.
SlicedFilledImage::Slices SlicedFilledImage::SlicePositions() const {
    const Vector2 size = GetRectTransform().Size();
    const Vector4 padding = ActiveSprite().Padding() / PixelsPerUnit();
    const Vector4 border = ActiveSprite().Border() / PixelsPerUnit();
    Vector2 fit(1.0f);
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Borders that need more room than there is shrink together, on this axis alone: 30 and 30
        // in a width of 40 become 20 and 20, and the two inner lines meet.
        const float needed = (Lower(border) + Upper(border))[axis];
        if (needed > 0.0f && needed > size[axis]) fit[axis] = size[axis] / needed;
    }
    return {Lower(padding), Lower(border) * fit, size - Upper(border) * fit, size - Upper(padding)};
}

// Moves the two slices at the far end back to where the fill ends, but not across the near border.
void SlicedFilledImage::CarryFarBorder(Slices& positions) const {
    const Axis axis = FillAxis();
    const float size = GetRectTransform().Size()[axis];
    // With a width of 100, borders of 20 and a fill of 0.5, the far lines move from 80 and 100 to
    // 30 and 50. At 0.3 only 30 is left for 40 of borders, so the inner line stops at 20 and the
    // far border is squeezed into 20 to 30.
    const float borders = positions[1][axis] + (size - positions[2][axis]);
    const float missing = size * (1.0f - m_FillAmount);
    const bool isCramped = positions[3][axis] - positions[0][axis] - missing < borders;
    if (IsReversed()) {
        positions[0][axis] += missing;
        positions[1][axis] = isCramped ? positions[2][axis] : positions[1][axis] + missing;
    } else {
        positions[3][axis] -= missing;
        positions[2][axis] = isCramped ? positions[1][axis] : positions[2][axis] - missing;
    }
}

void SlicedFilledImage::AddWhole(CanvasMesh& mesh) const {
    const Sprite sprite = ActiveSprite();
    const Rect& rect = GetRectTransform().GetRect();
    const Rect uv = UvInside(sprite, sprite.Padding());
    const Vector2 stretch = rect.Size() / sprite.Size();
    mesh.UseSprite(sprite, std::max(stretch.x, stretch.y));
    // Padding stretches with the picture: 10 empty units on the left of a sprite 100 wide become
    // 20 when it is drawn 200 wide.
    const Rect area = Rect::FromCorners(rect.Min() + rect.Size() * uv.Min(), rect.Min() + rect.Size() * uv.Max());
    AddFilledQuad(mesh, area, uv, m_FillAmount);
}

void SlicedFilledImage::AddSliced(CanvasMesh& mesh) const {
    const Sprite sprite = ActiveSprite();
    const Rect outer = UvInside(sprite, sprite.Padding());
    const Rect inner = UvInside(sprite, sprite.Border());
    const Slices uvs{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    Slices positions = SlicePositions();

    const Axis axis = FillAxis();
    // Taken before the far border moves, so that the fill is still measured against the full bar.
    // Measured afterwards, a bar already shortened to half would be cut in half again.
    const float start = positions[0][axis];
    const float length = positions[3][axis] > start ? positions[3][axis] - start : 1.0f;
    if (m_PreserveBorder) CarryFarBorder(positions);

    const auto cellOf = [](const Slices& lines, std::size_t column, std::size_t row, Vector2 origin) {
        return Rect::FromCorners(origin + Vector2(lines[column].x, lines[row].y),
                                 origin + Vector2(lines[column + 1].x, lines[row + 1].y));
    };
    const Vector2 corner = GetRectTransform().GetRect().Min();
    mesh.UseSprite(sprite, 1.0f / PixelsPerUnit());
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !m_FillCenter) continue;
            const std::size_t along = axis == kHorizontal ? column : row;
            // With a width of 90, borders of 30 and a fill of 0.5, the near cell is drawn whole,
            // the middle one, from 1/3 to 2/3, gets a share of 0.5, and the far one is skipped.
            const float lower = (positions[along][axis] - start) / length;
            const float upper = (positions[along + 1][axis] - start) / length;
            const float from = IsReversed() ? 1.0f - upper : lower;
            // Besides empty cells, this drops a far cell turned inside out, which happens when the
            // carried outer line has passed the near border.
            if (from >= m_FillAmount || upper <= lower) continue;
            AddFilledQuad(mesh, cellOf(positions, column, row, corner), cellOf(uvs, column, row, Vector2(0.0f)),
                          (m_FillAmount - from) / (upper - lower));
        }
    }
}

void SlicedFilledImage::AddFilledQuad(CanvasMesh& mesh, const Rect& area, const Rect& uv, float fill) const {
    const float share = std::min(fill, 1.0f);
    // Area and picture lose the same share, so the sprite is cropped and not squeezed.
    mesh.AddRect(Shortened(area, FillAxis(), IsReversed(), share), Shortened(uv, FillAxis(), IsReversed(), share));
}

// The tween writes through SetFillAmount, so an easing that overshoots is still held between 0 and
// 1.
TweenHandle DOFillAmount(Ref<SlicedFilledImage> image, float resultValue, TweenTiming timing) {
    using TweenCaseSlicedImageFill =
        PropertyCase<SlicedFilledImage, float, &SlicedFilledImage::FillAmount, &SlicedFilledImage::SetFillAmount>;
    return MakeTween<TweenCaseSlicedImageFill>(image, resultValue).StartTween(timing);
}

}  // namespace Corvane
