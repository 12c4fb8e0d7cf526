#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

// The scene's bookkeeping: it owns the objects and takes each component through its callbacks, from creation to
// destruction. Only the scene's own classes use it.
class Lifecycle {
public:
    static Object& Own(std::unique_ptr<Object> object);
    static std::vector<Transform*>& Roots();
    static std::size_t ObjectCount();

    // Holds back every callback until `wiring` has returned.
    static void Wire(const std::function<void()>& wiring);
    // Gives the component whichever of OnCreate, OnEnable and OnDisable it is owed.
    static void Refresh(Component& component);
    // The same for a whole branch, after its own or its parent's activity has changed.
    static void RefreshActivity(Object& object);

    static void RunStarts();
    static void RunPhase(Phase phase);
    static void ForEachCreated(const std::function<void(Component&)>& visit);

    static void QueueDestruction(Object& object);
    static void QueueDestruction(Component& component);
    static void Destroy(Object& object);
    // Destroys the scene's objects, and with `includeKept` those that outlive scenes too.
    static void DestroyRoots(bool includeKept);
    // Carries out the queued destructions and frees what has died. No game code may be on the stack.
    static void FinishDestruction();

private:
    static void RefreshInOrder(std::vector<Ref<Component>>& components);
    static void SpreadActivity(Object& object, std::vector<Ref<Component>>& affected);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void List(Component& component);
    static void DestroyTogether(const std::vector<Object*>& tops);
    static void MarkDying(Object& object, std::vector<Object*>& dying);
    static void Remove(Component& component);
};
