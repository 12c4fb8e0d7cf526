#pragma once

#include "core/pools/pool_base.h"

namespace Corvane {

// Knows every named pool. It does not own them: a pool that has ended is no longer registered.
class PoolManager {
public:
    // Where a pool without a container puts its copies back.
    static inline Ref<Transform> DefaultContainer;

    static void AddPool(IPool* pool);
    static bool HasPool(std::string_view name);
    static bool PoolExists(std::string_view name) { return HasPool(name); }
    // Null, with an error, for an unknown name.
    static IPool* GetPoolByName(std::string_view name);
    // Destroys the pool's copies and frees its name.
    static void DestroyPool(IPool* pool);

    // The pools that have not ended, for tests that look for leaks.
    static int PoolCount();

    // Takes back every copy of every pool.
    static void ReturnToPool();
    // Forgets the pools, and leaves them and their copies as they are.
    static void UnloadStatic();

    static std::string FormatName(std::string_view name, int index);  // "Bullet e3"
    static Transform* GetContainer(Transform* container) { return container; }
};

}  // namespace Corvane
