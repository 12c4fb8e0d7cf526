/*
 * Shows a growing amount beside an icon: Init brings the label in from below and restarts its
 * clock, OnFrame works out the pulse from the time since then, and Fly sends it away. OnCreate has
 * to run before Init, which uses the two components found there. After the start, the scale has
 * one writer at a time: OnFrame while `isAlive` is set, and the tween of Fly once it is cleared.
 */
#include "tween/floating_texts/flying_text_behavior.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"

namespace Corvane {
namespace {

// The pulse goes from each minimum to its maximum over `maxDuration` seconds.
constexpr float maxDuration = 10.0f;
constexpr float minScale = 1.0f;
constexpr float maxScale = 1.5f;
constexpr float minValue = 0.1f;  // how much a pulse adds to the scale
constexpr float maxValue = 0.2f;
constexpr float minAnimSpeed = 0.6f;  // pulses a second
constexpr float maxAnimSpeed = 0.75f;

constexpr float kRiseHeight = 50.0f;  // canvas units
constexpr float kRiseTime = 0.5f;
constexpr float kFadeTime = 0.2f;
constexpr float kFlightTime = 0.6f;
constexpr float kLandingScale = 0.5f;

}  // namespace

void FlyingTextBehavior::OnCreate() {
    rectTransform = RectOf(*this);
    canvasGroup = GetComponent<CanvasGroup>();
}

void FlyingTextBehavior::Init(RectTransform& parent, Sprite icon, Vector2 position) {
    canvasGroup->SetAlpha(0.0f);
    rectTransform->SetParent(&parent);
    rectTransform->SetLocalScale(kOne);
    rectTransform->SetLocalRotation(kNoRotation);
    // Starts 50 units under `position`, which is where the rise ends.
    rectTransform->SetAnchoredPosition(position - Vector2(0.0f, kRiseHeight));
    image->SetSprite(icon);

    DOFade(canvasGroup, 1.0f, kFadeTime);
    DOAnchoredPosition(rectTransform, position, kRiseTime).SetEasing(Ease::Type::QuadOut);

    amount = 0;
    startTime = Time::Now();
    isAlive = true;
}

void FlyingTextBehavior::OnFrame() {
    if (!isAlive) return;
    const float age = Time::Now() - startTime;
    const float urgency = Ease::Interpolate(Clamp01(age / maxDuration), Ease::Type::QuadIn);
    const float pulse = scaleAnimationCurve.Evaluate(Repeat(age * Lerp(minAnimSpeed, maxAnimSpeed, urgency), 1.0f));
    // At an age of 5 s the urgency is 0.5 squared, or 0.25, so the scale is 1.125 plus 0.125 times
    // the curve's value. From 10 s on, Clamp01 holds it at 1.5 plus 0.2 times that value.
    rectTransform->SetLocalScale(Lerp(minScale, maxScale, urgency) + Lerp(minValue, maxValue, urgency) * pulse);
}

void FlyingTextBehavior::UpdateText(int newAmount) {
    amount = newAmount;
    text->SetText(fmt::format("+{0}", amount));
}

void FlyingTextBehavior::Fly(Vector2 finalPosition, SimpleCallback onComplete) {
    DOAnchoredPosition(rectTransform, finalPosition, kFlightTime)
        .SetEasing(Ease::Type::QuadOutIn)
        .OnComplete(std::move(onComplete));
    DOScale(this, kLandingScale, kFlightTime).SetEasing(Ease::Type::SineOut);
    // The fade waits 0.4 s, and so ends together with the flight at 0.6 s.
    DOFade(canvasGroup, 0.0f, kFadeTime).SetDelay(kFlightTime - kFadeTime);
    isAlive = false;
}

}  // namespace Corvane
