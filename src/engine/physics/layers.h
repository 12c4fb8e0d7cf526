#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

class Archive;

// A set of layers, one bit each. In a data file it is a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t value) : bits(value) {}

    static constexpr LayerMask All() { return ~0U; }
    static constexpr LayerMask Only(int layer) { return layer >= 0 && layer < 32 ? 1U << layer : 0U; }
    // LayerMask::Named({"Enemy", "Obstacle"})
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return bits | other.bits; }
    bool operator==(const LayerMask&) const = default;
};

void Transfer(Archive& archive, LayerMask& mask);

// The layers' names and the table of which layers meet, read from assets/data/layers.json at first use. Do not call
// it while static variables are initialised: the assets folder is not known yet.
class Layers {
public:
    static constexpr int kCount = 32;

    // Throws AssetError for a name that the file does not have.
    static int Number(std::string_view name);
    // Empty for a number that has no name.
    static std::string_view Name(int layer);

    // The layers whose colliders touch, and set off, those of `layer`.
    static LayerMask MetBy(int layer);
};
