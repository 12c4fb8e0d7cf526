#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/curve.h"

// What a clip can move on a bone. Positions and angles are offsets from the rest pose, so that one clip serves figures
// of different build. Scale and alpha are kept less one, which makes 0 the value of "no change" for every channel.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Alpha };
inline constexpr int kChannelCount = 10;

// A named moment of a clip, such as the instant at which a blow lands.
struct AnimationEvent {
    float time = 0.0f;  // as a fraction of the clip's length
    std::string name;
    int number = 0;  // for listeners that want an argument
};

// Keyframed motion of named bones. Every time in it is a fraction of its length. docs/assets.md gives the file form.
class AnimationClip {
public:
    struct Track {
        std::string bone;  // empty for the animated object itself
        Channel channel = Channel::X;
        AnimationCurve curve;
    };

    using Finder = std::function<const AnimationClip&(Archive& name)>;

    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // in order of time

    void Read(Archive& archive, const Finder& findClip);

    // A progress counts the runs through the clip: 2.5 is halfway through the third.
    float TimeAt(double progress) const;
    // Appends the events from the progress `from` up to, but without, `to`.
    void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& reached) const;

private:
    void ReadTracks(const std::string& key, Archive& keys, bool isLinear);
    void ReadEvents(Archive& list);
};
