#pragma once

#include "engine/scene/object.h"

// Holds the loaded cities, and slides the finished one out of view as the next one comes in.
class CitiesManager : public Component {
public:
    static inline Ref<CitiesManager> Instance;  // the last one created

    // Moves the player on to the first level of the next world.
    void GoToNextCity();
    void OnDoMoveCompleta();

    void OnCreate() override { Instance = this; }
};
