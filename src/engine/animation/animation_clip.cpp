/*
 * Builds a clip from an archive record and answers what playback asks of it. Read starts from the
 * base clip, if one is named, and lays its own fields, tracks and events over that. Each track
 * name is split into a bone and a property, whose keys are read per axis and then given slopes.
 * TimeAt and CollectEvents take a progress in runs, where 2.25 is a quarter into the third.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/record.h"

namespace {

using Keys = std::vector<AnimationCurve::Key>;

// What follows the dot in a track's name, and the channels that it drives.
struct Property {
    std::string_view name;
    // The further axes are the channels after this one in the enumeration.
    Channel first;
    int count;
};

constexpr Property kProperties[] = {
    {"position", Channel::X, 3},     {"x", Channel::X, 1},       {"y", Channel::Y, 1},       {"z", Channel::Z, 1},
    {"rotation", Channel::Pitch, 3}, {"rx", Channel::Pitch, 1},  {"ry", Channel::Yaw, 1},    {"rz", Channel::Roll, 1},
    {"scale", Channel::ScaleX, 3},   {"sx", Channel::ScaleX, 1}, {"sy", Channel::ScaleY, 1}, {"sz", Channel::ScaleZ, 1},
    {"alpha", Channel::Alpha, 1},
};

float ReadTime(const std::string& text, const Archive& place) {
    // Empty text leaves the time at -1, which the range test refuses. Text with a tail, such as
    // "0.5s", fails because parsing stops before its end.
    float time = -1.0f;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, time).ptr == end;
    place.Require(isNumber && time >= 0.0f && time <= 1.0f, "a time from 0 to 1 as its name");
    return time;
}

// One axis of a constant, of a list of evenly spaced keys, or of a record of keys by time.
Keys ReadKeys(Archive& archive, const Property& property, int axis) {
    Keys keys;
    const auto add = [&](float time, Archive place) {
        const float value = property.count == 1 ? place.As<float>() : place.As<Vector3>()[axis];
        // Channels from ScaleX on are kept as the difference from 1: a scale of 1.25 becomes 0.25.
        keys.push_back({time, property.first >= Channel::ScaleX ? value - 1.0f : value});
    };
    if (archive.IsRecord()) {
        for (const std::string& time : archive.MemberNames()) {
            add(ReadTime(time, archive.Member(time)), archive.Member(time));
        }
        // "0.5" and "0.50" are two names for one time. Both keys stay, in the order read, and
        // SlopeAfter() takes the empty span between them as flat.
        std::ranges::stable_sort(keys, {}, &AnimationCurve::Key::time);
    } else if (archive.IsList()) {
        const std::size_t count = archive.ListSize();
        // Five elements lie 0.25 apart, from 0 to 1. A single one lies at 0.
        const float spacing = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
        for (std::size_t i = 0; i < count; ++i) add(static_cast<float>(i) * spacing, archive.Element(i));
    } else {
        add(0.0f, archive);
    }
    archive.Require(!keys.empty(), "at least one key");
    return keys;
}

float SlopeAfter(const Keys& keys, std::size_t index) {
    const float span = keys[index + 1].time - keys[index].time;
    return span > 0.0f ? (keys[index + 1].value - keys[index].value) / span : 0.0f;
}

// The harmonic mean never swings past a key, and stands still at a peak or beside a held value.
float SmoothSlope(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Opposite signs or a zero give 0, which also keeps the divisor
    // from being zero.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

void SetSlopes(Keys& keys, bool isLinear, bool loop) {
    if (keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    // In a loop whose keys span the whole run, the first and last key see each other's
    // neighbouring segment. Two keys from 0 to 360 then get a slope of 360 at both ends and turn
    // evenly across the seam; without this, smooth slopes would be 0 there. The limit is below 1
    // because evenly spaced times can be rounded.
    const bool wraps = loop && keys.front().time == 0.0f && keys.back().time > 0.999f;
    for (std::size_t i = 0; i <= last; ++i) {
        const float before = i > 0 || wraps ? SlopeAfter(keys, i > 0 ? i - 1 : last - 1) : 0.0f;
        const float after = i < last || wraps ? SlopeAfter(keys, i < last ? i : 0) : 0.0f;
        keys[i].inTangent = isLinear ? before : SmoothSlope(before, after);
        keys[i].outTangent = isLinear ? after : SmoothSlope(before, after);
    }
}

}  // namespace

void AnimationClip::Read(Archive& archive, const Finder& findClip) {
    if (archive.Has("extends")) {
        Archive base = archive.Member("extends");
        *this = findClip(base);
    }
    bool linear = false;
    // These come before the tracks, whose slopes depend on loop and linear. The latter is not kept
    // in the clip, so it counts for this record's own tracks and not for inherited ones.
    archive.FieldList("length, loop, linear", length, loop, linear);
    archive.Require(length > 0.0f, "a length above 0");

    for (const std::string& key : archive.MemberNames()) {
        if (key.find('.') == std::string::npos) continue;
        Archive keys = archive.Member(key);
        ReadTracks(key, keys, linear);
    }
    if (archive.Has("events")) {
        Archive list = archive.Member("events");
        ReadEvents(list);
    }
}

void AnimationClip::ReadTracks(const std::string& key, Archive& keys, bool isLinear) {
    // The last dot splits the name, so a bone's name may have dots itself: "arm.left.rx" drives
    // the pitch of "arm.left".
    const std::size_t dot = key.rfind('.');
    const auto* property = std::ranges::find(kProperties, key.substr(dot + 1), &Property::name);
    keys.Require(property != std::end(kProperties),
                 "a name ending in .position, .rotation, .scale, .alpha, .x, .rx or .sx (or y, z)");

    for (int axis = 0; axis < property->count; ++axis) {
        const auto channel = static_cast<Channel>(static_cast<int>(property->first) + axis);
        Track track{key.substr(0, dot), channel, {ReadKeys(keys, *property, axis)}};
        SetSlopes(track.curve.keys, isLinear, loop);
        // One channel is replaced at a time: "arm.rx" over an inherited "arm.rotation" changes the
        // pitch and keeps yaw and roll.
        std::erase_if(tracks, [&](const Track& old) { return old.bone == track.bone && old.channel == channel; });
        tracks.push_back(std::move(track));
    }
}

void AnimationClip::ReadEvents(Archive& list) {
    // A list replaces the inherited events as a whole, so an empty one removes them.
    events.clear();
    for (std::size_t i = 0; i < list.ListSize(); ++i) {
        Archive entry = list.Element(i);
        AnimationEvent event{entry.Element(0).As<float>(), entry.Element(1).As<std::string>()};
        if (entry.ListSize() > 2) event.number = entry.Element(2).As<int>();
        entry.Require(event.time >= 0.0f && event.time <= 1.0f, "a time from 0 to 1");
        events.push_back(std::move(event));
    }
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

float AnimationClip::TimeAt(double progress) const {
    return static_cast<float>(loop ? progress - std::floor(progress) : std::min(progress, 1.0));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const AnimationEvent*>& reached) const {
    if (events.empty()) return;
    // An event at the very end of one run lies at the start of the next, so the search begins a run early.
    const int firstRun = loop ? std::max(FloorToInt(from) - 1, 0) : 0;
    const int lastRun = loop ? FloorToInt(to) : 0;
    for (int run = firstRun; run <= lastRun; ++run) {
        for (const AnimationEvent& event : events) {
            const double at = run + static_cast<double>(event.time);
            // The lower bound counts and the upper doesn't, so steps that join up report an event
            // once per run. A step from 0 to 2.5 reports an event at 0.2 three times in a loop.
            // The pointers lead into this clip's own list and hold only while that is unchanged.
            if (at >= from && at < to) reached.push_back(&event);
        }
    }
}
