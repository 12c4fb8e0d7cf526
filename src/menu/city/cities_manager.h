#pragma once

#include "engine/scene/object.h"

class City;

namespace Corvane::LevelSystem {
class WorldData;
}

// Holds the loaded cities, and slides the finished one out of view as the next one comes in.
class CitiesManager : public Component {
public:
    static inline Ref<CitiesManager> Instance;  // the last one created

    // Adds a world's city, and the holder too if the scene has none: in view with `isFirstTime`, else beside the view.
    static Ref<City> LoadCity(const Corvane::LevelSystem::WorldData& world, bool isFirstTime);

    // Moves the player on to the first level of the next world.
    void GoToNextCity();
    void OnDoMoveCompleta();

    void OnCreate() override { Instance = this; }
};
