/*
 * Builds the layer of one-time hints and keeps its parts around the control that a hint is about.
 * HintLayer creates the hierarchy, fills in the references of the TutorialManager and turns each
 * entry of the hint data into a step. While a hint shows, HintPlacement asks the manager for the
 * current step in every late frame and moves the hole, the hand and the speech to its control. The
 * animator calls back into the manager through two named events.
 */
#include "content/widgets/spotlight.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/storage/assets.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/widgets/raycast_graphics.h"

using namespace Corvane;

namespace widgets {

namespace {

constexpr Vector2 kSpeechSize{960.0f, 290.0f};
constexpr float kSpeechGap = 110.0f;  // from the control, on a side without the hand
constexpr float kHandSize = 230.0f;

struct HintData {
    std::string id;
    Sprite avatar;
    std::string text;
    // In place of the text, where they are given.
    std::string keyboardText;
    std::string gamepadText;
    FIELDS(id, avatar, text, keyboardText, gamepadText)

    const std::string& TextFor(InputDevice device) const {
        // An empty device text falls through to the common one, so a hint with only a gamepadText
        // still shows its plain text to a keyboard player.
        if (device == InputDevice::Keyboard && !keyboardText.empty()) return keyboardText;
        if (device == InputDevice::Gamepad && !gamepadText.empty()) return gamepadText;
        return text;
    }
};

struct HintList {
    std::vector<HintData> steps;
    FIELDS(steps)
};

// Keeps the hole, the hand and the speech with the hint's control, which may still be sliding into place. The speech
// goes to the side with more room; the hand comes from below unless the screen ends there.
class HintPlacement : public Component {
public:
    Ref<TutorialManager> manager;
    Ref<RectTransform> speech;
    Ref<RectTransform> pointer;  // its origin is the fingertip

    void OnLateFrame() override {
        const TutorialStep* step = manager->CurrentTutorialStep();
        // IsShow is tested first, so the step is only looked into while a hint shows. A step
        // without elements leaves everything where it was.
        if (!manager->IsShow() || step->elementToShow.empty()) return;
        // Only the first element is followed, and one that is not a RectTransform moves nothing.
        if (const auto* control = dynamic_cast<const RectTransform*>(step->elementToShow[0].Get())) {
            PlaceAround(control->BoundsIn(GetTransform()), TopOf(*control));
        }
    }

private:
    // With whatever hangs on it, which the speech must not cover.
    float TopOf(const RectTransform& control) const {
        // Starts from the control's own upper edge and raises it for active direct children. With
        // the control's top at 200 and a badge reaching 230, the result is 230.
        float top = control.BoundsIn(GetTransform()).Max().y;
        for (const Transform* child : control.Children()) {
            const auto* part = dynamic_cast<const RectTransform*>(child);
            if (part && part->GetObject().IsActiveSelf()) top = std::max(top, part->BoundsIn(GetTransform()).Max().y);
        }
        return top;
    }

    void PlaceAround(const Rect& control, float top) {
        manager->fadeMaskTransform->Pin(Vector2(0.5f), control.Center(), control.Size());

        const Rect& screen = RectOf(*this).GetRect();
        // The hand needs 184 units (230 * 0.8) below the control. One whose lower edge is 100
        // units above the screen's bottom gets the hand from above.
        const bool isHandAbove = control.y - screen.y < kHandSize * 0.8f;
        // The hand lies to the right unless the control's centre is within 276 units (230 * 1.2)
        // of the right edge, where it would stick out of the screen.
        const Vector2 handSide(control.Center().x > screen.Max().x - kHandSize * 1.2f ? -1.0f : 1.0f,
                               isHandAbove ? 1.0f : -1.0f);
        // The fingertip rests inside the control, off its centre towards the hand. For a 200 by
        // 100 control with the hand at the lower right, that is 60 right and 30 down.
        pointer->SetAnchoredPosition(control.Center() + control.Size() * handSide * 0.3f);
        // Negative scales mirror the hand for the left side and for above. The fingertip stays in
        // place, because it is the origin of the scaling.
        pointer->SetLocalScale({handSide.x, -handSide.y, 1.0f});

        // On a screen 1920 high the limit is y = 192 in this rectangle's coordinates, so a control
        // centred at 150 gets the speech above it and one at 250 below it.
        const bool isSpeechAbove = control.Center().y < screen.height * 0.1f;
        // If hand and speech are on the same side, the speech must leave room for the whole hand.
        const float gap = isSpeechAbove == isHandAbove ? kHandSize : kSpeechGap;
        const float distance = kSpeechSize.y * 0.5f + gap;
        // The distance runs from the control's edge to the middle of the speech: 145 + 110 = 255
        // without the hand between them, 145 + 230 = 375 with it. Sideways the speech stays
        // centred.
        speech->SetAnchoredPosition({0.0f, isSpeechAbove ? top + distance : control.y - distance});
    }
};

// Returns the outer box, which HintPlacement moves. The visuals sit in an inner box, whose own
// transform can change without disturbing that position.
RectTransform& AddSpeech(kit::Parent parent, TutorialManager& manager) {
    RectTransform& place = kit::Box(parent, "Speech Place", at::Sized(kSpeechSize.x, kSpeechSize.y));
    RectTransform& speech = kit::Box(place, "Speech");
    Image& bubble = kit::Panel(speech, at::Fill(110, 0, 0, 0), kit::kCream);
    manager.tutorialLabel = kit::Paragraph(bubble, "", 50, at::Fill(150, 24, 40, 24));
    Image& frame = kit::Picture(speech, "ui/circle", at::Left(115, 0, 240, 240), kit::kBlue);
    manager.tutorialAvatar = kit::Icon(frame, "", at::Fill(26));
    return place;
}

// Both boxes have no size, so the fingertip can be their common origin. The picture is shifted
// 25.3 right and 103.5 down to bring its fingertip there, and the tilt then turns the hand about
// that point.
RectTransform& AddPointer(kit::Parent parent) {
    RectTransform& pointer = kit::Box(parent, "Pointer", at::Sized(0, 0));
    RectTransform& tilt = kit::Box(pointer, "Tilt", at::Sized(0, 0));
    tilt.SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    kit::Named("Hand",
               kit::Icon(tilt, "icons/hand", at::Center(kHandSize * 0.11f, kHandSize * -0.45f, kHandSize, kHandSize)));
    return pointer;
}

}  // namespace

TutorialManager& HintLayer(UIController& ui) {
    Object& root = TopCanvas(ui, "Hints", kHintOrder).GetObject();
    // The manager switches its first child on and off.
    Object& hint = kit::Hidden(kit::Box(root, "Hint")).GetObject();
    // The manager sits on the root and not on the hint, or it would be switched off together with
    // what it shows.
    auto& manager = root.AddComponent<TutorialManager>();
    hint.AddComponent<RaycastGraphics>();

    Object& shade = kit::Box(hint, "Shade").GetObject();
    // The group's alpha covers the hole and the speech together. The pointer is outside the shade
    // and has a group of its own, so the two can fade separately.
    shade.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    manager.fadeMaskTransform = kit::Box(shade, "Hole", at::Sized(160, 160));
    manager.fadeMaskTransform->GetObject().AddComponent<Spotlight>().SetColor(kit::kShade.WithAlpha(0.78f));

    auto& placement = hint.AddComponent<HintPlacement>();
    placement.manager = manager;
    placement.speech = AddSpeech(shade, manager);
    // Created after the shade and before the pointer, so what is put in here is drawn over the
    // shade but under the hand.
    manager.elementContainer = kit::Box(hint, "Lifted");
    placement.pointer = AddPointer(hint);
    placement.pointer->GetObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);

    manager.animator = root.AddComponent<Animator>("hint/hint");
    // Hints keep moving while the game's time is stopped.
    manager.animator->useUnscaledTime = true;
    manager.animator->Listen("ShowedHandler", {&manager, &TutorialManager::ShowedHandler});
    manager.animator->Listen("HiddenHandler", {&manager, &TutorialManager::HiddenHandler});

    for (const HintData& data : Assets::Load<HintList>("data/hints").steps) {
        TutorialStep& step = manager.steps.emplace_back();
        step.tutorialId = data.id;
        // The device is asked once, while the layer is built, so a later change of device does not
        // change the texts.
        step.descriptionKey = data.TextFor(Input::PreferredDevice());
        step.mainAvatarSprite = data.avatar;
        step.tutorialElementToShow = {placement.pointer->GetObject()};
    }
    return manager;
}

}  // namespace widgets
