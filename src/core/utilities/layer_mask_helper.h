/*
 * Asks a layer mask whether it holds one numbered layer.
 */
#pragma once

#include "engine/physics/layers.h"

class LayerMaskHelper {
public:
    static constexpr bool HasLayer(LayerMask mask, int layer) { return mask.Has(layer); }
};
