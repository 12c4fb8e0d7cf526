#pragma once

#include "engine/scene/maths.h"
#include "engine/scene/ref.h"

class Camera;

namespace Helper {

// Where the main camera's view lies in the world. All but GetCamera throw when there is no camera.
class CameraHelper {
public:
    // The main camera when it was first asked for, for as long as that one lives.
    static Ref<Camera> GetCamera();

    // The middles of the view's edges, on the near plane.
    static Vector3 LeftPosition() { return OnNearPlane({0.0f, 0.5f}); }
    static Vector3 RightPosition() { return OnNearPlane({1.0f, 0.5f}); }
    static Vector3 TopPosition() { return OnNearPlane({0.5f, 1.0f}); }
    static Vector3 BotPosition() { return OnNearPlane({0.5f, 0.0f}); }

    // The rest is meant for an orthographic camera that looks along z.
    static float GetHeight();
    static float GetWidth();
    static bool WorldPointInsideCameraView(Vector2 point);  // the edges count as inside
    static bool ObjectInsideCameraView(Vector2 point);      // the edges count as outside

private:
    static Vector3 OnNearPlane(Vector2 viewportPoint);
};

}  // namespace Helper
