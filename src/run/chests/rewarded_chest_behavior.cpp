/*
 * Ties a chest to a rewarded video. Approaching shows the button, a click requests the video, and
 * OnVideoEnded opens the chest if the reward is due. Leaving hides the button but does not cancel
 * a video already requested.
 */
#include "run/chests/rewarded_chest_behavior.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "platform/ads/ads_manager.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/common/face_camera.h"

namespace Corvane::Brakkan {
namespace {

constexpr AnimationId IS_OPEN_HASH = "IsOpen";

}  // namespace

void RewardedChestBehavior::OnCreate() {
    rvButton->onClick.Add(this, &RewardedChestBehavior::OnButtonClick);
    adHolder->SetLocalScale(0.0f);
}

void RewardedChestBehavior::OnLateFrame() {
    FaceCamera(adCanvas->GetTransform());
}

void RewardedChestBehavior::Init(std::vector<LevelSystem::DropData> drop) {
    AbstractChestBehavior::Init(std::move(drop));
    // DropResources hands this flag to each pickup, which is how the coins come to be credited as
    // rewarded ones.
    isRewarded = true;
}

void RewardedChestBehavior::ChestApproached() {
    if (opened) return;
    PlayShake();
    ShowButton(true);
}

void RewardedChestBehavior::ChestLeft() {
    if (opened) return;
    PlayIdle();
    ShowButton(false);
}

void RewardedChestBehavior::OnButtonClick() {
    if (!opened) AdsManager::ShowRewardBasedVideo({this, &RewardedChestBehavior::OnVideoEnded});
}

void RewardedChestBehavior::OnVideoEnded(bool isRewardDue) {
    // The answer comes later than the click, so the chest may have been opened in the meantime by
    // an earlier request.
    if (!isRewardDue || opened) return;
    ShowButton(false);
    Open();
}

void RewardedChestBehavior::ShowButton(bool isShown) {
    rvAnimator->SetBool(IS_OPEN_HASH, isShown);
    gamepadButton->SetFocus(isShown);
}

}  // namespace Corvane::Brakkan
