#pragma once

#include <optional>

#include "engine/scene/maths.h"

// The surface that the game is shown on. Positions are in pixels from its lower left corner. The window (or the
// driver, or a test) keeps it up to date; the game reads it.
class Screen {
public:
    enum class Orientation { AutoRotation, Portrait, Landscape };

    struct RefreshRate {
        int numerator = 60;
        int denominator = 1;
    };

    static int Width() { return size.x; }
    static int Height() { return size.y; }
    static Vector2 Size() { return Vector2(size); }
    static float Aspect() { return Size().x / Size().y; }
    static Orientation GetOrientation() { return size.x > size.y ? Orientation::Landscape : Orientation::Portrait; }
    static void SetSize(int width, int height) { size = glm::max(Vector2Int(width, height), 1); }

    // The part that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea.value_or(Rect::FromCorners({}, Size())); }
    static void SetSafeArea(std::optional<Rect> area) { safeArea = area; }

    static float Dpi() { return dpi; }
    static void SetDpi(float value) { dpi = value; }

    static RefreshRate GetRefreshRate() { return {refreshRate.x, refreshRate.y}; }
    static void SetRefreshRate(RefreshRate rate) { refreshRate = {rate.numerator, rate.denominator}; }

    // Frames a second that the window's loop aims for; 0 or less leaves the pace to the display.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

private:
    static inline Vector2Int size{540, 960};
    static inline std::optional<Rect> safeArea;
    static inline float dpi = 96.0f;
    static inline Vector2Int refreshRate{60, 1};
    static inline int targetFrameRate = 0;
};
