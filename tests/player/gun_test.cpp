/*
 * Plays the guns against enemies on a small range, stepping the game frame by frame rather than
 * calling the firing code directly. A parameterised suite states what the minigun, shotgun,
 * launcher and tesla have in common, and the single tests after it pin down what sets one gun
 * apart. A test starts the range with the attack button up, adjusts the gun or the player, opens
 * fire, and lets time pass with RunUntil or RunSeconds. Results are read from the scene itself:
 * how many bullets exist and how much health the enemies have lost.
 */
#include <gmock/gmock.h>

#include "engine/animation/two_bone_ik.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/scene.h"
#include "platform/controls/attack_button_behavior.h"
#include "player/body/base_character_graphics.h"
#include "player/bullets/player_bullet_behavior.h"
#include "player/guns/mini_gun_behavior.h"
#include "player/guns/tesla_gun_behavior.h"
#include "player/range_fixture.h"
#include "run/game_settings.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"
#include "support/pointer.h"

using namespace Corvane::Brakkan;

namespace {

int BulletsInFlight() {
    return static_cast<int>(Scene::FindComponents<PlayerBulletBehavior>().size());
}

// Lets exactly one shot go.
void FireOnce() {
    // The button comes up as soon as the first bullet is seen, before the gun can fire again. A
    // shot may still hold several bullets, as the minigun test shows.
    OpenFire();
    ASSERT_TRUE(RunUntil([] { return BulletsInFlight() > 0; }, 3.0f));
    Player().OnAttackButtonStatusChanged(false);
}

// The parameter is the weapon id that StartRange selects.
class EveryGun : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(EveryGun, KillsAtTheEdgeOfItsRangeAndAtArmsLength) {
    // The first enemy stands at a diagonal, sqrt(36 + 36), about 8.5 away. The other two wait far
    // off, so they can't draw the fire meant for it.
    StartRange({{-6.0f, 0.0f, 6.0f}, kFarAway, kFarAway + kRight * 3.0f}, GetParam());
    // StartRange has fixed the damage at 10, so the gun works out its own again before it has to
    // kill within 8 seconds.
    Player().Weapon()->RecalculateDamage();
    OpenFire();
    EXPECT_TRUE(RunUntil([] { return Enemy(0).IsDead(); }, 8.0f));

    // The button is still down. The second enemy lands 1.3 behind the player, so the gun has to
    // turn round and hit at close quarters.
    MoveEnemy(1, {0.0f, 0.0f, -1.3f});
    EXPECT_TRUE(RunUntil([] { return Wounds(1) > 0.0f; }, 2.0f));
}

TEST_P(EveryGun, HoldsFireBehindAWallAndIsHeldInBothHands) {
    StartRange({{0.0f, 0.0f, 7.0f}}, GetParam());
    // The wall goes 4 ahead, between the player and the enemy at 7.
    BoxCollider& wall = PlaceBox("Obstacle", kStand + Vector3(0.0f, 1.0f, 4.0f), {4.0f, 2.0f, 1.0f});
    OpenFire();
    EXPECT_FALSE(RunUntil([] { return BulletsInFlight() > 0; }, 2.0f));

    const GunHolder::HolderData& grips = Player().Weapon()->gunHolder.DefaultHolderData();
    EXPECT_TRUE(IsNear(Player().Graphics()->leftHandRig->tip->Position(), grips.LeftHandHolder->Position(), 0.1f));
    EXPECT_TRUE(IsNear(Player().Graphics()->rightHandRig->tip->Position(), grips.RightHandHolder->Position(), 0.1f));

    // The button has been down all along, and 0.1 seconds is the whole allowance, so a gun must
    // stay ready while the wall blocks it.
    wall.SetEnabled(false);
    EXPECT_TRUE(RunUntil([] { return BulletsInFlight() > 0; }, 0.1f));
}

TEST_P(EveryGun, TakesItsBulletsBackHarmlesslyOnAReload) {
    StartRange({{0.0f, 0.0f, 8.0f}}, GetParam());
    FireOnce();
    Player().Weapon()->Reload();
    // Checked before another frame runs: the reload itself has to remove the bullets. The second
    // that follows would let a stray one reach the enemy.
    EXPECT_EQ(BulletsInFlight(), 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Wounds(), 0.0f);
}

// The ids double as test name suffixes, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Guns, EveryGun, testing::Values("minigun", "shotgun", "launcher", "tesla"),
                         [](const auto& gun) { return std::string(gun.param); });

TEST(Minigun, FiresOneBulletForEachStreamAndMultipliesItsDamage) {
    StartRange({{0.0f, 0.0f, 8.0f}});
    // The enemy is straight ahead, so only the stream at 0 degrees can hit; at a distance of 8 the
    // other two pass well to the sides. One hit of 10 times 1.5 gives the 15 expected below, where
    // three hits would give 45.
    dynamic_cast<MiniGunBehavior&>(*Player().Weapon()).bulletStreamAngles = {-30.0f, 30.0f, 0.0f};
    Player().SetStats({.health = 100, .bulletDamageMultiplier = 1.5f});

    FireOnce();
    EXPECT_EQ(BulletsInFlight(), 3);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Wounds(), 15.0f);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST(Tesla, ChainsThroughTheNearestEnemiesUpToItsGoal) {
    // The expected chain is 1, 0, 2. Enemy 1 is nearest the player at 5. From there enemy 0 is 5
    // away and enemy 2 about 9.5. From enemy 0, enemy 2 is about 9.2 away and enemy 3 about 10.2,
    // so enemy 3 is left over once three are hit.
    StartRange({{4.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 5.0f}, {-3.0f, 0.0f, 14.0f}, {6.0f, 0.0f, 18.0f}}, "tesla");
    dynamic_cast<TeslaGunBehavior&>(*Player().Weapon()).targetsHitGoal = {3, 3};

    FireOnce();
    RunSeconds(1.5f);
    // Listed in chain order: the first target takes the full 10, the later ones 3 each.
    EXPECT_THAT((std::array{Wounds(1), Wounds(0), Wounds(2), Wounds(3)}),
                testing::Pointwise(testing::FloatNear(0.001f), {10.0f, 3.0f, 3.0f, 0.0f}));
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST(Tesla, LosesItsChargeWithItsTarget) {
    StartRange({{0.0f, 0.0f, 8.0f}}, "tesla");
    const float chargeTime = dynamic_cast<TeslaGunBehavior&>(*Player().Weapon()).chargeDuration;
    // The gun charges while it has a target, even with the button up. Losing that target for 0.1
    // seconds must cost the whole charge, so after the enemy returns the shot may come no sooner
    // than 0.05 seconds short of a full charge.
    RunSeconds(chargeTime);
    MoveEnemy(0, kFarAway);
    RunSeconds(0.1f);

    MoveEnemy(0, {0.0f, 0.0f, 8.0f});
    OpenFire();
    EXPECT_FALSE(RunUntil([] { return BulletsInFlight() > 0; }, chargeTime - 0.05f));
    EXPECT_TRUE(RunUntil([] { return BulletsInFlight() > 0; }, 0.2f));
}

TEST(Launcher, HurtsEachEnemyInTheBlastOnceAndTheNearerOnesMore) {
    StartRange({{0.0f, 0.0f, 8.0f}, {2.4f, 0.0f, 8.0f}, {-6.0f, 0.0f, 8.0f}}, "launcher");
    // Different ends of the damage range make the falloff visible: the enemy 2.4 to the side must
    // lose less than the one at the centre, yet at least 10. The one 6 to the side must lose
    // nothing.
    Player().Weapon()->SetDamage(10, 50);
    int hits = 0;
    Enemy(0).OnTakenDamage.Add(Unowned([&hits] { ++hits; }));

    FireOnce();
    RunSeconds(1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(Wounds(0), Wounds(1));
    EXPECT_GE(Wounds(1), 10.0f);
    EXPECT_EQ(Wounds(2), 0.0f);
}

TEST(AttackButton, TheGunFiresOnlyWhileItIsHeldAndItsRingStartsLoaded) {
    StartMenu();
    // Switched on before StartRange builds the level in which the button is then looked up.
    Corvane::LevelSystem::GameSettings::GetSettings()->useAttackButton = true;
    StartRange({{0.0f, 0.0f, 7.0f}}, "shotgun");
    const Transform& button = Scene::FindComponent<Corvane::AttackButtonBehavior>()->GetTransform();
    const Image& ring = *button.Find("Reload Ring")->GetComponent<Image>();
    // An empty ring means loaded. Just after a shot it is more than half full.
    EXPECT_EQ(ring.FillAmount(), 0.0f);

    PressAt(button.Position());
    ASSERT_TRUE(RunUntil([] { return BulletsInFlight() > 0; }, 0.5f));
    LiftFinger();
    RunSeconds(0.1f);
    EXPECT_GT(ring.FillAmount(), 0.5f);

    // Reloading removes the wait, so the finger being up is what must keep the gun silent for
    // these 3 seconds.
    Player().Weapon()->Reload();
    EXPECT_FALSE(RunUntil([] { return BulletsInFlight() > 0; }, 3.0f));
}
