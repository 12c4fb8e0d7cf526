/*
 * Holds the global vibration state and passes requests on to the platform's wrapper. The calls
 * that play end in the two overloads taking a duration or an id, which drop the request while
 * vibration is switched off or no wrapper is set. Init loads the saved switch and prepares the
 * wrapper, so a wrapper given to SetWrapper later is not initialised until Init runs again.
 */
#include "platform/haptics/haptic.h"

#include "core/save/save_controller.h"
#include "engine/scene/log.h"
#include "platform/haptics/android_haptic_wrapper.h"
#include "platform/haptics/haptic_save.h"

namespace Corvane {
namespace {

bool isActive = false;
bool isInitialized = false;
bool verboseLogging = false;
HapticSave* save = nullptr;
std::unique_ptr<BaseHapticWrapper> platformWrapper = std::make_unique<AndroidHapticWrapper>();

}  // namespace

const HapticPattern Haptic::PATTERN_LIGHT{"light", {{.Intensity = 1.0f, .Duration = 0.3f}}};

void Haptic::Init() {
    save = SaveController::GetSaveObject<HapticSave>("haptic");
    isActive = save && save->IsActive;
    if (!platformWrapper) {
        Log::Warning("[Haptic]: Unsupported platform");
        return;
    }
    // This records that a wrapper was present, not that the device can vibrate: the Android
    // wrapper logs a failed start and returns normally.
    isInitialized = true;
    platformWrapper->Init();
    // It must follow the wrapper's Init, which may empty its table of patterns.
    platformWrapper->RegisterPattern(PATTERN_LIGHT);
}

// The wrapper survives this, so a later Init can use it again.
void Haptic::UnloadStatic() {
    isActive = false;
    isInitialized = false;
    verboseLogging = false;
    save = nullptr;
    StateChanged.Clear();
}

void Haptic::SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper) {
    platformWrapper = std::move(wrapper);
}

void Haptic::Play(const HapticData& data) {
    Play(data.Duration, data.Intensity);
}

void Haptic::Play(float duration, float intensity) {
    if (isActive && duration > 0.0f && platformWrapper) platformWrapper->Play(duration, intensity);
}

// Only the id is passed on, so the pattern must have been registered before; its events are not
// read here.
void Haptic::Play(const HapticPattern& pattern) {
    Play(pattern.ID);
}

void Haptic::Play(std::string_view patternID) {
    if (isActive && platformWrapper) platformWrapper->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& pattern) {
    if (platformWrapper) platformWrapper->RegisterPattern(pattern);
}

bool Haptic::IsActive() {
    return isActive;
}

void Haptic::SetIsActive(bool active) {
    // Before Init there is no save object, so the change lasts only until Init reads the stored
    // value.
    if (save) save->IsActive = active;
    isActive = active;
    SaveController::MarkAsSaveIsRequired();
    if (verboseLogging) Log::Info("[Haptic]: Haptic state changed: {0}", active ? "Active" : "Disabled");
    // Listeners are told last, so a call to IsActive from one of them already returns the new
    // state.
    StateChanged(active);
}

bool Haptic::IsInitialized() {
    return isInitialized;
}

bool Haptic::VerboseLogging() {
    return verboseLogging;
}

void Haptic::EnableVerboseLogging() {
    verboseLogging = true;
}

}  // namespace Corvane
