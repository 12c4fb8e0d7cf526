#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animation_id.h"

class Animator;

namespace Corvane {

// An animator's parameters and layer weights at one moment, for carrying them over to a new model.
class AnimatorParameters {
public:
    explicit AnimatorParameters(const Animator& animator);

    void ApplyTo(Animator& animator) const;

private:
    std::vector<std::pair<AnimationId, float>> values;  // an animator keeps every kind of parameter as a number
    std::vector<float> layerWeights;
};

}  // namespace Corvane
