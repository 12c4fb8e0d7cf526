/*
 * Tweens a progress value from 0 to 1 and mixes the views of two virtual cameras by it, holding
 * both in transition until it completes or is cleared.
 */
#include "platform/camera/camera_blend_case.h"

#include "tween/tween.h"

namespace Corvane {

CameraBlendCase::CameraBlendCase(VirtualCamera& first, VirtualCamera& second, const CameraBlendData& blendData,
                                 SimpleCallback onComplete)
    : firstCamera(first), secondCamera(second), cameraData(first.CameraData()) {
    first.StartTransition();
    second.StartTransition();

    const auto finish = [this, onComplete = std::move(onComplete)] {
        firstCamera->StopTransition();
        secondCamera->StopTransition();
        // Called last, when both transitions have already ended.
        onComplete();
    };
    tweenCase = Tween::DoFloat(0.0f, 1.0f, blendData.BlendTime(), {this, &CameraBlendCase::Step})
                    .SetEasing(blendData.BlendEaseType())
                    .OnComplete({this, finish});
}

void CameraBlendCase::Clear() {
    // A blend that has finished has no tween to kill, so its transitions are not stopped twice.
    if (!KillActive(tweenCase)) return;
    firstCamera->StopTransition();
    secondCamera->StopTransition();
}

void CameraBlendCase::Step(float progress) {
    // Both views are read afresh at each step, so the blend follows cameras that move.
    cameraData = CameraLocalData::Lerp(firstCamera->CameraData(), secondCamera->CameraData(), progress);
}

}  // namespace Corvane
