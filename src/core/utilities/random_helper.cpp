/*
 * Draws list indices, either weighted by percentages or evenly with or without repeats.
 */
#include "core/utilities/random_helper.h"

namespace Helper {

int RandomHelper::RandomWithPercent(const std::vector<int>& probabilities) {
    const int drawn = Random::Range(1, 101);
    int sum = 0;
    // The running sum gives each index its own stretch: for {20, 30}, draws 1 to 20 give 0, 21 to
    // 50 give 1 and the rest -1.
    for (int index = 0; index < Count(probabilities); ++index) {
        sum += probabilities[index];
        if (sum >= drawn) return index;
    }
    return -1;
}

std::vector<int> RandomHelper::DrawIndices(int count, int number, bool duplicate) {
    if (!duplicate && count < number) {
        Halvek::Logs::LogError("Can't Random Collection because out of range");
        return {};
    }
    std::vector<int> indices;
    while (count > 0 && Count(indices) < number) {
        const int index = Random::Range(0, count);
        // A repeat is thrown away and drawn again.
        if (duplicate || std::ranges::count(indices, index) == 0) indices.push_back(index);
    }
    return indices;
}

}  // namespace Helper
