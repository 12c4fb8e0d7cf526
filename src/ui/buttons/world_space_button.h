#pragma once

#include <vector>

#include "engine/canvas/controls/button.h"

class BoxCollider;

namespace Corvane {

// Makes a Button on a canvas in the world pressable through the controls, which cover the screen and so take every
// touch themselves. Its object needs that Button and a BoxCollider.
class WorldSpaceButton : public Component {
public:
    void Init();
    bool IsInitialized() const { return isInitialized; }
    // For its builder: makes the collider a trigger as large as the button.
    void FitCollider();

    bool Raycast(const Ray& ray) const;
    void Press(const PointerEvent& event);
    // Releases and clicks.
    void Release(const PointerEvent& event);
    // A whole click.
    void Press();

    void AddOnClickListener(Callback<> action);
    void RemoveOnClickListener(const Callback<>& action);

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> button;
    Ref<BoxCollider> boxCollider;
    bool isInitialized = false;
};

// Finds the enabled WorldSpaceButton under a screen point; of several, the one nearest to the camera.
class WorldSpaceRaycaster {
public:
    static void AddWorldSpaceButton(WorldSpaceButton* button);
    static void RemoveWorldSpaceButton(WorldSpaceButton* button);

    // Both say whether a button was hit. The first clicks it; the second presses it until OnPointerUp.
    static bool Raycast(Vector2 screenPoint);
    static bool Raycast(const PointerEvent& event);
    static void OnPointerUp(const PointerEvent& event);

private:
    static WorldSpaceButton* FindNearest(Vector2 screenPoint);

    static inline std::vector<Ref<WorldSpaceButton>> buttons;
    static inline Ref<WorldSpaceButton> pressedButton;
};

}  // namespace Corvane
