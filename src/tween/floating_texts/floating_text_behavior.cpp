/*
 * Animates floating texts by growing them from zero scale, while they either drift by an offset or
 * follow a transform. Grow and Drift start the tweens that the behaviours share. In the drifting
 * kinds the end of the drift switches the object off.
 */
#include "tween/floating_texts/floating_text_behavior.h"

#include "engine/canvas/text/text.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace {

TweenHandle Grow(Transform& transform, Vector3 scale, float time) {
    transform.SetLocalScale(kZero);
    return DOScale(transform, scale, time);
}

// A straight flight from where the text was spawned.
TweenHandle Drift(Transform& transform, Vector3 offset, float time, Ease::Type easing) {
    // The target is worked out once, here, so the text must already stand at its spawn position
    // when it is activated.
    return DOMove(transform, transform.Position() + offset, time).SetEasing(easing);
}

}  // namespace

void FloatingTextBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    // A copy that was taken back early still has its old flight running.
    Reset();
    SetText(text);
    textRef->SetColor(color);

    scaleTween = Grow(GetTransform(), defaultScale * scaleMultiplier, scaleTime).SetCurveEasing(scaleAnimationCurve);
    // Completion hangs on the drift alone, so a scaleTime longer than time is cut off before the
    // text is fully grown.
    moveTween = Drift(GetTransform(), offset, time, easing).OnComplete({this, [this] { DeactivateAndComplete(); }});
}

void FloatingTextBehavior::AddOnTimeReached(float t, SimpleCallback callback) const {
    // With no drift running, the callback is dropped and never called.
    if (moveTween.IsActive()) moveTween.OnTimeReached(t, std::move(callback));
}

void FloatingTextBehavior::SetText(std::string_view text) const {
    textRef->SetText(text);
}

void FloatingTextBehavior::Reset() const {
    KillActive(scaleTween);
    KillActive(moveTween);
}

void FollowingTextBehavior::Activate(Ref<Transform> followed, Vector3 offset) {
    followTransform = followed;
    followOffset = offset;
    Grow(GetTransform(), defaultScale, scaleTime).SetCurveEasing(scaleAnimationCurve);
}

void FollowingTextBehavior::OnFrame() {
    // After Unload the text stays where it last was.
    if (followTransform) GetTransform().SetPosition(followTransform->Position() + followOffset);
}

void Brakkan::FloatingTextFollowBehaviour::Activate(std::string_view text, float scaleMultiplier, Color /*color*/) {
    floatingText->SetText(text);
    Grow(GetTransform(), defaultScale * scaleMultiplier, scaleTime).SetEasing(scaleEasing);
    Drift(GetTransform(), offset, time, easing).OnComplete({this, [this] { Deactivate(); }});
}

}  // namespace Corvane
