#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/event.h"
#include "platform/haptics/haptic_data.h"

namespace Corvane {

class BaseHapticWrapper;

// The vibration service. It hands each request to the platform's wrapper, unless the player has switched vibration
// off; the switch is kept in the save file. Until Init has run, it is off.
class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
    static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
    static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};
    static const HapticPattern PATTERN_LIGHT;

    static inline Event<bool> StateChanged;

    static void Init();
    static void UnloadStatic();
    // For another platform, before Init. It starts as an AndroidHapticWrapper; null means that nothing can vibrate.
    static void SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper);

    static void Play(const HapticData& data);
    static void Play(float duration, float intensity);
    // A pattern that was never registered does nothing.
    static void Play(const HapticPattern& pattern);
    static void Play(std::string_view patternID);
    static void RegisterPattern(const HapticPattern& pattern);

    static bool IsActive();
    static void SetIsActive(bool active);

    static bool IsInitialized();
    static bool VerboseLogging();
    static void EnableVerboseLogging();
};

}  // namespace Corvane
