#pragma once

#include "samples.h"

namespace Synth {

// The reverberation of `input` alone, in a room where it falls 60 dB in `seconds`. Each channel gets
// a slightly different room, which makes a stereo pair sound wide.
Samples Reverberate(const Samples& input, double seconds, size_t channel);

}  // namespace Synth
