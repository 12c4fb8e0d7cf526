#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Object;
class Transform;

// The callbacks that come every frame. A component is listed only for those that it overrides.
enum class Phase { PhysicsStep, Frame, LateFrame };
inline constexpr int kPhaseCount = 3;

// One piece of an object's behaviour. Object::AddComponent makes it and the object owns it.
//
// A constructor only sets fields: the object is not known yet. Include "engine/scene/object.h" to use the rest.
class Component : public Referable {
public:
    // Among components wired together, lower numbers are created first; equal ones in the order they were added.
    static constexpr int kCreationOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& GetObject() const { return *ownerObject; }
    Transform& GetTransform() const;

    // Shorthands for the same calls on the object.
    const std::string& ObjectName() const;
    void SetActive(bool active) const;
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // A disabled component gets no per-frame callbacks. Its routines go on.
    bool IsEnabled() const { return life.isEnabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return life.isLive; }

    // Runs the routine to its first wait. On an inactive object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls back after `seconds` of scaled time, even if the object is inactive by then, unless it is destroyed.
    RoutineHandle CallAfter(float seconds, Callback<> callback);
    void CancelDelayedCalls();

    // Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run. Everything that is destroyed together can still be reached.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    // Only while it watches its transform (Transform::Watch): the world pose has changed since it was last worked out.
    virtual void OnWorldPoseStale() {}
    virtual void OnQuit() {}

    // A collider of this object met another, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Lifecycle;
    friend class Object;

    struct Life {
        bool isEnabled = true;
        bool isCreated = false;
        bool isLive = false;
        bool isStarted = false;
        bool isDying = false;
        bool hasScheduled = false;
        bool wantsStart = false;
        std::array<bool, kPhaseCount> wantsPhase{};
        std::array<std::int32_t, kPhaseCount> phaseIndex{-1, -1, -1};
        int creationOrder = 0;
    };

    Object* ownerObject = nullptr;
    Life life;
};
