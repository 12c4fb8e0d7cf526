/*
 * Spreads and stretches pieces on screens taller than the layout. ExtraScreenHeight measures the
 * surplus in canvas units, TallScreenFactor turns a share of it into a factor, and the component
 * applies that factor to the values it recorded when created. A piece must therefore have its
 * final y and height before one of the three functions is called on it.
 */
#include "content/kit/kit.h"
#include "engine/canvas/layout/layout.h"
#include "engine/scene/screen.h"

namespace kit {
namespace {

constexpr float kReferenceWidth = 1080.0f;

// Holds what the builder gave a piece, and scales it by how much taller than 9 by 16 the screen is, also after the
// window has been resized.
class TallScreenSpread : public Component {
public:
    TallScreenSpread(bool spreads, bool stretches, float share)
        : isSpreading(spreads), isStretching(stretches), extraShare(share) {}

    void OnCreate() override {
        const RectTransform& rect = RectOf(*this);
        baseY = rect.AnchoredPosition().y;
        baseHeight = rect.SizeDelta().y;
        // Applies the factor at once, so that the piece does not wait for the next frame to take
        // its place.
        OnFrame();
    }

    void OnFrame() override {
        const float factor = TallScreenFactor(extraShare);
        // Nothing is written while the factor stays the same. The initial 0 differs from any
        // factor of 1 or more, so the first call goes through.
        if (std::exchange(applied, factor) == factor) return;
        RectTransform& rect = RectOf(*this);
        // Starts from the recorded y, as multiplying the current one would add up with each
        // resize. x is read afresh and keeps later changes.
        if (isSpreading) rect.SetAnchoredPosition({rect.AnchoredPosition().x, baseY * factor});
        if (isStretching) rect.SetSizeDelta({rect.SizeDelta().x, baseHeight * factor});
        if (RectTransform* parent = rect.ParentRect()) Layout::MarkDirty(*parent);
    }

private:
    bool isSpreading;
    bool isStretching;
    float extraShare;
    float baseY = 0.0f;
    float baseHeight = 0.0f;
    float applied = 0.0f;
};

}  // namespace

float ExtraScreenHeight() {
    const float aspect = Screen::Aspect();
    // A screen of 1080 x 2340 gives 2340 less kLayoutHeight. Wider screens would give a negative
    // surplus and get 0, as does an aspect of 0, which cannot be divided by.
    return aspect > 0.0f ? std::max(kReferenceWidth / aspect - kLayoutHeight, 0.0f) : 0.0f;
}

float TallScreenFactor(float share) {
    return 1.0f + share * ExtraScreenHeight() / kLayoutHeight;
}

void SpreadOnTallScreens(const Component& piece, float share) {
    piece.GetObject().AddComponent<TallScreenSpread>(true, false, share);
}

void StretchOnTallScreens(const Component& piece, float share) {
    piece.GetObject().AddComponent<TallScreenSpread>(false, true, share);
}

void SpreadAndStretchOnTallScreens(const Component& piece, float share) {
    piece.GetObject().AddComponent<TallScreenSpread>(true, true, share);
}

}  // namespace kit
