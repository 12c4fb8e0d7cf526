#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace Corvane {

// A plain colour with rows of dots drifting over it. Its own colour tints and fades both.
class BackgroundUI : public Graphic {
public:
    void SetPattern(Color base, Color dots, Vector2 speed);

    void OnFrame() override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    Color baseColor = kWhite;
    Color dotsColor = kBlack;
    Vector2 movingSpeed{0.0f};
    Vector2 drift{0.0f};  // a fraction of the distance between two dots
};

// The look of a page's dotted background.
struct DotsBackground {
    Ref<BackgroundUI> backgroundImage;
    Color baseColor = kWhite;
    Color dotsColor = kBlack;
    Vector2 movingSpeed{0.0f};  // dots a second

    void ApplyParams() const { backgroundImage->SetPattern(baseColor, dotsColor, movingSpeed); }
};

}  // namespace Corvane
