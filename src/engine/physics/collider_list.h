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
        // The collider's bounds, kept here while they hold, so that a query can pass by a far collider without
        // reaching it.
        Bounds box;
        bool isBoxCurrent = false;
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void CloseGaps();

    static std::vector<Entry>& Entries();
    static const Bounds& BoxOf(Entry& entry) {
        if (!entry.isBoxCurrent) {
            entry.box = entry.collider->GetBounds();
            entry.isBoxCurrent = true;
        }
        return entry.box;
    }
    // Its shape or its world pose changed.
    static void Reshaped(const Collider& collider);
    // 0 for one that is disabled or gone.
    static std::uint64_t SerialOf(const Collider* collider);
};
