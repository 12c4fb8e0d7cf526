/*
 * Turns a vibration into a series of timed rumbles on the current gamepad. Each form of Vibrate
 * ends in the one that stores the effect and starts segment 0; Advance, run in the Sound stage,
 * then moves on when a segment's time is up. A segment index at or past the end of the lengths
 * means that nothing is playing.
 */
#include "engine/device/gamepad_vibrator.h"

#include <SDL.h>

#include "engine/input/gamepad.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace {

// Below this share of full power a gamepad's motors do not turn, whereas a phone's weakest buzz is still felt.
constexpr float kWeakestPower = 0.2f;

void Rumble(int amplitude, std::int64_t milliseconds) {
    const Gamepad* gamepad = Gamepad::Current();
    if (gamepad == nullptr || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(gamepad->Id());
    if (controller == nullptr) return;

    const float share = static_cast<float>(amplitude) / VibrationEffect::kMaxAmplitude;
    // Amplitude 51 is a share of 0.2, which gives 0.36 of full power, or 23592. Zero bypasses the
    // scale, or a pause would still rumble at the weakest power.
    const auto power = static_cast<Uint16>(amplitude == 0 ? 0.0f : Lerp(kWeakestPower, 1.0f, share) * SDL_MAX_UINT16);
    const auto length = static_cast<Uint32>(Clamp<std::int64_t>(milliseconds, 1, SDL_MAX_UINT16));
    SDL_GameControllerRumble(controller, power, power, length);
}

}  // namespace

GamepadVibrator::GamepadVibrator() {
    FrameLoop::AddSystem(Stage::Sound, {this, &GamepadVibrator::Advance});
}

void GamepadVibrator::Vibrate(const VibrationEffect& effect) {
    playing = effect;
    StartSegment(0);
}

void GamepadVibrator::Vibrate(std::int64_t milliseconds) {
    Vibrate(VibrationEffect::CreateOneShot(milliseconds, VibrationEffect::kMaxAmplitude));
}

// Odd positions are the "on" lengths: {0, 100, 50, 200} gets amplitudes {0, 255, 0, 255}.
void GamepadVibrator::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    std::vector<int> amplitudes(pattern.size(), 0);
    for (std::size_t index = 1; index < amplitudes.size(); index += 2) {
        amplitudes[index] = VibrationEffect::kMaxAmplitude;
    }
    Vibrate(VibrationEffect::CreateWaveform(pattern, amplitudes, repeat));
}

void GamepadVibrator::StartSegment(std::size_t index) {
    segment = index;
    if (segment >= playing.lengths.size()) return;
    segmentEnd = Time::PreciseUnscaledNow() + static_cast<double>(playing.lengths[segment]) / 1000.0;
    Rumble(playing.amplitudes[segment], playing.lengths[segment]);
}

void GamepadVibrator::Advance() {
    if (segment >= playing.lengths.size() || Time::PreciseUnscaledNow() < segmentEnd) return;
    // With three segments and repeat 1, segment 2 is followed by 1. Without a repeat the index
    // becomes 3, which leaves the vibrator idle.
    const bool goesBack = segment + 1 == playing.lengths.size() && playing.repeat != VibrationEffect::kNoRepeat;
    StartSegment(goesBack ? static_cast<std::size_t>(playing.repeat) : segment + 1);
}
