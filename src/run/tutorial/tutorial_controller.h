#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "run/tutorial/tutorial.h"

namespace Corvane {

struct TutorialHelper {
    static bool IsTutorialSkipped() { return false; }
};

// Keeps the Game scene's tutorials, and initialises each when it is first wanted.
class TutorialController : public Component {
public:
    void Init() { isTutorialSkipped = TutorialHelper::IsTutorialSkipped(); }

    // Registering twice keeps one entry.
    static void RegisterTutorial(Ref<ITutorial> tutorial);
    static void RemoveTutorial(const ITutorial* tutorial);

    // The first registered one with that id, activated; null without one.
    static ITutorial* GetTutorial(TutorialID id);
    static void ActivateTutorial(ITutorial& tutorial);

    static void UnloadStatic();

    void OnDestroy() override;

private:
    static inline std::vector<Ref<ITutorial>> registeredTutorials;
    static inline bool isTutorialSkipped = false;
};

// A tutorial that is a component: it is registered while it is enabled.
class BaseTutorial : public Component, public ITutorial {
public:
    using ITutorial::ITutorial;

    void OnEnable() override { TutorialController::RegisterTutorial(this); }
    void OnDisable() override { TutorialController::RemoveTutorial(this); }
};

}  // namespace Corvane
