#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/scene/errors.h"

// Calls a method of every enabled handler of its kind on an object, which may be null.
template <class Handler>
void SendPointerEvent(const Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Handler* handler = EventSystem::AsHandler<Handler>(*object->Components()[i]);
        if (handler) RunGuarded([&] { (handler->*method)(event); });
    }
}

// One pointer from its press to its release: who took the press, and whether it has become a drag.
class PointerPress {
public:
    // Sends the press to the handlers of `hit`, which may be null.
    PointerPress(int pointerId, Vector2 position, Object* hit, Camera* camera);

    // The object that a press on this one goes to, or null.
    static Object* TargetOf(const Object* hit);

    int PointerId() const { return event.pointerId; }
    void MoveTo(Vector2 position);
    // `hit` is what the pointer is over now; null gives no click.
    void Release(const Object* hit);

private:
    bool HasMovedEnough() const;
    void BeginDrag();

    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> clickable;
    Ref<Object> draggable;
};
