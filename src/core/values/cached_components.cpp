/*
 * Copies component settings into plain fields and writes them back through the setters. Each Cache
 * and Apply pair covers the same settings, so one added to the first belongs in the second too.
 * The shape snapshots let CachedCollider handle the common settings and then add their own.
 */
#include "core/values/cached_components.h"

#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"

namespace Corvane {

// Only the scale is taken as a local value, so the overall size after Apply still depends on the
// parent.
void CachedTransform::Cache(const Transform& transform) {
    position = transform.Position();
    rotation = transform.Rotation();
    localScale = transform.LocalScale();
}

void CachedTransform::Apply(Transform& transform) const {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(localScale);
}

// The anchors are not part of the snapshot.
void CachedRectTransform::Cache(const RectTransform& rect) {
    pivot = rect.Pivot();
    offsetMin = rect.OffsetMin();
    offsetMax = rect.OffsetMax();
    anchoredPosition = rect.AnchoredPosition();
    sizeDelta = rect.SizeDelta();
}

void CachedRectTransform::Apply(RectTransform& rect) const {
    // The pivot comes first, because the offsets are worked out from it.
    rect.SetPivot(pivot);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    // These two are written after the offsets, so wherever the setters affect the same edges, the
    // position and size have the last word.
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}

void CachedCollider::Cache(const Collider& collider) {
    isTrigger = collider.IsTrigger();
    center = collider.Center();
}

void CachedCollider::Apply(Collider& collider) const {
    collider.SetTrigger(isTrigger);
    collider.SetCenter(center);
}

void CachedBoxCollider::Cache(const BoxCollider& collider) {
    // The qualifier is needed: a plain Cache(collider) would pick this very method and recurse
    // without end.
    CachedCollider::Cache(collider);
    size = collider.Size();
}

void CachedBoxCollider::Apply(BoxCollider& collider) const {
    CachedCollider::Apply(collider);
    collider.SetSize(size);
}

void CachedSphereCollider::Cache(const SphereCollider& collider) {
    CachedCollider::Cache(collider);
    radius = collider.Radius();
}

void CachedSphereCollider::Apply(SphereCollider& collider) const {
    CachedCollider::Apply(collider);
    collider.SetRadius(radius);
}

void CachedCapsuleCollider::Cache(const CapsuleCollider& collider) {
    CachedCollider::Cache(collider);
    radius = collider.Radius();
    height = collider.Height();
}

void CachedCapsuleCollider::Apply(CapsuleCollider& collider) const {
    CachedCollider::Apply(collider);
    collider.SetRadius(radius);
    collider.SetHeight(height);
}

}  // namespace Corvane
