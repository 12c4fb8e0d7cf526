#pragma once

#include <memory>
#include <vector>

#include "engine/scene/callback.h"
#include "run/drops/drop_settings.h"

namespace Corvane::Brakkan {
class BaseDropBehavior;
}

namespace Corvane::LevelSystem {

// Turns rewards into pickups, and keeps track of those that lie in the room. An enemy or a chest throws one out with
//
//     Drop::SpawnDropItem(reward, position, kZero, isRewarded, &Drop::ThrowItem);
class Drop {
public:
    using SpawnCallback = Callback<Brakkan::BaseDropBehavior&, DropFallingStyle>;

    // The currencies must have been set up.
    static void Init(const DropableItemSettings* dropSettings);
    static void RegisterDropItem(std::shared_ptr<IDropItem> dropItem);
    static void Unload();

    // Both give the first that matches, or null.
    static IDropItem* GetDropItem(DropableItemType type);
    static const DropAnimation* GetAnimation(DropFallingStyle style);

    // Makes the pickups of one reward and hands each to the callback. A currency comes as up to ten pickups, spread
    // over the next tenth of a second.
    static void SpawnDropItem(const DropData& dropData, Vector3 spawnPosition, Vector3 rotation, bool isRewarded,
                              SpawnCallback spawnCallback = {});
    // Makes one bare pickup; null when the drop has no template. For the delays see BaseDropBehavior::Init.
    static Object* DropItem(const DropData& dropData, Vector3 spawnPosition, Vector3 rotation,
                            DropFallingStyle fallingStyle, float availableToPickDelay = -1.0f,
                            float autoPickDelay = -1.0f, bool rewarded = false);
    static void ThrowItem(Brakkan::BaseDropBehavior& baseDropBehavior, DropFallingStyle fallingStyle);

    // Silently credits what lies in the room, is about to, or is on its way to the player. The objects stay.
    static void AutoCollect();
    static void OnRoomLoaded();
    static void DestroyActiveObjects();
    static void RemoveObject(const Brakkan::BaseDropBehavior& dropObject);

    static const std::vector<Ref<Brakkan::BaseDropBehavior>>& ActiveObjects() { return activeObjects; }

private:
    static inline std::vector<std::shared_ptr<IDropItem>> dropItems;
    static inline std::vector<DropAnimation> dropAnimations;
    static inline std::vector<Ref<Brakkan::BaseDropBehavior>> activeObjects;
};

}  // namespace Corvane::LevelSystem
