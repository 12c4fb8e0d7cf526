/*
 * World poses are worked out lazily: a setter stores local values and marks the transform and its
 * descendants stale, and the next reading rebuilds the pose from the parent's, going up as far as
 * needed. World setters convert into the parent's space and end in the local ones. Children are
 * held both in an ordered vector and in a linked list, which Attach and LeaveParent must change
 * together.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace {

// `value` divided by `scale`, with `fallback` on an axis that has collapsed.
Vector3 Unscaled(Vector3 value, Vector3 scale, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition) return;
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

// The first setter that changes something marks the subtree stale; the walks of the others then
// end at once, unless the pose is read in between.
void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

Vector3 Transform::WorldScale() const {
    UpdateWorld();
    return worldScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate undoes the parent's turn: for 120 degrees in the world under a parent at 90
    // about the same axis, 30 is stored. It equals the inverse only at unit length, hence the
    // normalizing.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Transform::Rotate(Vector3 angles) {
    SetLocalRotation(glm::normalize(localRotation * Euler(angles)));
}

const Matrix4& Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(LocalToWorld() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    // Undoes UpdateWorld's steps backwards: move, turn, then scale. Unrotated at (1, 0, 0) with a
    // scale of 2, the point (5, 0, 0) becomes (2, 0, 0).
    return Unscaled(glm::conjugate(localRotation) * (point - localPosition), localScale, kZero);
}

std::uint32_t Transform::WorldVersion() const {
    // Brings the pose up to date first, since only that raises the number. Several changes between
    // two readings count as one.
    UpdateWorld();
    return worldVersion;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent || GetObject().isDying) return;
    // A loop in the hierarchy would send Root and the other walks up the parents round without
    // end.
    if (newParent && newParent->IsChildOf(*this)) {
        return Log::Error("'{0}' cannot become a child of itself.", ObjectName());
    }
    // Read before Attach, after which the same calls would give the pose under the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    // An object that leaves one that is kept across scenes stays kept.
    GetObject().isKept = !newParent && Root().GetObject().isKept;
    Attach(newParent);
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 6 under a parent of scale 2 is stored as 3. Where the parent's axis has
        // collapsed, no local scale can restore it, so the old one stays.
        SetLocalScale(parent ? Unscaled(scale, parent->WorldScale(), localScale) : scale);
    }
    Lifecycle::RefreshActivity(GetObject());
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children) {
        if (child->ObjectName() == name) return child;
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A. The linked list keeps its order, which Invalidate does not depend on.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

void Transform::Attach(Transform* newParent) {
    Transform* oldParent = parent;
    LeaveParent();
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // Linked in at the front, so this list runs from the newest child to the oldest.
        nextSibling = std::exchange(parent->firstChild, this);
    } else {
        Lifecycle::Roots().push_back(this);
    }
    Invalidate();
    // The hooks run last, when both lists and the parent pointer agree.
    OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
}

void Transform::LeaveParent() {
    if (!parent) {
        std::erase(Lifecycle::Roots(), this);
        return;
    }
    std::erase(parent->children, this);
    // `link` is the pointer that leads to this transform, be it the parent's or a sibling's, so a
    // first child needs no case of its own.
    Transform** link = &parent->firstChild;
    while (*link != this) link = &(*link)->nextSibling;
    *link = std::exchange(nextSibling, nullptr);
    parent = nullptr;
}

void Transform::Watch(Component& watcher) {
    watchers.push_back(&watcher);
    isWatched = true;
}

void Transform::Unwatch(Component& watcher) {
    std::erase(watchers, &watcher);
    isWatched = !watchers.empty();
}

void Transform::Invalidate() {
    // Stopping here is sound only because the descendants of a stale transform are stale as well.
    if (isWorldStale) return;
    isWorldStale = true;
    if (isWatched) TellWatchers();
    for (Transform* child = firstChild; child; child = child->nextSibling) child->Invalidate();
}

void Transform::TellWatchers() {
    // A watcher must not call Watch or Unwatch on this transform from here, as that would change
    // the list under the loop.
    for (Component* watcher : watchers) watcher->OnWorldPoseStale();
}

void Transform::UpdateWorld() const {
    if (!isWorldStale) return;
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    localToWorld = Matrix4(Vector4(axes[0] * localScale.x, 0.0f), Vector4(axes[1] * localScale.y, 0.0f),
                           Vector4(axes[2] * localScale.z, 0.0f), Vector4(localPosition, 1.0f));
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // This call also refreshes the parent's rotation and scale, which the next two lines read
        // directly. It leaves no stale parent above a fresh child.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
        worldScale *= parent->worldScale;
    }
    isWorldStale = false;
    ++worldVersion;
}
