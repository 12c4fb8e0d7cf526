/*
 * Holds the open mixer and ties sound to the frame loop. Opening first closes what was open;
 * without a mixer CreateVoice gives null, and sources keep time by the clock. Each frame Update
 * drops a lost device, then updates the sources, and renders the loopback last, so that the
 * frame's changes are in its recording.
 */
#include "engine/audio/audio_output.h"

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"

namespace {

struct OutputState {
    std::shared_ptr<Mixer> mixer;
    bool isLoopback = false;
    std::vector<float> recording;
};

OutputState& State() {
    static auto* state = new OutputState;
    return *state;
}

}  // namespace

void AudioOutput::Open() {
    Close();
    JoinFrameLoop();
    State().mixer = Mixer::OpenDevice();
    if (!IsOpen()) Log::Warning("[Audio]: There is no sound device. The game plays in silence.");
}

void AudioOutput::OpenLoopback() {
    Close();
    JoinFrameLoop();
    State().mixer = Mixer::OpenLoopback(kLoopbackRate);
    State().isLoopback = IsOpen();
    if (!IsOpen()) Log::Error("[Audio]: The loopback device cannot be opened.");
}

void AudioOutput::Close() {
    // Besides letting go of the mixer, this clears the loopback flag and drops any recording not
    // yet taken.
    State() = {};
}

bool AudioOutput::IsOpen() {
    return State().mixer != nullptr;
}

std::vector<float> AudioOutput::TakeRecording() {
    return std::exchange(State().recording, {});
}

std::unique_ptr<Voice> AudioOutput::CreateVoice(AudioClip clip) {
    JoinFrameLoop();
    return IsOpen() ? State().mixer->CreateVoice(clip) : nullptr;
}

void AudioOutput::JoinFrameLoop() {
    static bool hasJoined = false;
    // CreateVoice comes here too, so sources are updated even if nothing was ever opened.
    if (std::exchange(hasJoined, true)) return;
    FrameLoop::AddSystem(Stage::Sound, &AudioOutput::Update);
    // OpenAL complains of a device that is left open, also when the program ends on an error.
    std::atexit(&AudioOutput::Close);
}

void AudioOutput::Update() {
    OutputState& state = State();
    if (state.mixer && !state.mixer->IsConnected()) {
        Log::Warning("[Audio]: The sound device went away. The game plays on in silence.");
        Close();
    }
    AudioSource::UpdateAll();
    // Close has reset the same state that `state` refers to, so a lost loopback is not rendered. A
    // frame of 0.02 seconds takes 882 sample pairs.
    if (state.isLoopback) state.mixer->Render(RoundToInt(Time::UnscaledDelta() * kLoopbackRate), state.recording);
}
