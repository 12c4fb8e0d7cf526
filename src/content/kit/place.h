#pragma once

#include "engine/scene/maths.h"

// Where a rectangle lies in its parent. The pivot is always its middle, so that it scales and turns in place.
struct Place {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 position;
    Vector2 size;
};

// Places, in canvas units. `x` and `y` lead to the rectangle's middle: inwards from an edge that the name mentions,
// and otherwise to the right of and up from the parent's middle.
namespace at {

Place Center(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place TopLeft(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

// In the middle; also for the children of a row or a column, which places them itself.
Place Sized(float width, float height);

// Covers the parent but for margins.
Place Fill(float margin = 0.0f);
Place Fill(float left, float top, float right, float bottom);

// As wide as the parent, less a margin on either side.
Place TopBand(float y, float height, float margin = 0.0f);
Place MiddleBand(float y, float height, float margin = 0.0f);
Place BottomBand(float y, float height, float margin = 0.0f);

}  // namespace at
