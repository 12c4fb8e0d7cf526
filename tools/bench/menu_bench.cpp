/*
 * Measures how long the Game and Menu scenes take to load, and how long a whole frame of the menu
 * takes. Both benchmarks first set the save to the same late level. Loading is timed by hand,
 * while drawing is left to the state loop.
 */
#include <chrono>

#include "bench/harness.h"
#include "bench/whole_frames.h"
#include "economy/currencies/currency_controller.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "menu/city/city.h"
#include "menu/ui_main_menu.h"
#include "run/levels/level_save.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "ui/hints/tutorial_manager.h"

using namespace Corvane;

namespace {

// With the largest city and the longest level.
void StartAtLastLevel() {
    KeepInStepWithServices();
    TutorialManager::MarkAsPlayed(TutorialManager::TUTORIAL_PLAY_BUTTON);
    StartMenu();
    // Both indices count from 0, so these stand for level 3-8.
    Brakkan::LevelSave::Get().WorldIndex = 2;
    Brakkan::LevelSave::Get().LevelIndex = 7;
}

// The frame that ends the old scene and builds the new one, and the new one's first.
double MillisecondsToLoad(std::string_view scene) {
    const auto start = std::chrono::steady_clock::now();
    Scene::Load(scene);
    RunFrames(2);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

MEASURE(LoadScenes, 1) {
    StartAtLastLevel();
    for (auto _ : state) {
        // The single turn holds two loads and a second of play between them, so its own time would
        // mean nothing and each load is reported separately.
        Bench::Report("loading the Game scene", MillisecondsToLoad("Game"), "ms", 100);
        RunSeconds(1.0f);
        Bench::Report("loading the Menu scene", MillisecondsToLoad("Menu"), "ms", 100);
    }
}

MEASURE(DrawMenu, 120) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    window.Preload();
    StartAtLastLevel();
    // The indices were set after the menu had started, so it is loaded anew with them in place.
    Scene::Load("Menu");
    RunFrames(2);

    CurrencyController::Set(CurrencyType::BuildingResources, 1000);
    City& city = *UIMainMenu::CityBehavior();
    city.unlockingBuillding = city.but_hold = true;
    // These 20 seconds pass with both flags set and before anything is timed.
    RunSeconds(20.0f);

    Bench::DrawWholeFrames(window, state);
    Bench::ReportTime("a whole frame of the menu at 540x960", Bench::kMilliseconds, 16);
}
