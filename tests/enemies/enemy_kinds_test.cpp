/*
 * Pits enemies and their projectiles against the player in a test arena and judges them by visible
 * results: lost health, bullets in the scene, deaths. StartArena comes first in each test; then
 * the test places its enemies, walls or projectiles and steps simulated time with RunSeconds and
 * RunUntil. Those waits add up, so a later time limit counts from where the previous wait stopped.
 * One parameterized fight is put to a whole list of enemy types, while the other tests pick out
 * what sets a single kind or projectile apart.
 */
#include <gmock/gmock.h>

#include "enemies/kinds/sniper_state_machine.h"
#include "enemies/projectiles/boss_sniper_bullet_behavior.h"
#include "enemies/projectiles/grenade_behavior.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene.h"
#include "support/arena.h"
#include "support/frames.h"

using namespace Corvane::Brakkan;
using Corvane::Enemy::Sniper::SniperStateMachine;
using SniperState = Corvane::Enemy::Sniper::State;

namespace {

// A type added to the enum joins the parameterized fight by itself, unless its name contains
// "Boss".
std::vector<EnemyType> RegularTypes() {
    std::vector<EnemyType> types;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        if (EnumName(type).find("Boss") == std::string::npos) types.push_back(type);
    }
    return types;
}

// Health is read at the call, so damage taken earlier does not count. A hit ends the wait early; a
// false result means that all the seconds have passed.
bool PlayerIsHurtWithin(float seconds) {
    const float health = Player().CurrentHealth();
    return RunUntil([health] { return Player().CurrentHealth() < health; }, seconds);
}

std::vector<EnemyBulletBehavior*> Bullets() {
    return Scene::FindComponents<EnemyBulletBehavior>();
}

void BuildWall(Vector3 position) {
    Object& wall = Object::Create("Wall");
    wall.SetLayer(Layers::Number("Obstacle"));
    wall.GetTransform().SetPosition(position);
    wall.AddComponent<BoxCollider>(Vector3(18.0f, 4.0f, 0.2f));
}

}  // namespace

class EveryEnemyType : public testing::TestWithParam<EnemyType> {};

TEST_P(EveryEnemyType, HurtsThePlayerAgainAndAgainAndFallsToItsGun) {
    StartArena();
    BaseEnemyBehavior& enemy = SpawnEnemy(GetParam(), {2.0f, 0.0f, 14.0f});
    EXPECT_FALSE(PlayerIsHurtWithin(1.0f)) << "there is time to react";
    ASSERT_TRUE(PlayerIsHurtWithin(5.0f));
    // The first hit may cost at most 30% of full health.
    EXPECT_GE(Player().CurrentHealth(), Player().MaxHealth() * 0.7f);

    BaseEnemyBehavior* victim = &enemy;
    if (enemy.IsDead()) {
        victim = &SpawnEnemy(GetParam(), {0.0f, 0.0f, 12.5f});  // the first has blown itself up
    } else {
        // Late hits of the first attack that land in this pause are already in the health read by
        // the next call, so they cannot pass for a second attack.
        RunSeconds(0.8f);
        EXPECT_TRUE(PlayerIsHurtWithin(4.0f)) << "a second attack";
    }

    Player().SetPosition({0.0f, 0.0f, 5.0f});  // a sniper outranges the gun
    // Ten seconds cover the 5 s of shooting and the 2.1 s after it.
    Player().MakeInvulnerable(10.0f);
    Player().OnAttackButtonStatusChanged(true);
    EXPECT_TRUE(RunUntil([victim] { return victim->CurrentHealth() == 0.0f; }, 5.0f));
    RunSeconds(2.1f);
    EXPECT_EQ(victim->GetTransform().LocalScale(), kZero);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryEnemyType, testing::ValuesIn(RegularTypes()),
                         [](const auto& tested) { return EnumName(tested.param); });

TEST(EnemyKinds, AShotgunFansOutAroundOnePelletThatIsAimedAtThePlayer) {
    StartArena();
    SpawnEnemy(EnemyType::Shotguner, {0.0f, 0.0f, 9.5f});
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }));

    const auto pellets = Bullets();
    EXPECT_THAT(pellets.size(), testing::AnyOf(4U, 5U));
    const Transform& first = pellets[0]->GetTransform();
    // Dropping the height leaves only the direction on the ground to compare.
    const Vector3 toPlayer = (Player().GetTransform().Position() - first.Position()) * Vector3(1.0f, 0.0f, 1.0f);
    EXPECT_LT(Angle(first.Forward(), toPlayer), 0.5f);
    for (std::size_t i = 1; i < pellets.size(); ++i) {
        // Accepts 13.9 to 28.1 degrees away from the aimed pellet, on either side.
        EXPECT_NEAR(Angle(first.Forward(), pellets[i]->GetTransform().Forward()), 21.0f, 7.1f);
    }
}

TEST(EnemyKinds, ASniperMissesAPlayerWhoStepsOutOfTheRedLaser) {
    StartArena();
    auto& sniper = dynamic_cast<SniperEnemyBehavior&>(SpawnEnemy(EnemyType::Sniper, {0.0f, 0.0f, 16.0f}));
    RunSeconds(sniper.yellowAimingDuration + 0.1f);
    ASSERT_EQ(sniper.GetComponent<SniperStateMachine>()->CurrentState(), SniperState::Aiming);

    // The sniper is already in Aiming. If it still followed the player from here on, this step
    // would not save them.
    Player().SetPosition({2.0f, 0.0f, 3.0f});
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, sniper.redAimingDuration + 0.1f));
    EXPECT_FALSE(sniper.laserTransform->GetObject().IsActiveSelf());
    EXPECT_FALSE(PlayerIsHurtWithin(1.5f));
}

TEST(EnemyKinds, AWalkingBombHurtsItsNeighboursAndDiesOnce) {
    StartArena();
    int deaths = 0;
    // Counts the death of any enemy, so the one death expected below also means that the neighbour
    // survives.
    BaseEnemyBehavior::OnDiedEvent.Add(Unowned([&deaths](BaseEnemyBehavior&) { ++deaths; }));
    const BaseEnemyBehavior& bomb = SpawnEnemy(EnemyType::Demo, {0.0f, 0.0f, 5.0f});
    BaseEnemyBehavior& neighbour = SpawnEnemy(EnemyType::Shotguner, {2.0f, 0.0f, 6.0f});
    // An attacking neighbour could hurt the player and spoil the last check, which is about the
    // bomb alone.
    neighbour.StateMachine().StopMachine();

    RunSeconds(0.5f);
    Player().SetPosition({-5.0f, 0.0f, 3.0f});
    RunSeconds(4.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(bomb.GetObject().IsActiveSelf());
    EXPECT_LT(neighbour.CurrentHealth(), neighbour.MaxHealth());
    EXPECT_TRUE(Player().FullHealth());
}

TEST(EnemyKinds, AWallStopsSightAndBulletsButNotGrenades) {
    StartArena();
    BuildWall({0.0f, 0.0f, 6.0f});
    // Without its agent the enemy cannot walk round the wall to a clear line of sight.
    SpawnEnemy(EnemyType::Pistol, {-3.0f, 0.0f, 10.0f}).GetNavMeshAgent().SetEnabled(false);
    EXPECT_FALSE(RunUntil([] { return !Bullets().empty(); }, 3.0f));

    SpawnEnemy(EnemyType::Rifle, {0.0f, 0.0f, 11.0f});
    EXPECT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2.0f));
    // Shows that bullets do no harm from behind the wall, so that the damage below can be put down
    // to the grenade.
    EXPECT_FALSE(PlayerIsHurtWithin(3.0f));

    SpawnEnemy(EnemyType::Grenader, {4.0f, 0.0f, 10.0f}, true);
    EXPECT_TRUE(PlayerIsHurtWithin(3.5f));
}

TEST(EnemyProjectiles, AGrenadeLandsWhereItWasAimed) {
    StartArena();
    auto& grenade = *ObjectTemplate::Named("enemies/grenade").Instantiate().GetComponent<GrenadeBehavior>();
    grenade.angle = 45.0f;
    grenade.gravity = 9.81f;
    grenade.Throw({0.0f, 1.0f, 20.0f}, {0.0f, 1.0f, 10.0f}, 1.0f);
    // Between equal heights at 45 degrees, 10 units take sqrt(2 * 10 / 9.81) = 1.428 s.
    EXPECT_NEAR(grenade.Duration(), 1.428f, 0.001f);
    RunSeconds(1.4f);
    // With 0.028 s left, at about 7 units a second both forward and down, the grenade is still
    // some 0.28 short of its goal.
    EXPECT_LT(Distance(grenade.GetTransform().Position(), {0.0f, 1.0f, 10.0f}), 0.4f);

    // One that is dropped on the spot has no flight at all.
    const Vector3 spot = Player().GetTransform().Position() + kUp;
    ObjectTemplate::Named("enemies/grenade").Instantiate().GetComponent<GrenadeBehavior>()->Throw(spot, spot, 1.0f);
    EXPECT_TRUE(PlayerIsHurtWithin(0.6f));
}

TEST(EnemyProjectiles, ARicochetFollowsItsPathThroughWalls) {
    StartArena();
    BuildWall({0.0f, 0.0f, 6.0f});
    Object& object = Object::Create("Ricochet");
    object.SetLayer(Layers::Number("EnemyBullet"));
    object.GetTransform().SetPosition({0.0f, 1.0f, 12.0f});
    object.AddComponent<SphereCollider>(0.2f).SetTrigger(true);
    const Ref bullet = object.AddComponent<BossSniperBulletBehavior>();
    // The first leg is sqrt(36 + 81) = 10.8 units long and crosses the wall at x = 4; the second
    // is 12. At 20 units a second the bullet turns after 0.54 s and is back at x = 0 after 0.84 s,
    // hence no harm within 0.6 s and a hit by 1.0 s.
    bullet->InitBullet(7.0f, 20.0f, 1000.0f, {{6.0f, 1.0f, 3.0f}, {-6.0f, 1.0f, 3.0f}});

    EXPECT_FALSE(PlayerIsHurtWithin(0.6f));
    RunSeconds(0.4f);
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth() - 7.0f);
    // The Ref turns false when its component is destroyed. The path would last 1.14 s, so it is
    // the hit that has removed the bullet.
    EXPECT_FALSE(bullet);

    // One with nowhere to go is gone at once.
    const Ref lost = Object::Create("Lost").AddComponent<BossSniperBulletBehavior>();
    lost->InitBullet(7.0f, 20.0f, 1000.0f, {});
    RunSeconds(0.1f);
    EXPECT_FALSE(lost);
}
