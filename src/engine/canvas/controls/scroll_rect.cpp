#include "engine/canvas/controls/scroll_rect.h"

#include "engine/canvas/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float kRubberStiffness = 0.55f;    // how much of the first pull beyond an end is followed
constexpr float kSpringRate = 18.0f;         // per second
constexpr float kVelocitySmoothing = 18.0f;  // per second
constexpr float kRestingSpeed = 5.0f;        // canvas units a second
constexpr float kRestingDistance = 0.01f;

// How far the content follows a pull beyond its end: less and less, and never a whole view.
float RubberBand(float pull, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return std::copysign((1.0f - 1.0f / (std::abs(pull) * kRubberStiffness / viewSize + 1.0f)) * viewSize, pull);
}

}  // namespace

float ScrollRect::NormalizedPosition(Axis axis) const {
    if (!content) return 0.0f;
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    const float travel = bounds.Size()[axis] - view.Size()[axis];
    return travel > kRestingDistance ? (view.Min()[axis] - bounds.Min()[axis]) / travel : 0.0f;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!content) return;
    Layout::Update();  // the content may just have been filled
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    Vector2 moved = content->AnchoredPosition();
    moved[axis] += view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    content->SetAnchoredPosition(moved);
    velocity[axis] = 0.0f;
}

void ScrollRect::OnPotentialDrag(const PointerEvent& /*event*/) {
    if (!drag) StopMovement();
}

// The finger that came last leads.
void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> start = Viewport().ScreenPointToLocalPoint(event.position - event.delta, event.camera);
    if (!content || !start) return;
    drag = Drag{event.pointerId, *start, content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!content || !drag || drag->pointerId != event.pointerId) return;
    const std::optional<Vector2> point = Viewport().ScreenPointToLocalPoint(event.position, event.camera);
    if (!point) return;

    const Vector2 wanted = drag->contentStart + (*point - drag->pointerStart) * FreeAxes();
    const Vector2 wayBack = WayBack(wanted);
    const Vector2 viewSize = Viewport().Size();
    const Vector2 stretch(RubberBand(-wayBack.x, viewSize.x), RubberBand(-wayBack.y, viewSize.y));
    content->SetAnchoredPosition(wanted + wayBack + (isElastic ? stretch : Vector2(0.0f)));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->pointerId == event.pointerId) drag.reset();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content || drag) return;
    // An ordinary wheel also moves a row.
    const Vector2 notches = event.scrollDelta;
    const Vector2 step = vertical ? -notches : Vector2(notches.y - notches.x, 0.0f);
    const Vector2 wanted = content->AnchoredPosition() + step * wheelStep * FreeAxes();
    content->SetAnchoredPosition(wanted + WayBack(wanted));
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0.0f) return;
    if (drag) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(drag->lastPosition, position);
        velocity = Lerp(velocity, moved / seconds, kVelocitySmoothing * seconds);
    } else {
        Layout::Update();  // or content that has just grown would be pulled back to its old size
        Glide(seconds);
    }
}

void ScrollRect::OnDisable() {
    drag.reset();
    StopMovement();
}

// In the viewport's space. Content that is smaller than the view counts as grown to it, around its pivot.
Rect ScrollRect::ContentBounds() const {
    const Vector2 scale(content->LocalScale());
    const Vector2 size = glm::max(content->Size() * scale, Viewport().Size());
    const Vector2 min = Vector2(content->LocalPosition()) - size * content->Pivot();
    return Rect::FromCorners(min, min + size);
}

// What brings the content from an anchored position back within its ends.
Vector2 ScrollRect::WayBack(Vector2 position) const {
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    const Vector2 shift = position - content->AnchoredPosition();
    const Vector2 gapAtMin = glm::max(bounds.Min() + shift - view.Min(), 0.0f);
    const Vector2 gapAtMax = glm::max(view.Max() - bounds.Max() - shift, 0.0f);
    return (gapAtMax - gapAtMin) * FreeAxes();
}

void ScrollRect::Glide(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 wayBack = WayBack(position);
    if (velocity == Vector2(0.0f) && Length(wayBack) < kRestingDistance) return;

    for (const Axis axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (isElastic && std::abs(wayBack[axis]) >= kRestingDistance) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float beyond = -wayBack[axis];
            const float carry = (speed + kSpringRate * beyond) * seconds;
            const float decay = std::exp(-kSpringRate * seconds);
            position[axis] += wayBack[axis] + (beyond + carry) * decay;
            speed = (speed - kSpringRate * carry) * decay;
        } else {
            speed = std::abs(speed) < kRestingSpeed ? 0.0f : speed * std::pow(decelerationRate, seconds);
            position[axis] += speed * seconds;
        }
    }
    if (!isElastic) {
        const Vector2 excess = WayBack(position);
        position += excess;
        velocity *= Vector2(glm::equal(excess, Vector2(0.0f)));
    }
    content->SetAnchoredPosition(position);
}
