#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "run/drops/drop_data.h"

class Animator;

namespace Corvane::Brakkan {

// A chest that throws its rewards out as a dying enemy does. It sits on the object of its trigger, which is tagged
// "Chest"; the character tells it when it comes near and when it leaves.
class AbstractChestBehavior : public Component {
public:
    static inline Event<AbstractChestBehavior&> OnChestOpenedEvent;  // after it has dropped its rewards

    Ref<Animator> animatorRef;
    Ref<Object> particle;  // glows until it opens

    virtual void Init(std::vector<LevelSystem::DropData> drop);
    virtual void ChestApproached() = 0;
    virtual void ChestLeft() = 0;

    // Does nothing once the run has ended.
    void DropResources();

    bool IsOpened() const { return opened; }

protected:
    void PlayIdle();
    void PlayShake();
    // Lifts the lid, and drops the rewards a moment later.
    void Open();

    bool opened = false;
    bool isRewarded = false;

private:
    void OnLidLifted();

    std::vector<LevelSystem::DropData> dropData;
};

}  // namespace Corvane::Brakkan
