/*
 * Loads scenes by name or index and remembers the name asked for. The asynchronous overloads all
 * end in the one that takes an int, which starts a coroutine to hold back activation and report
 * progress.
 */
#include "core/components/scenes.h"

#include "engine/scene/game_time.h"
#include "engine/storage/record.h"

ENUM_NAMES(SceneDefined::Index, Logo, Home, GamePlay, Tutorial, ConfigAds)

namespace {

// The operation is a shared pointer taken by value, so it stays alive while the coroutine waits,
// even if the caller drops its own.
Routine WaitForLoad(Scenes::Operation operation, Callback<> onLoadding, Callback<> onFinish, float delayTime) {
    operation->allowSceneActivation = false;
    while (delayTime > 0.0f) {
        co_await NextFrame();
        // A delay of 0.05 s at 0.02 s a frame gives three calls of onLoadding; a delay of zero
        // gives none.
        delayTime -= Time::Delta();
        onLoadding();
    }
    operation->allowSceneActivation = true;
    while (!operation->IsDone()) co_await NextFrame();
    onFinish();
}

}  // namespace

void Scenes::Load(std::string_view name) {
    currentSceneName = name;
    Scene::Load(name);
}

void Scenes::Load(SceneDefined::Index index) {
    currentSceneName = EnumName(index);
    // The enumerator's value is used as the scene's index, so the enum's order must match the
    // order of the scenes.
    Load(static_cast<int>(index));
}

Scenes::Operation Scenes::LoadAsync(std::string_view name, Callback<> onLoadding, Callback<> onFinish,
                                    float delayTime) {
    currentSceneName = name;
    return LoadAsync(Scene::IndexOf(name), std::move(onLoadding), std::move(onFinish), delayTime);
}

Scenes::Operation Scenes::LoadAsync(SceneDefined::Index index, Callback<> onLoadding, Callback<> onFinish,
                                    float delayTime) {
    currentSceneName = EnumName(index);
    return LoadAsync(static_cast<int>(index), std::move(onLoadding), std::move(onFinish), delayTime);
}

Scenes::Operation Scenes::LoadAsync(int index, Callback<> onLoadding, Callback<> onFinish, float delayTime) {
    Operation operation = Scene::LoadInBackground(index);
    // With a bad index no coroutine starts, so neither callback runs.
    if (index < 0 || index >= Scene::Count()) return nullptr;
    StartRoutine(WaitForLoad(operation, std::move(onLoadding), std::move(onFinish), delayTime));
    return operation;
}
