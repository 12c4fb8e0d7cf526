#include "core/startup/game_loading.h"

#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace Corvane {

namespace {

constexpr float kActivationProgress = 0.9f;
constexpr float kReminderDelay = 10.0f;  // seconds

std::shared_ptr<AsyncOperation> loadingOperation;
bool isReadyToHide = false;
bool manualControlMode = false;
std::string loadingMessage;
std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
Ref<Component> runner;

// What the sequence runs on, which has to outlive the scene change that it brings about.
Component& Runner() {
    if (!runner) {
        Object& object = Object::Create("[GAME LOADING]");
        object.KeepAcrossScenes();
        runner = object.GetTransform();
    }
    return *runner;
}

Routine RunTasks() {
    for (std::size_t index = 0; index < loadingTasks.size();) {
        const std::shared_ptr<LoadingTask> task = loadingTasks[index];
        if (!task->IsActive()) task->Activate();
        if (task->IsFinished()) ++index;
        co_await NextFrame();
    }
}

void RemindOfManualMode() {
    if (isReadyToHide) return;
    Log::Error("[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
}

Routine RunFullSequence(SimpleCallback onSceneLoaded) {
    isReadyToHide = false;
    const double minimumFinishTime = Time::PreciseUnscaledNow() + GameLoading::MINIMUM_LOADING_TIME;
    co_await RunTasks();

    const int nextScene = Scene::ActiveIndex() + 1;
    if (nextScene >= Scene::Count()) {
        Log::Error("[Loading]: First scene is missing!");
        co_return;
    }

    loadingOperation = Scene::LoadInBackground(nextScene);
    loadingOperation->allowSceneActivation = false;
    while (!loadingOperation->IsDone() || Time::PreciseUnscaledNow() < minimumFinishTime) {
        co_await NextFrame();
        GameLoading::OnLoading(1.0f, loadingMessage);
        if (loadingOperation->Progress() >= kActivationProgress) loadingOperation->allowSceneActivation = true;
    }

    if (manualControlMode) {
        Runner().CallAfter(kReminderDelay, &RemindOfManualMode);
        while (!isReadyToHide) co_await NextFrame();
    }

    GameLoading::OnLoading(1.0f, "Done");
    co_await NextFrame();
    onSceneLoaded();
    GameLoading::OnLoadingFinished();
}

Routine RunShortSequence(SimpleCallback onSceneLoaded) {
    co_await RunTasks();
    onSceneLoaded();
    GameLoading::OnLoadingFinished();
}

}  // namespace

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    if (task) loadingTasks.push_back(std::move(task));
}

void GameLoading::SetLoadingMessage(const std::string& message) {
    loadingMessage = message;
    OnLoading(loadingOperation ? loadingOperation->Progress() : 0.0f, message);
}

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    SetLoadingMessage("Loading..");
    Runner().StartRoutine(RunFullSequence(std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
    Runner().StartRoutine(RunShortSequence(std::move(onSceneLoaded)));
}

void GameLoading::EnableManualControlMode() {
    manualControlMode = true;
}

void GameLoading::MarkAsReadyToHide() {
    isReadyToHide = true;
}

}  // namespace Corvane
