#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/text/text.h"

// What a player could read and press right now, for tools and tests. None of it needs a window.
class CanvasQueries {
public:
    struct VisibleText {
        Ref<Text> label;
        std::string text;  // without tags
    };

    struct Control {
        Ref<Object> object;
        std::string label;  // the first visible text below it, or empty
        Vector2 tapPoint;
    };

    // In drawing order. Left out are texts that are empty, faded out, scaled to nothing, off the screen, masked away
    // or behind an opaque image.
    static std::vector<VisibleText> VisibleTexts();

    // Every object that takes presses or clicks, is interactable, and that a tap can reach; in drawing order.
    static std::vector<Control> Controls();

    // A screen point at which a tap reaches the object's control: the one that it is, is part of (a label) or holds
    // (a frame around a button). With no control of its own, any point where nothing drawn over it takes the tap.
    // Nothing when it is hidden, covered or not interactable.
    static std::optional<Vector2> TapPoint(const Object& object);
};
