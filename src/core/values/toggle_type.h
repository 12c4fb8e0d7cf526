/*
 * Pairs a value with a switch, so that one serialised field can say both whether to override
 * something and with what.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object_template.h"
#include "engine/storage/record.h"

namespace Corvane {

// A setting that overrides a value while it is enabled.
template <class T>
struct ToggleType {
    bool enabled = false;
    T value{};
    FIELDS(enabled, value)

    bool Enabled() const { return enabled; }
    // Returns the stored value even while the toggle is off; Handle is the one that honours the
    // switch.
    const T& Value() const { return value; }
    // With value 5, Handle(3) gives 5 when enabled and 3 when not.
    T Handle(T fallback) const { return enabled ? value : fallback; }
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<std::int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;
using ObjectToggle = ToggleType<ObjectTemplate>;
using AudioClipToggle = ToggleType<AudioClip>;

}  // namespace Corvane
