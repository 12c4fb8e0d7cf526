#pragma once

#include <cmath>
#include <vector>

#include "recipe.h"

namespace Synth {

// One channel of sound at kSampleRate; full scale is 1.
using Samples = std::vector<float>;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Adds `source` to `target` from the sample `offset` on, making `target` longer if need be.
inline void MixInto(Samples& target, const Samples& source, size_t offset, double gain) {
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size());
    }
    const auto factor = static_cast<float>(gain);
    for (size_t index = 0; index < source.size(); ++index) {
        target[offset + index] += source[index] * factor;
    }
}

}  // namespace Synth
