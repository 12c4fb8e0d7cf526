#pragma once

#include "core/singletons/scene_singletons.h"

class GameResources;

// Brings the stats, the saved records and the registry to life, once, in the first scene. It needs a
// PlayerStatManager in that scene.
class GameResourceLoader : public Halvek::SingletonBindAlive<GameResourceLoader> {
public:
    static GameResources& GetGameResources();

    void OnStart() override { LoadAllData(); }

private:
    static void LoadAllData();
};
