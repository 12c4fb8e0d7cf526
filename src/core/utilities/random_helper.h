#pragma once

#include <algorithm>
#include <span>

#include "core/logging/logs.h"
#include "core/values/range_values.h"

namespace Helper {

// The studio's draws, all from the game's random sequence. A list is a std::vector, a std::array or a std::span.
class RandomHelper {
public:
    static int RandomInRange(RangeIntValue range) { return range.GetRandomValue(); }
    static float RandomInRange(RangeFloatValue range) { return range.GetRandomValue(); }

    // These three give one element, or null when there is none to draw.
    template <std::ranges::sized_range List>
    static auto* RandomInCollection(List& list) {
        return RandomInCollection(Count(list), list);
    }

    template <std::ranges::sized_range List>
    static auto* RandomInCollection(List& list, int& index) {
        auto* drawn = RandomInCollection(list);
        index = drawn ? static_cast<int>(drawn - list.data()) : 0;
        return drawn;
    }

    template <std::ranges::sized_range List>
    static auto* RandomInCollection(int maxLength, List& list) {
        const int count = std::min(maxLength, Count(list));
        return count > 0 ? &list[Random::Range(0, count)] : nullptr;
    }

    // `number` elements, or none when the list is too short for that.
    template <std::ranges::sized_range List>
    static auto RandomInCollection(const List& list, int number, bool duplicate) {
        std::vector<typename List::value_type> drawn;
        for (const int index : DrawIndices(Count(list), number, duplicate)) drawn.push_back(list[index]);
        return drawn;
    }

    // True with that many chances in a hundred.
    static bool RandomWithProbability(int value) { return value >= Random::Range(1, 101); }
    static bool RandomWithPercent(float value) { return value >= Random::Range(0.0f, 100.0f); }

    // The index whose share of a hundred is drawn; -1 for a draw above their sum.
    static int RandomWithPercent(const std::vector<int>& probabilities);

    // The same where each value is its own share. It gives the value, or T{} for a draw above their sum.
    template <class T>
    static T RandomWithPercent(const std::vector<T>& values) {
        std::vector<int> shares;
        shares.reserve(values.size());
        for (const T& value : values) shares.push_back(static_cast<int>(value));
        const int index = RandomWithPercent(shares);
        return index < 0 ? T{} : values[index];
    }

    static bool IsTrueOrFalse() { return Random::Value() < 0.5f; }

    template <class T>
    static T RandomChoose(T a, T b) {
        return IsTrueOrFalse() ? a : b;
    }

    static bool CompareDistance(Vector3 p1, Vector3 p2, float distance) {
        return SquaredLength(p1 - p2) < distance * distance;
    }

    // Further lists, which are at least as long as the first, get the same swaps.
    template <class List, class... Others>
    static void Shuffle(List& list, Others&... others) {
        for (int left = Count(list); left > 1; --left) {
            const int drawn = Random::Range(0, left);
            std::swap(list[drawn], list[left - 1]);
            (std::swap(others.at(drawn), others.at(left - 1)), ...);
        }
    }

private:
    template <class List>
    static int Count(const List& list) {
        return static_cast<int>(list.size());
    }

    static std::vector<int> DrawIndices(int count, int number, bool duplicate);
};

}  // namespace Helper
