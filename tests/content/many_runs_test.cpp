#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.h"
#include "core/pools/pool_manager.h"
#include "drive/driver.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/allocated_bytes.h"
#include "tween/tween.h"
#include "tween/tweens_holder.h"

using namespace Corvane;

namespace {

// The sound sources' pool grows to the most sounds that ever played at once and never shrinks, so its objects (each an
// object, its transform and its source) are counted apart.
constexpr std::string_view kSoundSourceName = "[AUDIO SOURCE OBJECT]";
constexpr std::size_t kReferablesPerSoundSource = 3;

std::size_t SoundSourceCount() {
    return static_cast<std::size_t>(std::ranges::count_if(
        Scene::Roots(), [](const Transform* root) { return root->GetObject().Name() == kSoundSourceName; }));
}

// What a run could leave behind, taken in the menu.
struct Leftovers {
    std::size_t memory = 0;  // bytes allocated and not freed
    std::size_t objects = 0;
    std::size_t referables = 0;  // objects, components and whatever else a Ref can point at
    int pools = 0;
    int tweens = 0;
    std::size_t listeners = 0;

    static Leftovers Now() {
        const std::size_t memory = AllocatedBytes();
        int tweens = 0;
        for (const UpdateMethod method : {UpdateMethod::Frame, UpdateMethod::PhysicsStep, UpdateMethod::LateFrame}) {
            tweens += Tween::Tweens(method).TweensCount();
        }
        const std::size_t sources = SoundSourceCount();
        return {memory,
                Scene::ObjectCount() - sources,
                Referable::LiveCount() - sources * kReferablesPerSoundSource,
                PoolManager::PoolCount(),
                tweens,
                EventListeners::Count()};
    }
};

void StartGame() {
    RegisterContent();
    Scene::Load(0);
}

// Runs in the third world, which are alternately left through the pause and lost: the player walks into the enemies
// and declines the revive.
constexpr std::string_view kLeftRun = R"(
    tap "PLAY"
    expect scene Game
    wait 1
    drag 0.5 0.8 0.5 0.4 1
    tap Pause
    tap "EXIT"
    expect scene Menu
    wait 2
)";
constexpr std::string_view kLostRun = R"(
    tap "PLAY"
    expect scene Game
    wait 1
    drag 0.5 0.8 0.5 0.4 3
    expect text "REVIVE?"
    wait 1
    tap "No thanks"
    tap "HOME"
    expect scene Menu
    wait 2
)";

TEST(ManyRuns, AHundredEndWithWhatTheFirstTenLeft) {
    Preferences::SetInt("CurrentEnergy", 1'000'000);
    Drive::Driver driver(&StartGame);
    driver.Run("save level {\"WorldIndex\": 2, \"LevelIndex\": 6} \n start");
    Leftovers afterTen;
    for (int run = 1; run <= 100; ++run) {
        driver.Run(run % 2 == 0 ? kLostRun : kLeftRun, fmt::format("run {}", run));
        if (run == 10) afterTen = Leftovers::Now();
    }
    const Leftovers afterHundred = Leftovers::Now();

    EXPECT_EQ(afterHundred.objects, afterTen.objects);
    EXPECT_EQ(afterHundred.referables, afterTen.referables);
    EXPECT_EQ(afterHundred.pools, afterTen.pools);
    EXPECT_EQ(afterHundred.tweens, afterTen.tweens);
    EXPECT_EQ(afterHundred.listeners, afterTen.listeners);
    // The allocator's figure wavers by some kilobytes from run to run; a leak of a kilobyte a run would show.
    EXPECT_LT(afterHundred.memory, afterTen.memory + 64 * 1024)
        << "from " << afterTen.memory << " to " << afterHundred.memory << " bytes";
}

}  // namespace
