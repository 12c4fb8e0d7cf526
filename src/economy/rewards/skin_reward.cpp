/*
 * Unlocks one skin by its id and, if so configured, hides the offer once that skin is owned. The
 * holder's check covers skins unlocked earlier, and the event covers those unlocked while the
 * offer is enabled.
 */
#include "economy/rewards/skin_reward.h"

#include "core/skins/skin_controller.h"

namespace Corvane {

void SkinReward::ApplyReward() {
    Controller().UnlockSkin(skinID);
}

bool SkinReward::CheckDisableState() {
    return disableIfSkinIsUnlocked && Controller().IsSkinUnlocked(skinID);
}

void SkinReward::OnStart() {
    skinsController = SkinController::Instance;
}

void SkinReward::OnEnable() {
    SkinController::SkinUnlocked.Add(this, &SkinReward::OnSkinUnlocked);
}

void SkinReward::OnDisable() {
    SkinController::SkinUnlocked.RemoveAll(this);
}

// Its holder may ask before this has started.
SkinController& SkinReward::Controller() const {
    return skinsController ? *skinsController : *SkinController::Instance;
}

void SkinReward::OnSkinUnlocked(ISkinData& skin) {
    // The event reports every skin, so the id has to match.
    if (disableIfSkinIsUnlocked && skin.ID() == skinID) SetActive(false);
}

}  // namespace Corvane
