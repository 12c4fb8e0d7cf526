#pragma once

#include <string_view>

#include "core/values/simple_callbacks.h"
#include "engine/scene/color.h"
#include "engine/scene/object.h"

class Text;

namespace Corvane {

// The root of a floating text's template. Each kind animates in its own way when it is activated, and returns to its
// pool by deactivating its object.
class FloatingTextBaseBehavior : public Component {
public:
    Ref<Text> textRef;
    SimpleCallback OnAnimationCompleted;

    virtual void Activate(std::string_view text, float scaleMultiplier, Color color);
    void InvokeCompleteEvent() const { OnAnimationCompleted(); }
    // The scale that its object had when it was made, at which it comes to rest.
    Vector3 DefaultScale() const { return defaultScale; }

    void OnCreate() override { defaultScale = GetTransform().LocalScale(); }

protected:
    void Deactivate() const { SetActive(false); }
    void DeactivateAndComplete() const;

    Vector3 defaultScale = kOne;
};

}  // namespace Corvane
