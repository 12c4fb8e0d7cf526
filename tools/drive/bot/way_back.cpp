#include "drive/bot/way_back.h"

#include "drive/bot/level_player.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/sight.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "run/game_controller.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game_over.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/pages/ui_controller.h"

namespace Drive {
namespace {

using namespace Corvane;

constexpr float kLook = 0.25f;           // seconds between looks
constexpr float kMostSeconds = 120.0f;   // to reach a level
constexpr int kLooksBeforeGuessing = 8;  // with nothing known on the screen
constexpr float kBuildSeconds = 3.0f;

bool IsLevelRunning() {
    const bool isOver = UIController::IsDisplayed<UIComplete>() || UIController::IsDisplayed<UIGameOver>();
    return Scene::ActiveName() == "Game" && GameController::IsGameActive() && !isOver;
}

// What leads towards a level, the most urgent first: what takes rewards and closes windows, then what leaves a
// level, then Play.
constexpr const char* kWay[] = {
    "GET ENERGY", "GET REWARD", "CLOSE",    "Close Button", "Close",     "Back", "Suggestion Continue",
    "OPEN",       "NEXT WORLD", "Continue", "COLLECT",      "No thanks", "HOME", "EXIT",
    "PLAY",       "Pause",      "Home",     "Ability Card",
};

}  // namespace

float WayBack::ToLevel() {
    int looksAtNothingKnown = 0;
    for (float seconds = 0.0f; seconds < kMostSeconds; seconds += kLook) {
        isMenuReached = isMenuReached || Scene::ActiveName() == "Menu";
        if (isMenuReached && IsLevelRunning()) return seconds;
        if (TakeKnownWay()) {
            looksAtNothingKnown = 0;
        } else if (++looksAtNothingKnown > kLooksBeforeGuessing) {
            TrySomething();
            looksAtNothingKnown = 0;
        }
        driver.RunSeconds(kLook);
    }
    throw StepFailure(fmt::format("no way back to a level from scene {}; the texts are: {}; the controls are: {}",
                                  Scene::ActiveName(), DescribeTexts(), DescribeControls()));
}

bool WayBack::TakeKnownWay() {
    // A hint lifts the one control that it waits for.
    const std::vector<CanvasQueries::Control> controls = CanvasQueries::Controls();
    if (TutorialManager::i && TutorialManager::i->IsShow() && !controls.empty()) {
        PressAt(driver, controls[0].tapPoint, controls[0].label == "BUILD" ? kBuildSeconds : 0.0f);
        return true;
    }
    // The build button stands in for Play while there is something to build.
    if (const std::optional<Vector2> build = FindTapPoint({"BUILD", true})) {
        PressAt(driver, *build, kBuildSeconds);
        return true;
    }
    for (const char* target : kWay) {
        // Once back from the menu, the level that is starting is not to be left again.
        const bool isWayOut = std::string_view(target) == "Pause" || std::string_view(target) == "EXIT";
        if (isWayOut && isMenuReached && Scene::ActiveName() == "Game") continue;
        if (TryTap(driver, target)) return true;
    }
    // A level that hides its pause button, as the first one does, is left by playing it to its end. At time scale 0
    // it is paused or on its way out.
    if (!isMenuReached && IsLevelRunning() && Time::Scale() > 0.0f) {
        LevelPlayer(driver).Play();
        return true;
    }
    return false;
}

// A screen that none of the known ways leaves: press one of its controls, as a lost player would.
void WayBack::TrySomething() {
    const std::vector<CanvasQueries::Control> controls = CanvasQueries::Controls();
    if (controls.empty()) return HoldKey(driver, Key::Escape, 0.0f);
    RandomStream& random = driver.GetRandom();
    PressAt(driver, controls[random.Range(0, static_cast<int>(controls.size()))].tapPoint, 0.0f);
}

}  // namespace Drive
