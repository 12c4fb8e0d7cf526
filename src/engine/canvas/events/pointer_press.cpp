/*
 * Sends the events of one pointer from press to release. The constructor searches upwards from the
 * hit for the objects that take the press, the click and the drag, and MoveTo and Release then
 * send to those, not to what lies under the pointer later. Every send passes the same event
 * member, so its position and drag flag must be set before the call.
 */
#include "engine/canvas/events/pointer_press.h"

#include "engine/render/camera.h"

PointerPress::PointerPress(int pointerId, Vector2 position, Object* hit, Camera* camera)
    : event{.pointerId = pointerId,
            .position = position,
            .pressPosition = position,
            .hitObject = hit,
            .camera = camera},
      pressed(TargetOf(hit)),
      clickable(EventSystem::FindHandler<IPointerClickHandler>(hit)),
      draggable(EventSystem::FindHandler<IDragHandler>(hit)) {
    // Deselects before the press is sent, so that a handler which selects its object then keeps
    // the selection.
    if (pressed != EventSystem::SelectedObject()) EventSystem::SetSelectedObject(nullptr);
    SendPointerEvent(pressed, &IPointerDownHandler::OnPointerDown, event);
    SendPointerEvent(draggable, &IDragHandler::OnPotentialDrag, event);
}

Object* PointerPress::TargetOf(const Object* hit) {
    Object* down = EventSystem::FindHandler<IPointerDownHandler>(hit);
    Object* click = EventSystem::FindHandler<IPointerClickHandler>(hit);
    // When both are found they lie on one chain of parents, so the lower one is the nearer; if
    // they are one object, either answer is the same.
    const bool isClickNearer = click && (!down || click->GetTransform().IsChildOf(down->GetTransform()));
    return isClickNearer ? click : down;
}

void PointerPress::MoveTo(Vector2 position) {
    event.delta = position - std::exchange(event.position, position);
    if (!draggable || event.delta == Vector2(0.0f)) return;
    if (!event.isDragging && HasMovedEnough()) BeginDrag();
    if (event.isDragging) SendPointerEvent(draggable, &IDragHandler::OnDrag, event);
}

void PointerPress::Release(const Object* hit) {
    // Settled before the release is sent, since a handler may change the hierarchy. Two nulls also
    // match, but then the send reaches nobody.
    const bool isClick = clickable == EventSystem::FindHandler<IPointerClickHandler>(hit);
    SendPointerEvent(pressed, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) SendPointerEvent(clickable, &IPointerClickHandler::OnPointerClick, event);
    if (event.isDragging) SendPointerEvent(draggable, &IDragHandler::OnEndDrag, event);
}

bool PointerPress::HasMovedEnough() const {
    const auto* handler = draggable->GetComponent<IDragHandler>();
    if (handler && !handler->UsesDragThreshold()) return true;
    // Measured straight from the press, so small movements to and fro do not add up to a drag.
    return Distance(event.position, event.pressPosition) >= EventSystem::DragThreshold();
}

void PointerPress::BeginDrag() {
    event.isDragging = true;
    if (pressed != draggable) {
        SendPointerEvent(pressed, &IPointerUpHandler::OnPointerUp, event);
        // The pressed object has had its release, and without this Release would send a second
        // one.
        pressed = nullptr;
        clickable = nullptr;
    }
    SendPointerEvent(draggable, &IDragHandler::OnBeginDrag, event);
}
