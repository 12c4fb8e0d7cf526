#pragma once

#include <cstdint>
#include <string_view>

// The 32-bit hash by which save records, pools, effects and floating texts are looked up. Save files hold it, so it
// must never change. The text is UTF-8, and is hashed as UTF-16 code units up to its first NUL.
std::int32_t StringHash(std::string_view text);
