#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

// What the abilities need to know of the figures in a room: the objects whose renderers make up the player's looks,
// and the enemies. Every character model carries one. A model is a single mesh, so its head, body and back are all the
// same object.
class Characterlook : public Component {
public:
    static inline Ref<Characterlook> Instance;  // the one created last

    MaterialPtr HeadMat;  // the usual material of the head
    Ref<Object> HeadPrefab;
    MaterialPtr Body;  // and that of the rest
    std::vector<Ref<Object>> BodyPrefab;
    Ref<Object> BodyBackPrefab;
    std::vector<Ref<Object>> ActiveEnemies;

    // Lists the active objects that are tagged as enemies.
    void EnemiesUpdate();

    void OnCreate() override { Instance = this; }
};
