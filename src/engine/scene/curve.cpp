/*
 * Evaluates curves and gradients made of timed keys, and reads both from files. Evaluate deals
 * with empty lists and times outside the keys first, then uses PieceEnd to find the two keys
 * around the time. Both rely on sorted keys, which the Transfer functions require after reading
 * and code that fills `keys` itself must ensure.
 */
#include "engine/scene/curve.h"

#include <algorithm>

#include "engine/scene/maths.h"
#include "engine/storage/record.h"

namespace {

// The index of the key that ends the piece holding `time`, which lies strictly inside the keys.
template <class Key>
std::size_t PieceEnd(const std::vector<Key>& keys, float time) {
    // Callers have ruled out times outside the keys, so the last key ends the loop. The piece
    // found starts strictly before `time`, so its span is never zero, even where keys share a
    // time.
    std::size_t index = 1;
    while (keys[index].time < time) ++index;
    return index;
}

template <class Key>
void RequireOrder(Archive& archive, const std::vector<Key>& keys) {
    // Equal times pass, and make the value jump.
    archive.Require(std::ranges::is_sorted(keys, {}, &Key::time), "keys in order of time");
}

float Slope(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    // Keys at the same time give slope 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

AnimationCurve AnimationCurve::Constant(float value) {
    return {{{0.0f, value}}};
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Tangents stay 0, so the curve starts and ends flat.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const std::size_t end = PieceEnd(keys, time);
    const Key& from = keys[end - 1];
    const Key& to = keys[end];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // A cubic Hermite piece: a smooth step between the values plus a correction for the tangents.
    // For a line from 0 to 10 over 2 seconds, slope 5, time 0.5 gives t = 0.25: 1.5625 + 0.9375 =
    // 2.5, which is on the line.
    return LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

Gradient Gradient::Between(Color from, Color to) {
    return {{{0.0f, from}, {1.0f, to}}};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;

    const std::size_t end = PieceEnd(keys, time);
    return Lerp(keys[end - 1].color, keys[end].color, InverseLerp(keys[end - 1].time, keys[end].time, time));
}

void Transfer(Archive& archive, AnimationCurve& curve) {
    if (archive.IsNumber()) {
        curve = AnimationCurve::Constant(archive.As<float>());
        return;
    }
    const auto rows = archive.As<std::vector<std::vector<float>>>();
    auto& keys = curve.keys;
    keys.clear();
    for (const auto& row : rows) {
        archive.Require(row.size() >= 2 && row.size() <= 4, "keys of 2 to 4 numbers");
        keys.push_back({row[0], row[1]});
        // With three numbers row.back() is row[2], so both sides share one slope; with four it is
        // the outgoing slope.
        if (row.size() > 2) keys.back() = {row[0], row[1], row[2], row.back()};
    }
    RequireOrder(archive, keys);
    // Slopes need both neighbours, so they wait for a second pass. Keys of two numbers aim
    // straight at each neighbour: in [0,0], [1,2], [3,2] the middle key arrives with slope 2 and
    // leaves with 0.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        if (rows[i - 1].size() == 2) keys[i - 1].outTangent = slope;
        if (rows[i].size() == 2) keys[i].inTangent = slope;
    }
}

void Transfer(Archive& archive, Gradient& gradient) {
    if (archive.IsText()) {
        gradient.keys = {{0.0f, archive.As<Color>()}};
        return;
    }
    gradient.keys.resize(archive.ListSize());
    // Five entries are 0.25 apart. The inner max keeps the divisor at 1 or more for lists of none
    // or one.
    const float spacing = 1.0f / std::max(1.0f, static_cast<float>(gradient.keys.size()) - 1.0f);
    for (std::size_t i = 0; i < gradient.keys.size(); ++i) {
        Archive entry = archive.Element(i);
        if (entry.IsText()) {
            // The time comes from the place in the list, even when other entries give their own.
            gradient.keys[i] = {spacing * static_cast<float>(i), entry.As<Color>()};
        } else {
            const auto [time, color] = entry.As<std::pair<float, Color>>();
            gradient.keys[i] = {time, color};
        }
    }
    RequireOrder(archive, gradient.keys);
}
