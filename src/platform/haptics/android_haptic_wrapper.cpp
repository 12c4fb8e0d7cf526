/*
 * Translates effects in seconds and intensities into the milliseconds and amplitudes of the
 * Android vibrator. Patterns are converted once, when they are registered, and looked up by the
 * hash of their id when played. Devices below API level 26 have no amplitude control, so both Play
 * methods choose the call by `sdkVersion`. Init must come before registration, because it empties
 * the table.
 */
#include "platform/haptics/android_haptic_wrapper.h"

#include <fmt/format.h>

#include "core/utilities/string_hash.h"
#include "engine/device/device.h"
#include "engine/device/vibrator.h"

namespace Corvane {
namespace {

constexpr int kFirstVersionWithAmplitudes = 26;

std::int64_t ToMilliseconds(float seconds) {
    return TruncateToInt(seconds * 1000.0f);
}

// From 1 to 255: even the lowest intensity is felt.
int ToAmplitude(float intensity) {
    // An intensity of 0 gives 1, 0.5 gives 128, and 1 or more gives 255. Never returning 0 matters
    // to the patterns, where an amplitude of 0 marks a pause.
    return intensity > 0.0f ? static_cast<int>(std::min(intensity, 1.0f) * 254.0f + 1.0f) : 1;
}

AndroidHapticPattern Convert(const HapticPattern& pattern) {
    AndroidHapticPattern converted;
    float cursor = 0.0f;  // seconds
    for (const HapticEvent& event : pattern.Pattern) {
        // Only a gap after the previous event adds a pause. Buzzes of 0.25 s at 0 s and 0.5 s
        // become the lengths 250, 250, 250, the middle one with amplitude 0.
        if (event.StartTime > cursor) {
            converted.Pattern.push_back(ToMilliseconds(event.StartTime - cursor));
            converted.Amplitudes.push_back(0);
        }
        converted.Pattern.push_back(ToMilliseconds(event.Duration));
        converted.Amplitudes.push_back(ToAmplitude(event.Intensity));
        cursor = event.StartTime + event.Duration;
    }
    return converted;
}

// An older vibrator takes lengths that are off, on, off, on..., so a buzz that follows no pause is given one of 0.
std::vector<std::int64_t> ToOffOnLengths(const AndroidHapticPattern& pattern) {
    std::vector<std::int64_t> lengths;
    for (std::size_t segment = 0; segment < pattern.Pattern.size(); ++segment) {
        // An even count means that the next entry is read as off. Lengths of 250, 250, 250 with a
        // pause in the middle become 0, 250, 250, 250, while two adjacent buzzes of 250 become 0,
        // 250, 0, 250.
        const bool nextIsOff = lengths.size() % 2 == 0;
        if (nextIsOff && pattern.Amplitudes[segment] > 0) lengths.push_back(0);
        lengths.push_back(pattern.Pattern[segment]);
    }
    return lengths;
}

}  // namespace

void AndroidHapticWrapper::Init() {
    registeredPatterns.clear();
    // It is cleared before the attempt, so if either query throws, it stays null and both Play
    // methods do nothing.
    vibrationService = nullptr;
    Try(
        [this] {
            sdkVersion = Device::Current().ApiLevel();
            vibrationService = Device::Current().GetVibrator();
        },
        "Failed to Initialize haptic module!");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!vibrationService) return;
    const auto vibrate = [&] {
        if (sdkVersion >= kFirstVersionWithAmplitudes) {
            vibrationService->Vibrate(VibrationEffect::CreateOneShot(ToMilliseconds(duration), ToAmplitude(intensity)));
        } else {
            vibrationService->Vibrate(ToMilliseconds(duration));
        }
    };
    Try(vibrate, "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(std::string_view patternID) {
    const auto found = registeredPatterns.find(StringHash(patternID));
    // An id that was never registered is ignored without a log entry.
    if (found == registeredPatterns.end() || !vibrationService) return;
    const AndroidHapticPattern& pattern = found->second;
    const auto vibrate = [&] {
        if (sdkVersion >= kFirstVersionWithAmplitudes) {
            vibrationService->Vibrate(
                VibrationEffect::CreateWaveform(pattern.Pattern, pattern.Amplitudes, VibrationEffect::kNoRepeat));
        } else {
            vibrationService->Vibrate(ToOffOnLengths(pattern), VibrationEffect::kNoRepeat);
        }
    };
    Try(vibrate, fmt::format("Failed to play pattern with ID: {0}!", patternID));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    registeredPatterns.try_emplace(StringHash(pattern.ID), Convert(pattern));
}

}  // namespace Corvane
