/*
 * Checks the bomber and laser bosses in small rooms drawn as text. StartAgainst loads the rooms,
 * makes the player hold its fire and returns the last enemy of the first room as the boss, after
 * which the tests place the player by hand and let time run. The bomber begins hidden and has to
 * be lured out before it can be fought, while the laser boss aims beams that turn red before they
 * strike. The last test follows the shared projectile pools across rooms.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/pools/pool_manager.h"
#include "enemies/bosses/boss_bomb_behaviour.h"
#include "enemies/bosses/boss_state_machine.h"
#include "enemies/bosses/laser_bosses.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/arena.h"
#include "support/frames.h"
#include "support/log_capture.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;
using BomberState = Corvane::Enemy::Boss::State;

namespace {

// The boss stands at (0, 0, 17), and the player holds its fire at (0, 0, 3).
RoomMap RoomWith(const std::string& bossRow, const std::string& secondRow = ". . . . . . . . .") {
    RoomMap room(10, ". . . . . . . . .");
    // Despite its name, secondRow fills the first row of the map, behind the boss. A column is two
    // units wide with the fifth at x = 0, so markers in the second, fifth and eighth columns lie
    // at -6, 0 and 6.
    room[0] = secondRow;
    room[1] = bossRow;
    return room;
}

template <class Boss>
Boss& StartAgainst(const std::vector<RoomMap>& rooms) {
    StartLevel(rooms, {.worldIndex = 2});
    Player().OnAttackButtonStatusChanged(false);
    // The boss has to be the last enemy in the room, and a cast to the wrong kind throws.
    return dynamic_cast<Boss&>(*ActiveRoom::Enemies().back());
}

BomberState StateOf(const BossBomberBehaviour& boss) {
    return static_cast<BomberState>(boss.StateMachine().GetCurentState());
}

void LureOut(BossBomberBehaviour& boss) {
    Player().SetPosition(boss.Position() - kForward * 7.0f);
    // A failed ASSERT only leaves this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return StateOf(boss) == BomberState::Shooting; }, 4.0f));
}

int ShownBeams(const LaserBossBehavior& boss) {
    const auto isShown = [](const MeshRenderer* beam) { return beam->GetObject().IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(boss.laserRenderers, isShown));
}

}  // namespace

TEST(Bomber, HidesUnharmedBehindShutExitsUntilThePlayerComesNear) {
    // The capture starts before the level so that it also sees what loading logs.
    const LogCapture log;
    auto& boss = StartAgainst<BossBomberBehaviour>({RoomWith(". . . . 1 . . . .", "p . . . . . . . .")});
    // This kills the other enemy but not the hidden boss, so the room must not count as cleared.
    KillAllEnemies();
    boss.TakeDamage(50.0f, kZero, kForward);
    RunSeconds(2.0f);
    EXPECT_FALSE(ActiveRoom::AreAllEnemiesDead());
    EXPECT_FALSE(boss.meshRenderer->IsActiveAndEnabled());
    EXPECT_EQ(boss.CurrentHealth(), boss.MaxHealth());
    EXPECT_EQ(log.Count("bg boss"), 1);

    LureOut(boss);
    EXPECT_EQ(Player().ClosestEnemyBehaviour(), &boss);
    KillAllEnemies();
    EXPECT_TRUE(ActiveRoom::AreAllEnemiesDead());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Bomber, NeitherShowsEarlyNorHidesAgainWhenAnAbilityEnds) {
    auto& boss = StartAgainst<BossBomberBehaviour>({RoomWith(". . . . 1 . . . .")});
    boss.Initialisefreez();
    // While it hides, the boss reports itself as dead, and the end of an ability must not change
    // that.
    EXPECT_TRUE(boss.IsDead());
    LevelController::UnfreezEnemy();

    // Seven units away is near enough to bring it out, and 0.3 seconds later it is still on its
    // way.
    Player().SetPosition({0.0f, 0.0f, 10.0f});
    RunSeconds(0.3f);
    LevelController::UnfreezEnemy();  // in mid-air
    EXPECT_TRUE(boss.IsDead());
    LureOut(boss);

    boss.TakeDamage(50.0f, kZero, kForward);
    LevelController::UnfreezEnemy();
    RunFrames();
    EXPECT_EQ(StateOf(boss), BomberState::Shooting);
    EXPECT_FALSE(boss.IsDead());
    EXPECT_EQ(boss.CurrentHealth(), boss.MaxHealth() - 50.0f);
}

TEST(Bomber, ThrowsAVolleyWhoseFirstBombLandsWhereThePlayerStood) {
    auto& boss = StartAgainst<BossBomberBehaviour>({RoomWith(". . . . 1 . . . .")});
    LureOut(boss);
    // The spot is noted before the player moves, since the first bomb goes there and not to the
    // new position.
    const Vector3 stood = Player().GetTransform().Position();
    Player().SetPosition({-7.0f, 0.0f, 3.0f});
    RunSeconds(2.3f);

    const std::vector<BossBombBehaviour*> bombs = Scene::FindComponents<BossBombBehaviour>();
    ASSERT_EQ(bombs.size(), 3U);
    EXPECT_LT(Distance(bombs[0]->GetTransform().Position(), stood), 0.6f);
    RunSeconds(0.5f);
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth());
}

TEST(Bomber, KicksAwayHalfTheHealthOfAPlayerWhoDoesNotStepBack) {
    auto& boss = StartAgainst<BossBomberBehaviour>({RoomWith(". . . . 1 . . . .")});
    const auto isKicking = [&] { return StateOf(boss) == BomberState::Hitting; };
    // The player stands 3 units from the boss, which starts a kick. Half a second later it steps
    // back to 5 units, and the kick must miss.
    Player().SetPosition({0.0f, 0.0f, 14.0f});
    ASSERT_TRUE(RunUntil(isKicking));
    RunSeconds(0.5f);
    Player().SetPosition({0.0f, 0.0f, 12.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth());

    Player().SetPosition({0.0f, 0.0f, 14.0f});
    // The next kick comes within the cooldown and takes exactly half of the full health.
    RunSeconds(boss.HitCooldown());
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth() * 0.5f);
}

TEST(Bomber, JumpsToEveryMarkerInTurnAndNowhereWithoutAny) {
    auto& boss = StartAgainst<BossBomberBehaviour>({RoomWith(". . . . 1 . . . .", ". _ . . _ . . _ .")});
    const auto jump = [&] {
        boss.Jump();
        RunSeconds(1.1f);
        return RoundToInt(boss.Position().x);
    };
    // The order within a round is free, but three jumps must reach three different markers, in
    // both rounds.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(std::set({jump(), jump(), jump()}), std::set({-6, 0, 6}));

    // With the markers gone there is nowhere to land. After 0.4 seconds a jump would still be
    // under way, so an unchanged scale shows that none began.
    ActiveRoom::UnloadCustomObjects();
    boss.Jump();
    RunSeconds(0.4f);
    EXPECT_EQ(boss.GetTransform().LocalScale(), kOne);
}

TEST(LaserBoss, TheLaserEndsOnThePlayerOrBouncesUnlessItWouldComeStraightBack) {
    auto& boss = StartAgainst<BossSniperBehavior>({RoomWith(". . . . 2 . . . .")});
    // The machine is stopped so that it does not turn the boss away from the headings set below.
    boss.StateMachine().StopMachine();
    // At 180 degrees the beam ends on the player. At 120 it bounces off the walls and makes three
    // beams, while 93 is only 3 degrees off square to the side wall, so the beam would come almost
    // straight back and stays single.
    const std::array<std::pair<float, int>, 3> beamsByHeading{{{180.0f, 1}, {120.0f, 3}, {93.0f, 1}}};
    for (const auto& [heading, beams] : beamsByHeading) {
        boss.SetRotation(Euler(0.0f, heading, 0.0f));
        boss.AimLaser();
        EXPECT_EQ(ShownBeams(boss), beams) << heading;
        EXPECT_EQ(std::ssize(boss.LaserHitPoints()), beams) << heading;
    }
}

TEST(LaserBoss, TheRedLaserHoldsStillSoThatAStepAsideIsEnough) {
    auto& boss = StartAgainst<BossSniperBehavior>({RoomWith(". . . . 2 . . . .")});
    const auto isRed = [&] { return boss.IsLaserRed(); };
    ASSERT_TRUE(RunUntil(isRed));
    // Two units aside, taken after the laser turns red, is enough to stay unhurt. The second time
    // the player stays where it is and is hit.
    Player().SetPosition({2.0f, 0.0f, 3.0f});
    RunSeconds(1.6f);
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth());

    ASSERT_TRUE(RunUntil(isRed));
    RunSeconds(1.6f);
    EXPECT_LT(Player().CurrentHealth(), Player().MaxHealth());

    ASSERT_TRUE(RunUntil(isRed));
    // Death during the red phase must take the beams away as well.
    KillAllEnemies();
    EXPECT_EQ(ShownBeams(boss), 0);
}

TEST(LaserBoss, WalksItsPointsByTheirNumbers) {
    auto& boss = StartAgainst<BossSniperBehavior>({RoomWith(". >2. . 2 . . >1.")});
    Player().MakeInvulnerable(60.0f);
    // Point 1 lies in the eighth column at x = 6 and point 2 in the second at -6. After them comes
    // the boss's own place at 0.
    for (const float x : {6.0f, -6.0f, 0.0f}) {
        ASSERT_TRUE(RunUntil([&] { return boss.IsLaserRed(); }));
        EXPECT_NEAR(boss.Position().x, x, 1.0f);
        RunSeconds(1.0f);
    }

    // Refused in turn are a number used twice, a point without a number and points in a room with
    // no laser boss.
    for (const char* row : {". >1. . 2 . . >1.", ". > . . 2 . . . .", ". >1. . p . . . ."}) {
        EXPECT_THROW(ReadTestLevel({RoomWith(row)}), RecordError) << row;
    }
}

TEST(BossPools, ReuseTheirProjectilesAndEndWithTheLastBoss) {
    const RoomMap bosses = RoomWith(". 5 . . 1 . . 5 .");
    StartAgainst<LaserBossBehavior>({bosses, bosses, RoomWith(". . . . p . . . .")});
    for (int room = 0; room < 2; ++room) {
        Player().MakeInvulnerable(100.0f);
        // Enemies are numbered from the left here, so the bomber between the two laser bosses has
        // index 1.
        LureOut(dynamic_cast<BossBomberBehaviour&>(::Enemy(1)));
        RunSeconds(30.0f);
        // Pooled projectiles are scene roots with a number in their name, so finding one of these
        // would mean that a pool had grown that far instead of reusing its objects.
        for (const char* tooMany : {"bosses/bomb e7", "bosses/shot e40"}) {
            const auto isThat = [&](const Transform* root) { return root->ObjectName() == tooMany; };
            EXPECT_TRUE(std::ranges::none_of(Scene::Roots(), isThat)) << tooMany;
        }
        KillAllEnemies();
        LeaveRoom();
    }
    // The last room has no boss, so entering it must have removed both pools.
    EXPECT_FALSE(PoolManager::HasPool("bosses/bomb"));
    EXPECT_FALSE(PoolManager::HasPool("bosses/shot"));
}
