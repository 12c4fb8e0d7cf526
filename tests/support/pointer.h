#pragma once

#include "engine/canvas/canvas_queries.h"
#include "engine/input/input.h"
#include "support/frames.h"

// A finger on the screen, sent through the real input. Positions are pixels; each step runs the frames it needs.

inline void PressAt(Vector2 position, int finger = 0) {
    Input::PressPointer(finger, position);
    RunFrames();
}

inline void MoveFinger(Vector2 position, int finger = 0) {
    Input::MovePointer(finger, position);
    RunFrames();
}

inline void LiftFinger(int finger = 0) {
    Input::ReleasePointer(finger);
    RunFrames();
}

inline void TapAt(Vector2 position) {
    PressAt(position);
    LiftFinger();
}

// Presses and moves at an even pace. The finger stays down.
inline void DragFinger(Vector2 from, Vector2 to, int frames = 10) {
    PressAt(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveFinger(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

// Taps a control as a player would, and says whether it could be reached.
[[nodiscard]] inline bool TapOn(const Object& object) {
    const std::optional<Vector2> point = CanvasQueries::TapPoint(object);
    if (point) TapAt(*point);
    return point.has_value();
}
