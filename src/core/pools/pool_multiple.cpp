/*
 * Draws one of several templates by weight and has TakeCopy supply a copy for the drawn index.
 */
#include "core/pools/pool_multiple.h"

#include "engine/scene/random.h"

namespace Corvane {

PoolMultiple::PoolMultiple(std::vector<Entry> list, std::string poolName, Transform* container)
    : entries(std::move(list)) {
    name = std::move(poolName);
    objectsContainer = container;
    PoolBase::Init();
}

Object* PoolMultiple::GetPooledObject() {
    int total = 0;
    for (const Entry& entry : entries) total += entry.Weight;

    // With weights 5, 3 and 2 the total is 10. A draw of 7 is above the first sum, 5, but not the
    // second, 8, so index 1 is taken.
    const int drawn = Random::Range(1, total + 1);
    int sum = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        sum += entries[index].Weight;
        if (sum >= drawn) return TakeCopy(index);
    }
    return TakeCopy(0);
}

// Keeps the order of the entries, because the index given to TakeCopy counts in this list.
std::vector<ObjectTemplate> PoolMultiple::Templates() const {
    std::vector<ObjectTemplate> templates;
    templates.reserve(entries.size());
    for (const Entry& entry : entries) templates.push_back(entry.prefab);
    return templates;
}

}  // namespace Corvane
