#pragma once

#include <deque>

#include "core/singletons/scene_singletons.h"

namespace Halvek {

// A component that wants to hear when its object is handed out or parked. Carrying one makes a template pooled.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawnCallback() = 0;
    virtual void OnRecycleCallback() = 0;
};

// Makes a template pooled, and does nothing more.
class Poolable : public Component, public IPoolable {
public:
    void OnSpawnCallback() override {}
    void OnRecycleCallback() override {}
};

// The studio's pool, which is keyed by template. It remembers where each copy that it handed out came from, and parks
// returned copies under its own object. The functions of studio_pool_extensions.h are the short way to use it.
class PoolManager : public SingletonFreeAlive<PoolManager> {
public:
    // Makes the template pooled, with at least that many parked copies.
    void RegisterPool(const ObjectTemplate& prefab, int initialPoolSize);
    // Recycles the template's copies, and destroys them.
    void UnRegisterPool(const ObjectTemplate& prefab);

    // An active copy, placed in the world. A template that is not pooled just gets a plain copy, unless
    // `createPoolIfNeed` makes it pooled.
    Object* Spawn(const ObjectTemplate& prefab, Transform* parent, Vector3 position, Vector3 scale, Quaternion rotation,
                  bool createPoolIfNeed);
    // Parks a copy. An object that the pool has not handed out is destroyed.
    void Recycle(Object* copy);
    void RecycleAll(const ObjectTemplate& prefab);
    void RecycleAll();

    // Destroys the parked copies. The template stays pooled.
    void DestroyPooled(const ObjectTemplate& prefab);
    void DestroyAll();

    bool IsRegistered(const ObjectTemplate& prefab) const;
    bool IsRegistered(const Object* object) const;
    bool HasPooled(const ObjectTemplate& prefab) const;
    bool HasSpawned(const Object* object) const;

private:
    struct Stock {
        ObjectTemplate prefab;
        std::deque<Ref<Object>> parked;
        std::vector<Ref<Object>> spawned;
    };

    Stock* FindStock(const ObjectTemplate& prefab) const;
    Stock* FindStockThatSpawned(const Object* copy) const;
    Stock& AddStock(const ObjectTemplate& prefab);
    static Object* TakeParked(Stock& stock);

    std::vector<std::unique_ptr<Stock>> stocks;  // a stock is never removed, and keeps its address
};

}  // namespace Halvek
