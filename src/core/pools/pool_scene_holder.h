#pragma once

#include "core/pools/pool.h"

namespace Corvane {

// Keeps pools registered for as long as its scene lasts.
class PoolSceneHolder : public Component {
public:
    std::vector<std::unique_ptr<Pool>> pools;

    void OnCreate() override {
        for (const auto& pool : pools) pool->Init();
    }

    void OnDestroy() override {
        for (const auto& pool : pools) PoolManager::DestroyPool(pool.get());
    }
};

}  // namespace Corvane
