#pragma once

#include "engine/scene/object.h"
#include "run/levels/room_data.h"

// Marks for the objects of a room that is laid out in a scene by hand. They do nothing in a run.
namespace Corvane::LevelSystem {

// On the root of such a room.
class EditorSceneController : public Component {};

class LevelEditorEnemy : public Component {};

class LevelEditorExitPoint : public Component {};

class LevelEditorChest : public Component {
public:
    LevelChestType type = LevelChestType::Standart;
    CurrencyType rewardCurrency = CurrencyType::Coins;
    int rewardValue = 5;
    int droppedCurrencyItemsAmount = 5;
};

class LevelEditorItem : public Component {
public:
    int hash = 0;           // of a LevelItem of the world
    ObjectTemplate prefab;  // that item's template, from which copies are made

    // Each puts a copy under the same parent, on the other side of that axis's origin.
    LevelEditorItem& MirrorX() const { return CopyAt({-1.0f, 1.0f, 1.0f}); }
    LevelEditorItem& MirrorZ() const { return CopyAt({1.0f, 1.0f, -1.0f}); }

private:
    LevelEditorItem& CopyAt(Vector3 signs) const;
};

}  // namespace Corvane::LevelSystem
