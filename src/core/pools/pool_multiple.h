#pragma once

#include "core/pools/pool_base.h"

namespace Corvane {

// A pool of several templates, which picks one by weight for each request.
class PoolMultiple final : public PoolBase {
public:
    struct Entry {
        ObjectTemplate prefab;
        int Weight = 1;
    };

    PoolMultiple(std::vector<Entry> list, std::string poolName, Transform* container = nullptr);

    Object* GetPooledObject() override;
    Object* GetPooledObject(int poolIndex) { return TakeCopy(static_cast<std::size_t>(poolIndex)); }
    const Entry& EntryAt(int index) const { return entries.at(static_cast<std::size_t>(index)); }

private:
    std::vector<ObjectTemplate> Templates() const override;

    std::vector<Entry> entries;
};

}  // namespace Corvane
