#pragma once

#include "economy/cloud/floating_cloud.h"
#include "tween/tween_case_collection.h"

namespace Corvane {

// One cloud in flight. Its icons hang under a stand-in for the target, so that the target's pops do not shake them.
class FloatingCloud::Animation : public Referable, public std::enable_shared_from_this<Animation> {
public:
    Animation(Data kind, RectTransform& target, int iconCount, SimpleCallback onFirstLanding);

    // The icons burst out of a world position.
    void Play(Vector3 centre);
    // Icons that are still in flight go with the stand-in, unless they have been returned first.
    void Stop();
    void ReturnIconsToPool();

private:
    void Burst(RectTransform& icon, Vector3 centre);
    void FlyToTarget(Ref<RectTransform> icon);
    void Land(Ref<RectTransform> icon);
    void ReturnToPool(Transform& icon) const;
    void PunchTarget();

    Data floatingCloudData;
    Ref<RectTransform> targetTransform;
    Ref<RectTransform> fakeTargetTransform;
    int elementsAmount;
    int landedCount = 0;
    SimpleCallback onCurrencyHittedTarget;
    TweenCaseCollection tweenCaseCollection;
    TweenHandle punch;
};

}  // namespace Corvane
