#pragma once

// For the storage's own sources, which use the JSON library anyway; it is kept out of every other header.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/storage/archive.h"

// The player's files come from a folder that anything may have written. The library reads a text without recursion,
// but writes, compares and searches a tree recursively, so a tree nested deep enough would overflow the stack.
constexpr int kDeepestNesting = 64;

// Throws RecordError for a text that is no JSON, or that is nested deeper than kDeepestNesting.
template <class Json>
Json ParseBounded(std::string_view text, bool ignoreComments = false) {
    const auto limitDepth = [](int depth, typename Json::parse_event_t /*event*/, Json& /*value*/) {
        if (depth > kDeepestNesting) throw RecordError("not valid JSON: nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, ignoreComments);
    } catch (const typename Json::exception& error) {
        const std::string_view message = error.what();
        throw RecordError(fmt::format("not valid JSON: {}", message.substr(message.find(' ') + 1)));
    }
}
