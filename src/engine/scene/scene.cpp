/*
 * Keeps the list of registered scenes and carries out changes between them. Load only records a
 * request; CarryOutRequestedChange later tears down the old scene and wires the new one, so the
 * caller of Load carries on in the old scene. Wiring and destruction themselves are left to
 * Lifecycle.
 */
#include "engine/scene/scene.h"

#include <optional>

#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"

namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> builder;
};

struct Request {
    int index = 0;
    std::shared_ptr<AsyncOperation> background;
};

std::vector<SceneEntry> scenes;
// One at a time: a later Load replaces an earlier request, along with its background operation.
std::optional<Request> request;
int activeIndex = -1;
int loadCount = 0;

}  // namespace

void Scene::Register(std::string name, std::function<void()> builder) {
    scenes.push_back({std::move(name), std::move(builder)});
}

int Scene::Count() {
    return static_cast<int>(scenes.size());
}

int Scene::IndexOf(std::string_view name) {
    for (int index = 0; index < Count(); ++index) {
        if (scenes[index].name == name) return index;
    }
    return -1;
}

int Scene::ActiveIndex() {
    return activeIndex;
}

const std::string& Scene::ActiveName() {
    static const std::string kNone;
    return activeIndex < 0 ? kNone : scenes[activeIndex].name;
}

const std::string& Scene::NameAt(int index) {
    return scenes.at(index).name;
}

int Scene::LoadCount() {
    return loadCount;
}

void Scene::Load(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return Log::Error("There is no scene named \"{0}\".", name);
    Load(index);
}

void Scene::Load(int index) {
    if (index < 0 || index >= Count()) return Log::Error("There is no scene {0}.", index);
    request = {index, nullptr};
}

std::shared_ptr<AsyncOperation> Scene::LoadInBackground(int index) {
    auto operation = std::make_shared<AsyncOperation>();
    Load(index);
    // Load refuses a bad index and leaves an earlier request in place; this test keeps the
    // operation from being tied to that other scene.
    if (request && request->index == index) request->background = operation;
    return operation;
}

void Scene::CarryOutRequestedChange() {
    if (!request) return;
    if (AsyncOperation* operation = request->background.get()) {
        // If progress was still 0, this call only raises it to 0.9; a later call goes on once
        // allowSceneActivation is set.
        const bool wasReady = std::exchange(operation->progress, 0.9f) > 0.0f;
        if (!wasReady || !operation->allowSceneActivation) return;
        operation->progress = 1.0f;
    }
    const int index = request->index;
    // Cleared before the builder runs, so a Load made by the builder stands as the next request.
    request.reset();

    Lifecycle::DestroyRoots(false);
    Lifecycle::FinishDestruction();
    // Set after the teardown, so code that runs during it still sees the old index.
    activeIndex = index;
    ++loadCount;
    Wire(scenes[index].builder);
}

void Scene::Wire(const std::function<void()>& wiring) {
    Lifecycle::Wire(wiring);
}
const std::vector<Transform*>& Scene::Roots() {
    return Lifecycle::Roots();
}
std::size_t Scene::ObjectCount() {
    return Lifecycle::ObjectCount();
}

Object* Scene::FindObject(std::string_view name) {
    // Create gives each object a transform, so searching transforms reaches the objects. If
    // several share the name, the first one met is returned.
    for (const Transform* transform : FindComponents<Transform>()) {
        if (transform->ObjectName() == name) return &transform->GetObject();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindObjectsWithTag(std::string_view tag) {
    std::vector<Object*> found;
    for (const Transform* transform : FindComponents<Transform>()) {
        if (transform->GetObject().HasTag(tag)) found.push_back(&transform->GetObject());
    }
    return found;
}

void Scene::Clear() {
    request.reset();
    Lifecycle::DestroyRoots(true);
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);  // drops the routines that have just lost their owners
    Lifecycle::FinishDestruction();
    // ActiveName is empty again from here on; the registered scenes and the load count stay.
    activeIndex = -1;
}
