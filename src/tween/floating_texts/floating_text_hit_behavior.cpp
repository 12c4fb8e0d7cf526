/*
 * Stamps a text on at a changed scale and a random tilt, then plays a chain of steps: Stamp waits
 * for delay, Settle straightens and rescales, Linger waits again, and Finish, which each kind
 * supplies, ends it. Every step adds its tween to one collection, so the whole chain can be
 * stopped together.
 */
#include "tween/floating_texts/floating_text_hit_behavior.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/random.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane {
namespace {

constexpr float kPitch = 70.0f;  // degrees; it leans back to face the camera above
constexpr float kSkew = 18.0f;

}  // namespace

Quaternion StampedText::SettledRotation() {
    return Euler(kPitch, 0.0f, 0.0f);
}

void StampedText::Stamp(float startScale) {
    stampedScale = defaultScale * startScale;
    stampedRotation = Euler(kPitch, 0.0f, Random::Value() >= 0.5f ? kSkew : -kSkew);
    GetTransform().SetLocalScale(stampedScale);
    GetTransform().SetLocalRotation(stampedRotation);

    tweenCaseCollection = {};
    tweenCaseCollection += Tween::DelayedCall(delay, {this, &StampedText::Settle});
}

void StampedText::Settle() {
    // Linger follows the rotation, not the scaling, so the text lasts delay + time + disableDelay,
    // and a longer scaling is cut off.
    tweenCaseCollection +=
        DOLocalRotate(this, SettledRotation(), time).SetEasing(easing).OnComplete({this, &StampedText::Linger});
    tweenCaseCollection += DOScale(this, defaultScale, scaleTime).SetEasing(scaleEasing);
}

void StampedText::Linger() {
    tweenCaseCollection += Tween::DelayedCall(disableDelay, {this, &StampedText::Finish});
}

void FloatingTextHitBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    floatingText->SetText(text);
    floatingText->SetColor(color);
    Stamp(startScale * scaleMultiplier);
}

void Brakkan::FloatingTextHitBehaviour::Activate(std::string_view text, float scaleMultiplier, Color /*color*/) {
    // This must precede Stamp, which replaces the collection and with it the hold on the earlier
    // tweens.
    KillActive(tweenCaseCollection);
    textRef->SetText(text);
    // A scale of 1.5 with a multiplier of 2 starts at 2.25 * 2 = 4.5 times the default scale.
    Stamp(scale * scale * scaleMultiplier);
}

}  // namespace Corvane
