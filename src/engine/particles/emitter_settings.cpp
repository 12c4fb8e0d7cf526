/*
 * Reads the settings of one emitter from an archive and evaluates the ranges and life curves in
 * them. Fields fills in the members that the archive has; AfterRead needs them in place, completes
 * the duration and rejects values that ParticleStream and ParticleSystem could not work with.
 */
#include "engine/particles/emitter_settings.h"

#include <algorithm>

#include "engine/scene/random.h"

namespace {

constexpr float kShortestDuration = 0.01f;  // seconds
// In the order of ParticleShape, because ReadShape casts the index found here to that enum.
constexpr std::array<std::string_view, 4> kShapeNames{"billboard", "stretched", "flat", "decal"};

template <class T>
void ReadOneOrList(Archive& archive, std::string_view name, std::vector<T>& list) {
    // A member left out keeps the default, such as the single white in colors.
    if (!archive.Has(name)) return;
    Archive member = archive.Member(name);
    list = member.IsList() ? member.As<std::vector<T>>() : std::vector<T>{member.As<T>()};
    member.Require(!list.empty(), "at least one entry");
}

// A count at the start, or a list of [time, count].
std::vector<EmitterSettings::Burst> ReadBursts(Archive archive) {
    // A plain 20 means one burst of 20 at time 0.
    if (!archive.IsList()) return {{0.0f, archive.As<int>()}};
    std::vector<EmitterSettings::Burst> bursts;
    for (const auto& [time, count] : archive.As<std::vector<std::pair<float, int>>>()) bursts.push_back({time, count});
    return bursts;
}

ParticleShape ReadShape(Archive archive) {
    const auto* found = std::ranges::find(kShapeNames, archive.As<std::string>());
    archive.Require(found != kShapeNames.end(), "billboard, stretched, flat or decal");
    return static_cast<ParticleShape>(found - kShapeNames.begin());
}

}  // namespace

float ParticleRange::Draw(RandomStream& random) const {
    // A range with equal ends takes no number from the random stream.
    return low == high ? low : random.Range(low, high);
}

void Transfer(Archive& archive, ParticleRange& range) {
    if (archive.IsNumber()) {
        range.low = range.high = archive.As<float>();
    } else {
        std::tie(range.low, range.high) = archive.As<std::pair<float, float>>();
        archive.Require(range.low <= range.high, "the lower number first");
    }
}

float LifeCurve::Evaluate(float lifeFraction) const {
    if (values.empty()) return 1.0f;
    // With values 0, 1, 0 and a fraction of 0.75, place is 1.5, so the result is halfway from
    // values[1] to values[2], 0.5. At a fraction of 1 the index is already the last, and the min
    // below keeps the next one inside the list.
    const float place = Clamp01(lifeFraction) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

void EmitterSettings::Fields(Archive& archive) {
    archive.FieldList("delay, duration, loop, rate, perUnit", delay, duration, loop, rate, perUnit);
    archive.FieldList("aim, spread, radius, offset, box", aim, spread, radius, offset, box);
    archive.FieldList("life, speed, drift, gravity, drag", life, speed, drift, gravity, drag);
    archive.FieldList("orbit, bounce, local, flipbook, additive", orbit, bounce, local, flipbook, additive);
    archive.FieldList("size, length, angle, spin, tint, lift", size, length, angle, spin, tint, lift);
    ReadOneOrList(archive, "picture", pictures);
    ReadOneOrList(archive, "color", colors);
    ReadOneOrList(archive, "grow", grow.values);
    ReadOneOrList(archive, "fade", fade.values);
    if (archive.Has("burst")) bursts = ReadBursts(archive.Member("burst"));
    if (archive.Has("draw")) shape = ReadShape(archive.Member("draw"));
}

void EmitterSettings::AfterRead(Archive& archive) {
    // Comes before the checks, which compare against the final duration. A life of [0.5, 2] gives
    // 2.
    if (duration == 0.0f) duration = life.high;
    archive.Require(!pictures.empty(), "a picture");
    // LookOf divides a particle's age by its life.
    archive.Require(life.low > 0.0f, "a life above 0");
    // EmitBursts divides by the duration and makes one pass for each run within a frame, so a tiny
    // one would cost many passes.
    archive.Require(duration >= kShortestDuration, "a duration of at least 0.01");
    archive.Require(delay >= 0.0f && rate >= 0.0f && perUnit >= 0.0f, "no negative delay, rate or perUnit");
    for (const Burst& burst : bursts) {
        // Emission ends just before the duration, so a later burst would never come in a single
        // run.
        archive.Require(burst.time >= 0.0f && burst.time < duration, "bursts within the duration");
    }
}
