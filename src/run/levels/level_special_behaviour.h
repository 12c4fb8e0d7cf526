#pragma once

#include "engine/scene/ref.h"

namespace Corvane::LevelSystem {

// Something that one level does and the others do not. It hears the moments of that level's run.
class LevelSpecialBehaviour : public Referable {
public:
    virtual ~LevelSpecialBehaviour() = default;

    virtual void OnLevelInitialised() {}
    virtual void OnLevelLoaded() {}  // for each room, once its objects stand
    virtual void OnLevelUnloaded() {}
    virtual void OnLevelStarted() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelCompleted() {}
    virtual void OnRoomEntered() {}
    virtual void OnRoomLeaved() {}
};

}  // namespace Corvane::LevelSystem
