#pragma once

#include <array>

#include "engine/canvas/graphics/graphic.h"
#include "tween/tween_handle.h"

namespace Corvane {

// A nine-sliced sprite that is shown part of the way along one direction: the fill of a progress bar.
class SlicedFilledImage : public Graphic {
public:
    enum class FillDirection { Right, Left, Up, Down };

    // Above 0, the pointer hits only the filled part, and only where the sprite is at least this opaque.
    float alphaHitTestMinimumThreshold = 0.0f;

    explicit SlicedFilledImage(Sprite picture = {}) : m_Sprite(picture) {}

    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite value);
    // Shown in place of the sprite while it is set.
    void SetOverrideSprite(Sprite value);
    Sprite ActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value) { Change(m_FillAmount, Clamp01(value)); }
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value) { Change(m_FillDirection, value); }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { Change(m_FillCenter, value); }
    // The far border travels with the fill, so that a round end stays round.
    bool PreserveBorder() const { return m_PreserveBorder; }
    void SetPreserveBorder(bool value) { Change(m_PreserveBorder, value); }

    // 2 draws the borders at half their size.
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    // Pictures are measured in canvas units, so nothing but the multiplier counts.
    float PixelsPerUnit() const { return m_PixelsPerUnitMultiplier; }
    bool HasBorder() const { return ActiveSprite() && ActiveSprite().Border() != Vector4(0.0f); }

    bool IsHitAt(Vector2 localPoint) const override;
    float PreferredSize(Axis axis) const override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    // The four lines along each axis that cut a rectangle into nine cells.
    using Slices = std::array<Vector2, 4>;

    Axis FillAxis() const;
    bool IsReversed() const;
    Slices SlicePositions() const;
    void CarryFarBorder(Slices& positions) const;
    void AddWhole(CanvasMesh& mesh) const;
    void AddSliced(CanvasMesh& mesh) const;
    void AddFilledQuad(CanvasMesh& mesh, const Rect& area, const Rect& uv, float fill) const;

    Sprite m_Sprite;
    Sprite m_OverrideSprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveBorder = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

TweenHandle DOFillAmount(Ref<SlicedFilledImage> image, float resultValue, TweenTiming timing);

}  // namespace Corvane
