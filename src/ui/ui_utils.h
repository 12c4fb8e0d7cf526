#pragma once

class Camera;
class CanvasScaler;

namespace Corvane {

// Questions about the shape and size of the screen. A camera always fills the screen.
class UIUtils {
public:
    // Wider than 9 by 16.
    static bool IsWideScreen(const Camera& camera);
    // Has a canvas follow the height of a wide screen and the width of any other, so that all of it is in view.
    static void MatchSize(CanvasScaler& scaler);

    static float GetDeviceDiagonalSizeInInches();
    static float GetDeviceDiagonalSizeInInches(const Camera& /*camera*/) { return GetDeviceDiagonalSizeInInches(); }
    // The long side over the short one.
    static float GetAspectRatio(const Camera& camera);
};

}  // namespace Corvane
