/*
 * Gives the gear screens their common dressing: backdrops, headers, shelves, close buttons and the
 * animations that show and hide a frame. Slide and Pop both begin with Fade and add one more
 * transition to the same FrameAnimation, so the parts of an animation run over the same time.
 * DressPanel, DressPopup and DressStages set a frame's show and hide animations as a pair.
 */
#include "content/gear/gear_parts.h"
#include "engine/canvas/rect_mask.h"
#include "ui/transitions/ferrow_kinds.h"

namespace UI = GameSystem::Common::UI;
using kit::Tone;

namespace gear_screens {
namespace {

constexpr float kShowTime = 0.22f;  // seconds
constexpr float kHideTime = 0.14f;

// Between `hidden` and `shown`, in the direction that the animation goes.
template <class Kind, class Target, class Value>
Kind& AddTransition(FrameAnimation& animation, bool isShowing, Target& target, Value hidden, Value shown) {
    // The transition is a component on the frame's object, and it is also listed in the animation.
    // Each animation thus has its own set, even when several share a frame.
    Kind& transition = animation.GetObject().template AddComponent<Kind>();
    transition.target = target;
    // A fade, with 0 hidden and 1 shown, runs from 0 to 1 in 0.22 s when showing and from 1 to 0
    // in 0.14 s when hiding.
    transition.from = isShowing ? hidden : shown;
    transition.to = isShowing ? shown : hidden;
    transition.duration = isShowing ? kShowTime : kHideTime;
    transition.ease = MotionEase::OutQuad;
    // Lets frames open and close while the game's time scale is 0.
    transition.ignoreTimeScale = true;
    animation.transitions.emplace_back(transition);
    return transition;
}

FrameAnimation& Fade(FerrowFrame& frame, bool isShowing) {
    auto& animation = frame.GetObject().AddComponent<FrameAnimation>();
    // The frame must already have a CanvasGroup, as the result is dereferenced unchecked.
    AddTransition<UI::FerrowFade>(animation, isShowing, *frame.GetComponent<CanvasGroup>(), 0.0f, 1.0f);
    return animation;
}

FrameAnimation& Pop(FerrowFrame& frame, bool isShowing, Transform& panel) {
    FrameAnimation& animation = Fade(frame, isShowing);
    auto& scale = AddTransition<UI::FerrowScale>(animation, isShowing, panel, Vector3(0.85f), kOne);
    // OutBack goes a little past full size before it settles. Hiding keeps OutQuad.
    if (isShowing) scale.ease = MotionEase::OutBack;
    return animation;
}

Place Bleeding() {
    // Negative insets reach past the top and bottom edges; the sides stay flush.
    return at::Fill(0, -kBleed, 0, -kBleed);
}

}  // namespace

FrameAnimation& Slide(FerrowFrame& frame, bool isShowing, Vector2 way) {
    FrameAnimation& animation = Fade(frame, isShowing);
    // `way` is the direction of movement in both cases. With (0, 90), showing goes from (0, -90)
    // to 0, and hiding goes from 0 to (0, 90).
    AddTransition<UI::FerrowAnchorPosition>(animation, isShowing, RectOf(frame), isShowing ? -way : way, Vector2(0.0f));
    return animation;
}

void DressPanel(FerrowFrame& frame, Color color, float raysY) {
    constexpr Vector2 kRise{0.0f, 90.0f};
    frame.showAnimation = Slide(frame, true, kRise);
    frame.hideAnimation = Slide(frame, false, -kRise);

    Image& backdrop = kit::Backdrop(frame, color);
    kit::Move(backdrop, Bleeding());
    // Clips the rays, which are 2300 across, to the backdrop.
    backdrop.GetObject().AddComponent<RectMask>();
    // The backdrop begins kBleed above the frame, so adding kBleed makes raysY count from the
    // frame's own top.
    kit::Rays(backdrop, at::Top(0, kBleed + raysY, 2300, 2300), kWhite.WithAlpha(0.13f));
}

ButtonBase& PanelHeader(FerrowFrame& frame, std::string_view title, Tone tone) {
    kit::Ribbon(frame, title, tone, at::Top(0, 66, 440, 112));
    return widgets::ExplorerIconButton(frame, "Back", "icons/back", Tone::Navy, at::TopLeft(90, 68, 120, 116));
}

RectTransform& Shelf(kit::Parent panel, const Place& place) {
    RectTransform& shelf = kit::Box(panel, "Shelf", place);
    kit::Picture(shelf, "", at::Fill(0, 0, 0, -kBleed), kit::kPanel);
    kit::Picture(shelf, "", at::TopBand(0, 8), kit::kInk);
    return shelf;
}

PopupParts DressPopup(FerrowFrame& frame, std::string_view title, Tone tone, Vector2 size) {
    const kit::DialogParts dialog = kit::Dialog(frame, title, tone, size);
    kit::Move(dialog.backdrop, at::Fill(-kBleed));
    // Only the panel is scaled. The backdrop just fades with the frame, so its edges do not come
    // into view.
    frame.showAnimation = Pop(frame, true, dialog.panel.GetTransform());
    frame.hideAnimation = Pop(frame, false, dialog.panel.GetTransform());
    ButtonBase& close =
        widgets::ExplorerIconButton(dialog.panel, "Close", "icons/close", Tone::Red, at::TopRight(22, 22, 108, 108));
    kit::KeepInsideScreen(close);
    return {dialog.backdrop, dialog.panel, dialog.title, close};
}

void DressStages(StagedFrame& frame, float topY, const Place& stats) {
    frame.timeAppear = 0.3f;
    frame.timeMove = 0.3f;
    frame.showAnimation = Fade(frame, true);
    frame.hideAnimation = Fade(frame, false);

    Image& backdrop = kit::Named("Continue", kit::Backdrop(frame, kit::kInk));
    kit::Move(backdrop, Bleeding());
    frame.closeButton = Pressable(backdrop);
    // The button is the whole backdrop, so it must not shrink when pressed.
    frame.closeButton->clickScale = 1.0f;

    // The two points have no size: they only mark positions. "Top" starts out where the appear
    // point is.
    frame.appearPoint = kit::Box(frame, "Appear Point", at::Sized(0, 0));
    frame.topPoint = kit::Box(frame, "Top Point", at::Center(0, topY, 0, 0));
    frame.topTrans = kit::Box(frame, "Top", at::Sized(0, 0));
    frame.statsTrans = kit::Box(frame, "Stats", stats);
    frame.tabtoHideGO = kit::Label(frame, "Tap to continue", 48, at::Center(0, -690, 700, 80), kit::kCream).GetObject();
}

}  // namespace gear_screens
