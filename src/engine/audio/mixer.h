#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/maths.h"

// The glue to OpenAL, for this folder only.

class Mixer;

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    Vector3 direction = kZero;  // in the listener's space; zero for a flat sound
    float spread = 0.0f;        // degrees
};

// One clip being mixed. It may outlive its mixer, after which only HasMixer means anything.
class Voice {
public:
    Voice(std::weak_ptr<Mixer> owner, unsigned sourceName, float gain)
        : mixer(std::move(owner)), source(sourceName), fullGain(gain) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool HasMixer() const { return !mixer.expired(); }
    bool HasEnded() const;

    void Apply(const VoiceSettings& settings) const;
    void Play() const;
    void Pause() const;

private:
    std::weak_ptr<Mixer> mixer;
    unsigned source;
    float fullGain;  // at a volume of 1
};

// An open device with the clips that it has been given. There is one at a time.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    // These give null on failure.
    static std::shared_ptr<Mixer> OpenDevice();
    static std::shared_ptr<Mixer> OpenLoopback(int sampleRate);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool IsConnected() const;
    // Null when the clip cannot be decoded or every voice is taken.
    std::unique_ptr<Voice> CreateVoice(AudioClip clip);
    // Loopback only: mixes that many stereo frames onto the end of `samples`.
    void Render(int frames, std::vector<float>& samples) const;

private:
    struct Device;

    explicit Mixer(Device opened);
    static std::shared_ptr<Mixer> Start(Device opened, std::vector<int> attributes);

    std::unique_ptr<Device> device;
    std::map<std::string, unsigned> buffers;  // by clip name; 0 for one that could not be decoded
};
