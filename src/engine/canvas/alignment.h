#pragma once

#include "engine/scene/maths.h"

// Where text, or the children of a layout group, sit in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that goes to the left of the content and above it.
constexpr Vector2 LeadingShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}
