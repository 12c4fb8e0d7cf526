#pragma once

#include "engine/scene/object.h"

// Keeps its object across scenes. There is room for one such object in all; a second destroys itself.
class DontDestroyOnLoad : public Component {
public:
    void OnCreate() override;

private:
    static inline Ref<DontDestroyOnLoad> instance;
};

// Sets the target frame rate to 60 after every change of scene.
class FPSController : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    static inline Ref<FPSController> instance;

    int seenLoadCount = 0;
};
