#pragma once

#include "core/values/simple_callbacks.h"
#include "run/tutorial/tutorial.h"

namespace Corvane {

namespace Brakkan {
class BaseEnemyBehavior;
}

// What the first level teaches: the exit stays shut until the room's first enemy is dead, and the lesson is learnt
// when the player walks out.
class FirstRoomLesson : public Referable {
public:
    void Start(SimpleCallback onLearnt);
    void Stop();

private:
    void OnEnemyDied(Brakkan::BaseEnemyBehavior& enemy);
    void OnPlayerExitLevel();

    Ref<Brakkan::BaseEnemyBehavior> enemyBehavior;
    SimpleCallback learnt;
};

// That lesson as a tutorial which its owner starts and finishes by hand.
class FirstLevelTutorial : public Referable, public ITutorial {
public:
    FirstLevelTutorial() : ITutorial(TutorialID::FirstLevel) {}

    bool IsCompleted() const { return isCompleted; }

    void StartTutorial() override;
    void FinishTutorial() override { SaveData().isFinished = true; }
    void Unload() override { lesson.Stop(); }

private:
    FirstRoomLesson lesson;
    bool isCompleted = false;
};

}  // namespace Corvane
