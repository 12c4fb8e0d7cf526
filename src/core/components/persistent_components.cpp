/*
 * Both components use a static instance to let one copy live on across scenes.
 */
#include "core/components/persistent_components.h"

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

void DontDestroyOnLoad::OnCreate() {
    if (instance) return Destroy(GetObject());
    instance = this;
    GetObject().KeepAcrossScenes();
}

void FPSController::OnStart() {
    seenLoadCount = Scene::LoadCount();
    // Only the component goes here, while DontDestroyOnLoad destroys its whole object.
    if (instance) return Destroy(this);
    instance = this;
    GetObject().KeepAcrossScenes();
}

void FPSController::OnFrame() {
    // When the count goes from 1 to 2, exchange returns 1 and the rate is set; the next frame
    // compares 2 with 2.
    if (std::exchange(seenLoadCount, Scene::LoadCount()) != Scene::LoadCount()) Screen::SetTargetFrameRate(60);
}
