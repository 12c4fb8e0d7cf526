/*
 * Checks the behaviour that ordinary enemies share: scaled stats, pushes, elite versions, drops,
 * patrols, fleeing and the abilities that hold them back. Nearly every test starts an arena,
 * spawns enemies at chosen points, hits them directly and lets simulated time run before it looks
 * at state, position or health. The player, the active room and the ability flags are global, so a
 * test that loops has to leave them fit for its next round.
 */
#include <gmock/gmock.h>

#include "content/enemies/enemy_recipe.h"
#include "enemies/kinds/ranged_state_machines.h"
#include "engine/canvas/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/hit_feedback.h"
#include "player/weapons/weapons_controller.h"
#include "run/drops/base_drop_behavior.h"
#include "run/drops/drop.h"
#include "support/arena.h"
#include "support/frames.h"
#include "support/log_capture.h"

using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;
using Corvane::DuoInt;
using State = Corvane::Enemy::SkirmisherState;

namespace {

// Far enough away that an enemy goes on patrolling until something wakes it.
constexpr Vector3 kOutOfSight{0.0f, 0.0f, 25.0f};

// The machine keeps its state as a plain value, so the cast has meaning only for enemies that run
// on SkirmisherState.
State StateOf(const BaseEnemyBehavior& enemy) {
    return static_cast<State>(enemy.StateMachine().GetCurentState());
}

void Hit(BaseEnemyBehavior& enemy, float damage) {
    enemy.TakeDamage(damage, enemy.Position(), kForward);
}

}  // namespace

TEST(EnemyStats, ScaleWithThePlayerAndTheDifficulty) {
    StartArena();
    const int gunDamage = WeaponsController::GetCurrentWeapon()->GetUpgrade(1).damage.Lerp(0.5f);
    EnemyStats stats;
    // Health is set as ten hits of the current gun, so the expected numbers hold whatever damage
    // that gun has.
    stats.hp = static_cast<float>(gunDamage * 10);
    stats.damage = {8, 24};
    stats.healForPlayer = {4, 12};

    stats.InitStatsRelation(100);
    // Health is 12 gun damage x 10 hits x 1.5 = 180. The creature damage doubles from 100 to 200,
    // so damage is 8 x 2 x 0.5 = 8, and healing is 4 x 2 x 2 = 16.
    stats.SetCurrentCreatureStats(200, 12, {.healthMult = 1.5f, .damageMult = 0.5f, .restoredHpMult = 2.0f});
    EXPECT_EQ(stats.Hp(), 180.0f);
    EXPECT_EQ(stats.Damage(), DuoInt(8, 24));
    EXPECT_EQ(stats.HpForPlayer(), DuoInt(16, 48));
}

TEST(EnemyData, AMissingTypeFallsBackAndAClipWithoutItsEventsIsRefused) {
    StartMenu();
    EnemiesDatabase database;
    database.enemies.emplace_back();
    const LogCapture log;
    // The only entry is a default one, and a type that is not found gets the first entry along
    // with a logged error.
    EXPECT_EQ(&database.GetEnemyData(EnemyType::Sniper), &database.enemies[0]);
    EXPECT_THAT(log.errors, testing::ElementsAre("[Enemies Database] Enemy of type Sniper + is not found!"));

    // The matcher calls this itself to catch the exception, so the reading has to be wrapped in a
    // function. The error must name the event that the clip lacks.
    const auto readCowboyWithOneGun = [] {
        FromJson<EnemyRecipe>(R"({"kind": "Cowboy", "weapon": "enemies/weapons/pistol",
                                  "figure": {"model": "enemies/cowboy", "graph": "enemies/gunman"}})");
    };
    EXPECT_THAT(readCowboyWithOneGun, testing::ThrowsMessage<RecordError>(testing::HasSubstr("OnLeftHitCallback")));
}

TEST(BaseEnemy, HitsPushItLessAndLessAndWakeIt) {
    StartArena();
    BaseEnemyBehavior& enemy = SpawnEnemy(EnemyType::Pistol, kOutOfSight);
    // A hit without damage must not wake it, even after a second.
    Hit(enemy, 0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(StateOf(enemy), State::Patrolling);

    // Each push is 0.8 of the one before: 0.15, 0.12, 0.096. The position is read with no frame in
    // between, so the push has to happen inside TakeDamage.
    for (const float push : {0.15f, 0.12f, 0.096f}) {
        const float before = enemy.Position().z;
        Hit(enemy, 1.0f);
        EXPECT_NEAR(enemy.Position().z - before, push, 0.001f);
    }
    EXPECT_EQ(enemy.CurrentHealth(), enemy.MaxHealth() - 3.0f);
    // The state changes only once frames run.
    RunFrames();
    EXPECT_EQ(StateOf(enemy), State::Following);
}

TEST(BaseEnemy, EveryEliteIsLargerAndStronger) {
    StartArena();
    for (const EnemyData& data : EnemyController::Database().Enemies()) {
        const BaseEnemyBehavior& regular = SpawnEnemy(data.enemyType, kOutOfSight);
        // Bosses are left out of the comparison with an elite version.
        if (regular.Tier() == EnemyTier::Boss) continue;
        const BaseEnemyBehavior& elite = SpawnEnemy(data.enemyType, kOutOfSight, true);
        SCOPED_TRACE(EnumName(data.enemyType));
        EXPECT_EQ(regular.GetEnemyType(), data.enemyType);
        EXPECT_GT(elite.meshRenderer->GetMesh()->boneScale, regular.meshRenderer->GetMesh()->boneScale);
        EXPECT_GT(elite.CurrentHealth(), regular.CurrentHealth());
        // The elite's damage is compared with the low end of the regular range.
        EXPECT_GT(elite.GetCurrentDamage(), regular.Stats().Damage().firstValue);
    }
}

TEST(BaseEnemy, DropsKeepTheirAmountAndWeaponAndAWeaponComesWhole) {
    StartArena();
    WeaponData* weapon = WeaponsController::Weapons().back();
    BaseEnemyBehavior& enemy = SpawnEnemy(EnemyType::Pistol, kOutOfSight, true);
    enemy.AddDrop(DropData::OfCurrency(Corvane::CurrencyType::Coins, 53));
    enemy.AddDrop({.DropType = DropableItemType::WeaponCard, .Weapon = weapon, .Amount = 2});
    enemy.AddDrop({.DropType = DropableItemType::Weapon, .Weapon = weapon, .Amount = 0, .Level = 3});
    Hit(enemy, 10'000.0f);
    // A second deadly hit on the same enemy must not drop everything again, which would make 106
    // coins.
    Hit(enemy, 10'000.0f);
    RunSeconds(0.5f);

    int coins = 0;
    std::vector<std::pair<int, int>> others;  // amount and level
    for (const auto& pickup : Drop::ActiveObjects()) {
        const DropData& drop = pickup->GetDropData();
        if (drop.DropType == DropableItemType::Currency) {
            // Coins may be spread over several pickups, so only their sum is checked.
            coins += drop.Amount;
        } else {
            EXPECT_EQ(drop.Weapon.Get(), weapon);
            others.emplace_back(drop.Amount, drop.Level);
        }
    }
    EXPECT_EQ(coins, 53);
    // Two cards become two pickups of one each, while the weapon stays a single pickup with its
    // amount of 0 and its level of 3.
    EXPECT_THAT(others, testing::UnorderedElementsAre(std::pair(1, 0), std::pair(1, 0), std::pair(0, 3)));
}

TEST(BaseEnemy, PatrolsReachEveryPointWhateverDistanceItKeepsFromThePlayer) {
    StartArena();
    const std::vector<Vector3> points{{-5.0f, 0.0f, 25.0f}, {5.0f, 0.0f, 25.0f}};
    const BaseEnemyBehavior& guard = SpawnEnemy(EnemyType::Pistol, kOutOfSight, false, points);
    const BaseEnemyBehavior& sentry = SpawnEnemy(EnemyType::Pistol, {0, 0, 30}, false, {{3.0f, 0.0f, 30.0f}});
    // Going back to the first point shows that the patrol repeats.
    for (const Vector3 point : {points[0], points[1], points[0]}) {
        EXPECT_TRUE(RunUntil([&] { return Distance(guard.Position(), point) < 1.0f; }));
    }
    EXPECT_NEAR(sentry.Position().x, 3.0f, 1.0f);
}

TEST(BaseEnemy, FleesOutOfRangeAndThenFightsOn) {
    StartArena();
    // Five units is too close for a rifle, so it first backs away and attacks only from more than
    // 8.
    const BaseEnemyBehavior& enemy = SpawnEnemy(EnemyType::Rifle, {0.0f, 0.0f, 5.0f});
    RunFrames(2);
    EXPECT_EQ(StateOf(enemy), State::Fleeing);
    EXPECT_TRUE(RunUntil([&] { return StateOf(enemy) == State::Attacking; }));
    EXPECT_GT(Distance(enemy.Position(), enemy.TargetPosition()), 8.0f);
}

TEST(BaseEnemy, AnAbilityHoldsItBackAndItsEndNeitherHealsNorRevivesIt) {
    StartArena();
    // Pointers to the static flags let the same round run for each ability.
    for (bool* flag : {&AbilityFlags::IsFreez, &AbilityFlags::IsInvisible}) {
        BaseEnemyBehavior& wounded = SpawnEnemy(EnemyType::Pistol, {0.0f, 0.0f, 9.0f});
        BaseEnemyBehavior& killed = SpawnEnemy(EnemyType::BatMelee, {4.0f, 0.0f, 9.0f});
        const float playerHealth = Player().CurrentHealth();
        *flag = true;
        // The enemies are activated while the flag is set, so for three seconds they must neither
        // move nor hurt the player.
        ActiveRoom::ActivateEnemies();
        Hit(wounded, 5.0f);
        Hit(killed, 10'000.0f);
        // Its bar has no level then, and shows its health in its place.
        const Text& number = *wounded.GetHealthbarBehaviour()->healthText;
        EXPECT_TRUE(number.GetObject().IsActiveInHierarchy());
        EXPECT_EQ(number.GetText(), FormatPoints(wounded.CurrentHealth()));
        RunSeconds(3.0f);
        EXPECT_NEAR(wounded.Position().z, 9.0f, 0.01f);
        EXPECT_EQ(Player().CurrentHealth(), playerHealth);

        *flag = false;
        // Ending the ability must keep the 5 points of damage and leave the dead one dead, and the
        // survivor must then attack.
        LevelController::UnfreezEnemy();
        EXPECT_TRUE(killed.IsDead());
        EXPECT_EQ(wounded.CurrentHealth(), wounded.MaxHealth() - 5.0f);
        EXPECT_TRUE(RunUntil([&] { return Player().CurrentHealth() < playerHealth; }, 3.0f));
        // The next round compares the player's health again, so this shooter has to die and its
        // last shots have to pass first.
        Hit(wounded, 10'000.0f);
        RunSeconds(2.5f);
    }
}
