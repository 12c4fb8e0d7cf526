/*
 * Finds sounds by name and reads their length from the WAV headers. Named keeps one record for
 * each name until the program ends, and a clip is a pointer to that record, which is why clips of
 * the same name are equal. Transfer stores the name and looks the clip up again on reading.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

#include "engine/storage/assets.h"

struct AudioClip::Info {
    std::string name;
    float length = 0.0f;
};

namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("sounds/{}.wav", name);
}

std::string ReadTag(std::istream& stream) {
    std::string tag(4, '\0');
    stream.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadLittleEndian(std::istream& stream) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x44, 0xAC, 0, 0 make 44100.
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(stream.get() & 0xFF) << shift;
    return value;
}

// Takes the length from the chunk headers alone: a tune is megabytes long, and a silent run never needs its samples.
float ReadLength(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    const bool isRiff = ReadTag(stream) == "RIFF";
    ReadLittleEndian(stream);
    const bool isWave = isRiff && ReadTag(stream) == "WAVE";

    std::uint32_t bytesPerSecond = 0;
    while (isWave && stream) {
        const std::string tag = ReadTag(stream);
        const std::streamoff size = ReadLittleEndian(stream);
        const std::streamoff start = stream.tellg();
        if (tag == "fmt ") {
            stream.ignore(8);  // encoding, channels and sample rate
            bytesPerSecond = ReadLittleEndian(stream);
        } else if (tag == "data" && stream && bytesPerSecond > 0 && size > 0) {
            // The format chunk has to come before the data, or the rate is still 0 here. 176400
            // bytes at 88200 a second last 2 seconds.
            return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. Counting from `start`
        // makes it irrelevant how much of the chunk was read.
        stream.seekg(start + size + size % 2);
    }
    throw AssetError(fmt::format("{}: expected a WAV file with some sound in it", path.string()));
}

}  // namespace

AudioClip AudioClip::Named(std::string_view name) {
    // Never freed: static services hold clips until the very end.
    static auto& known = *new std::map<std::string, Info, std::less<>>;

    auto entry = known.find(name);
    if (entry == known.end()) {
        // Entries of a map stay in place as it grows, so the pointers held by clips remain valid.
        // A bad file throws before anything is added.
        entry = known.emplace(name, Info{std::string(name), ReadLength(Assets::Path(FileOf(name)))}).first;
    }
    AudioClip clip;
    clip.info = &entry->second;
    return clip;
}

bool AudioClip::Exists(std::string_view name) {
    return Assets::Exists(FileOf(name));
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return info ? info->name : kNone;
}

std::string AudioClip::File() const {
    return FileOf(Name());
}

float AudioClip::Length() const {
    return info ? info->length : 0.0f;
}

void Transfer(Archive& archive, AudioClip& clip) {
    std::string name = clip.Name();
    Transfer(archive, name);
    if (!archive.IsReading()) return;
    archive.Require(name.empty() || AudioClip::Exists(name), "the name of a sound");
    clip = name.empty() ? AudioClip() : AudioClip::Named(name);
}
