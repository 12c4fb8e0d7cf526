#pragma once

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

enum class WeaponRigType { OneHanded = 0, TwoHanded = 1 };
enum class PrimaryHandType { Left = 0, Right = 1 };

// Keeps a weapon model in an enemy's hands, after the frame's animation. A one-handed weapon turns with its hand; a
// two-handed one points from the off hand to the primary hand, which is therefore the one in front.
class WeaponRigBehavior : public Component {
public:
    WeaponRigType rigType = WeaponRigType::OneHanded;
    PrimaryHandType primaryHandType = PrimaryHandType::Right;
    Ref<Transform> primaryHandAnchor;  // the grips: children of the weapon
    Ref<Transform> offHandAnchor;
    bool stickToPrimaryHand = false;  // else a two-handed weapon is centred between the hands

    void Init(BaseEnemyBehavior& owner);
    bool NeedsOffHand() const { return rigType == WeaponRigType::TwoHanded; }
    // Seats the weapon now, or logs what keeps it from that.
    void ResetAnchorPosition();

    void OnLateFrame() override;

private:
    void SeatInOneHand();
    void SeatInBothHands();

    Ref<BaseEnemyBehavior> enemy;
    Ref<Transform> primaryHandBone;
    Ref<Transform> offHandBone;
};

}  // namespace Corvane::Brakkan
