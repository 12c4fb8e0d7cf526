/*
 * Fills the preferences with gear, starts the game's menu and takes two figures from its equipment
 * panel. The first is the time of opening the panel once, and the second is the time of a frame
 * that scrolls and draws its grid. The gear is stored before the content is registered and the
 * first scene loaded, so the menu starts with it in place.
 */
#include <chrono>

#include "bench/harness.h"
#include "content/content.h"
#include "engine/render/window.h"
#include "engine/storage/preferences.h"
#include "gear/huds/panel_hud.h"
#include "gear/screens/gear_panel.h"
#include "menu/panels/panel_manager.h"
#include "support/frames.h"
#include "ui/loading/loading_graphics.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// All are weapons, so that they all are in the first tab's grid.
void StartMenuWithGear(int pieces) {
    KeepInStepWithServices();
    std::vector<std::string> gear;
    for (int i = 0; i < pieces; ++i) {
        // The ids run through 2001 to 2004 and r through 0 to 4, so piece 7 gets id 2004 and r 2.
        // The doubled braces come out as single ones.
        gear.push_back(fmt::format(R"({{"i":{},"lv":1,"r":{},"ss":[1],"gt":1}})", 2001 + i % 4, i % 5));
    }
    Preferences::SetString("git", fmt::format(R"({{"i":[{}]}})", fmt::join(gear, ",")));
    Preferences::SetInt("tutorial_played_main_play_button", 1);
    RegisterContent();
    Scene::Load(0);
    const auto isInMenu = [] {
        return Scene::ActiveName() == "Menu" && !Scene::FindComponent<Corvane::LoadingGraphics>();
    };
    if (!RunUntil(isInMenu)) throw std::runtime_error("The menu did not open.");
}

}  // namespace

MEASURE(GearPanel, 120) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    StartMenuWithGear(500);
    window.Preload();

    // A first opening happens once in a process, so it is timed by hand and not by the state loop.
    const auto start = std::chrono::steady_clock::now();
    PanelManager::instance->ShowPanelByIndex(PanelManager::kEquipmentPanel);
    RunFrames();
    const Milliseconds opening = std::chrono::steady_clock::now() - start;
    Bench::Report("first opening of the gear panel with 500 pieces", opening.count(), "ms", 50);

    RunSeconds(1.0f);
    RectTransform& grid = *PanelHUD::Instance()->Gear()->gearContainer->scrollRect->content;
    const auto scrollAndDraw = [&] {
        grid.SetAnchoredPosition(grid.AnchoredPosition() + Vector2(0.0f, 200.0f));
        RunFrames();
        window.DrawFrame();
        window.Finish();
    };
    // Three untimed turns keep the cost of the first drawings out of the figure.
    for (int frame = 0; frame < 3; ++frame) scrollAndDraw();
    for (auto _ : state) scrollAndDraw();
    Bench::ReportTime("scrolling and drawing 500 pieces at 540x960", Bench::kMilliseconds, 16);
}
