// Renders one sound recipe to a 16-bit WAV file. The build runs it for everything in assets/sounds.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "mixdown.h"

namespace {

constexpr size_t kBytesPerSample = 2;

// Writes the lowest `size` bytes of `value`, lowest first: 44100 in 4 bytes becomes 44 AC 00 00 in
// hexadecimal.
void AppendLittleEndian(std::string& bytes, size_t value, size_t size) {
    for (size_t index = 0; index < size; ++index) {
        bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

// Needs at least one channel, and all of the same length, because the first one sets the number of
// frames.
std::string EncodeWav(const std::vector<Synth::Samples>& channels) {
    const size_t frames = channels.front().size();
    const size_t frameSize = channels.size() * kBytesPerSample;

    std::string bytes = "RIFF";
    // The size counts what follows this field: 36 bytes of headers and then the samples. One
    // second of stereo gives 36 + 44100 * 4 = 176436.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // whole-number samples
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, Synth::kSampleRate, 4);
    AppendLittleEndian(bytes, Synth::kSampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Synth::Samples& samples : channels) {
            // The cast keeps the two's complement bits of negative values: -0.5 becomes -16384,
            // stored as 49152.
            const auto sample = static_cast<uint16_t>(std::lrint(samples[frame] * INT16_MAX));
            AppendLittleEndian(bytes, sample, kBytesPerSample);
        }
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a disk that fills up at the very end is still noticed by the
    // check below.
    stream.close();
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: brakkan-synth RECIPE.json OUTPUT.wav\n";
        return 2;
    }
    try {
        // The output is opened only after reading and mixing have succeeded, so a bad recipe
        // leaves an earlier WAV file as it was.
        WriteFile(argv[2], EncodeWav(Synth::MixDown(Synth::ReadRecipe(argv[1]))));
    } catch (const std::exception& error) {
        std::cerr << "brakkan-synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
