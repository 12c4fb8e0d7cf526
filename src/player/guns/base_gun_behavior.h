#pragma once

#include <string>

#include "core/pools/pool.h"
#include "core/values/duo_types.h"
#include "engine/physics/layers.h"
#include "player/guns/gun_holder.h"
#include "tween/tween_handle.h"

class ParticleSystem;

namespace Corvane::Brakkan {

class BaseCharacterGraphics;
class CharacterBehaviour;
class PlayerBulletBehavior;
class WeaponData;
struct WeaponUpgrade;

// The gun in the character's hands. The character calls GunUpdate at every physics step, and the gun decides whether to
// fire at the character's closest enemy. This base has what the families share: the grip, the pool of bullets, and the
// tests of the line of fire.
class BaseGunBehavior : public Component {
public:
    static constexpr std::string_view PARTICLE_UPGRADE = "Gun Upgrade";

    std::string characterShootAnimation;  // the clip that the character plays at a shot
    GunHolder gunHolder;
    Ref<Transform> shootPoint;
    Vector3 upgradeParticleOffset = kZero;
    float upgradeParticleSize = 1.0f;
    Ref<ParticleSystem> shootParticleSystem;
    LayerMask targetLayers;  // what the line of fire can hit: the enemies and whatever hides them

    virtual void Init(CharacterBehaviour& character, WeaponData& weaponData);
    virtual void OnLevelLoaded() { RecalculateDamage(); }
    virtual void GunUpdate() = 0;
    // Takes back the bullets in flight.
    virtual void Reload();
    virtual void OnGunUnloaded();
    virtual void PlaceGun(BaseCharacterGraphics& graphics);
    // Takes its numbers from the weapon's current upgrade.
    virtual void RecalculateDamage();
    virtual void PlayBounceAnimation();

    void InitCharacter(BaseCharacterGraphics& graphics);
    void UpdateHandRig();
    void PlayUpgradeParticle();

    DuoInt Damage() const { return damage; }
    void SetDamage(DuoInt value) { damage = value; }
    void SetDamage(int min, int max) { damage = {min, max}; }
    const std::string& GetShootAnimationClip() const { return characterShootAnimation; }

    // The hands stay on it while the character is disabled too, as it is on the pedestal.
    void OnFrame() override { UpdateHandRig(); }
    void OnDestroy() override;

protected:
    enum class Sight { Blocked, TurnedAway, Clear };

    // The model's holder for this family.
    virtual Transform* HolderOn(const BaseCharacterGraphics& graphics) const = 0;
    virtual std::string PoolName(const ObjectTemplate& bulletPrefab) const { return bulletPrefab.Name(); }
    // Where the line of fire starts. Behind the muzzle, an enemy that touches the muzzle is still in front.
    virtual Vector3 SightOrigin(Vector3 shootDirection) const;
    virtual Vector3 AimForward() const { return GetTransform().Forward(); }

    // Only while the character has an enemy.
    Sight LookAtEnemy() const;
    const WeaponUpgrade& Upgrade() const;
    // Kicks a part back along its own z, and eases it home again.
    void PlayRecoil(Transform& part, float distance, float outTime, float backTime);

    // A bullet from the pool, at the muzzle.
    Object& SpawnBullet(Quaternion rotation);
    // Sends one off, `yaw` degrees to the right of where the character faces, with a damage and a speed of its own.
    PlayerBulletBehavior& Shoot(float yaw, float autoDisableTime, bool autoDisableOnHit);

    Ref<CharacterBehaviour> characterBehaviour;
    WeaponData* weapon = nullptr;
    DuoInt damage;
    DuoFloat bulletSpeed;

private:
    void DestroyPool();

    Ref<Transform> leftHandRigController;
    Ref<Transform> rightHandRigController;
    Vector3 leftHandExtraRotation = kZero;
    Vector3 rightHandExtraRotation = kZero;
    const GunHolder::HolderData* activeHolderData = nullptr;
    std::unique_ptr<Pool> bulletPool;
    TweenHandle shootTweenCase;
};

}  // namespace Corvane::Brakkan
