#pragma once

#include "recipe.h"
#include "samples.h"

namespace Synth {

// The finished sound, at its loudness: one channel for an effect (so that it can be placed in the
// world), two for a loop. Throws std::runtime_error if the recipe makes no sound.
std::vector<Samples> MixDown(const Recipe& recipe);

}  // namespace Synth
