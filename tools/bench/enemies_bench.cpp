#include <algorithm>
#include <chrono>

#include "bench/harness.h"
#include "bench/whole_frames.h"
#include "engine/render/window.h"
#include "player/abilities/ability_manager.h"
#include "support/boss_arena.h"
#include "support/frames.h"

using namespace Corvane::Brakkan;

namespace {

constexpr int kFrames = 1200;

// Walking bombs are left out, as they would not last.
constexpr std::array kFighters{EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Rifle,    EnemyType::Grenader,
                               EnemyType::Cowboy, EnemyType::Sniper,   EnemyType::Shotguner};

// The player fires its rapid gun without a pause, everybody fights back, and nobody dies.
void MakeFightEndless() {
    EnemiesDatabase& database = EnemyController::Database();
    database.SetCurrentCharacterStats(100, 1'000'000);
    Player().MakeInvulnerable(1000.0f);
    Player().OnAttackButtonStatusChanged(true);
    Player().SetPosition({0.0f, 0.0f, 12.0f});
}

void StartEndlessFight() {
    KeepInStepWithServices();
    StartArena();
    MakeFightEndless();
}

// The bone bomber's room is the busiest: up to four bombs at once, among burning braziers. The player has all three
// zones and the widest fury shots.
void StartEndlessBossFight() {
    KeepInStepWithServices();
    StartBossArena(kBossArenas[2]);
    MakeFightEndless();
    // Its health was set when the room began, so it is replaced by one that has the new stats.
    Corvane::LevelSystem::ActiveRoom::ClearEnemies();
    SpawnEnemy(EnemyType::SkeletonBossBomber, {0.0f, 0.0f, 19.0f});

    using enum AbilityName;
    for (const AbilityName type : {FireZone, Electriczone, Poisonzone, Furyshots}) {
        AbilityData& ability = AbilityManager::Instance->Get(type);
        ability.SetBoughtLevels(ability.TotalLocked);
        AbilityManager::Instance->ApplyAbility(type);
    }
    RunSeconds(4.0f);
}

// Fills the room up to `count` fighters, in rows of eight, and lets them close in.
void BringEnemiesUpTo(int count) {
    for (int i = static_cast<int>(Corvane::LevelSystem::ActiveRoom::Enemies().size()); i < count; ++i) {
        const int row = i / 8;
        const Vector3 place{-7.0f + 2.0f * static_cast<float>(i % 8), 0.0f, 16.0f + 1.5f * static_cast<float>(row)};
        SpawnEnemy(kFighters.at(i % kFighters.size()), place).StartChasing();
    }
    RunSeconds(3.0f);
}

struct FrameTimes {
    double median;  // milliseconds
    double percentile99;
};

void TimeFrames(int frames, std::vector<double>& times) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

FrameTimes Summed(std::vector<double> times) {
    std::ranges::sort(times);
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

FrameTimes TimeFrames() {
    std::vector<double> times;
    TimeFrames(kFrames, times);
    return Summed(std::move(times));
}

}  // namespace

MEASURE(FightLogic, 1) {
    StartEndlessFight();
    for (auto _ : state) {
        // The small crowd is timed before the big one and again after it, so that a change in the machine's other
        // work while the big one is timed counts for both.
        std::vector<double> fewTimes;
        std::vector<double> manyTimes;
        Corvane::LevelSystem::ActiveRoom::ClearEnemies();
        BringEnemiesUpTo(12);
        TimeFrames(kFrames, fewTimes);
        BringEnemiesUpTo(120);
        TimeFrames(kFrames, manyTimes);
        Corvane::LevelSystem::ActiveRoom::ClearEnemies();
        BringEnemiesUpTo(12);
        TimeFrames(kFrames, fewTimes);
        const FrameTimes few = Summed(std::move(fewTimes));
        Bench::Report("logic of a frame with 12 enemies, median", few.median, "ms", 0.5);
        Bench::Report("logic of a frame with 12 enemies, 99th percentile", few.percentile99, "ms", 2);
        Bench::Report("logic of a frame with 120 enemies, against 12", Summed(std::move(manyTimes)).median / few.median,
                      "times", 12);
    }
}

MEASURE(DrawFight, 120) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    window.Preload();
    StartEndlessFight();
    BringEnemiesUpTo(12);
    Bench::DrawWholeFrames(window, state);
    Bench::ReportTime("a whole frame with 12 enemies at 540x960", Bench::kMilliseconds, 16);
}

MEASURE(BossLogic, 1) {
    StartEndlessBossFight();
    for (auto _ : state) Bench::Report("logic of a frame in a boss fight, median", TimeFrames().median, "ms", 0.5);
}

MEASURE(DrawBossFight, 240) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    window.Preload();
    StartEndlessBossFight();
    Bench::DrawWholeFrames(window, state);
    Bench::ReportTime("a whole frame in a boss fight at 540x960", Bench::kMilliseconds, 16);
}
