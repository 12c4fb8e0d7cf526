#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

class Voice;

// Where the sound goes. Until something is opened it goes nowhere and costs nothing, which is how the driver and the
// tests run; sources still start and end on time. The mix is limited, so any number of sounds at once does not clip.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    // The system's sound device. If there is none, or it goes away, that is one warning and the game plays on.
    static void Open();
    // For tests: instead of being heard, each frame's sound is kept for TakeRecording.
    static void OpenLoopback();
    static void Close();
    static bool IsOpen();

    // What the loopback has heard since the last call: left and right samples in turn, with full scale at 1.
    static std::vector<float> TakeRecording();

private:
    friend class AudioSource;

    // Null when the clip cannot be heard.
    static std::unique_ptr<Voice> CreateVoice(AudioClip clip);
    static void JoinFrameLoop();
    static void Update();
};
