/*
 * Hands out one shared pool per template name, making it on first use.
 */
#include "enemies/bosses/projectile_pool.h"

#include <map>

namespace Corvane::Brakkan {
namespace {

void EndPool(Pool* pool) {
    const std::unique_ptr<Pool> owned(pool);
    PoolManager::DestroyPool(pool);
}

}  // namespace

std::shared_ptr<Pool> ShareProjectilePool(const ObjectTemplate& prefab) {
    static std::map<std::string, std::weak_ptr<Pool>> pools;

    // A weak entry does not keep the pool alive. Once it has expired, the next call fills it
    // again.
    std::weak_ptr<Pool>& known = pools[prefab.Name()];
    std::shared_ptr<Pool> pool = known.lock();
    if (!pool) {
        pool.reset(new Pool(prefab), &EndPool);
        known = pool;
    }
    return pool;
}

}  // namespace Corvane::Brakkan
