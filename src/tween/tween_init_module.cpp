/*
 * Adds the tween component to the initializer's object, passes it the three slot counts, then
 * registers the custom easings.
 */
#include "tween/tween_init_module.h"

#include "core/startup/initializer.h"
#include "tween/tween.h"

namespace Corvane {

void TweenInitModule::CreateComponent() {
    Tween& tween = Initializer::GameObject()->AddComponent<Tween>();
    tween.Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount);
    Ease::Init(customEasingFunctions);
}

}  // namespace Corvane
