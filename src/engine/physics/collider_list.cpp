#include "engine/physics/collider_list.h"

void ColliderList::Add(Collider& collider) {
    static std::uint64_t lastSerial = 0;
    collider.listIndex = Entries().size();
    Entries().push_back({&collider, ++lastSerial});
}

void ColliderList::Remove(Collider& collider) {
    Entries()[collider.listIndex].collider = nullptr;
}

void ColliderList::CloseGaps() {
    std::vector<Entry>& entries = Entries();
    if (std::erase_if(entries, [](const Entry& entry) { return !entry.collider; }) == 0) return;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].collider->listIndex = i;
}

void ColliderList::Reshaped(const Collider& collider) {
    std::vector<Entry>& entries = Entries();
    if (collider.listIndex < entries.size() && entries[collider.listIndex].collider == &collider) {
        entries[collider.listIndex].isBoxCurrent = false;
    }
}

std::vector<ColliderList::Entry>& ColliderList::Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

std::uint64_t ColliderList::SerialOf(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled() ? Entries()[collider->listIndex].serial : 0;
}
