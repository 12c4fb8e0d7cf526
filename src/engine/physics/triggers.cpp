/*
 * Finds the pairs of colliders that touch, at least one of them a trigger, and tells their objects
 * what changed since the last step. Each step sorts the colliders into probes by layer, drops
 * pairs whose bounds stay apart, tests the rest exactly, and compares the contacts with the
 * previous ones. Both lists are kept in order of serials, which the comparison depends on.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"
#include "engine/scene/errors.h"

namespace {

// A longer move within one step (250 units a second) is a jump, which meets nothing on its way.
constexpr float kLongestSweep = 5.0f;

// No motion means that the collider is tested only where it stands now. With a half thickness of
// 0.5, a move of 0.3 is too short to skip past anything, one of 2 is swept, and one of 6 is a
// jump.
Vector3 MotionToSweep(const Collider& collider, std::optional<Vector3> start) {
    if (!start || collider.IsFlat()) return kZero;
    const WorldShape& shape = collider.Shape();
    const Vector3 motion = shape.center - *start;
    const float distance = Length(motion);
    return distance > shape.HalfThickness() && distance <= kLongestSweep ? motion : kZero;
}

void TellObject(const Ref<Collider>& own, const Ref<Collider>& other, void (Component::*callback)(Collider&)) {
    // A callback may destroy either collider or change the components, so both are checked again
    // in each round.
    for (std::size_t i = 0; own && other && i < own->GetObject().Components().size(); ++i) {
        Component& component = *own->GetObject().Components()[i];
        if (component.IsActiveAndEnabled()) RunGuarded([&] { (component.*callback)(*other); });
    }
}

}  // namespace

void Triggers::NoteNewcomers() {
    for (ColliderList::Entry& entry : ColliderList::Entries()) {
        // Gives a new collider a place to sweep from, so that its first move counts too. One that
        // has none by the step is tested only where it stands.
        if (entry.collider && !entry.sweepStart) entry.sweepStart = entry.collider->Shape().center;
    }
}

void Triggers::Step() {
    std::swap(contacts, previousContacts);
    contacts.clear();
    GatherProbes();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (probesByLayer[layer].empty()) continue;
        const LayerMask met = Layers::MetBy(layer);
        // Starting at the layer itself brings up each pair of layers once: 0 with 3, but not 3
        // with 0.
        for (int otherLayer = layer; otherLayer < Layers::kCount; ++otherLayer) {
            if (met.Has(otherLayer)) FindContacts(layer, otherLayer);
        }
    }
    // Holds searches by halves and needs this order.
    std::ranges::sort(contacts, {}, &Contact::serials);
    Report();
}

void Triggers::GatherProbes() {
    for (std::vector<Probe>& probes : probesByLayer) probes.clear();
    for (ColliderList::Entry& entry : ColliderList::Entries()) {
        if (!entry.collider) continue;
        const WorldShape& shape = entry.collider->Shape();
        const Vector3 motion = MotionToSweep(*entry.collider, entry.sweepStart);
        // Done ahead of the checks below, so a collider that is skipped now does not sweep from an
        // old place later.
        entry.sweepStart = shape.center;

        const int layer = entry.collider->GetObject().Layer();
        if (shape.IsEmpty() || !LayerMask::All().Has(layer)) continue;
        const Bounds& bounds = entry.collider->GetBounds();
        // Covers the whole way: a box now at 4 to 5 along x that moved by 3 reaches from 1 to 5.
        const Bounds reach = bounds.Joined({bounds.min - motion, bounds.max - motion});
        probesByLayer[layer].push_back({entry.collider, entry.serial, motion, reach});
    }
}

void Triggers::FindContacts(int layer, int otherLayer) {
    for (const Probe& probe : probesByLayer[layer]) {
        for (const Probe& other : probesByLayer[otherLayer]) {
            if (!probe.reach.Intersects(other.reach)) continue;
            // The lower serial goes first, so a pair has the same key at every step. Within one
            // layer each pair comes up in both orders, and a probe also meets itself, so the other
            // cases are dropped; across two layers it comes up once and is swapped.
            if (probe.serial < other.serial) {
                TestPair(probe, other);
            } else if (layer != otherLayer) {
                TestPair(other, probe);
            }
        }
    }
}

void Triggers::TestPair(const Probe& first, const Probe& second) {
    Collider& a = *first.collider;
    Collider& b = *second.collider;
    if (!a.IsTrigger() && !b.IsTrigger()) return;
    if (a.IsFlat() != b.IsFlat() || &a.GetObject() == &b.GetObject()) return;

    // A pair that touched at the last step is not swept: it would touch at the start, and never seem to part.
    const SerialPair serials{first.serial, second.serial};
    // The second is treated as still: if one moves 3 to the right and the other 1 to the left, the
    // first sweeps 4.
    const Vector3 motion = first.motion - second.motion;
    if (motion != kZero && !Holds(previousContacts, serials)) {
        WorldShape start = a.Shape();
        start.center -= motion;
        if (const std::optional<ShapeHit> hit = ShapeQueries::Sweep(start, motion, b.Shape())) {
            contacts.push_back({serials, a, b, hit->fraction});
        }
    } else if (ShapeQueries::Overlap(a.Shape(), b.Shape())) {
        // Found where the step ended, so it sorts behind contacts met on the way.
        contacts.push_back({serials, a, b, 1.0f});
    }
}

void Triggers::Report() {
    for (const Contact& contact : previousContacts) {
        if (!Holds(contacts, contact.serials)) Tell(contact, &Component::OnTriggerExit);
    }

    // A copy, because it is sorted by moment while contacts must stay in order of serials.
    std::vector<Contact> entries;
    for (const Contact& contact : contacts) {
        if (!Holds(previousContacts, contact.serials)) entries.push_back(contact);
    }
    // Entries are told in the order they were met; equal moments keep the order of serials.
    std::ranges::stable_sort(entries, {}, &Contact::moment);
    for (const Contact& contact : entries) Tell(contact, &Component::OnTriggerEnter);

    for (const Contact& contact : contacts) {
        if (Holds(previousContacts, contact.serials)) Tell(contact, &Component::OnTriggerStay);
    }
}

bool Triggers::Holds(const std::vector<Contact>& list, SerialPair serials) {
    return std::ranges::binary_search(list, serials, {}, &Contact::serials);
}

void Triggers::Tell(const Contact& contact, void (Component::*callback)(Collider&)) {
    // Either may have been destroyed or put back in its pool since, even by an earlier callback of this step.
    const SerialPair present{ColliderList::SerialOf(contact.first), ColliderList::SerialOf(contact.second)};
    // A pair whose serials have changed is told nothing, not even its exit.
    if (present != contact.serials) return;
    TellObject(contact.first, contact.second, callback);
    TellObject(contact.second, contact.first, callback);
}
