/*
 * Keeps one process-wide list of the registered pools and looks them up by the hash of their name.
 * An entry refers to its pool without owning it, and one whose pool has ended is skipped by
 * lookups and by the count. AddPool sweeps such entries out, and DestroyPool empties a pool before
 * it drops its entry.
 */
#include "core/pools/pool_manager.h"

#include <algorithm>

#include "core/utilities/string_hash.h"
#include "engine/scene/log.h"

namespace Corvane {

namespace {

constexpr std::string_view OBJECT_FORMAT = "{0} e{1}";

struct Registration {
    // Taken once, at registration, so a later change of the pool's name does not change what it is
    // found by.
    std::int32_t nameHash = 0;
    Ref<IPool> pool;
};

std::vector<Registration> pools;  // in the order of their registration

IPool* FindPool(std::string_view name) {
    const std::int32_t hash = StringHash(name);
    for (const Registration& entry : pools) {
        if (entry.nameHash == hash && entry.pool) return entry.pool;
    }
    return nullptr;
}

}  // namespace

void PoolManager::AddPool(IPool* pool) {
    if (!pool) {
        return Log::Error(
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
    }
    if (HasPool(pool->Name())) {
        return Log::Error("[Pool] Adding a new pool failed. Name \"{0}\" already exists.", pool->Name());
    }
    std::erase_if(pools, [](const Registration& entry) { return !entry.pool; });
    pools.push_back({StringHash(pool->Name()), pool});
}

bool PoolManager::HasPool(std::string_view name) {
    return FindPool(name) != nullptr;
}

IPool* PoolManager::GetPoolByName(std::string_view name) {
    IPool* pool = FindPool(name);
    if (!pool) Log::Error("[Pool] Not found pool with name: '{0}'", name);
    return pool;
}

int PoolManager::PoolCount() {
    return static_cast<int>(std::ranges::count_if(pools, [](const Registration& entry) { return entry.pool; }));
}

void PoolManager::DestroyPool(IPool* pool) {
    if (!pool) {
        return Log::Error(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
    }
    pool->Clear();
    // By identity: a pool that was refused as a duplicate must not take the name from the one that holds it.
    std::erase_if(pools, [pool](const Registration& entry) { return entry.pool.Get() == pool; });
}

void PoolManager::ReturnToPool() {
    // A copy of the list, so that pools registered or destroyed meanwhile cannot disturb the loop.
    // Its entries still turn null when a pool ends, hence the check below.
    const std::vector<Registration> present = pools;
    for (const Registration& entry : present) {
        if (entry.pool) entry.pool->ReturnToPoolEverything(true);
    }
}

void PoolManager::UnloadStatic() {
    pools.clear();
}

std::string PoolManager::FormatName(std::string_view name, int index) {
    return fmt::format(OBJECT_FORMAT, name, index);
}

}  // namespace Corvane
