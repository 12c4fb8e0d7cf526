/*
 * Turns a reward into pickups in the scene and settles them when the room ends. SpawnDropItem
 * picks a spawner by type; the spawner makes bare pickups through DropItem, gives them the data of
 * their kind and passes them to the callback, usually ThrowItem. Currency parts that are still to
 * appear wait in pendingParts, and pickups that exist are listed in activeObjects. AutoCollect has
 * to run before DestroyActiveObjects, which discards whatever has been neither credited nor
 * picked.
 */
#include "run/drops/drop.h"

#include "core/utilities/core_extensions.h"
#include "economy/currencies/currency_controller.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "run/drops/drop_behaviors.h"
#include "run/drops/weapon_card_drop_behavior.h"
#include "run/levels/level_controller.h"
#include "tween/tween.h"

namespace Corvane::LevelSystem {

using namespace Brakkan;

namespace {

constexpr int kFewestParts = 9;
constexpr int kMostParts = 10;
constexpr float kPartInterval = 0.01f;  // seconds
constexpr float kSpawnScatter = 0.05f;
constexpr float kLandingHeight = 0.1f;

// Seconds from landing.
constexpr float kTouchDelay = 1.0f;
constexpr float kCurrencyAutoPickDelay = 0.5f;
// Shorter than kTouchDelay, so a thrown card comes to the player by itself before it could be
// touched.
constexpr float kCardAutoPickDelay = 0.6f;

// A part of a currency drop that has not appeared yet.
struct PendingPart {
    // Tells whether the part is still to come, and lets it be cancelled.
    TweenHandle wait;
    // Kept beside the timer so that AutoCollect can make the part appear early.
    SimpleCallback spawn;
};

std::vector<PendingPart> pendingParts;

Vector3 RandomHeading() {
    return {0.0f, Random::Range(0.0f, 360.0f), 0.0f};
}

void SpawnCurrencyPart(const DropData& part, Vector3 position, bool isRewarded, const Drop::SpawnCallback& callback) {
    const Object* pickup = Drop::DropItem(part, position, RandomHeading(), DropFallingStyle::Coin,
                                          static_cast<float>(part.Amount), kCurrencyAutoPickDelay, isRewarded);
    if (!pickup) return;
    if (auto* currency = pickup->GetComponent<CurrencyDropBehavior>()) {
        // AutoCollect may credit the part as soon as this function returns, so the amount has to
        // be in place by then.
        currency->SetCurrencyData(part.CurrencyType, part.Amount);
    }
    callback(*pickup->GetComponent<BaseDropBehavior>(), DropFallingStyle::Coin);
}

void SpawnCurrency(const DropData& data, Vector3 position, bool isRewarded, const Drop::SpawnCallback& callback) {
    // Parts that have appeared leave their records behind; clearing them here keeps the list from
    // growing with every drop.
    std::erase_if(pendingParts, [](const PendingPart& pending) { return !pending.wait.IsActive(); });

    // The upper bound is exclusive, hence the + 1. There are never more parts than units: 50 coins
    // come as 9 or 10 pickups, but 3 coins as 3.
    const int partCount = std::min(Random::Range(kFewestParts, kMostParts + 1), data.Amount);
    const std::vector<int> amounts = LevelController::SplitIntEqually(data.Amount, partCount);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        DropData part = data.Clone();
        part.Amount = amounts[i];
        // The lambda holds copies, since it runs after this function has returned and its
        // reference parameters may no longer be valid.
        const SimpleCallback spawn = Unowned([=] { SpawnCurrencyPart(part, position, isRewarded, callback); });
        // The first part has no delay and a tenth one waits 0.09 s.
        pendingParts.push_back({Tween::DelayedCall(static_cast<float>(i) * kPartInterval, spawn), spawn});
    }
}

void SpawnCards(const DropData& data, Vector3 position, const Drop::SpawnCallback& callback) {
    // Each card is a pickup of its own, so an Amount of 3 gives three cards and 0 gives none.
    for (int i = 0; i < data.Amount; ++i) {
        const Object* pickup =
            Drop::DropItem(data, position, kZero, DropFallingStyle::Default, kTouchDelay, kCardAutoPickDelay);
        if (!pickup) return;
        if (auto* card = pickup->GetComponent<WeaponCardDropBehavior>()) card->SetCardData(data.Weapon);
        callback(*pickup->GetComponent<BaseDropBehavior>(), DropFallingStyle::Default);
    }
}

// One pickup that waits for the player.
void SpawnSingle(const DropData& data, Vector3 position, const Drop::SpawnCallback& callback) {
    const Object* pickup = Drop::DropItem(data, position, RandomHeading(), DropFallingStyle::Default, kTouchDelay);
    if (!pickup) return;
    // Only the component that the pickup really has is found, so one of these three steps applies
    // at most. A heal carries its whole amount in a single pickup.
    if (auto* heal = pickup->GetComponent<HealDropBehaviour>()) heal->SetData(data.Amount);
    if (auto* weapon = pickup->GetComponent<WeaponDropBehavior>()) weapon->SetWeaponData(data.Weapon, data.Level);
    if (auto* character = pickup->GetComponent<CharacterDropBehavior>()) {
        character->SetCharacterData(data.Character, data.Level);
    }
    callback(*pickup->GetComponent<BaseDropBehavior>(), DropFallingStyle::Default);
}

}  // namespace

void Drop::Init(const DropableItemSettings* dropSettings) {
    // Returns before anything is changed, so the earlier items and animations stay in place.
    if (!dropSettings) {
        Log::Error("DropableItemSettings cannot be null");
        return;
    }
    activeObjects.clear();
    dropAnimations = dropSettings->dropAnimations;

    // Custom items are registered first, and GetDropItem returns the first match, so a custom item
    // takes precedence over a built-in one of the same type.
    for (const CustomDropItem& item : dropSettings->customDropItems) {
        RegisterDropItem(std::make_shared<CustomDropItem>(item));
    }
    const auto currencyItem = std::make_shared<CurrencyDropItem>();
    currencyItem->SetCurrencies(CurrencyController::Currencies());
    RegisterDropItem(currencyItem);
    RegisterDropItem(std::make_shared<WeaponDropItem>());
    RegisterDropItem(std::make_shared<CharacterDropItem>());
}

void Drop::RegisterDropItem(std::shared_ptr<IDropItem> dropItem) {
    if (!dropItem) {
        Log::Error("Drop item cannot be null.");
        return;
    }
    dropItems.push_back(std::move(dropItem));
    dropItems.back()->Init();
}

void Drop::Unload() {
    for (const auto& item : dropItems) item->Unload();
    dropItems.clear();
    dropAnimations.clear();
}

IDropItem* Drop::GetDropItem(DropableItemType type) {
    for (const auto& item : dropItems) {
        if (item->DropItemType() == type) return item.get();
    }
    return nullptr;
}

const DropAnimation* Drop::GetAnimation(DropFallingStyle style) {
    for (const DropAnimation& animation : dropAnimations) {
        if (animation.fallStyle == style) return &animation;
    }
    return nullptr;
}

void Drop::SpawnDropItem(const DropData& dropData, Vector3 spawnPosition, Vector3 /*rotation*/, bool isRewarded,
                         SpawnCallback spawnCallback) {
    switch (dropData.DropType) {
        case DropableItemType::Currency: SpawnCurrency(dropData, spawnPosition, isRewarded, spawnCallback); break;
        case DropableItemType::WeaponCard: SpawnCards(dropData, spawnPosition, spawnCallback); break;
        default: SpawnSingle(dropData, spawnPosition, spawnCallback); break;
    }
}

Object* Drop::DropItem(const DropData& dropData, Vector3 spawnPosition, Vector3 rotation,
                       DropFallingStyle /*fallingStyle*/, float availableToPickDelay, float autoPickDelay,
                       bool rewarded) {
    // An unregistered type yields an empty template and so a null result, just like an item that
    // has no template.
    const IDropItem* item = GetDropItem(dropData.DropType);
    const ObjectTemplate prefab = item ? item->GetDropObject(dropData) : ObjectTemplate();
    if (!prefab) return nullptr;

    Object& object = prefab.Instantiate(spawnPosition + Random::InsideUnitSphere() * kSpawnScatter, Euler(rotation));
    const Ref<BaseDropBehavior> pickup = object.GetComponent<BaseDropBehavior>();
    pickup->Init(dropData, availableToPickDelay, autoPickDelay);
    pickup->IsRewarded = rewarded;
    object.GetTransform().SetLocalScale(kOne);
    object.SetActive(true);
    // From here on AutoCollect and DestroyActiveObjects can reach the pickup. It leaves the list
    // through RemoveObject once it has arrived.
    activeObjects.push_back(pickup);
    return &object;
}

void Drop::ThrowItem(BaseDropBehavior& baseDropBehavior, DropFallingStyle fallingStyle) {
    const DropAnimation* animation = GetAnimation(fallingStyle);
    // Without an animation for the style the pickup stays where it was spawned. It is never
    // thrown, so its landing delays never start.
    if (!animation) return;

    Transform& transform = baseDropBehavior.GetTransform();
    const Vector3 start = transform.Position();
    transform.SetPosition(start + kUp * animation->offsetY);
    // Measured from the position before the lift, so offsetY raises the start of the fall but not
    // its end. A radius of 2 gives a landing distance between 1.8 and 2.4.
    const Vector3 target = GetRandomPositionAroundObject(start, animation->radius * 0.9f, animation->radius * 1.2f);
    baseDropBehavior.Throw(target + kUp * kLandingHeight, *animation, animation->fallTime);
}

void Drop::AutoCollect() {
    // A player who waits in the gate leaves while the last enemy is still spilling its drops.
    for (const PendingPart& pending : std::exchange(pendingParts, {})) {
        // Only a part whose timer was still running is spawned, so none appears twice. This has to
        // come before the loop below, which finds the new pickups in activeObjects.
        if (KillActive(pending.wait)) pending.spawn();
    }

    // Walks a copy, so that a reward that adds or removes pickups cannot invalidate the loop.
    for (const auto& pickup : std::vector(activeObjects)) {
        // A pickup already on its way counts even when it is not swept up automatically.
        // IsPickable is not asked here.
        if (pickup && (pickup->IsPicked() || pickup->IsAutoPickable())) pickup->Credit(true);
    }
}

void Drop::OnRoomLoaded() {
    // Pickups left over from the room before are removed, and those that nobody picked or
    // collected are lost.
    DestroyActiveObjects();
}

void Drop::DestroyActiveObjects() {
    // These parts are cancelled without being spawned, so their amounts are lost unless
    // AutoCollect has run first.
    for (const PendingPart& pending : std::exchange(pendingParts, {})) KillActive(pending.wait);
    for (const auto& pickup : std::exchange(activeObjects, {})) {
        if (!pickup) continue;
        // One that is on its way to the player has been earned.
        if (pickup->IsPicked()) pickup->Credit(true);
        // The list has already been emptied, so Unload is enough and RemoveObject is not needed.
        pickup->Unload();
    }
}

void Drop::RemoveObject(const BaseDropBehavior& dropObject) {
    std::erase_if(activeObjects, [&](const auto& pickup) { return pickup.Get() == &dropObject; });
}

}  // namespace Corvane::LevelSystem
