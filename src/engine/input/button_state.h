#pragma once

// A key, a button or a finger in the current frame. It never goes down and up within one frame: a press that was
// shorter than a frame is stretched over two.
struct ButtonState {
    bool isHeld = false;
    bool wasPressed = false;   // went down this frame
    bool wasReleased = false;  // came up this frame

    bool HasChanged() const { return wasPressed || wasReleased; }

    void BeginFrame() { wasPressed = wasReleased = false; }

    void Set(bool held) {
        wasPressed = wasPressed || (held && !isHeld);
        wasReleased = wasReleased || (!held && isHeld);
        isHeld = held;
    }
};
