#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/maths.h"

namespace Corvane {

// The everyday shapes of a notice. Each holds one handler; where several may attach, they are added to the Event with
// the same arguments.
using SimpleCallback = Callback<>;
using SimpleBoolCallback = Callback<bool>;
using SimpleIntCallback = Callback<int>;
using SimpleFloatCallback = Callback<float>;
using SimpleStringCallback = Callback<const std::string&>;
using SimpleVector2Callback = Callback<Vector2>;

}  // namespace Corvane
