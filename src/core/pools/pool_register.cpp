/*
 * Registers the listed templates with the studio's pool in OnCreate or OnStart, as startupPoolMode
 * says; with Never, it takes a direct call to RegisterPools.
 */
#include "core/pools/pool_register.h"

#include "core/pools/studio_pool_extensions.h"

namespace Halvek {

void PoolRegister::RegisterPools() {
    for (const Object& entry : pools) RegisterPool(entry.prefab, entry.size);
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
    for (const Object& entry : pools) {
        // A null template would make the pool's IsRegistered log an error.
        if (entry.prefab) UnRegisterPool(entry.prefab);
    }
    if (destroyOnFinished) {
        Destroy(GetObject());
    } else {
        SetEnabled(false);
    }
}

void PoolRegister::OnCreate() {
    if (startupPoolMode == StartupPoolMode::OnCreate) RegisterPools();
}

void PoolRegister::OnStart() {
    if (startupPoolMode == StartupPoolMode::OnStart) RegisterPools();
}

}  // namespace Halvek
