/*
 * Finds or makes the pool of a template, and places copies once they are taken. The setters change
 * the object's transform in place and return the same object. In nested calls the innermost runs
 * first: with SetLocalPosition(SetParent(copy, list), p) the parent is in place before the local
 * position is set.
 */
#include "core/pools/pool_extensions.h"

#include "core/pools/pool.h"

namespace Corvane::PoolExtensions {

IPool& GetPool(const ObjectTemplate& prefab) {
    // HasPool comes first because GetPoolByName logs an error for an unknown name.
    if (PoolManager::HasPool(prefab.Name())) return *PoolManager::GetPoolByName(prefab.Name());
    // Never freed: at exit the scene that holds the copies may be gone first.
    static auto* ownerless = new std::vector<std::unique_ptr<Pool>>;
    // Each pool has its own allocation, so a returned reference stays good when the vector grows.
    return *ownerless->emplace_back(std::make_unique<Pool>(prefab));
}

void Destroy(IPool* pool) {
    PoolManager::DestroyPool(pool);
}

Object& SetPosition(Object& object, Vector3 position) {
    object.GetTransform().SetPosition(position);
    return object;
}

Object& SetPositionAndRotation(Object& object, Vector3 position, Quaternion rotation) {
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

Object& SetLocalPosition(Object& object, Vector3 position) {
    object.GetTransform().SetLocalPosition(position);
    return object;
}

Object& SetScale(Object& object, Vector3 localScale) {
    object.GetTransform().SetLocalScale(localScale);
    return object;
}

Object& SetEulerAngles(Object& object, Vector3 angles) {
    object.GetTransform().SetEulerAngles(angles);
    return object;
}

Object& SetLocalEulerAngles(Object& object, Vector3 angles) {
    object.GetTransform().SetLocalEulerAngles(angles);
    return object;
}

Object& SetRotation(Object& object, Quaternion rotation) {
    object.GetTransform().SetRotation(rotation);
    return object;
}

Object& SetLocalRotation(Object& object, Quaternion rotation) {
    object.GetTransform().SetLocalRotation(rotation);
    return object;
}

Object& SetParent(Object& object, Transform* parent) {
    object.GetTransform().SetParent(parent);
    return object;
}

}  // namespace Corvane::PoolExtensions
