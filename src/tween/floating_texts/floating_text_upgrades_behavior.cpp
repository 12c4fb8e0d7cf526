/*
 * Plays one showing of a label with an icon: the container is reset, then grows, drifts and fades
 * at the same time, and the end of the drift puts the object away. While a target is set,
 * OnLateFrame moves the root along with it, and the container's local drift adds to that.
 */
#include "tween/floating_texts/floating_text_upgrades_behavior.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"

namespace Corvane {

void FloatingTextUpgradesBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    floatingText->SetColor(color);
    // Show has already hooked PutAway to this drift; the complete event is added to it, not put in
    // its place.
    Show(text, scaleMultiplier).OnComplete({this, &FloatingTextBaseBehavior::InvokeCompleteEvent});
}

TweenHandle FloatingTextUpgradesBehavior::Show(std::string_view text, float scaleMultiplier) {
    // A reused text would otherwise go on following its former target, so FixToTarget has to be
    // called after Activate.
    targetTransform = nullptr;
    floatingText->SetText(text);

    containerCanvasGroup->SetAlpha(1.0f);
    containerTransform->SetLocalScale(kZero);
    containerTransform->SetLocalPosition(kZero);

    DOScale(containerTransform, scaleMultiplier, scaleTime).SetCurveEasing(scaleAnimationCurve);
    DOFade(containerCanvasGroup, 0.0f, fadeTime).SetEasing(fadeEasing);
    return DOLocalMove(containerTransform, offset, time)
        .SetEasing(easing)
        .OnComplete({this, &FloatingTextUpgradesBehavior::PutAway});
}

void FloatingTextUpgradesBehavior::PutAway() const {
    Deactivate();
    GetTransform().SetParent(nullptr);
}

void FloatingTextUpgradesBehavior::FixToTarget(Ref<Transform> target, Vector3 offset) {
    targetTransform = target;
    targetOffset = offset;
}

void FloatingTextUpgradesBehavior::SetIconAndColor(Sprite icon, Color color) const {
    iconImage->SetSprite(icon);
    iconImage->SetColor(color);
    floatingText->SetColor(color);
}

void FloatingTextUpgradesBehavior::OnLateFrame() {
    if (targetTransform) GetTransform().SetPosition(targetTransform->Position() + targetOffset);
}

}  // namespace Corvane
