#pragma once

#include <array>

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Hands the pointer events of its object to listeners, for code that is not a component on that object. It takes all
// of these kinds, whether or not anyone listens.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    Event<const PointerEvent&>& On(EventTriggerType type) { return events[static_cast<std::size_t>(type)]; }

    void OnPointerDown(const PointerEvent& event) override { On(EventTriggerType::PointerDown)(event); }
    void OnPointerUp(const PointerEvent& event) override { On(EventTriggerType::PointerUp)(event); }
    void OnPointerClick(const PointerEvent& event) override { On(EventTriggerType::PointerClick)(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(EventTriggerType::BeginDrag)(event); }
    void OnDrag(const PointerEvent& event) override { On(EventTriggerType::Drag)(event); }
    void OnEndDrag(const PointerEvent& event) override { On(EventTriggerType::EndDrag)(event); }

private:
    std::array<Event<const PointerEvent&>, static_cast<std::size_t>(EventTriggerType::EndDrag) + 1> events;
};
