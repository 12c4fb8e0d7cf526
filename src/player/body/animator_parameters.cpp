/*
 * Takes a snapshot of an animator's parameter values and layer weights in the constructor, which
 * ApplyTo writes to another animator.
 */
#include "player/body/animator_parameters.h"

#include "engine/animation/animator.h"

namespace Corvane {

AnimatorParameters::AnimatorParameters(const Animator& animator) {
    for (const AnimationGraph::Parameter& parameter : animator.Parameters()) {
        values.emplace_back(parameter.id, animator.GetFloat(parameter.id));
    }
    for (int layer = 0; layer < animator.LayerCount(); ++layer) layerWeights.push_back(animator.GetLayerWeight(layer));
}

void AnimatorParameters::ApplyTo(Animator& animator) const {
    for (const auto& [parameter, value] : values) animator.SetFloat(parameter, value);
    // Parameters are matched by id but layers by index, so the new model's layers must stand in
    // the same order.
    for (int layer = 0; layer < std::ssize(layerWeights); ++layer) animator.SetLayerWeight(layer, layerWeights[layer]);
}

}  // namespace Corvane
