#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

// Reports every press and release, whether or not it is interactable, and one click each time that it is enabled or
// reset. Nothing repeats while the finger stays down.
class HoldButton : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    Event<> onHold;
    Event<> onRelease;

    // Never doubles a listener; with `resetAll` it becomes the only one.
    void AddListener(Callback<> action, bool resetAll = false);
    void AddHoldEvent(Callback<> action) { onHold.Add(std::move(action)); }
    void AddReleaseEvent(Callback<> action) { onRelease.Add(std::move(action)); }

    virtual void SetState(bool enable) { interactable = enable; }
    void ResetInvokeState() { invoked = false; }

    virtual void InvokeOnClick() { onClick(); }
    virtual void InvokeOnHold() { onHold(); }
    virtual void InvokeOnRelease() { onRelease(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override { ResetInvokeState(); }

private:
    bool invoked = false;
    bool pointerDown = false;
};
