/*
 * Maps a tone to its sprite's name.
 */
#include "content/kit/theme.h"

#include <fmt/format.h>

#include <array>

namespace kit {

Sprite Toned(std::string_view family, Tone tone) {
    // In the order of Tone's enumerators, whose values are the indices; at() throws for a value
    // beyond them.
    static constexpr std::array kNames{"green", "gold", "blue", "red", "violet", "grey", "navy", "cream"};
    return Sprite(fmt::format("ui/{}_{}", family, kNames.at(static_cast<std::size_t>(tone))));
}

}  // namespace kit
