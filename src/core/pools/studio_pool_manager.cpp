/*
 * Keeps one stock for each pooled template, with the parked copies in one list and those handed
 * out in another. Spawn takes a parked copy or makes one, notes it as spawned and activates it.
 * Recycle finds the stock that spawned the copy and moves it back, or destroys the copy when there
 * is no such stock. Components that implement IPoolable are called at both ends. Their callbacks
 * may call back into the pool, so both forms of RecycleAll allow for lists that change under them.
 */
#include "core/pools/studio_pool_manager.h"

#include <algorithm>

#include "engine/scene/errors.h"

namespace Halvek {

namespace {

constexpr std::string_view kNothingToCheck = "[PoolManager] Cannot check 'IsPoolable' with null game object.";

bool IsPoolable(const Object& object) {
    return object.GetComponent<IPoolable>() != nullptr;
}

}  // namespace

void PoolManager::RegisterPool(const ObjectTemplate& prefab, int initialPoolSize) {
    if (!prefab) return;
    Stock* stock = FindStock(prefab);
    if (!stock) stock = &AddStock(prefab);
    // Only parked copies count: with 3 parked and a size of 5 this makes 2, however many are in
    // use. A size of 0 just leaves the template with a stock.
    while (std::ssize(stock->parked) < initialPoolSize) {
        stock->parked.emplace_back(prefab.InstantiateInactive(&GetTransform()));
    }
}

void PoolManager::UnRegisterPool(const ObjectTemplate& prefab) {
    if (!IsRegistered(prefab)) return;
    // Comes first, because DestroyPooled reaches only parked copies.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

Object* PoolManager::Spawn(const ObjectTemplate& prefab, Transform* parent, Vector3 position, Vector3 scale,
                           Quaternion rotation, bool createPoolIfNeed) {
    if (!prefab) {
        Logs::LogError("[PoolManager] Cannot spawn a null prefab!");
        return nullptr;
    }

    Stock* stock = FindStock(prefab);
    Object* copy = stock ? TakeParked(*stock) : nullptr;
    if (!copy) copy = &prefab.InstantiateInactive(parent);
    // A template whose copies carry an IPoolable gets its stock even when createPoolIfNeed is
    // false.
    if (!stock && (createPoolIfNeed || IsPoolable(*copy))) stock = &AddStock(prefab);
    if (stock) {
        // Drops copies that were destroyed without being recycled, which would otherwise pile up
        // here.
        std::erase_if(stock->spawned, [](const Ref<Object>& earlier) { return !earlier; });
        stock->spawned.emplace_back(copy);
    }

    Transform& transform = copy->GetTransform();
    // The copy is placed while still inactive, so it is in its final position when it becomes
    // active and hears OnSpawnCallback.
    transform.SetParent(parent, false);
    transform.SetPositionAndRotation(position, rotation);
    transform.SetLocalScale(scale);
    copy->SetActive(true);
    if (auto* poolable = copy->GetComponent<IPoolable>()) poolable->OnSpawnCallback();
    return copy;
}

void PoolManager::Recycle(Object* copy) {
    if (!copy) return;
    Stock* stock = FindStockThatSpawned(copy);
    if (!stock) {
        Logs::LogFormat("[PoolManager] Destroy '{0}' cause of it never register with pooled.", copy->Name());
        return Destroy(copy);
    }

    std::erase(stock->spawned, copy);
    stock->parked.emplace_back(copy);
    copy->GetTransform().SetParent(&GetTransform());
    // Called while the copy has yet to be deactivated, but already counts as parked.
    if (auto* poolable = copy->GetComponent<IPoolable>()) poolable->OnRecycleCallback();
    copy->SetActive(false);
}

void PoolManager::RecycleAll(const ObjectTemplate& prefab) {
    const Stock* stock = FindStock(prefab);
    if (!stock) return;
    // A copy, because Recycle erases from the stock's own list.
    const std::vector<Ref<Object>> spawned = stock->spawned;
    for (Object* copy : spawned) {
        // An earlier copy's callback may have recycled this one already.
        if (HasSpawned(copy)) Recycle(copy);
    }
}

void PoolManager::RecycleAll() {
    // By index, because a copy's callback may pool a further template.
    for (std::size_t i = 0; i < stocks.size(); ++i) RecycleAll(stocks[i]->prefab);
}

void PoolManager::DestroyPooled(const ObjectTemplate& prefab) {
    Stock* stock = FindStock(prefab);
    if (!stock) return;
    for (Object* copy : stock->parked) Destroy(copy);
    stock->parked.clear();
}

void PoolManager::DestroyAll() {
    RunGuarded([this] { RecycleAll(); });
    for (const auto& stock : stocks) DestroyPooled(stock->prefab);
}

bool PoolManager::IsRegistered(const ObjectTemplate& prefab) const {
    // A template without a stock counts too if its prototype carries an IPoolable, since its first
    // Spawn adds one.
    if (prefab) return HasPooled(prefab) || IsPoolable(prefab.Prototype());
    Logs::LogError(kNothingToCheck);
    return false;
}

bool PoolManager::IsRegistered(const Object* object) const {
    if (object) return HasSpawned(object) || IsPoolable(*object);
    Logs::LogError(kNothingToCheck);
    return false;
}

bool PoolManager::HasPooled(const ObjectTemplate& prefab) const {
    return FindStock(prefab) != nullptr;
}

bool PoolManager::HasSpawned(const Object* object) const {
    return object != nullptr && FindStockThatSpawned(object) != nullptr;
}

PoolManager::Stock* PoolManager::FindStock(const ObjectTemplate& prefab) const {
    for (const auto& stock : stocks) {
        if (stock->prefab == prefab) return stock.get();
    }
    return nullptr;
}

PoolManager::Stock* PoolManager::FindStockThatSpawned(const Object* copy) const {
    for (const auto& stock : stocks) {
        if (std::ranges::count(stock->spawned, copy, &Ref<Object>::Get) > 0) return stock.get();
    }
    return nullptr;
}

PoolManager::Stock& PoolManager::AddStock(const ObjectTemplate& prefab) {
    // Callers try FindStock first, as nothing here looks for a duplicate.
    return *stocks.emplace_back(std::make_unique<Stock>(Stock{.prefab = prefab}));
}

Object* PoolManager::TakeParked(Stock& stock) {
    while (!stock.parked.empty()) {
        Object* copy = stock.parked.front();
        // The longest parked goes first. Copies destroyed while parked are passed over and
        // forgotten.
        stock.parked.pop_front();
        if (copy) return copy;
    }
    return nullptr;
}

}  // namespace Halvek
