#pragma once

#include "recipe.h"
#include "samples.h"

namespace Synth {

// One note of an instrument: all its layers, held for `length` seconds at `pitch` hertz.
Samples RenderNote(const std::vector<Layer>& instrument, double pitch, double length);

}  // namespace Synth
