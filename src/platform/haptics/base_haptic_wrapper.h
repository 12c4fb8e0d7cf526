#pragma once

#include <functional>
#include <string_view>

#include "platform/haptics/haptic_data.h"

namespace Corvane {

// What Haptic needs of a platform.
class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void Play(std::string_view patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    // Only with verbose logging.
    static void Log(std::string_view message);
    // A failing vibrator costs an error in the log and nothing more.
    static void Try(const std::function<void()>& action, std::string_view errorMessage);
};

}  // namespace Corvane
