/*
 * Registers how the cover between scenes is built: a canvas with a backdrop that the transition
 * component controls.
 */
#include "content/widgets/widgets.h"
#include "core/components/transition.h"

namespace widgets {

void RegisterTransitionCover() {
    // The name comes from the component itself, so registration and lookup cannot drift apart.
    ObjectTemplate::Register(Halvek::Transition::ResourcePath(), [](Transform* parent) -> Object& {
        Canvas& canvas = kit::ScreenCanvas(parent, "Transition", kTransitionOrder);
        auto& transition = canvas.GetObject().AddComponent<Halvek::Transition>();
        transition.background = kit::Backdrop(canvas);
        transition.maskColor = kit::kInk.WithAlpha(0.0f);  // clear, as it shows during the first delay
        return canvas.GetObject();
    });
}

}  // namespace widgets
