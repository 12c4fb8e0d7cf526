#pragma once

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/storage/record.h"

namespace Corvane {

// Questions about an enumeration that has ENUM_NAMES.
class EnumUtils {
public:
    // In the order of their declaration.
    template <NamedEnum T>
    static std::span<const T> GetEnumArray() {
        return EnumValues<T>();
    }

    template <NamedEnum T>
    static T GetRandomEnum() {
        return EnumValues<T>()[Random::Range(0, static_cast<int>(EnumValues<T>().size()))];
    }

    template <NamedEnum T>
    static T GetDefaultEnum() {
        return EnumValues<T>().front();
    }

    template <NamedEnum T>
    static bool IsEnumValid(T value) {
        return std::ranges::count(EnumValues<T>(), value) > 0;
    }
};

}  // namespace Corvane
