#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name of a parameter or a state, reduced to a hash. Pass a name wherever one is wanted, or keep it in a constant:
//
//     static constexpr AnimationId ANIMATOR_HIT_HASH = "Hit";
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}
    constexpr AnimationId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
    }

    bool operator==(const AnimationId&) const = default;

private:
    static constexpr std::uint64_t kPrime = 1099511628211ULL;  // FNV-1a

    std::uint64_t hash = 14695981039346656037ULL;
};
