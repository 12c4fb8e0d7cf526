/*
 * Shows a text without any animation, so completion is reported at once; DeactivateAndComplete
 * hides the object before it runs the callback.
 */
#include "tween/floating_texts/floating_text_base_behavior.h"

#include "engine/canvas/text/text.h"

namespace Corvane {

void FloatingTextBaseBehavior::Activate(std::string_view text, float /*scaleMultiplier*/, Color color) {
    textRef->SetText(text);
    textRef->SetColor(color);
    InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::DeactivateAndComplete() const {
    Deactivate();
    InvokeCompleteEvent();
}

}  // namespace Corvane
