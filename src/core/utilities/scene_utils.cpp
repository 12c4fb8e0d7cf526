/*
 * Looks through the scene list in order and compares each bare file name with the wanted one,
 * stopping at the first match.
 */
#include "core/utilities/scene_utils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/scene/scene.h"

namespace Corvane {

bool SceneUtils::DoesSceneExist(std::string_view name) {
    if (name.empty()) return false;
    // std::tolower is undefined for negative values other than EOF, so the parameters turn each
    // char unsigned first.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (int index = 0; index < Scene::Count(); ++index) {
        const std::string plainName = std::filesystem::path(Scene::NameAt(index)).stem().string();
        if (std::ranges::equal(plainName, name, sameLetter)) return true;
    }
    return false;
}

}  // namespace Corvane
