#pragma once

#include "run/levels/level_special_behaviour.h"
#include "run/tutorial/first_level_tutorial.h"

namespace Corvane::LevelSystem {

// Teaches the first room's lesson in the level that carries it, until it has been learnt once. There is no pausing
// meanwhile.
class TutorialLevelSpecialBehaviour : public LevelSpecialBehaviour, public ITutorial {
public:
    using ITutorial::ITutorial;

    void OnLevelInitialised() override;
    void OnLevelLoaded() override;
    void OnLevelStarted() override;
    void OnLevelUnloaded() override { Unload(); }

    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override { lesson.Stop(); }

private:
    FirstRoomLesson lesson;
};

}  // namespace Corvane::LevelSystem
