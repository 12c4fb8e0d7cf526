#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/scene/callback.h"

enum class LogLevel { Info, Warning, Error };

// The game's log. The terminal shows warnings and errors, and the rest when verbose. Any thread may write.
//
// A lone text is logged as it stands; with further arguments it is a format: Log::Info("Loaded {0}", name).
class Log {
public:
    using Listener = Callback<LogLevel, std::string_view>;

    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(std::string_view format, const First& first, const Rest&... rest) {
        Info(fmt::format(fmt::runtime(format), first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(std::string_view format, const First& first, const Rest&... rest) {
        Warning(fmt::format(fmt::runtime(format), first, rest...));
    }
    template <class First, class... Rest>
    static void Error(std::string_view format, const First& first, const Rest&... rest) {
        Error(fmt::format(fmt::runtime(format), first, rest...));
    }

    static void SetVerbose(bool verbose);
    // While it is off, nothing is shown and no listener hears anything.
    static void SetEnabled(bool enabled);

    // Listeners are called on the main thread only: a line from another thread waits for the next frame, or for
    // DeliverPending.
    static void AddListener(Listener listener);
    static void RemoveListeners(const Referable* owner);
    static void DeliverPending();
};
