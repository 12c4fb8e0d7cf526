#pragma once

#include "engine/scene/object.h"

namespace Corvane {

class ProjectInitSettings;

// Brings the game up: it runs the start-up modules when it is created, and hands over to GameLoading when it starts.
// Its object lasts for the whole process and carries the components that modules add to it.
class Initializer : public Component {
public:
    static constexpr int kCreationOrder = -1000;  // the services exist before anything else in the scene

    // Set while the menu was entered from a finished run.
    static inline bool isFromGame = false;

    ProjectInitSettings* initSettings = nullptr;
    Ref<Object> eventSystem;

    // These three are of the live instance, and null before there is one.
    static Object* GameObject();
    static Transform* GameTransform();
    static ProjectInitSettings* InitSettings();

    // Runs the loading tasks and then, with `loadingScene`, loads the next scene.
    void LoadGame(bool loadingScene);
    // Between creation and start, this leaves the call of LoadGame to the caller.
    void EnableManualActivation() { manualActivation = true; }

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<Initializer> initializer;

    bool manualActivation = false;
};

}  // namespace Corvane
