#pragma once

#include "ui/buttons/pointer_button.h"

// Reports every press and release, whether or not it is interactable, and one click each time that it is enabled or
// reset. Nothing repeats while the finger stays down.
class HoldButton : public PointerButton {
public:
    Event<> onHold;
    Event<> onRelease;

    void AddHoldEvent(Callback<> action) { onHold.Add(std::move(action)); }
    void AddReleaseEvent(Callback<> action) { onRelease.Add(std::move(action)); }

    virtual void InvokeOnHold() { onHold(); }
    virtual void InvokeOnRelease() { onRelease(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool pointerDown = false;
};
