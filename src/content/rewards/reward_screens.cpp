/*
 * Holds the pieces that the reward screens share: a backdrop with rays, a prize tile, a toast in
 * gold, and a swelling entrance that plays on activation.
 */
#include "content/rewards/reward_screens.h"

#include "engine/canvas/rect_mask.h"

namespace {

class PopIn : public Component {
public:
    void OnEnable() override {
        constexpr float kSeconds = 0.35f;
        constexpr float kStartScale = 0.3f;
        // A motion left over from an earlier showing would fight the new one over the scale.
        // OutBack overshoots a little before it settles at 1, so a piece should have 1 as its
        // resting scale.
        Motion::KillAllOf(&GetTransform());
        GetTransform().SetLocalScale(kStartScale);
        Motion::Scale(GetTransform(), 1.0f, kSeconds).SetEase(MotionEase::OutBack);
    }
};

}  // namespace

// Returns the body and not the masked window, so what callers add is not clipped and lies over the
// rays.
RectTransform& SunburstBackdrop(RectTransform& panel, Color color) {
    RectTransform& body = PanelBackdrop(panel, color);
    // The rays must not stick out of a panel that is sliding.
    const RectTransform& window = kit::Box(body, "Sunburst", at::Fill(0, -MenuParts::kTopBarHeight, 0, 0));
    window.GetObject().AddComponent<RectMask>();
    kit::Picture(window, "ui/rays", at::Sized(2900, 2900), kWhite.WithAlpha(0.1f));
    return body;
}

Image& PrizeTile(kit::Parent parent, std::string_view picture, kit::Tone tone, const Place& place) {
    const Image& tile = kit::Tile(parent, tone, place);
    // The shorter side decides, so the picture also fits an oblong tile: 270 by 208 gives a glow
    // of 208 and a picture of about 154, raised by about 6. The place must therefore have a size
    // of its own.
    const float size = std::min(place.size.x, place.size.y);
    kit::Picture(tile, "ui/glow", at::Sized(size, size), kWhite.WithAlpha(0.55f));
    return kit::Icon(tile, picture, at::Center(0, size * 0.03f, size * 0.74f, size * 0.74f));
}

LockbarNotify& ToastOverCards(const MenuParts& menu) {
    LockbarNotify& toast = widgets::Toast(menu.dialogs);
    toast.background->SetColor(kit::kGold);
    return toast;
}

void PopInWhenShown(const Component& piece) {
    piece.GetObject().AddComponent<PopIn>();
}
