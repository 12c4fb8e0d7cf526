#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_trigger.h"

namespace Corvane {

using PointerCallback = Callback<const PointerEvent&>;

// Selects the button, clicks it a frame later, and lets the selection go shortly after.
void ClickButton(Ref<Button> button);

// Hands one kind of an object's pointer events to a listener.
void AddEvent(Object& object, EventTriggerType type, PointerCallback handler);
void AddEvent(const Component& component, EventTriggerType type, PointerCallback handler);

}  // namespace Corvane
