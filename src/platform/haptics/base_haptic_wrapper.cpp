/*
 * Gives the platform wrappers their shared logging and error handling, so that a standard
 * exception from a device call ends in the log instead of reaching the game.
 */
#include "platform/haptics/base_haptic_wrapper.h"

#include "engine/scene/log.h"
#include "platform/haptics/haptic.h"

namespace Corvane {

void BaseHapticWrapper::Log(std::string_view message) {
    // The leading colons are needed: inside this class, plain `Log` means this method.
    if (Haptic::VerboseLogging()) ::Log::Info("[Haptic]: {0}", message);
}

void BaseHapticWrapper::Try(const std::function<void()>& action, std::string_view errorMessage) {
    try {
        action();
    } catch (const std::exception& failure) {
        ::Log::Error("[Haptic]: {0}", errorMessage);
        ::Log::Error(failure.what());
    }
}

}  // namespace Corvane
