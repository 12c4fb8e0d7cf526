/*
 * Lends out copies of templates and makes more when none is free. Each template has a shelf, and a
 * copy's own active flag tells whether it is in use: TakeCopy activates a copy, and deactivating
 * it gives it back. Init fills the list of shelves and registers the pool. TakeCopy and
 * CreatePoolObjects call it themselves, so a pool can be set up field by field and initialised
 * late.
 */
#include "core/pools/pool_base.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/scene/log.h"

namespace Corvane {

void PoolBase::Init() {
    // Existing shelves mark the pool as initialised. After a failure there are none, so the next
    // use tries again and reports again.
    if (!shelves.empty()) return;
    const std::vector<ObjectTemplate> templates = Templates();
    if (!CanInit(templates)) return;

    for (const ObjectTemplate& prefab : templates) shelves.push_back({prefab, {}});
    PoolManager::AddPool(this);
}

bool PoolBase::CanInit(const std::vector<ObjectTemplate>& templates) const {
    if (name.empty()) {
        Log::Error(
            "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
            "is not empty before proceeding.");
        return false;
    }
    if (PoolManager::HasPool(name)) {
        Log::Error(
            "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the PoolManager. Please "
            "use a unique name for each pool to avoid conflicts.",
            name);
        return false;
    }
    // A default ObjectTemplate counts as a missing prefab, and one among several fails the whole
    // pool.
    if (templates.empty() || std::ranges::count(templates, ObjectTemplate()) > 0) {
        Log::Error("[Pool] Pool initialization failed. There's no attached prefab at pool: {0}.", name);
        return false;
    }
    return std::ranges::all_of(templates, [this](const ObjectTemplate& prefab) { return Accepts(prefab); });
}

Object* PoolBase::TakeCopy(std::size_t index) {
    Init();
    // Also the way out when Init has failed, since there are then no shelves.
    if (index >= shelves.size()) return nullptr;
    Shelf& shelf = shelves[index];

    Object* taken = nullptr;
    for (Object* copy : shelf.copies) {
        if (!copy) {
            Log::Error(
                "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
                "properly returned to the pool, or its parent object was destroyed. Please review your object "
                "management logic to prevent unintended object destruction.",
                name);
        } else if (!copy->IsActiveSelf()) {
            taken = copy;
            break;
        }
    }
    if (!taken) {
        // The limit applies to each shelf: with capSize on, maxSize 3 and three copies in use, the
        // caller gets null.
        if (capSize && std::ssize(shelf.copies) >= maxSize) return nullptr;
        taken = &AddInactiveCopy(shelf);
    }
    taken->SetActive(true);
    return taken;
}

Object& PoolBase::AddInactiveCopy(Shelf& shelf) {
    Object& copy = shelf.prefab.InstantiateInactive(objectsContainer);
    // Numbered by the copies already on the shelf, so the first gets 0.
    copy.SetName(PoolManager::FormatName(name, static_cast<int>(shelf.copies.size())));
    shelf.copies.emplace_back(copy);
    return copy;
}

void PoolBase::CreatePoolObjects(int count) {
    Init();
    // The count is a total for each shelf: asking for 5 where 2 exist adds 3.
    for (Shelf& shelf : shelves) {
        while (std::ssize(shelf.copies) < count) AddInactiveCopy(shelf);
    }
}

void PoolBase::ReturnToPoolEverything(bool resetParent) {
    for (const Shelf& shelf : shelves) {
        // A copy's OnDisable may use the pool.
        const std::vector<Ref<Object>> copies = shelf.copies;
        for (Object* copy : copies) {
            if (!copy) continue;
            if (resetParent) {
                // Without a container of its own, the pool puts its copies under the one that
                // PoolManager shares.
                copy->GetTransform().SetParent(objectsContainer ? objectsContainer : PoolManager::DefaultContainer);
            }
            copy->SetActive(false);
        }
    }
}

void PoolBase::Clear() {
    // The shelves themselves stay, so the pool remains initialised and TakeCopy can fill them
    // again, numbering from 0.
    for (Shelf& shelf : shelves) {
        for (Object* copy : shelf.copies) Destroy(copy);
        shelf.copies.clear();
    }
}

}  // namespace Corvane
