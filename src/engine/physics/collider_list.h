#pragma once

#include <cstdint>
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
        bool isBoxCurrent = false;
    };

    // The colliders' bounds, kept four to a group and one axis to a field, at the entries' places, so that a query
    // tells which of four boxes meet its own in a few steps. The box of a collider that has left, and of a place past
    // the last, is all NaN, and meets nothing.
    class Boxes {
    public:
        using Lanes = float __attribute__((vector_size(16)));
        using LaneMarks = std::int32_t __attribute__((vector_size(16)));  // all ones where a box meets, else 0
        static constexpr std::size_t kLanes = 4;

        Bounds At(std::size_t index) const;
        void Set(std::size_t index, const Bounds& box);
        void Resize(std::size_t count);  // in boxes
        // What is kept is moved to the front, in order.
        void Keep(const std::vector<bool>& kept);

        // For each group, which of its boxes meet `reach`.
        const std::vector<LaneMarks>& Meeting(const Bounds& reach) const;

        struct Group {
            Lanes min[3];  // by axis
            Lanes max[3];
        };
        const std::vector<Group>& Groups() const { return groups; }

    private:
        std::vector<Group> groups;
        std::size_t count = 0;
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void CloseGaps();

    static std::vector<Entry>& Entries();
    // Every box as it is now. Only those whose colliders changed since the last call are worked out again.
    static const Boxes& CurrentBoxes();
    // Its shape or its world pose changed.
    static void Reshaped(const Collider& collider);
    // 0 for one that is disabled or gone.
    static std::uint64_t SerialOf(const Collider* collider);
};
