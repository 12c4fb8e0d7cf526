#pragma once

#include "engine/storage/record.h"

namespace Corvane {

// The kinds of audio, each with a volume of its own. Save files hold the numbers.
enum class AudioType { Music = 0, Sound = 1 };
ENUM_NAMES(AudioType, Music, Sound)

}  // namespace Corvane
