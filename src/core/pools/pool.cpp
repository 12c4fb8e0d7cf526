/*
 * Sets up a pool of one template and words the error for a template that lacks the needed
 * component.
 */
#include "core/pools/pool.h"

#include "engine/scene/log.h"

namespace Corvane {

Pool::Pool(const ObjectTemplate& source, Transform* container) : Pool(source, source.Name(), container) {}

Pool::Pool(const ObjectTemplate& source, std::string poolName, Transform* container) {
    Setup(source, std::move(poolName), container);
}

// PoolGeneric calls this from its own constructor body, so that Init reaches its Accepts. While
// the Pool part is being constructed, that override is not yet in place.
void Pool::Setup(const ObjectTemplate& source, std::string poolName, Transform* container) {
    prefab = source;
    name = std::move(poolName);
    objectsContainer = container;
    // Comes last because Init checks the name and the template set above.
    PoolBase::Init();
}

void Pool::ReportMissingComponent(const std::string& typeName) const {
    Log::Error("[Pool] Pool initialization failed. There's no attached component ({0}) to prefab at pool: {1}.",
               typeName, name);
}

}  // namespace Corvane
