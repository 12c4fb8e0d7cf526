#pragma once

#include "core/utilities/core_extensions.h"

namespace Corvane {

// Another controller of the same object. A missing one is logged, and its use then ends the set-up.
template <class Controller>
Ref<Controller> Beside(const Component& component) {
    Ref<Controller> controller;
    CacheComponent(component.GetObject(), controller);
    return controller;
}

}  // namespace Corvane
