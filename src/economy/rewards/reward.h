#pragma once

#include "engine/scene/component.h"

namespace Corvane {

// One thing that an offer gives. It sits on the same object as the RewardsHolder that decides how it is paid for.
class Reward : public Component {
public:
    virtual void Init() {}
    virtual void ApplyReward() = 0;
    // True when it can no longer be given, which hides its offer.
    virtual bool CheckDisableState() { return false; }
};

}  // namespace Corvane
