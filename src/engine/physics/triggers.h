#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

// Finds the overlaps of triggers at each physics step, and tells the objects what has changed since the last one:
// first the exits, then the entries in the order they happened, then the stays.
class Triggers {
public:
    // Notes where newly enabled colliders stand, so that their very first move is swept as well.
    static void NoteNewcomers();

    void Step();

private:
    // A collider as this step sees it.
    struct Probe {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        Vector3 motion = kZero;  // since the last step; zero unless it was fast enough to skip something
        Bounds reach;            // all the room that it has passed through
    };

    using SerialPair = std::pair<std::uint64_t, std::uint64_t>;  // the lower one first

    struct Contact {
        SerialPair serials;
        Ref<Collider> first;
        Ref<Collider> second;
        float moment = 0.0f;  // when in the step it began, from 0 to 1
    };

    void GatherProbes();
    void FindContacts(int layer, int otherLayer);
    void TestPair(const Probe& first, const Probe& second);
    void Report();

    static bool Holds(const std::vector<Contact>& list, SerialPair serials);
    static void Tell(const Contact& contact, void (Component::*callback)(Collider&));

    std::array<std::vector<Probe>, Layers::kCount> probesByLayer;
    std::vector<Contact> contacts;  // both in the order of their serials
    std::vector<Contact> previousContacts;
};
