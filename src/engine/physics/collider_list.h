#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// The enabled colliders, in the order they were enabled. Everything in physics goes by this order and never by
// addresses, so that a seed replays.
class ColliderList {
public:
    struct Entry {
        Collider* collider = nullptr;  // null once it has left
        std::uint64_t serial = 0;      // new for each enabling
        std::optional<Vector3> sweepStart;
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void CloseGaps();

    static std::vector<Entry>& Entries();
    // 0 for one that is disabled or gone.
    static std::uint64_t SerialOf(const Collider* collider);
};
