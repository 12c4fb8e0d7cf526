#pragma once

#include <string>
#include <string_view>

class Archive;

// A sound, named after its file in assets/sounds without the ending: "shot_minigun". A cheap value that may be empty;
// clips of the same name are equal. As a field of a record it is that name ("" for none).
class AudioClip {
public:
    AudioClip() = default;

    // A missing or malformed file is fatal. The samples are not read until the clip is first heard.
    static AudioClip Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    std::string File() const;  // as Assets names it
    float Length() const;      // seconds, at pitch 1

private:
    struct Info;

    const Info* info = nullptr;
};

void Transfer(Archive& archive, AudioClip& clip);
