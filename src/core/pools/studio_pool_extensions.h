/*
 * Forwards free functions to the one PoolManager instance, so that callers need not name it or
 * spell out each argument. The overloads for a component go through ObjectOf and then act on its
 * object. A null component becomes a null object, which Recycle ignores, HasSpawned answers with
 * false, and IsRegistered answers with false and an error.
 */
#pragma once

// The short forms of the studio's pool:
//
//     GearCell* cell = Halvek::Spawn<GearCell>(cellPrefab, {.parent = list});
//     Halvek::Recycle(cell);

#include "core/pools/studio_pool_manager.h"

namespace Halvek {
// Inline, so that the functions are also found directly in Halvek, as Halvek::Spawn.
inline namespace PoolExtensions {

struct SpawnOptions {
    Transform* parent = nullptr;
    Vector3 position = kZero;  // in the world
    Vector3 scale = kOne;      // local
    Quaternion rotation = kNoRotation;
    // When false, a template with neither a stock nor an IPoolable gives a plain copy, which
    // Recycle later destroys.
    bool registerPoolIfNeed = true;
};

inline Object* Spawn(const ObjectTemplate& prefab, const SpawnOptions& options = {}) {
    return PoolManager::Instance()->Spawn(prefab, options.parent, options.position, options.scale, options.rotation,
                                          options.registerPoolIfNeed);
}

template <class T>
T* Spawn(const ObjectTemplate& prefab, const SpawnOptions& options = {}) {
    // The check comes first because the other Spawn returns null for a null template, and its
    // result is used here without a test.
    if (prefab) return Spawn(prefab, options)->GetComponent<T>();
    Logs::LogError("[PoolManager] Cannot spawn a null object. Return value=null");
    return nullptr;
}

inline Object* ObjectOf(const Component* component) {
    return component ? &component->GetObject() : nullptr;
}

inline void Recycle(Object* copy) {
    PoolManager::Instance()->Recycle(copy);
}
inline void Recycle(const Component* copy) {
    Recycle(ObjectOf(copy));
}
inline void RecycleAll(const ObjectTemplate& prefab) {
    PoolManager::Instance()->RecycleAll(prefab);
}

inline void RegisterPool(const ObjectTemplate& prefab, int size = 0) {
    PoolManager::Instance()->RegisterPool(prefab, size);
}
inline void UnRegisterPool(const ObjectTemplate& prefab) {
    PoolManager::Instance()->UnRegisterPool(prefab);
}

inline bool IsRegistered(const ObjectTemplate& prefab) {
    return PoolManager::Instance()->IsRegistered(prefab);
}
inline bool IsRegistered(const Object* object) {
    return PoolManager::Instance()->IsRegistered(object);
}
inline bool IsRegistered(const Component* component) {
    return IsRegistered(ObjectOf(component));
}
inline bool HasPooled(const ObjectTemplate& prefab) {
    return PoolManager::Instance()->HasPooled(prefab);
}
inline bool HasSpawned(const Object* object) {
    return PoolManager::Instance()->HasSpawned(object);
}
inline bool HasSpawned(const Component* component) {
    return HasSpawned(ObjectOf(component));
}

}  // namespace PoolExtensions
}  // namespace Halvek
