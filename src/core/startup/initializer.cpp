#include "core/startup/initializer.h"

#include "core/startup/game_loading.h"
#include "core/startup/project_init_settings.h"
#include "engine/canvas/events/event_system.h"
#include "engine/scene/errors.h"

namespace Corvane {

Object* Initializer::GameObject() {
    return initializer ? &initializer->GetObject() : nullptr;
}

Transform* Initializer::GameTransform() {
    return initializer ? &initializer->GetTransform() : nullptr;
}

ProjectInitSettings* Initializer::InitSettings() {
    return initializer ? initializer->initSettings : nullptr;
}

void Initializer::LoadGame(bool loadingScene) {
    if (loadingScene) {
        GameLoading::LoadGameScene();
    } else {
        GameLoading::SimpleLoad();
    }
}

void Initializer::OnCreate() {
    if (initializer) return;
    if (!initSettings || !eventSystem) throw FatalError("The Initializer needs its settings and an event system.");

    initializer = this;
    manualActivation = false;
    eventSystem->GetOrAddComponent<EventSystem>();
    GetObject().KeepAcrossScenes();
    initSettings->Init(*this);
}

void Initializer::OnStart() {
    if (!manualActivation) LoadGame(true);
}

}  // namespace Corvane
