#include "economy/cloud/floating_cloud_animation.h"

#include "core/pools/pool.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/scene/random.h"
#include "platform/audio/audio_controller.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace {

// Times are real seconds.
constexpr bool kUnscaled = true;
constexpr float kFadeInTime = 0.2f;
constexpr float kShortestBurst = 0.6f;
constexpr float kLongestBurst = 0.8f;
constexpr float kHangTime = 0.1f;
constexpr float kFlightTime = 0.5f;
constexpr float kLandingScale = 0.3f;

constexpr float kPunchScale = 1.2f;
constexpr float kPunchOutTime = 0.15f;
constexpr float kPunchBackTime = 0.1f;

constexpr float kFirstPitch = 0.9f;
constexpr float kPitchStep = 0.01f;

constexpr int kSortingOrder = 500;  // above the pages, below the overlay

RectTransform& CreateFakeTarget(const RectTransform& target) {
    Object& object = Object::Create<RectTransform>("Fake Target", target.Parent());
    object.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Counters are drawn early, and the icons must not pass behind what comes after them.
    object.AddComponent<Canvas>(Canvas::RenderMode::Overlay, kSortingOrder).SetOverrideSorting(true);

    RectTransform& fake = RectOf(object);
    fake.SetLocalPose(target.LocalPosition(), target.LocalRotation(), target.LocalScale());
    return fake;
}

}  // namespace

FloatingCloud::Animation::Animation(Data kind, RectTransform& target, int iconCount, SimpleCallback onFirstLanding)
    : floatingCloudData(std::move(kind)),
      targetTransform(target),
      fakeTargetTransform(CreateFakeTarget(target)),
      elementsAmount(iconCount),
      onCurrencyHittedTarget(std::move(onFirstLanding)) {}

void FloatingCloud::Animation::Play(Vector3 centre) {
    if (const AudioClip clip = floatingCloudData.AppearAudioClip()) AudioController::PlaySound(clip);
    for (int i = 0; i < elementsAmount; ++i) {
        if (const Object* icon = floatingCloudData.GetPool()->GetPooledObject()) Burst(RectOf(*icon), centre);
    }
}

// The punch is kept outside the collection and has to be killed separately. Cut short, it would
// leave the target at some size between 1 and 1.2, hence the reset. Either transform may already
// be gone.
void FloatingCloud::Animation::Stop() {
    tweenCaseCollection.Kill();
    if (KillActive(punch) && targetTransform) targetTransform->SetLocalScale(1.0f);
    if (fakeTargetTransform) Destroy(fakeTargetTransform->GetObject());
}

void FloatingCloud::Animation::Burst(RectTransform& icon, Vector3 centre) {
    icon.SetParent(fakeTargetTransform, false);
    // A pooled icon may still have the 0.3 scale of its last landing, so the whole pose is reset
    // before it is placed.
    icon.SetLocalPose(kZero, kNoRotation, kOne);
    icon.SetPosition(centre);

    const Ref<Image> image = icon.GetComponent<Image>();
    image->SetColor(kWhite.WithAlpha(0.0f));
    tweenCaseCollection += DOFade(image, 1.0f, {kFadeInTime, 0.0f, kUnscaled});

    // A different time for each icon spreads out the landings, and with them the sounds and
    // punches.
    const float burstTime = Random::Range(kShortestBurst, kLongestBurst);
    // The offset is a random point in the unit circle times the radius: with a radius of 200, the
    // icon rests up to 200 units from the centre.
    const Vector2 restingPlace = icon.AnchoredPosition() + Random::InsideUnitCircle() * floatingCloudData.CloudRadius();
    tweenCaseCollection += DOAnchoredPosition(Ref(icon), restingPlace, {burstTime, 0.0f, kUnscaled})
                               .SetEasing(Ease::Type::CubicOut)
                               .OnComplete({this, [this, flying = Ref(icon)] { FlyToTarget(flying); }});
}

void FloatingCloud::Animation::FlyToTarget(Ref<RectTransform> icon) {
    const TweenTiming timing(kFlightTime, kHangTime, kUnscaled);
    const TweenHandle shrink = DOScale(icon, kLandingScale, timing).SetEasing(Ease::Type::ExpoIn);
    const auto land = [this, icon, shrink] {
        KillActive(shrink);  // the icon may be in another cloud by its last step
        Land(icon);
    };
    // Both tweens join the collection, so that Stop can end a flight at any point.
    tweenCaseCollection += shrink;
    tweenCaseCollection += DOLocalMove(icon, kZero, timing).SetEasing(Ease::Type::SineIn).OnComplete({this, land});
}

void FloatingCloud::Animation::Land(Ref<RectTransform> icon) {
    // Without this share, OnAnimationFinished could destroy the object while landedCount and the
    // callback are still to be read.
    const auto self = shared_from_this();  // the last landing drops the registry's share

    // landedCount has not been raised yet, so the first icon sounds at pitch 0.9, the second at
    // 0.91 and the tenth at 0.99.
    if (const AudioClip clip = floatingCloudData.CollectAudioClip()) {
        AudioController::PlaySound(clip, 1.0f, kFirstPitch + kPitchStep * static_cast<float>(landedCount));
    }
    PunchTarget();
    ReturnToPool(*icon);

    if (++landedCount == elementsAmount) {
        Destroy(fakeTargetTransform->GetObject());
        OnAnimationFinished(*this);
    }
    // Last, as it may stop this cloud.
    if (landedCount == 1) onCurrencyHittedTarget();
}

// Each return moves the icon to another parent, so child 0 is a new icon on every pass and the
// loop ends when none is left.
void FloatingCloud::Animation::ReturnIconsToPool() {
    while (fakeTargetTransform && fakeTargetTransform->ChildCount() > 0) ReturnToPool(fakeTargetTransform->Child(0));
}

void FloatingCloud::Animation::ReturnToPool(Transform& icon) const {
    icon.SetParent(floatingCloudData.GetPool()->ObjectsContainer(), false);
    icon.SetActive(false);
}

void FloatingCloud::Animation::PunchTarget() {
    if (!targetTransform) return;
    // Icons can land faster than a punch plays out; ending the old one keeps two tweens from
    // setting the same scale.
    KillActive(punch);
    punch = DOPushScale(targetTransform, kPunchScale, 1.0f, kPunchOutTime, kPunchBackTime).SetUnscaledMode(kUnscaled);
}

}  // namespace Corvane
