#pragma once

#include "engine/canvas/controls/button.h"

namespace Corvane {

// The on-screen button that fires the gun while it is held. The image of its first child is the reload ring.
class AttackButtonBehavior : public Button {
public:
    // Raised with the new state, which IsButtonPressed already gives.
    static inline Event<bool> onStatusChanged;

    static bool IsButtonPressed() { return isButtonPressed; }
    // From 0 to 1. Without an attack button it does nothing.
    static void SetReloadFill(float t);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnCreate() override;
    void OnDisable() override;

private:
    static void SetPressed(bool pressed);

    static inline Ref<AttackButtonBehavior> instance;
    static inline bool isButtonPressed = false;

    Ref<Image> radialFillImage;
};

}  // namespace Corvane
