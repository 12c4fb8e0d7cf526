/*
 * Ties the lesson to the level's stages: initialising activates the tutorial, loading marks it
 * active in the save, and starting hides the pause button and begins the lesson, whose end calls
 * FinishTutorial.
 */
#include "run/tutorial/tutorial_level_special_behaviour.h"

#include "engine/canvas/controls/button.h"
#include "run/pages/ui_game.h"
#include "run/tutorial/tutorial_controller.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::LevelSystem {
namespace {

void ShowPauseButton(bool isShown) {
    UIController::GetPage<UIGame>()->pauseButton->SetActive(isShown);
}

}  // namespace

void TutorialLevelSpecialBehaviour::OnLevelInitialised() {
    // Makes ActivateTutorial run Init again for each level.
    isInitialised = false;
    TutorialController::ActivateTutorial(*this);
}

void TutorialLevelSpecialBehaviour::OnLevelLoaded() {
    // False when the tutorial was skipped, as FinishTutorial has by then cleared the flag.
    if (isInitialised) StartTutorial();
}

void TutorialLevelSpecialBehaviour::OnLevelStarted() {
    if (IsFinished()) return;
    ShowPauseButton(false);
    lesson.Start({this, &TutorialLevelSpecialBehaviour::FinishTutorial});
}

void TutorialLevelSpecialBehaviour::StartTutorial() {
    if (!IsFinished()) SaveData().isActive = true;
}

void TutorialLevelSpecialBehaviour::FinishTutorial() {
    SaveData().isFinished = true;
    isInitialised = false;
    ShowPauseButton(true);
}

}  // namespace Corvane::LevelSystem
