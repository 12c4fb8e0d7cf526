#pragma once

#include "core/singletons/scene_singletons.h"
#include "core/utilities/game_constants.h"

// The studio's scene loader. A scene that does not exist is logged as an error, and nothing is loaded.
class Scenes : public Halvek::SingletonFreeAlive<Scenes> {
public:
    using Operation = std::shared_ptr<AsyncOperation>;

    // Of the last scene that was asked for by its name or its SceneDefined::Index.
    const std::string& CurrentSceneName() const { return currentSceneName; }

    void Load(std::string_view name);
    void Load(SceneDefined::Index index);
    void Load(int index) { Scene::Load(index); }
    void Reload() { Scene::Load(Scene::ActiveIndex()); }

    // The new scene is held back for `delayTime` seconds, with a call of `onLoadding` in each of those frames. The
    // operation is null for a scene that does not exist.
    Operation LoadAsync(std::string_view name, Callback<> onLoadding = {}, Callback<> onFinish = {},
                        float delayTime = 0.0f);
    Operation LoadAsync(SceneDefined::Index index, Callback<> onLoadding = {}, Callback<> onFinish = {},
                        float delayTime = 0.0f);
    Operation LoadAsync(int index, Callback<> onLoadding = {}, Callback<> onFinish = {}, float delayTime = 0.0f);

private:
    std::string currentSceneName;
};
