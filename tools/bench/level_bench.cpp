// The shipped levels as the bot plays them through the driver: the whole campaign without drawing, and the room with
// the most enemies drawn, from a fresh start as a player would meet it.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "bench/harness.h"
#include "content/content.h"
#include "drive/bot/campaign.h"
#include "drive/bot/level_player.h"
#include "drive/driver.h"
#include "engine/render/window.h"
#include "engine/scene/calendar.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "player/characters/character_data.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapon_data.h"
#include "player/weapons/weapons_controller.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "run/levels/levels_database.h"
#include "run/rooms/active_room.h"

using namespace Corvane;
using namespace Corvane::LevelSystem;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::uint64_t kSeed = 1;

// Counted from 1, as the campaign's table does.
struct RoomName {
    int world = 0;
    int level = 0;
    int room = 0;

    auto operator<=>(const RoomName&) const = default;
    std::string Level() const { return fmt::format("{}-{}", world, level); }
    std::string Text() const { return fmt::format("{} room {}", Level(), room); }
};

std::optional<RoomName> RoomBeingFought() {
    const LevelData* level = ActiveRoom::GetLevelData();
    const RoomData* room = ActiveRoom::GetRoomData();
    if (!GameController::IsGameActive() || level == nullptr || room == nullptr) return std::nullopt;
    return RoomName{ActiveRoom::CurrentWorldIndex() + 1, ActiveRoom::CurrentLevelIndex() + 1,
                    static_cast<int>(room - level->rooms.data()) + 1};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() * 99 / 100];
}

// Times each frame from its first stage to its last, and files it under the room being fought in. It also keeps the
// real time from the end of one fought frame to the end of the next, which adds what the driver and the bot cost.
class FrameClock : public Referable {
public:
    struct Room {
        std::vector<double> frames;  // milliseconds, from the first stage to the last
        double realMilliseconds = 0;
        int gameFrames = 0;
    };

    std::map<RoomName, Room> rooms;

    FrameClock() {
        FrameLoop::AddSystem(Stage::Input, {this, &FrameClock::Begin});
        FrameLoop::AddSystem(Stage::AfterScene, {this, &FrameClock::End});
    }

    double Longest() const {
        double longest = 0;
        for (const auto& [name, room] : rooms) longest = std::max(longest, std::ranges::max(room.frames));
        return longest;
    }

    // Of what the driver spent on a second of play, summed over the level's rooms.
    std::map<std::string, double> MillisecondsPerSecondOfLevels() const {
        std::map<std::string, std::pair<double, int>> levels;
        for (const auto& [name, room] : rooms) {
            levels[name.Level()].first += room.realMilliseconds;
            levels[name.Level()].second += room.gameFrames;
        }
        std::map<std::string, double> perSecond;
        for (const auto& [name, level] : levels) {
            perSecond[name] = level.first / (level.second / static_cast<double>(Drive::Driver::kFramesPerSecond));
        }
        return perSecond;
    }

private:
    void Begin() { frameStart = Clock::now(); }

    void End() {
        const Clock::time_point now = Clock::now();
        const std::optional<RoomName> name = RoomBeingFought();
        if (name) {
            Room& room = rooms[*name];
            room.frames.push_back(Milliseconds(now - frameStart).count());
            if (previous == name) {
                room.realMilliseconds += Milliseconds(now - previousEnd).count();
                ++room.gameFrames;
            }
        }
        previous = name;
        previousEnd = now;
    }

    Clock::time_point frameStart;
    Clock::time_point previousEnd;
    std::optional<RoomName> previous;
};

// As the driver's own program does it.
std::unique_ptr<Drive::Driver> StartDriver() {
    Random::Seed(kSeed);
    Calendar::Simulate(DateTime::FromParts({.year = 2026, .month = 3, .day = 2, .hour = 12}));
    auto driver = std::make_unique<Drive::Driver>(
        [] {
            RegisterContent();
            Scene::Load(0);
        },
        kSeed);
    driver->Run("start");
    return driver;
}

// The bot prints a line for each level, which would break up the table of figures.
class QuietStandardOutput {
public:
    QuietStandardOutput() : saved(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        if (std::FILE* nowhere = std::fopen("/dev/null", "w")) {
            dup2(fileno(nowhere), STDOUT_FILENO);
            std::fclose(nowhere);
        }
    }
    ~QuietStandardOutput() {
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    int saved;
};

RoomName MostCrowdedRoom() {
    const LevelsDatabase& database = LevelController::GetLevelsDatabase();
    RoomName crowded;
    std::size_t most = 0;
    for (int world = 0; world < database.GetWorldsAmount(); ++world) {
        const auto& levels = database.GetWorld(world).levels;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            for (std::size_t room = 0; room < levels[level]->rooms.size(); ++room) {
                const std::size_t enemies = levels[level]->rooms[room].enemyEntities.size();
                if (enemies <= most) continue;
                most = enemies;
                crowded = {world + 1, static_cast<int>(level) + 1, static_cast<int>(room) + 1};
            }
        }
    }
    return crowded;
}

// Cuts that room's level down to the room, with the first character and gun upgraded as far as the level expects,
// and has Play lead there.
void PrepareRoom(const RoomName& name) {
    LevelData& level = *LevelController::GetLevelsDatabase()
                            .GetWorld(name.world - 1)
                            .levels.at(static_cast<std::size_t>(name.level - 1));
    level.rooms = {level.rooms.at(static_cast<std::size_t>(name.room - 1))};
    for (int step = 0; step < level.requiredUpg; ++step) {
        Brakkan::CharactersController::SelectedCharacter()->UpgradeCharacter();
        Brakkan::WeaponsController::GetCurrentWeapon()->Upgrade();
    }
    Brakkan::LevelSave::Get().WorldIndex = name.world - 1;
    Brakkan::LevelSave::Get().LevelIndex = name.level - 1;
}

// Draws every frame, and loads everything after the first, as the game's window does.
class EveryFrameDrawn : public Referable {
public:
    explicit EveryFrameDrawn(Window& target) : window(target) {
        FrameLoop::AddSystem(Stage::Drawing, {this, &EveryFrameDrawn::Draw});
    }

private:
    void Draw() {
        if (Scene::ActiveIndex() < 0) return;
        window.DrawFrame();
        window.Finish();
        if (!std::exchange(hasPreloaded, true)) window.Preload();
    }

    Window& window;
    bool hasPreloaded = false;
};

}  // namespace

MEASURE(Campaign, 1) {
    const std::unique_ptr<Drive::Driver> driver = StartDriver();
    FrameClock clock;
    for (auto _ : state) {
        const QuietStandardOutput quiet;
        Drive::Campaign(*driver).Play();
    }

    const auto perSecond = clock.MillisecondsPerSecondOfLevels();
    const auto slowest = std::ranges::max_element(perSecond, {}, [](const auto& level) { return level.second; });
    Bench::Report(fmt::format("the driver's time for a second of play, at the slowest level, {}", slowest->first),
                  slowest->second, "ms", 1000.0 / 50);
    Bench::Report("longest frame of logic while fighting, in the whole campaign", clock.Longest(), "ms", 50);
    Bench::Report("peak memory of the whole campaign without drawing", Bench::PeakMemoryMegabytes(), "MB", 80);

    const auto busiest =
        std::ranges::max_element(clock.rooms, {}, [](const auto& room) { return Median(room.second.frames); });
    const std::string room = busiest->first.Text();
    Bench::Report(fmt::format("logic of a frame in the busiest room, {}, median", room), Median(busiest->second.frames),
                  "ms", 0.5);
    Bench::Report(fmt::format("logic of a frame in the busiest room, {}, 99th percentile", room),
                  Percentile99(busiest->second.frames), "ms", 2);
}

MEASURE(DrawCrowdedRoom, 1) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    const EveryFrameDrawn drawing(window);
    const std::unique_ptr<Drive::Driver> driver = StartDriver();
    const RoomName room = MostCrowdedRoom();
    PrepareRoom(room);

    FrameClock clock;
    for (auto _ : state) {
        const QuietStandardOutput quiet;
        Drive::LevelPlayer(*driver).Play();
    }
    const FrameClock::Room& fought = clock.rooms.at({room.world, room.level, 1});
    Bench::Report(fmt::format("a whole frame in the most crowded room, {}, at 540x960, median", room.Text()),
                  Median(fought.frames), "ms", 16);
    Bench::Report("longest whole frame while fighting there, from a fresh start", clock.Longest(), "ms", 50);
    Bench::Report("peak memory while fighting there with software drawing", Bench::PeakMemoryMegabytes(), "MB", 250);
}
