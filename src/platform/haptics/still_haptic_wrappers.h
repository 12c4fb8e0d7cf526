#pragma once

// The wrappers of the platforms on which nothing vibrates.

#include "platform/haptics/base_haptic_wrapper.h"

namespace Corvane {

// Does nothing at all.
class WebGLHapticWrapper : public BaseHapticWrapper {
public:
    void Init() override {}
    void Play(float /*duration*/, float /*intensity*/) override {}
    void Play(std::string_view /*patternID*/) override {}
    void RegisterPattern(const HapticPattern& /*pattern*/) override {}
};

// Only checks that a pattern can be written as JSON, the form in which that platform takes it.
class IOSHapticWrapper : public WebGLHapticWrapper {
public:
    void RegisterPattern(const HapticPattern& pattern) override;
};

// Writes each request to the verbose log.
class EditorHapticWrapper : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(std::string_view patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;
};

}  // namespace Corvane
