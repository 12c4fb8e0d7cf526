// How TutorialUI lifts a step's target above its background, and puts it back.

#include "core/logging/logs.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/sprite_renderer.h"
#include "ui/buttons/button_base.h"
#include "ui/tutorials/tutorial_pointer.h"
#include "ui/tutorials/tutorial_ui.h"

namespace Halvek::Tutorial {

namespace {

// Added to the overlay canvas's own order: if that is 10, the target is sorted at 15.
constexpr int kOrdersAboveOverlay = 5;
constexpr float kSecondsUntilLiftedAgain = 1.0f;  // in case the target's own opening has undone it

bool IsOnCanvas(const Object& target) {
    return target.GetComponent<RectTransform>() != nullptr;
}

}  // namespace

void TutorialUI::ShowTarget() {
    const TargetType type = CurDescription().TargetType;
    // Returning before RefreshOldTarget keeps the earlier target lifted and lets a highlight that
    // is still waiting go on.
    if (type == TargetType::KeepOldTarget) return;
    RefreshOldTarget();
    if (type == TargetType::NeedTarget) highlightRoutine = StartRoutine(Highlight(_descriptIndex));
}

Routine TutorialUI::Highlight(int stepIndex) {
    // A reference and not a copy, so a target that AssignTartget stores in this step during the
    // wait is noticed.
    const TutorialDescriptInfor& step = _currentInfor->DescriptInfor[stepIndex];
    // The target may be destroyed during the wait, and another assigned.
    do {
        while (!step.Target) co_await NextFrame();
        co_await RealSeconds(timeActiveCanvas);
    } while (!step.Target);

    Object& target = *step.Target;
    // Remembered before anything is lifted, so that RefreshOldTarget can undo the lift even if the
    // step ends during the last wait.
    _oldTarget = target;
    background->SetActive(true);
    Logs::Log("[Tutorial] Show game object ", true);
    if (!IsOnCanvas(target)) {
        // A target in the world gets a new sorting order but no pointer and no click listener.
        LiftSprite(target);
        co_return;
    }

    // Held as a Ref because the canvas may be destroyed during the wait below.
    const Ref<Canvas> lifted = LiftControl(target);
    _pointer->SetRootPos(step.PointerPos, target.GetTransform());
    ListenTo(target, step);
    ApplyTargetAlpha(target);

    co_await RealSeconds(kSecondsUntilLiftedAgain);
    if (lifted) lifted->SetOverrideSorting(true);
}

void TutorialUI::LiftSprite(const Object& target) {
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
        // There is room for one old order, so the previous sprite has to be restored before the
        // next is lifted. ShowTarget sees to that.
        _oldIndex = std::exchange(sprite->sortingOrder, _tutoCanvas->SortingOrder() + kOrdersAboveOverlay);
    }
}

Canvas& TutorialUI::LiftControl(Object& target) const {
    auto& canvas = target.GetOrAddComponent<Canvas>();
    target.GetOrAddComponent<GraphicRaycaster>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(_tutoCanvas->SortingOrder() + kOrdersAboveOverlay);
    return canvas;
}

void TutorialUI::ListenTo(Object& target, const TutorialDescriptInfor& step) {
    const Callback<> listener(this, &TutorialUI::OnTargetClick);
    if (auto* button = target.GetComponent<Button>()) {
        // Added whatever the step's type is. ClickEvent ignores the click unless the step waits
        // for one on the target.
        button->onClick.Add(listener);
    } else if (auto* studioButton = target.GetComponent<ButtonBase>()) {
        studioButton->AddEvent(listener);
    } else if (step.DescriptType == DescriptType::ClickTarget) {
        target.AddComponent<Button>().onClick.Add(listener);
    }
}

void TutorialUI::ApplyTargetAlpha(const Object& target) {
    for (Image* image : target.GetComponentsInChildren<Image>()) {
        // The exchange uses the alpha up: with 0.4 and three such images, the first gets 0.4 and
        // the others 1.
        if (image->ObjectName() != "Raycast") image->SetAlpha(std::exchange(backgroundButtonAlpha, 1.0f));
    }
}

void TutorialUI::RefreshOldTarget() {
    // A highlight that is still to come would otherwise darken a later step, or the game.
    highlightRoutine.Stop();
    // Emptying _oldTarget makes a second call harmless: it finds nothing to restore.
    const Object* target = std::exchange(_oldTarget, nullptr);
    if (!target) return;
    if (!IsOnCanvas(*target)) {
        if (auto* sprite = target->GetComponent<SpriteRenderer>()) sprite->sortingOrder = _oldIndex;
        return;
    }

    // The raycaster depends on the canvas, so it goes first.
    Destroy(target->GetComponent<GraphicRaycaster>());
    Destroy(target->GetComponent<Canvas>());
    // Names the same object and method as the listener in ListenTo, so that it can be matched and
    // removed.
    const Callback<> listener(this, &TutorialUI::OnTargetClick);
    if (auto* button = target->GetComponent<Button>()) {
        button->onClick.Remove(listener);
    } else if (auto* studioButton = target->GetComponent<ButtonBase>()) {
        studioButton->RemoveEvent(listener);
    }
}

}  // namespace Halvek::Tutorial
