/*
 * Holds what all chests share: the rewards, the opened flag and the three animations. A subclass
 * decides when to call Open, which starts the lid animation and lets OnLidLifted drop the rewards
 * 0.3 s later. Init makes the chest ready to be opened, again if need be.
 */
#include "run/chests/abstract_chest_behavior.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"
#include "run/drops/drop.h"
#include "run/levels/level_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr AnimationId IDLE_HASH = "Idle";
constexpr AnimationId SHAKE_HASH = "Shake";
constexpr AnimationId OPEN_HASH = "Open";

constexpr float kLidTime = 0.3f;  // seconds from opening until the rewards come out

// A trigger that the animator has not used yet would play after this one.
void SetOnlyTrigger(Animator& animator, AnimationId trigger) {
    for (const AnimationId other : {IDLE_HASH, SHAKE_HASH, OPEN_HASH}) animator.ResetTrigger(other);
    animator.SetTrigger(trigger);
}

}  // namespace

void AbstractChestBehavior::Init(std::vector<LevelSystem::DropData> drop) {
    dropData = std::move(drop);
    opened = false;
    particle->SetActive(true);
    PlayIdle();
}

void AbstractChestBehavior::DropResources() {
    using LevelSystem::Drop;
    // Once gameplay is over the event is not raised either, though OnLidLifted still puts out the
    // glow and plays the haptic.
    if (!LevelSystem::LevelController::IsGameplayActive()) return;

    for (const LevelSystem::DropData& reward : dropData) {
        Drop::SpawnDropItem(reward, GetTransform().Position(), kZero, isRewarded, &Drop::ThrowItem);
    }
    if (!dropData.empty()) AudioController::PlaySound(AudioController::GetAudioClips().chestOpen);
    OnChestOpenedEvent(*this);
}

void AbstractChestBehavior::PlayIdle() {
    SetOnlyTrigger(*animatorRef, IDLE_HASH);
}

void AbstractChestBehavior::PlayShake() {
    SetOnlyTrigger(*animatorRef, SHAKE_HASH);
}

void AbstractChestBehavior::Open() {
    // Set before the lid has lifted, because the subclasses check it: leaving the chest within
    // those 0.3 s must not put the idle animation over the opening one.
    opened = true;
    SetOnlyTrigger(*animatorRef, OPEN_HASH);
    CallAfter(kLidTime, {this, &AbstractChestBehavior::OnLidLifted});
}

void AbstractChestBehavior::OnLidLifted() {
    DropResources();
    particle->SetActive(false);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
}

}  // namespace Corvane::Brakkan
