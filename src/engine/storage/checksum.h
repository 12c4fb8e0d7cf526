#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The 64-bit FNV-1a hash of a text as 16 hexadecimal digits. It tells a damaged file; it is no protection.
inline std::string Checksum(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325U;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3U;
    return fmt::format("{:016x}", hash);
}
