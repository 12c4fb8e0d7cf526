/*
 * Plays clips through OpenAL, on a sound device or into memory. Both ways of opening go through
 * Start, which creates the context and sets it up. CreateVoice decodes a clip's file on first use,
 * keeps the buffer under the clip's name, and gives each voice a source of its own. A voice checks
 * that its mixer is still there before it touches the source, because the context takes the
 * sources with it when the mixer goes.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/scene/log.h"
#include "engine/storage/assets.h"

struct Mixer::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

// OpenAL plays a centred mono sound 4.5 dB down. Making that up lets effects and music be balanced by their files.
constexpr float kMonoGain = 1.68f;

// With no sound card the system's libraries print a screenful, where our one warning says it all.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Without a saved copy there would be no way back, so the output is diverted only if both
    // calls worked. This holds for the whole process: what other threads print meanwhile is lost
    // too.
    const bool canMute = terminal >= 0 && nowhere >= 0;
    if (canMute) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (canMute) dup2(terminal, STDERR_FILENO);
    if (terminal >= 0) close(terminal);
    if (nowhere >= 0) close(nowhere);
    return device;
}

// Decodes a WAV file of any sample format into a 16-bit buffer, or gives 0.
ALuint LoadBuffer(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_AudioCVT conversion{};
    const bool isRead = SDL_LoadWAV(path.c_str(), &format, &bytes, &size) != nullptr;
    // Keeps hold of SDL's memory even when `bytes` is pointed at the converted copy below, and
    // frees it on every return.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, &SDL_FreeWAV);
    // Mono stays mono, which OpenAL needs to place a sound; everything else becomes stereo.
    const Uint8 channels = format.channels == 1 ? 1 : 2;
    if (!isRead || SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                                     format.freq) < 0) {
        Log::Warning("[Audio]: {0} cannot be played: {1}", path.string(), SDL_GetError());
        return 0;
    }

    std::vector<Uint8> converted;
    if (conversion.needed) {
        // SDL converts in place and may need more room on the way than the result takes, which
        // `len_mult` allows for.
        converted.resize(static_cast<std::size_t>(size) * conversion.len_mult);
        std::copy_n(bytes, size, converted.data());
        conversion.buf = converted.data();
        conversion.len = static_cast<int>(size);
        SDL_ConvertAudio(&conversion);
        bytes = converted.data();
        size = conversion.len_cvt;
    }

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes, static_cast<ALsizei>(size),
                 format.freq);
    return buffer;
}

// The radius of a ball, one unit away, that fills this many degrees of the listener's surroundings.
float RadiusForSpread(float degrees) {
    // Up to 180 degrees the listener is outside the ball: 60 gives sin(30°) = 0.5. Beyond that the
    // ball encloses the listener: 270 gives 180 / 90 = 2. Both formulas meet at 1 for 180 degrees,
    // and the limit of 359 keeps the divisor from reaching 0.
    degrees = Clamp(degrees, 0.0f, 359.0f);
    return degrees <= 180.0f ? std::sin(glm::radians(degrees) / 2.0f) : 180.0f / (360.0f - degrees);
}

}  // namespace

Voice::~Voice() {
    if (HasMixer()) alDeleteSources(1, &source);
}

bool Voice::HasEnded() const {
    // A voice without its mixer counts as ended. One that is paused or has not been started does
    // not.
    ALint state = AL_STOPPED;
    if (HasMixer()) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void Voice::Apply(const VoiceSettings& settings) const {
    if (!HasMixer()) return;
    alSourcef(source, AL_GAIN, settings.gain * fullGain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener stays at the origin, looking down negative z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    alSourcef(source, AL_SOURCE_RADIUS, RadiusForSpread(settings.spread));
}

void Voice::Play() const {
    if (HasMixer()) alSourcePlay(source);
}

void Voice::Pause() const {
    if (HasMixer()) alSourcePause(source);
}

std::shared_ptr<Mixer> Mixer::OpenDevice() {
    return Start({OpenDefaultDeviceQuietly()}, {});
}

std::shared_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    return Start({alcLoopbackOpenDeviceSOFT(nullptr)}, {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                        ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::shared_ptr<Mixer> Mixer::Start(Device opened, std::vector<int> attributes) {
    if (!opened.handle) return nullptr;
    // The limiter holds down the sum of many sounds. The 0 ends the list and has to stay last.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    opened.context = alcCreateContext(opened.handle, attributes.data());
    // Made before the checks, so that its destructor closes the device when one of them fails.
    std::shared_ptr<Mixer> mixer(new Mixer(opened));
    if (!opened.context || !alcMakeContextCurrent(opened.context)) return nullptr;
    // Sources bring their own roll-off curves.
    alDistanceModel(AL_NONE);
    return mixer;
}

Mixer::Mixer(Device opened) : device(std::make_unique<Device>(opened)) {}

Mixer::~Mixer() {
    // The context takes its voices with it, and the device its buffers.
    alcMakeContextCurrent(nullptr);
    // The order matters: a context is released before it is destroyed, and destroyed before its
    // device is closed. There is none if Start could not create it.
    if (device->context) alcDestroyContext(device->context);
    alcCloseDevice(device->handle);
}

bool Mixer::IsConnected() const {
    // Counts as connected if the query leaves the value untouched.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(device->handle, ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

std::unique_ptr<Voice> Mixer::CreateVoice(AudioClip clip) {
    // A file that failed to load stays here as 0, so this mixer neither tries it nor warns of it
    // again.
    const auto [entry, isNew] = buffers.try_emplace(clip.Name());
    if (isNew) entry->second = LoadBuffer(Assets::Path(clip.File()));
    if (entry->second == 0) return nullptr;

    ALuint source = 0;
    alGenSources(1, &source);
    // When OpenAL has no more sources to give, the caller gets null and the sound passes unheard.
    if (source == 0) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(entry->second));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo music keeps its own width
    // The limit is 1 by default, which would cancel the extra gain for mono sounds.
    alSourcef(source, AL_MAX_GAIN, kMonoGain);

    ALint channels = 1;
    alGetBufferi(entry->second, AL_CHANNELS, &channels);
    // The voice gets a weak pointer, so a sound that is still playing does not keep a closed mixer
    // alive.
    return std::make_unique<Voice>(weak_from_this(), source, channels == 1 ? kMonoGain : 1.0f);
}

void Mixer::Render(int frames, std::vector<float>& samples) const {
    if (frames <= 0) return;
    const std::size_t start = samples.size();
    // Appends to what is there, with two floats for each frame: 882 frames add 1764.
    samples.resize(start + static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device->handle, &samples[start], frames);
}
