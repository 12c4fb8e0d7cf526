#pragma once

#include "engine/scene/component.h"
#include "run/drops/drop_data.h"
#include "tween/tween_case_collection.h"

class Animator;

namespace Corvane::LevelSystem {
struct DropAnimation;
}

namespace Corvane::Brakkan {

class CharacterBehaviour;

// A reward that lies in the room. It is thrown, lands, and is picked up by touch or by itself; each kind says what it
// credits. It sits on the object of its collider, which is tagged "Item".
class BaseDropBehavior : public Component {
public:
    static constexpr float kNoDelay = -1.0f;

    Ref<Animator> animator;  // its idle movement
    Ref<Collider> itemCollider;
    bool useAutoPickup = true;  // it is swept up when the player leaves the room
    bool IsRewarded = false;    // it came out of a chest that an advertisement paid for

    bool IsAutoPickable() const { return useAutoPickup; }
    bool IsPicked() const { return isPicked; }
    Object& GameObject() const { return GetObject(); }
    const LevelSystem::DropData& GetDropData() const { return dropData; }
    int DropAmount() const { return dropData.Amount; }
    LevelSystem::DropableItemType DropType() const { return dropData.DropType; }

    // The delays are seconds from landing. With kNoDelay it can be touched at once, and never comes by itself.
    virtual void Init(const LevelSystem::DropData& data, float availableDelay = kNoDelay, float autoDelay = kNoDelay);
    virtual void Throw(Vector3 position, const LevelSystem::DropAnimation& dropAnimation, float time);
    virtual void Pick(bool moveToPlayer = true);
    virtual void Unload();
    virtual bool IsPickable(const CharacterBehaviour& /*character*/) const { return true; }
    virtual void OnItemLanded() {}
    virtual void ApplyReward(bool autoReward = false) = 0;

    // Applies the reward unless that has been done.
    void Credit(bool autoReward);
    void DestoryObject();

protected:
    LevelSystem::DropData dropData;

private:
    void Land();
    void Arrive();
    void SetIdle(bool isIdle);

    bool isPicked = false;
    bool isCredited = false;
    float availableToPickDelay = kNoDelay;
    float autoPickDelay = kNoDelay;
    TweenCaseCollection throwTweenCase;
};

}  // namespace Corvane::Brakkan
