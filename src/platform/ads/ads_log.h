#pragma once

#include "engine/scene/log.h"
#include "platform/ads/monetization.h"

// The log lines that advertising writes only under the monetization settings' verbose logging.
namespace Corvane::VerboseAdsLog {

template <class... Args>
void Info(std::string_view format, const Args&... args) {
    if (Monetization::VerboseLogging()) Log::Info(format, args...);
}

template <class... Args>
void Warning(std::string_view format, const Args&... args) {
    if (Monetization::VerboseLogging()) Log::Warning(format, args...);
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
    if (Monetization::VerboseLogging()) Log::Error(format, args...);
}

}  // namespace Corvane::VerboseAdsLog
