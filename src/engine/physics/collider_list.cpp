/*
 * Keeps the enabled colliders in one list and their bounds in another, matched by index. Changes
 * only queue an index as stale; CurrentBoxes() works out the queued boxes when a query asks for
 * them. Remove() leaves a null entry in place, so the other indices hold until CloseGaps() packs
 * both lists and renumbers the colliders.
 */
#include "engine/physics/collider_list.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kNothing = std::numeric_limits<float>::quiet_NaN();

struct Store {
    std::vector<ColliderList::Entry> entries;
    ColliderList::Boxes boxes;
    std::vector<std::size_t> stale;  // the entries whose boxes are out of date
};

// It is never destroyed, so a collider that is disabled while the program exits still finds it.
Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

// isBoxCurrent also tells whether an index is already queued, so a collider that changes many
// times between queries is queued once.
void MarkStale(Store& store, std::size_t index) {
    ColliderList::Entry& entry = store.entries[index];
    if (!entry.isBoxCurrent) return;
    entry.isBoxCurrent = false;
    store.stale.push_back(index);
}

}  // namespace

Bounds ColliderList::Boxes::At(std::size_t index) const {
    const Group& group = groups[index / kLanes];
    const std::size_t lane = index % kLanes;
    Bounds box;
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] = group.min[axis][lane];
        box.max[axis] = group.max[axis][lane];
    }
    return box;
}

void ColliderList::Boxes::Set(std::size_t index, const Bounds& box) {
    Group& group = groups[index / kLanes];
    const std::size_t lane = index % kLanes;
    for (int axis = 0; axis < 3; ++axis) {
        group.min[axis][lane] = box.min[axis];
        group.max[axis][lane] = box.max[axis];
    }
}

void ColliderList::Boxes::Resize(std::size_t newCount) {
    static constexpr Lanes kNone{kNothing, kNothing, kNothing, kNothing};
    // Rounds up to whole groups: 5 boxes take (5 + 3) / 4 = 2 groups, and places 5 to 7 are filled
    // with NaN below. After shrinking, those places would otherwise still hold old boxes.
    groups.resize((newCount + kLanes - 1) / kLanes, {{kNone, kNone, kNone}, {kNone, kNone, kNone}});
    for (std::size_t i = newCount; i < groups.size() * kLanes; ++i) Set(i, {Vector3(kNothing), Vector3(kNothing)});
    count = newCount;
}

void ColliderList::Boxes::Keep(const std::vector<bool>& kept) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // `next` never passes `i`, so no box is overwritten before it has been read. With the
        // middle one of three dropped, box 2 moves to place 1.
        if (kept[i]) Set(next++, At(i));
    }
    Resize(next);
}

// The result is overwritten by the next call on the same thread. Boxes that merely touch are
// marked as well.
const std::vector<ColliderList::Boxes::LaneMarks>& ColliderList::Boxes::Meeting(const Bounds& reach) const {
    thread_local std::vector<LaneMarks> marks;  // kept, so that a query does not allocate
    marks.resize(groups.size());
    // A comparison with NaN is false, so no place left empty is marked.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        marks[i] = (group.min[0] <= reach.max.x) & (group.max[0] >= reach.min.x) & (group.min[2] <= reach.max.z) &
                   (group.max[2] >= reach.min.z) & (group.min[1] <= reach.max.y) & (group.max[1] >= reach.min.y);
    }
    return marks;
}

void ColliderList::Add(Collider& collider) {
    static std::uint64_t lastSerial = 0;
    Store& store = TheStore();
    collider.listIndex = store.entries.size();
    // Queued directly, since MarkStale would take the new entry's false isBoxCurrent to mean that
    // it is queued already.
    store.stale.push_back(collider.listIndex);
    // Serials start at 1, which leaves 0 free for SerialOf to mean none.
    store.entries.push_back({&collider, ++lastSerial});
    store.boxes.Resize(store.entries.size());
}

void ColliderList::Remove(Collider& collider) {
    Store& store = TheStore();
    store.entries[collider.listIndex].collider = nullptr;
    MarkStale(store, collider.listIndex);
}

void ColliderList::CloseGaps() {
    Store& store = TheStore();
    std::vector<Entry>& entries = store.entries;
    if (std::ranges::none_of(entries, [](const Entry& entry) { return !entry.collider; })) return;

    std::vector<bool> kept(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) kept[i] = entries[i].collider != nullptr;
    // The boxes go first, while `kept` and the entries still share the old indices. The stale list
    // holds old indices too, so it is built anew from the flags, which move with their entries.
    store.boxes.Keep(kept);
    std::erase_if(entries, [](const Entry& entry) { return !entry.collider; });
    store.stale.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].collider->listIndex = i;
        if (!entries[i].isBoxCurrent) store.stale.push_back(i);
    }
}

void ColliderList::Reshaped(const Collider& collider) {
    Store& store = TheStore();
    // A collider that is not in the list may carry an index that belongs to another, such as the
    // initial 0 when a constructor sets the centre. Comparing the pointer keeps it from marking
    // that one's box.
    if (collider.listIndex < store.entries.size() && store.entries[collider.listIndex].collider == &collider) {
        MarkStale(store, collider.listIndex);
    }
}

std::vector<ColliderList::Entry>& ColliderList::Entries() {
    return TheStore().entries;
}

const ColliderList::Boxes& ColliderList::CurrentBoxes() {
    Store& store = TheStore();
    for (const std::size_t index : store.stale) {
        Entry& entry = store.entries[index];
        store.boxes.Set(index,
                        entry.collider ? entry.collider->GetBounds() : Bounds{Vector3(kNothing), Vector3(kNothing)});
        entry.isBoxCurrent = true;
    }
    store.stale.clear();
    return store.boxes;
}

std::uint64_t ColliderList::SerialOf(const Collider* collider) {
    // The index can be relied on only while the collider is enabled, so that is checked first.
    return collider && collider->IsActiveAndEnabled() ? Entries()[collider->listIndex].serial : 0;
}
