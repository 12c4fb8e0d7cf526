#pragma once

#include <string_view>

#include "engine/physics/layers.h"

namespace Corvane {

// A layer's number, looked up by name at first use, because the layer table is an asset. It works as an int.
class NamedLayer {
public:
    constexpr explicit NamedLayer(std::string_view layerName) : name(layerName) {}

    operator int() const {
        if (number < 0) number = Layers::Number(name);
        return number;
    }

private:
    std::string_view name;
    mutable int number = -1;
};

// The layers and tags that rays and triggers test for.
class PhysicsHelper {
public:
    static inline const NamedLayer LAYER_INTERACTABLE{"Interactable"};
    static inline const NamedLayer LAYER_GROUND{"Ground"};
    static inline const NamedLayer LAYER_OBSTACLE{"Obstacle"};
    static inline const NamedLayer LAYER_DEFAULT{"Default"};
    static inline const NamedLayer LAYER_SPAWN_OBJECT{"SpawnObject"};
    static inline const NamedLayer LAYER_ENEMY{"Enemy"};
    static inline const NamedLayer LAYER_PLAYER{"Player"};

    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_ENEMY = "Enemy";
    static constexpr std::string_view TAG_ITEM = "Item";
    static constexpr std::string_view TAG_CHEST = "Chest";
    static constexpr std::string_view TAG_GRAB_POINT = "GrabPoint";
};

}  // namespace Corvane
