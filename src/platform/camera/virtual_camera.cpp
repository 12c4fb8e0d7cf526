/*
 * Puts the camera at its target plus the offset late in the frame while it is active or blending,
 * and adds a shake whose strength a chain of tweens drives through `shakeGain`.
 */
#include "platform/camera/virtual_camera.h"

#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "tween/tween.h"

namespace Corvane {

void VirtualCamera::SetSimpleRotation(Vector3 rotation) {
    cameraData.simpleRotation = rotation;
    // Set at once, since OnLateFrame skips a camera that is idle or has no target.
    cameraData.UpdateRotation(Euler(rotation));
}

void VirtualCamera::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    if (isShaking) return;
    isShaking = true;
    KillActive(shakeTweenCase);
    shakeGain = 0.0f;

    const auto fadeOut = [this, gain, fadeOutTime] {
        FadeShake(gain, 0.0f, fadeOutTime, {this, [this] { isShaking = false; }});
    };
    // Going from `gain` to `gain` changes nothing: the tween serves as a timer.
    const auto hold = [this, gain, duration, fadeOut] { FadeShake(gain, gain, duration, {this, fadeOut}); };
    FadeShake(0.0f, gain, fadeInTime, {this, hold});
}

void VirtualCamera::OnLateFrame() {
    if (!target || (!isActive && !isBlending)) return;
    Vector3 position = target->Position() + cameraData.followOffset;
    // Added to a fresh position, so the throws do not add up: a gain of 6 in a frame of 1/60
    // second gives 0.1 units.
    if (isShaking) position += Random::OnUnitSphere() * shakeGain * Time::Delta();
    cameraData.UpdatePosition(position);
    cameraData.UpdateRotation(Euler(cameraData.simpleRotation));
}

void VirtualCamera::FadeShake(float from, float to, float time, Callback<> onComplete) {
    shakeTweenCase = Tween::DoFloat(from, to, time, {this, [this](float gain) { shakeGain = gain; }})
                         .OnComplete(std::move(onComplete));
}

}  // namespace Corvane
