#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace Corvane {

// A plain colour with rows of dots drifting over it. Its own colour tints and fades both.
class BackgroundUI : public Graphic {};

// The look of a page's dotted background.
struct DotsBackground {
    Ref<BackgroundUI> backgroundImage;
    Color baseColor = kWhite;
    Color dotsColor = kBlack;
    Vector2 movingSpeed{0.0f};  // dots a second

    void ApplyParams() const;
};

}  // namespace Corvane
