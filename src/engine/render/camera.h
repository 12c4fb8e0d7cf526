#pragma once

#include "engine/render/view.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

// Looks along its object's forward axis and fills the screen. Screen points are pixels and viewport points fractions,
// both from the bottom left corner; their z is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    // The camera that is drawn: the one enabled last. Null when there is none.
    static Camera* Main();

    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    View GetView() const { return {ViewMatrix(), ProjectionMatrix()}; }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60.0f;  // degrees, vertical
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the height of the view
    // Shown where there is nothing else, unless the sun's lighting has a backdrop.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    // Half the width and height of what is seen at a distance.
    Vector2 HalfExtentsAt(float distance) const;
};
