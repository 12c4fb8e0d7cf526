#pragma once

#include "engine/scene/component.h"

// The ears: sounds placed in the world are heard from this object's pose. Of several, the one enabled last counts;
// without any, they are heard from the origin.
class AudioListener : public Component {
public:
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};
