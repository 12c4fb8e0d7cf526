#pragma once

#include "engine/canvas/rect_transform.h"

// Cuts everything below its object to its rectangle, for the eye and for the pointer. A graphic on its own object is
// not cut. Masks may be nested and turned, and cost no draw calls. The cut is not smoothed, so round corners look best
// under an outline.
class RectMask : public Component {
public:
    explicit RectMask(float radius = 0.0f, float margin = 0.0f) : cornerRadius(radius), inset(margin) {}

    void OnCreate() override { RectOf(*this).attached.mask = this; }

    float cornerRadius;  // half the size or more makes a circle of a square
    float inset;         // how far inside the rectangle the cut runs
};
