/*
 * Builds a version 4 UUID text from two random draws.
 */
#pragma once

#include <fmt/format.h>

#include "engine/scene/random.h"

namespace Corvane {

class UniqueIDUtils {
public:
    // A random UUID, as 36 characters.
    static std::string GetUniqueID() {
        const std::uint64_t high = Random::Bits();
        const std::uint64_t low = Random::Bits();
        // The literal 4 is the version. Setting 0x8000 over 14 random bits makes the fourth group
        // start with 8, 9, a or b.
        return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFU,
                           0x8000U | (low >> 50U), low & 0xFFFF'FFFF'FFFFU);
    }
};

}  // namespace Corvane
