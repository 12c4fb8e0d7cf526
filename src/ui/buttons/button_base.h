#pragma once

#include <string>

#include "engine/scene/maths.h"
#include "ui/buttons/pointer_button.h"

// A button that shrinks a little while it is pressed, also at time scale 0.
class ButtonBase : public PointerButton {
public:
    static constexpr float ZoomOutTime = 0.1f;  // seconds
    static constexpr float ZoomInTime = 0.1f;

    std::string ButtonKey;  // a label for whoever builds the screen
    float clickScale = 0.95f;
    bool invokeOnce = false;  // clicks once each time that it is enabled or reset

    void AddEvent(Callback<> action) { onClick.Add(std::move(action)); }
    void RemoveEvent(const Callback<>& action) { onClick.Remove(action); }

    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnStart() override;
    void OnDisable() override { EndPress(); }

protected:
    virtual Routine StartClick();
    Routine StartExit();

    Vector3 originScale = kOne;
    bool pointerDown = false;

private:
    void EndPress();

    RoutineHandle pressRoutine;
};

// The button of screens that show while the game is paused. The base's press already ignores the time scale.
class ButtonIgnoreTime : public ButtonBase {};
