/*
 * Holds one static list of tutorials for all controllers and looks them up by id. A lookup also
 * activates what it finds: the tutorial is initialised once, and finished as well while skipping
 * is on.
 */
#include "run/tutorial/tutorial_controller.h"

namespace Corvane {

void TutorialController::RegisterTutorial(Ref<ITutorial> tutorial) {
    for (const ITutorial* registered : registeredTutorials) {
        if (registered == tutorial) return;
    }
    registeredTutorials.push_back(tutorial);
}

void TutorialController::RemoveTutorial(const ITutorial* tutorial) {
    std::erase_if(registeredTutorials, [tutorial](const ITutorial* registered) { return registered == tutorial; });
}

ITutorial* TutorialController::GetTutorial(TutorialID id) {
    for (ITutorial* tutorial : registeredTutorials) {
        // An entry whose tutorial has gone reads as null and is passed over.
        if (!tutorial || tutorial->GetTutorialID() != id) continue;
        ActivateTutorial(*tutorial);
        return tutorial;
    }
    return nullptr;
}

void TutorialController::ActivateTutorial(ITutorial& tutorial) {
    if (!tutorial.IsInitialised()) tutorial.Init();
    if (isTutorialSkipped) tutorial.FinishTutorial();
}

void TutorialController::UnloadStatic() {
    registeredTutorials.clear();
    isTutorialSkipped = false;
}

void TutorialController::OnDestroy() {
    // The list is emptied before the walk, so an Unload that registers or removes a tutorial can't
    // disturb the iteration.
    for (ITutorial* tutorial : std::exchange(registeredTutorials, {})) {
        if (tutorial) tutorial->Unload();
    }
}

}  // namespace Corvane
