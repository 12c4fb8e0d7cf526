/*
 * Runs an exit from activation to the player's leaving. Activation sets the flag that the trigger
 * test reads, opens the gate and plays its effects; the player's touch then clears the flag and
 * tells the level controller.
 */
#include "run/rooms/exit_point_behaviour.h"

#include "core/utilities/core_extensions.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "platform/audio/audio_controller.h"
#include "player/common/physics_helper.h"
#include "player/common/ring_effect_controller.h"
#include "run/levels/level_controller.h"
#include "run/rooms/active_room.h"
#include "tween/tween.h"

namespace Corvane::LevelSystem {
namespace {

constexpr AnimationId IDLE_HASH = "Idle";
constexpr AnimationId OPEN_HASH = "Open";

constexpr float kRingHeight = 0.1f;
constexpr float kRingSize = 4.5f;
constexpr float kRingTime = 2.0f;         // seconds
constexpr float kDoorSoundDelay = 0.15f;  // seconds

}  // namespace

void ExitPointBehaviour::OnEnable() {
    ActiveRoom::RegisterExitPoint(*this);
}

void ExitPointBehaviour::OnTriggerEnter(Collider& other) {
    // Also reached from OnTriggerStay, so a player already standing in the trigger when the exit
    // is activated is noticed without having to step out and in again.
    if (isExitActivated && other.GetObject().Layer() == PhysicsHelper::LAYER_PLAYER) OnPlayerEnteredExit();
}

void GateExitPointBehaviour::Init() {
    gatesAnimator->Play(IDLE_HASH);
}

void GateExitPointBehaviour::OnExitActivated() {
    isExitActivated = true;
    gatesAnimator->Play(OPEN_HASH);

    const Vector3 threshold = SetY(GetTransform().Position(), kRingHeight);
    RingEffectController::SpawnEffect(threshold, kRingSize, kRingTime, Ease::Type::Linear);

    AudioController::PlaySound(AudioController::GetAudioClips().complete);
    // The delayed call captures nothing, so it doesn't depend on this gate still existing 0.15
    // seconds later.
    Tween::DelayedCall(kDoorSoundDelay, [] { AudioController::PlaySound(AudioController::GetAudioClips().door); });
}

void GateExitPointBehaviour::OnPlayerEnteredExit() {
    // Cleared before the level is told, since OnTriggerStay keeps calling while the player stands
    // here and would report the same exit again.
    isExitActivated = false;
    LevelController::OnPlayerExitLevel();
}

}  // namespace Corvane::LevelSystem
