#pragma once

#include "engine/canvas/graphics/graphic.h"

// Shows a sprite, or plain colour without one. A sprite that has a border is nine-sliced: its corners keep their
// size, and shrink together only where the rectangle is too small for them. Any image can be filled part of the way.
class Image : public Graphic {
public:
    enum class Fill { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    explicit Image(Sprite picture = {}, Color color = kWhite) : sprite(picture) { SetColor(color); }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    // The round fills start at the top.
    Fill GetFill() const { return fill; }
    void SetFill(Fill value) { Change(fill, value); }
    // From 0 to 1. It has no effect while the fill is None.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }

    // Shows the whole sprite undistorted, as large as fits, in the middle of the rectangle.
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    // Makes the border of a nine-slice larger or smaller than the sprite's.
    void SetBorderScale(float scale) { Change(borderScale, scale); }

    float OpacityAt(Vector2 localPoint) const override;
    float PreferredSize(Axis axis) const override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    // The lines that cut the image into cells, and where they lie on the sprite.
    struct Grid {
        std::array<Vector2, 4> positions;
        std::array<Vector2, 4> uvs;
        float magnification = 1.0f;
    };

    bool IsSliced() const { return !preserveAspect && sprite.Border() != Vector4(0.0f); }
    Rect DrawnArea() const;
    Grid GridOver(const Rect& area) const;

    Sprite sprite;
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float borderScale = 1.0f;
};
