#pragma once

#include "core/singletons/scene_singletons.h"

class GameResources;

// Brings the stats, the saved records and the registry to life, once, in the first scene. It needs a
// PlayerStatManager in that scene.
class GameResourceLoader : public Halvek::SingletonBindAlive<GameResourceLoader> {
public:
    GameResources* gameResources = nullptr;  // a data asset; without one the registry loads its own

    GameResources* GetGameResources() const { return gameResources; }

    void OnStart() override { LoadAllData(); }

private:
    static void LoadAllData();
};
