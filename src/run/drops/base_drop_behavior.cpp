/*
 * Moves a pickup through its life: Init, Throw, Land, Pick, Arrive. The throw's tweens and the
 * delays that start on landing share one collection, so that killing it stops them all. Being
 * picked and being credited are separate states, because a pickup can be paid for while it is
 * still flying to the player.
 */
#include "run/drops/base_drop_behavior.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/character_behaviour.h"
#include "run/drops/drop.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kFlightTime = 0.3f;  // seconds
constexpr float kFlightEndHeight = 0.625f;

}  // namespace

void BaseDropBehavior::Init(const LevelSystem::DropData& data, float availableDelay, float autoDelay) {
    dropData = data;
    availableToPickDelay = availableDelay;
    autoPickDelay = autoDelay;
    isPicked = false;
    isCredited = false;
    // The delays only start in Land, so a pickup that is never thrown can be touched from here on.
    SetIdle(true);
}

void BaseDropBehavior::Throw(Vector3 position, const LevelSystem::DropAnimation& dropAnimation, float time) {
    SetIdle(false);
    KillActive(throwTweenCase);
    throwTweenCase = TweenCaseCollection::Create();
    throwTweenCase += DOMoveXZ(this, position.x, position.z, time).SetCurveEasing(dropAnimation.fallAnimationCurve);
    throwTweenCase += DOMoveY(this, position.y, time)
                          .SetCurveEasing(dropAnimation.fallYAnimationCurve)
                          .OnComplete({this, &BaseDropBehavior::Land});
}

void BaseDropBehavior::Land() {
    if (animator) animator->SetEnabled(true);
    // kNoDelay is -1 and becomes 0 here, which makes the pickup touchable as soon as it lands.
    throwTweenCase +=
        Tween::DelayedCall(std::max(availableToPickDelay, 0.0f), {this, [this] { itemCollider->SetEnabled(true); }});
    if (autoPickDelay != kNoDelay) throwTweenCase += Tween::DelayedCall(autoPickDelay, {this, [this] { Pick(); }});
    OnItemLanded();
}

void BaseDropBehavior::Pick(bool moveToPlayer) {
    if (isPicked) return;
    isPicked = true;
    // Otherwise a pending delay could switch the collider back on during the flight to the player.
    KillActive(throwTweenCase);
    SetIdle(false);

    const Transform* player = CharacterBehaviour::GetPlayerTransform();
    if (!moveToPlayer || !player) {
        // Without a player to fly to, the reward is credited on the spot.
        Arrive();
        return;
    }
    const Vector3 target{player->Position().x, kFlightEndHeight, player->Position().z};
    DOMove(this, target, kFlightTime).SetEasing(Ease::Type::SineIn).OnComplete({this, &BaseDropBehavior::Arrive});
}

void BaseDropBehavior::Arrive() {
    Credit(false);
    DestoryObject();
}

void BaseDropBehavior::Credit(bool autoReward) {
    // The flag is set before the reward is applied, so a pickup credited by AutoCollect in
    // mid-flight pays nothing more when it arrives.
    if (!std::exchange(isCredited, true)) ApplyReward(autoReward);
}

// Neither credits the reward nor takes the pickup off the active list; DestoryObject does the
// latter as well.
void BaseDropBehavior::Unload() {
    KillActive(throwTweenCase);
    SetActive(false);
    Destroy(GetObject());
}

void BaseDropBehavior::DestoryObject() {
    Unload();
    LevelSystem::Drop::RemoveObject(*this);
}

void BaseDropBehavior::SetIdle(bool isIdle) {
    if (animator) animator->SetEnabled(isIdle);
    itemCollider->SetEnabled(isIdle);
}

}  // namespace Corvane::Brakkan
