/*
 * Runs a prize wheel: a watched video starts a spin, the result is drawn at once, and the frames
 * that follow only animate towards it. The spin ends when the curve reaches its end or when the
 * window is disabled, and both ways pass through FinishSpin, which pays the prize. The started
 * flag guards the whole path, so one spin pays once.
 */
#include "economy/wheel/spin_wheel_controller.h"

#include "economy/hub/main.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "platform/ads/ads_manager.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;

namespace Nimbrel {
namespace {

constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 14;
constexpr float kResultSeconds = 4.0f;

}  // namespace

void SpinWheelController::OnStart() {
    HideResult();
    ApplyValues();
}

void SpinWheelController::ApplyValues() {
    // The two lists may differ in length; only the pairs that exist are filled.
    const std::size_t count = std::min(rewards.size(), rewardItemComponents.size());
    for (std::size_t i = 0; i < count; ++i) rewardItemComponents[i]->SetData(rewards[i]);
}

void SpinWheelController::TurnWheel() {
    // An empty list is refused here, as StartSpin divides by the number of rewards.
    if (_isStarted || rewards.empty()) return;
    AdsManager::ShowRewardBasedVideo({this, [this](bool isWatched) {
                                          if (isWatched) StartSpin();
                                      }});
}

void SpinWheelController::StartSpin() {
    AlignWheelToCamera();
    SpinWheelArrowCollider->SetActive(true);
    SpinWheelArrowCollider->SetEnabled(true);

    const int segments = static_cast<int>(rewards.size());
    _isStarted = true;
    _randomRewardIndex = Random::Range(0, segments);
    // The upper bound is exclusive, hence the + 1 to make 14 turns possible.
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    // With 8 segments, index 3 and 12 turns this is 3 * 360 / 8 + 12 * 360 = 135 + 4320 = 4455
    // degrees. The division drops fractions: index 1 of 7 gives 51.
    const int wholeDegrees = _randomRewardIndex * 360 / segments + turns * 360;
    // Read after the wheel was aligned to the camera, since that changes its angle.
    _startAngle = Wheel->LocalEulerAngles().z;
    _endAngle = -static_cast<float>(wholeDegrees);
    _currentRotationTime = 0.0f;

    // The window may have been closed while the video played.
    if (!IsActiveAndEnabled()) {
        // A disabled component gets no frames to animate in, so the watched video is paid for
        // immediately.
        FinishSpin();
        return;
    }
    ShowProgress(0.0f);  // never drawn with the camera's tilt
    AudioController::PlaySound(AudioController::GetAudioClips().spinWheel);
}

void SpinWheelController::AlignWheelToCamera() {
    if (const Camera* camera = Camera::Main()) Wheel->SetRotation(LookRotation(camera->GetTransform().Forward()));
}

void SpinWheelController::OnFrame() {
    if (!_isStarted) return;
    const float progress = Curve.Evaluate(_currentRotationTime / _maxRotationTime);
    ShowProgress(progress);
    // The curve has to reach 1, otherwise the spin goes on until the window is disabled.
    if (progress >= 1.0f) FinishSpin();
    _currentRotationTime += Time::Delta();
}

void SpinWheelController::ShowProgress(float progress) {
    Wheel->SetLocalEulerAngles({0.0f, 0.0f, Lerp(_startAngle, _endAngle, progress)});
}

void SpinWheelController::OnDisable() {
    // Closing the window in mid-spin still pays the drawn prize.
    FinishSpin();
    PrizeWindow::OnDisable();
}

void SpinWheelController::FinishSpin() {
    // The flag is cleared before anything else, so the call from OnDisable after a finished spin
    // does nothing.
    if (!std::exchange(_isStarted, false)) return;
    ShowProgress(1.0f);
    SettleWheel();
}

void SpinWheelController::SettleWheel() {
    SpinWheelArrowCollider->SetEnabled(false);
    ShowResult(_randomRewardIndex);
}

void SpinWheelController::ShowResult(int resultIndex) {
    const int segments = static_cast<int>(rewards.size());
    if (resultIndex < 0 || resultIndex >= segments) return;
    // The wheel turns by a negative angle, so the rewards are counted backwards: of 8 segments,
    // index 3 gives reward 5. The remainder maps index 0 to reward 0 instead of 8.
    const RewardItem& reward = rewards[(segments - resultIndex) % segments];
    ShowResultPanel(kResultSeconds);
    Pay(reward.icon, reward.count);
}

void SpinWheelController::Close() {
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
    Main::instance->ShowSpinWheelWindow(false);
}

void RewardItemComponent::SetData(const SpinWheelController::RewardItem& reward) {
    Icon->SetSprite(reward.icon);
    CountText->SetText(std::to_string(reward.count));
}

}  // namespace Nimbrel
