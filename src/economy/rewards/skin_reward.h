#pragma once

#include <string>

#include "economy/rewards/reward.h"

namespace Corvane {

class ISkinData;
class SkinController;

// Unlocks a skin, and can take its offer away once the player has that skin from anywhere.
class SkinReward : public Reward {
public:
    std::string skinID;
    bool disableIfSkinIsUnlocked = false;

    void ApplyReward() override;
    bool CheckDisableState() override;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkinController& Controller() const;
    void OnSkinUnlocked(ISkinData& skin);

    Ref<SkinController> skinsController;
};

}  // namespace Corvane
