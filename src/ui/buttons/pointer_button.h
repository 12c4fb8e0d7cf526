#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

// What the studio's buttons share: the click's listeners, a switch, and the memory of a click for those that click
// only once each time that they are enabled or reset.
class PointerButton : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    // Never doubles a listener; with `resetAll` it becomes the only one.
    void AddListener(Callback<> action, bool resetAll = false) {
        if (resetAll) onClick.Clear();
        onClick.Remove(action);
        onClick.Add(std::move(action));
    }

    virtual void SetState(bool enable) { interactable = enable; }
    virtual void InvokeOnClick() { onClick(); }
    void ResetInvokeState() { invoked = false; }

    void OnEnable() override {
        MarkAsControl(*this);
        ResetInvokeState();
    }

protected:
    bool invoked = false;
};
