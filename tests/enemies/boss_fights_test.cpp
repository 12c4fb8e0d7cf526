// Whole fights in the shipped arenas, at the power that their levels recommend.

#include <gtest/gtest.h>

#include "drive/bot/level_player.h"
#include "drive/driver.h"
#include "support/boss_arena.h"

using namespace Corvane::Brakkan;

class BossFight : public testing::TestWithParam<BossArena> {};

TEST_P(BossFight, IsLostStandingStillAndThenWonOnTheMove) {
    StartBossArena(GetParam());
    // The player never moves here, so the boss must win within 40 seconds and still be alive.
    Player().SetPosition({0.0f, 0.0f, 8.0f});
    EXPECT_TRUE(RunUntil(&CharacterBehaviour::IsDead, 40.0f));
    EXPECT_GT(Enemy().CurrentHealth(), 0.0f);

    Drive::Driver driver;
    // The lost fight leads back to the menu, from where the bot plays on the move.
    driver.Run("tap \"HOME\" \n expect scene Menu");
    const Drive::LevelPlayer::Outcome outcome = Drive::LevelPlayer(driver).Play();
    EXPECT_TRUE(outcome.isWon);
    // Winning too quickly fails just as taking too long does.
    EXPECT_GT(outcome.seconds, 23.0f);
    EXPECT_LT(outcome.seconds, 55.0f);
}

INSTANTIATE_TEST_SUITE_P(Arenas, BossFight, testing::ValuesIn(kBossArenas));
