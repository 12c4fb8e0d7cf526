/*
 * Flattens the canvas hierarchy into one sorted list of graphics. `Collect` starts at each enabled
 * root and `Visit` descends from there, handing down a state that `Enter` and `AddMask` alter on
 * the way. Mask cuts lie in one shared vector, of which each graphic holds a range. Collecting
 * again clears both vectors, so a pointer from `Raycast` or a span from `MaskPlanes` must not be
 * kept across it.
 */
#include "engine/canvas/canvas_contents.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/camera.h"

namespace {

constexpr int kCutsPerRoundCorner = 7;

bool IsScaledToNothing(const Transform& transform) {
    constexpr float kSmallest = 1e-5f;
    return std::abs(transform.LocalScale().x) < kSmallest || std::abs(transform.LocalScale().y) < kSmallest;
}

// The world plane that stands on a line of a rectangle's own space and faces against `outwards`.
Vector4 PlaneThrough(const Matrix4& toWorld, Vector2 point, Vector2 outwards) {
    // The direction of the line itself, a quarter turn from `outwards`: (1, 0) gives (0, 1).
    const Vector3 along = Normalized(Vector3(toWorld * Vector4(-outwards.y, outwards.x, 0.0f, 0.0f)));
    const Vector3 inwards(toWorld * Vector4(-outwards, 0.0f, 0.0f));
    // Under uneven scaling the transformed inward direction may no longer be at right angles to
    // the line. Taking away its part along the line restores that, and the plane still contains
    // the line.
    const Vector3 normal = Normalized(inwards - along * glm::dot(inwards, along));
    // The last component makes the product zero on the line and positive on the inner side.
    return {normal, -glm::dot(normal, Vector3(toWorld * Vector4(point, 0.0f, 1.0f)))};
}

}  // namespace

bool ShownGraphic::CatchesPointer(Vector2 screenPoint) const {
    if (!TakesPointer()) return false;
    if (graphic->raycastTarget) return true;
    if (!control) return false;
    const std::optional<Vector2> point = control->ScreenPointToLocalPoint(screenPoint, GetCamera());
    return point && !control->GetRect().Contains(*point);
}

const Camera* ShownGraphic::GetCamera() const {
    return isInWorld ? Camera::Main() : nullptr;
}

void CanvasContents::CollectForDrawing(Canvas::RenderMode mode) {
    skipsFaded = true;
    Collect(mode);
}

void CanvasContents::CollectAll() {
    skipsFaded = false;
    Collect(std::nullopt);
}

std::span<const Vector4> CanvasContents::MaskPlanes(const ShownGraphic& shown) const {
    return std::span(planes).subspan(shown.firstPlane, shown.planeCount);
}

std::optional<Vector2> CanvasContents::UnmaskedPoint(const ShownGraphic& shown, Vector2 screenPoint) const {
    const std::optional<Vector2> point = shown.rect->ScreenPointToLocalPoint(screenPoint, shown.GetCamera());
    if (!point) return std::nullopt;
    const Vector4 world(shown.rect->TransformPoint({*point, 0.0f}), 1.0f);
    // A point exactly on a cut is kept. One failing plane is enough to reject it, so nested masks
    // show just their common area.
    const auto cutsItAway = [&](const Vector4& plane) { return glm::dot(plane, world) < 0.0f; };
    return std::ranges::any_of(MaskPlanes(shown), cutsItAway) ? std::nullopt : point;
}

const ShownGraphic* CanvasContents::Raycast(Vector2 screenPoint) const {
    // Goes backwards through the drawing order, so that what is drawn last is hit first.
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        const Graphic& graphic = *shown->graphic;
        if (!shown->CatchesPointer(screenPoint)) continue;
        const Rect& rect = shown->rect->GetRect();
        // A margin of 10 makes a 100 by 40 rectangle catch as 120 by 60. Masks still cut the added
        // border, as the point is tested against them separately.
        const Rect area = Rect::FromCorners(rect.Min() - graphic.hitMargin, rect.Max() + graphic.hitMargin);
        const std::optional<Vector2> point = UnmaskedPoint(*shown, screenPoint);
        if (point && area.Contains(*point) && graphic.IsHitAt(*point)) return &*shown;
    }
    return nullptr;
}

void CanvasContents::Collect(std::optional<Canvas::RenderMode> onlyMode) {
    graphics.clear();
    planes.clear();
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        const Canvas::RenderMode mode = canvas->GetRenderMode();
        if (onlyMode && mode != *onlyMode) continue;

        ShownGraphic state{.isInWorld = mode == Canvas::RenderMode::World, .sortingOrder = canvas->SortingOrder()};
        if (state.isInWorld) {
            // Without a main camera there is no depth to sort by and no view to convert points
            // with, so canvases in the world are left out.
            if (!Camera::Main()) continue;
            const Transform& eye = Camera::Main()->GetTransform();
            state.isHiddenByScenery = canvas->isHiddenByScenery;
            state.depth = glm::dot(canvas->GetTransform().Position() - eye.Position(), eye.Forward());
        }
        Visit(canvas->GetTransform(), state);
    }
    std::ranges::sort(graphics, {}, [](const ShownGraphic& shown) {
        // False sorts before true, so the world comes before overlays, and what scenery can hide
        // comes before what it cannot. At equal order the farther canvas is drawn first: depths 8
        // and 3 become -8 and -3. The sequence settles ties in hierarchy order, which this sort
        // would not preserve by itself.
        return std::tuple(!shown.isInWorld, !shown.isHiddenByScenery, shown.sortingOrder, -shown.depth, shown.sequence);
    });
}

// The state is passed by value, so what one child changes does not reach its siblings. Checking
// the object's own active flag is enough, since inactive parents have already ended the descent.
void CanvasContents::Visit(const Transform& transform, ShownGraphic state) {
    if (!transform.GetObject().IsActiveSelf() || IsScaledToNothing(transform)) return;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        if (!Enter(*rect, state)) return;

        Graphic* graphic = rect->attached.graphic;
        if (graphic && graphic->IsActiveAndEnabled()) {
            state.graphic = graphic;
            state.rect = rect;
            state.sequence = graphics.size();
            graphics.push_back(state);
        }
        const RectMask* mask = rect->attached.mask;
        // The mask is added after the object's own graphic was stored, so it cuts the children but
        // not that graphic.
        if (mask && mask->IsEnabled()) AddMask(*rect, *mask, state);
    }
    for (const Transform* child : transform.Children()) Visit(*child, state);
}

// Applies the object's canvas and group, and says whether anything on or below it is wanted.
bool CanvasContents::Enter(const RectTransform& rect, ShownGraphic& state) const {
    if (const Canvas* canvas = rect.attached.canvas) {
        if (!canvas->IsEnabled()) return false;
        if (const GraphicRaycaster* raycaster = rect.attached.raycaster) state.hasRaycaster = raycaster->IsEnabled();
        if (canvas->OverrideSorting()) {
            state.sortingOrder = canvas->SortingOrder();
            // Drops the cuts of the masks above, while the faded alpha of the groups above still
            // applies.
            state.planeCount = 0;
        }
    }
    const CanvasGroup* group = rect.attached.group;
    // Two nested groups at 0.5 leave 0.25. Once the product is 0 nothing below can raise it, which
    // lets drawing skip the whole branch.
    if (group && group->IsEnabled()) state.groupAlpha *= group->Alpha();
    if (rect.attached.control) state.control = &rect;
    return !skipsFaded || state.groupAlpha > 0.0f;
}

void CanvasContents::AddMask(const RectTransform& rect, const RectMask& mask, ShownGraphic& state) {
    // The cuts of the masks above come first, so that each graphic's planes lie together.
    const std::size_t first = planes.size();
    // Copied rather than extended in place, because siblings and graphics already stored still
    // refer to the old range. Four inherited cuts and a square mask make a new range of eight.
    for (std::size_t i = 0; i < state.planeCount; ++i) planes.push_back(Vector4(planes[state.firstPlane + i]));

    // An inset larger than half the size would turn the rectangle inside out, so it stops at zero.
    const Vector2 halfSize = glm::max(rect.Size() * 0.5f - mask.inset, 0.0f);
    const float radius = Clamp(mask.cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    const int cutsPerCorner = radius > 0.0f ? kCutsPerRoundCorner : 1;
    for (Vector2 side : {Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(-1.0f, 0.0f), Vector2(0.0f, -1.0f)}) {
        const Vector2 nextSide(-side.y, side.x);
        // For half sizes of 100 and 50 and a radius of 20, the first corner's arc is centred 80
        // and 30 from the middle. With radius 0 this is the corner itself.
        const Vector2 cornerCenter = rect.GetRect().Center() + (side + nextSide) * (halfSize - radius);
        for (int cut = 0; cut < cutsPerCorner; ++cut) {
            // Cut 0 is the straight side. Seven cuts step by about 12.9 degrees up to 77.1, and
            // the one at 90 is left to the next side, so a rounded mask has 28 planes and a square
            // one 4.
            const float angle = 0.5f * kPi * static_cast<float>(cut) / static_cast<float>(cutsPerCorner);
            const Vector2 outwards = side * std::cos(angle) + nextSide * std::sin(angle);
            planes.push_back(PlaneThrough(rect.LocalToWorld(), cornerCenter + outwards * radius, outwards));
        }
    }
    state.firstPlane = first;
    state.planeCount = planes.size() - first;
}
