/*
 * The chosen level is an index into a fixed table of settings, and the clamp in SetLevel keeps
 * that index valid for Current.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace {

// One entry for each of Names, in the same order.
constexpr std::array<Quality::Settings, 3> kLevels{{{4, 1.2f}, {4, 1.0f}, {2, 0.8f}}};

int currentLevel = 0;
int vSyncCount = 1;

}  // namespace

const std::vector<std::string>& Quality::Names() {
    static const std::vector<std::string> names{"High", "Medium", "Low"};
    return names;
}

int Quality::Level() {
    return currentLevel;
}

void Quality::SetLevel(int level) {
    currentLevel = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1);
}

Quality::Settings Quality::Current() {
    return kLevels[static_cast<std::size_t>(currentLevel)];
}

int Quality::VSyncCount() {
    return vSyncCount;
}

void Quality::SetVSyncCount(int count) {
    vSyncCount = std::max(count, 0);
}
