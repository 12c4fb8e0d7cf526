#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/scene/object.h"

// Turns the fingers and the mouse into pointer events, at the start of every frame; each finger is followed by itself.
// That goes on from the first canvas on. The component is the switch: while the current one is disabled, the interface
// takes no input, and presses in progress are released without a click.
class EventSystem : public Component {
public:
    // The one created last, or null.
    static EventSystem* Current();

    // The control that was pressed last, unless the game has chosen another. A press elsewhere clears it.
    static Object* SelectedObject();
    static void SetSelectedObject(Object* object);

    // The topmost graphic that the pointer would hit at a screen point, or null.
    static Object* ObjectAt(Vector2 screenPoint);
    // Whether a finger, or the mouse (also with no button down), is over something that the pointer hits.
    static bool IsPointerOverInterface(int pointerId = -1);
    // How far a pointer moves before it drags, in pixels.
    static float DragThreshold();

    // Sends a click to the handlers on an object, as if it had been tapped.
    static void Click(Object& object, const PointerEvent& event = {});

    // The nearest object from this one upwards with an enabled handler of that kind, or null.
    template <class Handler>
    static Object* FindHandler(const Object* object) {
        for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
            for (const auto& component : at->GetObject().Components()) {
                if (AsHandler<Handler>(*component)) return &at->GetObject();
            }
        }
        return nullptr;
    }

    // The component as a handler of that kind if it is one and is enabled, else null.
    template <class Handler>
    static Handler* AsHandler(Component& component) {
        return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    }

    // Hooks the events into the frame; for the canvas.
    static void Install();

    void OnCreate() override;
};
