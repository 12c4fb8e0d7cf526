/*
 * Keeps the scene's objects and moves each component through its callbacks by comparing the flags
 * in its Life with the state it should be in. Refresh makes that comparison and calls Enable or
 * Disable, which put the component into the per-phase lists or take it out; RunStarts and RunPhase
 * then work through those lists. Destruction has two steps: DestroyTogether gives the last
 * callbacks and detaches the objects, and FinishDestruction frees their memory later. Callbacks
 * may re-enter nearly all of this, so flags are set before a callback runs and lists are built to
 * survive changes.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/errors.h"
#include "engine/scene/object.h"

namespace {

// The components that get one per-frame callback. Leaving makes a gap, so the list can change while it is walked.
struct PhaseList {
    // Raw pointers are enough here because Disable empties a component's slots before the
    // component is freed.
    std::vector<Component*> components;
    bool hasGaps = false;
};

struct SceneState {
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Transform*> roots;

    // While this is set, Refresh only notes the component in `wired`.
    bool isWiring = false;
    std::vector<Ref<Component>> wired;
    std::vector<Ref<Component>> awaitingStart;
    std::array<PhaseList, kPhaseCount> phases;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Object*> dead;  // out of reach, but not yet freed
};

// Never freed: the scene is taken down by Scene::Clear, not by the order of static destructors.
SceneState& State() {
    static auto* state = new SceneState;
    return *state;
}

// Indexed by Phase, so the order must match that enum.
constexpr std::array<void (Component::*)(), kPhaseCount> kPhaseCallbacks{&Component::OnPhysicsStep, &Component::OnFrame,
                                                                         &Component::OnLateFrame};

}  // namespace

Object& Lifecycle::Own(std::unique_ptr<Object> object) {
    Object& owned = *object;
    State().objects.emplace(&owned, std::move(object));
    return owned;
}

std::vector<Transform*>& Lifecycle::Roots() {
    return State().roots;
}
std::size_t Lifecycle::ObjectCount() {
    // Dead objects stay in the map until FinishDestruction frees them, so they are taken off the
    // count.
    return State().objects.size() - State().dead.size();
}

void Lifecycle::Wire(const std::function<void()>& wiring) {
    SceneState& state = State();
    // A nested call just runs; the outermost one refreshes everything at its end.
    if (state.isWiring) return wiring();

    state.isWiring = true;
    try {
        wiring();
    } catch (...) {
        // Without this reset, every later Refresh would be queued and never carried out.
        state.isWiring = false;
        state.wired.clear();
        throw;
    }
    state.isWiring = false;
    // Taken out first, because the callbacks may start another wiring that fills the list again.
    std::vector<Ref<Component>> wired = std::exchange(state.wired, {});
    RefreshInOrder(wired);
}

void Lifecycle::Refresh(Component& component) {
    if (State().isWiring) return State().wired.push_back(component);

    Component::Life& life = component.life;
    const Object& object = component.GetObject();
    // A function rather than a value, because OnCreate may deactivate or destroy the object. It is
    // asked again afterwards, and such a component gets no OnEnable.
    const auto isActive = [&] { return object.isActiveInHierarchy && !object.isDying && !life.isDying; };
    if (!life.isCreated && isActive()) {
        life.isCreated = true;
        RunGuarded([&] { component.OnCreate(); });
    }
    const bool shouldBeLive = life.isEnabled && isActive();
    if (shouldBeLive && !life.isLive) Enable(component);
    if (!shouldBeLive) Disable(component);
}

void Lifecycle::RefreshActivity(Object& object) {
    // The flags of the whole branch are settled before any callback runs, so game code never sees
    // it half switched.
    std::vector<Ref<Component>> affected;
    SpreadActivity(object, affected);
    RefreshInOrder(affected);
}

void Lifecycle::RefreshInOrder(std::vector<Ref<Component>>& components) {
    // Components go in order of creation. References that have gone empty sort as 0 and are
    // skipped below, where each is tested again because an earlier callback may have destroyed it.
    const auto order = [](const Ref<Component>& component) { return component ? component->life.creationOrder : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::SpreadActivity(Object& object, std::vector<Ref<Component>>& affected) {
    const Transform* parent = object.transform->parent;
    const bool isActive = object.isActiveSelf && (!parent || parent->GetObject().isActiveInHierarchy);
    // Children depend on this object only through its own flag, so if that stays the same the
    // branch below is right already. Switching on a child of an inactive parent ends here.
    if (isActive == object.isActiveInHierarchy) return;

    object.isActiveInHierarchy = isActive;
    for (const auto& component : object.components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const Transform* child : object.transform->children) SpreadActivity(child->GetObject(), affected);
}

void Lifecycle::Enable(Component& component) {
    Component::Life& life = component.life;
    life.isLive = true;
    // A component that wants OnStart joins the phase lists only in RunStarts, so its OnFrame
    // cannot come before its OnStart.
    if (life.wantsStart && !life.isStarted) {
        State().awaitingStart.push_back(component);
    } else {
        List(component);
    }
    RunGuarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    Component::Life& life = component.life;
    // Makes a second call harmless, so callers need not check whether the component is live.
    if (!std::exchange(life.isLive, false)) return;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (life.phaseIndex[phase] < 0) continue;
        PhaseList& list = State().phases[phase];
        // The slot is emptied, not erased: RunPhase may be walking this list, and erasing would
        // shift the positions that other components hold in phaseIndex.
        list.components[std::exchange(life.phaseIndex[phase], -1)] = nullptr;
        list.hasGaps = true;
    }
    RunGuarded([&] { component.OnDisable(); });
}

void Lifecycle::List(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (!component.life.wantsPhase[phase]) continue;
        std::vector<Component*>& components = State().phases[phase].components;
        component.life.phaseIndex[phase] = static_cast<std::int32_t>(components.size());
        components.push_back(&component);
    }
}

void Lifecycle::RunStarts() {
    auto& awaiting = State().awaitingStart;
    // Goes by index and reads the size anew each time, because OnStart may create components.
    // Those are appended, possibly moving the vector, and start in this same pass.
    for (std::size_t i = 0; i < awaiting.size(); ++i) {
        Component* component = awaiting[i];
        // A component switched off and on again before its start is in the list twice; isStarted
        // stops the second entry.
        if (!component || !component->life.isLive || component->life.isStarted) continue;
        component->life.isStarted = true;
        // Listed before OnStart, so that if OnStart disables the component, Disable finds the
        // slots to empty.
        List(*component);
        RunGuarded([&] { component->OnStart(); });
    }
    awaiting.clear();
}

void Lifecycle::RunPhase(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    PhaseList& list = State().phases[index];
    // Gaps are closed only here, before the walk, and the positions are renumbered to match: of A,
    // gap, C, the last moves from 2 to 1.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        std::int32_t position = 0;
        for (Component* component : list.components) component->life.phaseIndex[index] = position++;
    }
    // Those that join during the pass wait for the next one.
    const std::size_t count = list.components.size();
    // If A disables B, which is later in the list, B's slot is null by the time it is reached and
    // B is not called.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list.components[i]) RunGuarded([&] { (component->*kPhaseCallbacks[index])(); });
    }
}

void Lifecycle::ForEachCreated(const std::function<void(Component&)>& visit) {
    // Collected first, since a visit may change the hierarchy. A component destroyed by an earlier
    // visit still has its memory, and the flags below rule it out.
    std::vector<Component*> components;
    for (const Transform* root : Roots()) root->GetObject().AppendComponentsInChildren(components, false);
    for (Component* component : components) {
        const bool isThere = component->life.isCreated && !component->life.isDying;
        if (isThere && component->GetObject().isActiveInHierarchy) RunGuarded([&] { visit(*component); });
    }
}

void Lifecycle::QueueDestruction(Object& object) {
    State().doomedObjects.push_back(object);
}

void Lifecycle::QueueDestruction(Component& component) {
    // The hierarchy walks here use object.transform without a check, so it has to last as long as
    // the object.
    if (&component == &component.GetTransform()) throw std::logic_error("A transform goes only with its object.");
    State().doomedComponents.push_back(component);
}

void Lifecycle::Destroy(Object& object) {
    DestroyTogether({&object});
}

void Lifecycle::DestroyRoots(bool includeKept) {
    // Dying objects may leave new ones behind; those belong to the old scene too.
    while (true) {
        std::vector<Object*> tops;
        for (const Transform* root : Roots()) {
            if (includeKept || !root->GetObject().isKept) tops.push_back(&root->GetObject());
        }
        if (tops.empty()) return;
        DestroyTogether(tops);
    }
}

void Lifecycle::MarkDying(Object& object, std::vector<Object*>& dying) {
    // An object already marked is not added again, but its children are still visited, which is
    // how newly attached ones are found. Parents are added before their children.
    if (!std::exchange(object.isDying, true)) dying.push_back(&object);
    for (const Transform* child : object.transform->children) MarkDying(child->GetObject(), dying);
}

void Lifecycle::DestroyTogether(const std::vector<Object*>& tops) {
    // The callbacks can hang more objects on the dying ones, so go on until none is new.
    std::vector<Object*> dying;
    // `told` is where the objects without their callbacks begin. If three are dying and an
    // OnDestroy attaches a fourth, the next round starts at 3 and handles only that one; the round
    // after finds nothing new and stops.
    for (std::size_t told = 0;; told = dying.size()) {
        for (Object* top : tops) MarkDying(*top, dying);
        if (told == dying.size()) break;

        std::vector<Component*> components;
        for (std::size_t i = told; i < dying.size(); ++i) dying[i]->AppendComponents(components);
        // Every component in the round is disabled before the first OnDestroy, so none of them is
        // still live when its neighbours are torn down.
        for (Component* component : components) Disable(*component);
        for (Component* component : components) {
            // OnDestroy is owed once, and only to a component that had its OnCreate.
            const bool isOwedNotice = !std::exchange(component->life.isDying, true) && component->life.isCreated;
            if (isOwedNotice) RunGuarded([&] { component->OnDestroy(); });
        }
    }

    for (Object* object : dying) {
        Transform* parent = object->transform->parent;
        // Only the top of a dying branch is detached; links inside the branch stay as they are.
        if (!parent || !parent->GetObject().isDying) {
            object->transform->LeaveParent();
            if (parent) parent->OnChildrenChanged();
        }
        for (const auto& component : object->components) {
            // Done after all the callbacks, so routines and delayed calls that those began are
            // ended too.
            component->StopAllRoutines();
            component->CancelDelayedCalls();
            component->Retire();
        }
        object->isActiveInHierarchy = false;
        object->Retire();
        State().dead.push_back(object);
    }
}

void Lifecycle::Remove(Component& component) {
    // Set before Disable, so that nothing OnDisable does can make the component live again.
    component.life.isDying = true;
    Disable(component);
    if (component.life.isCreated) RunGuarded([&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.CancelDelayedCalls();

    auto& components = component.GetObject().components;
    // Looked up only now, because the callbacks above may have added components and moved the
    // vector.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held here so that the destructor runs after the vector has been put in order.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void Lifecycle::FinishDestruction() {
    SceneState& state = State();
    // Callbacks may queue more destructions. Each list is swapped out before it is walked, and the
    // loop repeats until both stay empty.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (const Ref<Object>& object : std::exchange(state.doomedObjects, {})) {
            if (object) Destroy(*object);
        }
    }
    // Children go before their parents.
    while (!state.dead.empty()) {
        // The extracted node frees the object at the end of the iteration, when the map and `dead`
        // both no longer hold it.
        const auto freed = state.objects.extract(state.dead.back());
        state.dead.pop_back();
    }
}
