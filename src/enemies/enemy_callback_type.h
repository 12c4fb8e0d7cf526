#pragma once

namespace Corvane::Brakkan {

// The moments of an enemy's clips that its behaviour acts on.
enum class EnemyCallbackType {
    Hit = 0,        // the blow lands, or the shot leaves
    HitFinish = 1,  // the attack is over
    BossLeftStep = 2,
    BossRightStep = 3,
    BossDeathFall = 4,
    BossEnterFall = 5,
    BossKick = 6,
    BossEnterFallFinished = 7,
    ReloadFinished = 8,
    LeftHit = 9,
    RightHit = 10,
    BossJump = 11,
};

}  // namespace Corvane::Brakkan
