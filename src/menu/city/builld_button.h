#pragma once

#include "engine/scene/component.h"

// Raises the loaded city for as long as it is held. Both calls are made with true at the press and with false at the
// release.
class BuilldButton : public Component {
public:
    void On_BuildBtnClick(bool _unlockingBuillding);
    void On_BuildBtnClick2(bool _unlockingBuillding);

    void OnDisable() override;
};
