#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_id.h"
#include "engine/scene/maths.h"

// The states that an Animator can be in and the rules for moving between them. docs/assets.md gives the file form.
// Parameters and states are referred to by their index.
class AnimationGraph {
public:
    static constexpr int kNone = -1;
    static constexpr float kDefaultFade = 0.12f;  // seconds

    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        AnimationId id;
        ParameterType type = ParameterType::Float;
        float initial = 0.0f;
    };

    struct PlacedClip {
        const AnimationClip* clip = nullptr;
        Vector2 place{0.0f};  // in a blend, the parameter values at which it plays alone
    };

    struct State {
        std::string name;
        AnimationId id;
        std::vector<PlacedClip> clips;  // none: the layer rests; several: a blend
        int blendX = kNone;
        int blendY = kNone;
        float speed = 1.0f;
        int speedParameter = kNone;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Above, Below };

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        std::vector<int> from;  // empty: from any state
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitProgress;  // it waits until the state has played this far
        float fade = kDefaultFade;
        bool usesTrigger = false;
    };

    struct Layer {
        std::string name;
        bool additive = false;
        float weight = 1.0f;
        std::vector<State> states;            // it starts in the first
        std::vector<Transition> transitions;  // the first that holds is taken

        int FindState(AnimationId id) const;
    };

    using Finder = std::function<const AnimationGraph&(Archive& name)>;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;  // the base layer comes first

    void Read(Archive& archive, const AnimationClip::Finder& findClip, const Finder& findGraph);

    int FindParameter(AnimationId id) const;
    int FindLayer(std::string_view name) const;
};
