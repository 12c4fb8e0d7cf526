#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What the fuzzer and the corpus test feed with bytes: each loader of stored state, with the checks that what it
// makes of any input can be saved and read back unchanged. A failed check aborts.
namespace Fuzz {

using Input = std::span<const std::uint8_t>;

struct Target {
    std::string_view name;  // also the name of its corpus folder
    void (*run)(Input input);
};

// The save file, the preference file, and the three records of the preference store: "lp", "ivt" and "git".
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

}  // namespace Fuzz
