// Whole fights in the shipped arenas, at the power that their levels recommend.

#include <gtest/gtest.h>

#include "drive/bot/level_player.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "run/game_controller.h"
#include "run/pages/ui_game_over.h"
#include "support/boss_arena.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

class BossFight : public testing::TestWithParam<BossArena> {};

TEST_P(BossFight, IsLostStandingStillAndThenWonOnTheMove) {
    StartBossArena(GetParam());
    Player().SetPosition({0.0f, 0.0f, 8.0f});
    EXPECT_TRUE(RunUntil(&CharacterBehaviour::IsDead, 40.0f));
    EXPECT_GT(Enemy().CurrentHealth(), 0.0f);
    fmt::print("standing: dead at {:.0f} s, boss at {:.2f}\n", Time::Now(), Enemy().CurrentHealth() / Enemy().MaxHealth());

    Drive::Driver driver;
    driver.Run("tap \"HOME\" \n expect scene Menu");
    const Drive::LevelPlayer::Outcome outcome = Drive::LevelPlayer(driver).Play();
    fmt::print("bot: {} {:.0f} s, health {:.2f}\n", outcome.isWon, outcome.seconds, outcome.lowestHealth);
    EXPECT_TRUE(outcome.isWon);
    EXPECT_GT(outcome.seconds, 25.0f);
    EXPECT_LT(outcome.seconds, 55.0f);
}

INSTANTIATE_TEST_SUITE_P(Arenas, BossFight, testing::ValuesIn(kBossArenas));
