#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/maths.h"

// Where an object is, and its place in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    // In the parent's space.
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    // In the world.
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const;  // exact unless a rotated child sits under an unevenly scaled parent
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point, Vector3 up = kUp);  // nothing happens for its own position
    void Rotate(Vector3 angles);                   // about its own axes

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;  // an axis of scale 0 gives 0
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    // Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t WorldVersion() const;
    // The watcher hears OnWorldPoseStale at the first change to the world pose after each time it was worked out, so
    // that what it keeps of the pose needs no check before use. A component of this object unwatches before it goes.
    void Watch(Component& watcher);
    void Unwatch(Component& watcher);

    Transform* Parent() const { return parent; }
    // Null makes it a root of the current scene. It becomes the last child.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    // Copy the list before reparenting or destroying at once inside a loop over it.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(index); }
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself as well
    // The first descendant of that name, depth first, or null.
    Transform* Find(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // For a kind of transform that works its own position out: sets it without calling OnLocalPositionSet.
    void StoreLocalPosition(Vector3 position);

    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}
    // A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class Object;

    void Attach(Transform* newParent);
    void LeaveParent();  // for Attach, and for one that dies before its parent
    void Invalidate();
    void TellWatchers();
    void UpdateWorld() const;

    // A stale transform has only stale descendants. What a change looks at comes first.
    mutable bool isWorldStale = true;
    bool isWatched = false;
    // The same children, linked through themselves, so that the walk down from every change reads no list of its own.
    Transform* firstChild = nullptr;
    Transform* nextSibling = nullptr;
    Vector3 localPosition = kZero;
    Quaternion localRotation = kNoRotation;
    Vector3 localScale = kOne;
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable std::uint32_t worldVersion = 0;
    mutable Matrix4 localToWorld{1.0f};
    mutable Quaternion worldRotation = kNoRotation;
    mutable Vector3 worldScale = kOne;
    std::vector<Component*> watchers;  // last, so that what every change and reading looks at keeps its place
};
