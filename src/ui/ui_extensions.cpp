/*
 * Simulates a click on a button, with its selection before and after, and registers pointer
 * listeners through an event trigger that is added to the object if it has none.
 */
#include "ui/ui_extensions.h"

#include "engine/canvas/events/event_system.h"
#include "tween/tween.h"

namespace Corvane {

void ClickButton(Ref<Button> button) {
    constexpr float kSelectedTime = 0.2f;  // seconds after the click
    EventSystem::SetSelectedObject(&button->GetObject());
    // Captures the Ref by value, since ClickButton has returned by the time this runs.
    const auto click = [button] {
        EventSystem::Click(button->GetObject());
        Tween::DelayedCall(kSelectedTime, [] { EventSystem::SetSelectedObject(nullptr); });
    };
    Tween::NextFrame({button, click}, 1, /*unscaledTime=*/true);
}

void AddEvent(Object& object, EventTriggerType type, PointerCallback handler) {
    object.GetOrAddComponent<EventTrigger>().On(type).Add(std::move(handler));
}

void AddEvent(const Component& component, EventTriggerType type, PointerCallback handler) {
    AddEvent(component.GetObject(), type, std::move(handler));
}

}  // namespace Corvane
