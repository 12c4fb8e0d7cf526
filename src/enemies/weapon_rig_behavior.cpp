/*
 * Places a weapon by matching its grip anchors to the enemy's hand bones. Init picks the bones by
 * primaryHandType and has to run first, as OnLateFrame does nothing without them.
 * ResetAnchorPosition tests the same conditions one by one to log the first that fails, and
 * otherwise seats the weapon through OnLateFrame.
 */
#include "enemies/weapon_rig_behavior.h"

#include "enemies/base_enemy_behavior.h"
#include "engine/scene/log.h"

namespace Corvane::Brakkan {

void WeaponRigBehavior::Init(BaseEnemyBehavior& owner) {
    enemy = owner;
    const bool isRight = primaryHandType == PrimaryHandType::Right;
    primaryHandBone = isRight ? owner.RightHandBone() : owner.LeftHandBone();
    offHandBone = isRight ? owner.LeftHandBone() : owner.RightHandBone();
}

void WeaponRigBehavior::OnLateFrame() {
    if (!enemy || !primaryHandBone || !primaryHandAnchor) return;
    if (!NeedsOffHand()) {
        SeatInOneHand();
    } else if (offHandBone && offHandAnchor) {
        SeatInBothHands();
    }
}

void WeaponRigBehavior::ResetAnchorPosition() {
    constexpr std::string_view kNoBone = "The enemy does not have the {0} bone assigned!";
    const bool isRight = primaryHandType == PrimaryHandType::Right;

    if (!enemy) {
        Log::Error("The weapon is not assigned to an enemy!");
    } else if (!primaryHandBone) {
        Log::Error(kNoBone, isRight ? "Right" : "Left");
    } else if (NeedsOffHand() && !offHandBone) {
        Log::Error(kNoBone, isRight ? "Left" : "Right");
    } else if (!primaryHandAnchor) {
        Log::Error("The weapon does not have 'Primary Hand Anchor' transform assigned!");
    } else if (NeedsOffHand() && !offHandAnchor) {
        Log::Error("The weapon does not have 'Off Hand Anchor' transform assigned!");
    } else {
        OnLateFrame();
    }
}

void WeaponRigBehavior::SeatInOneHand() {
    Transform& weapon = GetTransform();
    // The anchor's rotation is the weapon's times its local one; this solves for the weapon, the
    // conjugate being the inverse of a unit quaternion. Turning comes first because it moves the
    // anchor, whose world position is read next.
    weapon.SetRotation(primaryHandBone->Rotation() * glm::conjugate(primaryHandAnchor->LocalRotation()));
    weapon.SetPosition(weapon.Position() + primaryHandBone->Position() - primaryHandAnchor->Position());
}

void WeaponRigBehavior::SeatInBothHands() {
    Vector3 grip = primaryHandAnchor->LocalPosition();
    Vector3 hold = primaryHandBone->Position();
    if (!stickToPrimaryHand) {
        // Matching the midpoints shares out a misfit: grips 0.4 apart along the weapon's forward
        // axis, in hands 0.5 apart, are each 0.05 off.
        grip = (grip + offHandAnchor->LocalPosition()) * 0.5f;
        hold = (hold + offHandBone->Position()) * 0.5f;
    }

    Transform& weapon = GetTransform();
    const Quaternion rotation = LookRotation(Normalized(primaryHandBone->Position() - offHandBone->Position()));
    weapon.SetPositionAndRotation(hold - rotation * (grip * weapon.WorldScale()), rotation);
}

}  // namespace Corvane::Brakkan
