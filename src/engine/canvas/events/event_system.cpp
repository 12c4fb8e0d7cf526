/*
 * Once a frame, SendEvents follows every pointer through a PointerPress that lives from press to
 * release, and then passes on the wheel. What a pointer hits is found by a raycast through the
 * collected canvas contents. The state belongs to the file and not to a component, so events flow
 * even when no EventSystem has been created.
 */
#include "engine/canvas/events/event_system.h"

#include <algorithm>

#include "engine/canvas/canvas_contents.h"
#include "engine/canvas/events/pointer_press.h"
#include "engine/input/pointers.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/screen.h"

namespace {

constexpr float kDragThreshold = 0.02f;  // of the screen's shorter side

Ref<EventSystem> current;
Ref<Object> selected;
std::vector<PointerPress> presses;
CanvasContents contents;

// With no current system, input is on; only one that exists and is disabled stops it.
bool IsSwitchedOn() {
    return !current || current->IsActiveAndEnabled();
}

void Follow(const Pointer& pointer) {
    if (pointer.state.wasPressed) {
        Object* hit = EventSystem::ObjectAt(pointer.position);
        Camera* camera = hit ? Canvas::Of(hit->GetTransform())->GetCamera() : nullptr;
        // A press on nothing is followed too, with a null object and camera.
        presses.emplace_back(pointer.id, pointer.position, hit, camera);
    }
    const auto press = std::ranges::find(presses, pointer.id, &PointerPress::PointerId);
    // A pointer still held after the presses were cleared is ignored until it is pressed anew.
    if (press == presses.end()) return;
    // Moved before the release, so that the press ends at its last position. A tap that starts and
    // ends in one frame passes through all the steps.
    press->MoveTo(pointer.position);
    if (pointer.state.wasReleased) {
        press->Release(pointer.wasCancelled ? nullptr : EventSystem::ObjectAt(pointer.position));
        presses.erase(press);
    }
}

void TurnWheel() {
    const PointerEvent event{.position = Mouse::Position(), .scrollDelta = Mouse::Wheel()};
    if (event.scrollDelta == Vector2(0.0f)) return;
    // Climbs from the graphic that was hit, so the wheel also works over the items inside a
    // scrolling area.
    const Object* target = EventSystem::FindHandler<IScrollHandler>(EventSystem::ObjectAt(event.position));
    SendPointerEvent(target, &IScrollHandler::OnScroll, event);
}

// Any handler may switch the system off, so that is asked again and again.
void SendEvents() {
    for (const Pointer& pointer : Pointers::All()) {
        if (IsSwitchedOn()) Follow(pointer);
    }
    if (IsSwitchedOn()) return TurnWheel();
    for (PointerPress& press : presses) press.Release(nullptr);
    presses.clear();
}

}  // namespace

EventSystem* EventSystem::Current() {
    return current;
}

Object* EventSystem::SelectedObject() {
    return selected;
}

void EventSystem::SetSelectedObject(Object* object) {
    selected = object;
}

Object* EventSystem::ObjectAt(Vector2 screenPoint) {
    // Collected anew at each call, as handlers may have changed the canvases since the last one.
    contents.CollectAll();
    const ShownGraphic* hit = contents.Raycast(screenPoint);
    return hit ? &hit->rect->GetObject() : nullptr;
}

bool EventSystem::IsPointerOverInterface(int pointerId) {
    if (pointerId == Pointer::kMouseId) return ObjectAt(Mouse::Position()) != nullptr;
    const Pointer* pointer = Pointers::Find(pointerId);
    return pointer && ObjectAt(pointer->position);
}

float EventSystem::DragThreshold() {
    // On a screen of 1080 by 1920 pixels this is 21.6.
    return kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
}

void EventSystem::Click(Object& object, const PointerEvent& event) {
    SendPointerEvent(&object, &IPointerClickHandler::OnPointerClick, event);
}

void EventSystem::Install() {
    static bool isInstalled = false;
    // A second registration would handle every press twice a frame.
    if (!std::exchange(isInstalled, true)) FrameLoop::AddSystem(Stage::Pointer, &SendEvents);
}

void EventSystem::OnCreate() {
    current = this;
}
