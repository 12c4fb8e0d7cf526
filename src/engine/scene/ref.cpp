/*
 * Hands out numbered slots that tell a Ref whether its target still lives. A handle is alive while
 * its generation matches the slot's; Retire raises the slot's number, which empties its handles at
 * once, and frees the slot for reuse.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};

// Never freed: statics that are Referable die in no particular order.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

Handle TakeSlot() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        // Growing the vector may move its storage, so the pointer that IsAlive reads is renewed.
        Handle::generations = table.generations.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.generations[slot]};
}

}  // namespace

Referable::Referable() : handle(TakeSlot()) {}

std::size_t Referable::LiveCount() {
    // The 1 is slot 0, which is never given out: 6 entries with 2 free slots make 3 alive.
    return Table().generations.size() - 1 - Table().freeSlots.size();
}

void Referable::Retire() {
    // Lets the destructor follow an early Retire without freeing the slot twice.
    if (!handle.IsAlive()) return;
    ++Table().generations[handle.slot];
    Table().freeSlots.push_back(handle.slot);
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("An empty reference was used: ") + where);
}
