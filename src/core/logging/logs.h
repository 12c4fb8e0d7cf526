#pragma once

#include "engine/scene/log.h"

class Object;

namespace Halvek {

// The studio's log: the engine's log behind a switch. Nothing is written unless the switch is on or the line is forced.
class Logs {
public:
    struct Settings {
        static inline bool LogEnable = false;
        static inline bool CoreLogEnable = false;      // forces the lines of the singletons
        static inline bool ObserverLogEnable = false;  // forces the lines of the event dispatcher
    };

    // Only an authoring tool would show the colour; the game writes the plain text.
    enum class Color { Yellow, Red, Green, Blue, Magenta };

    static constexpr std::string_view EnableLogsString = "ENABLE_LOGS";

    static bool IsEnable() { return Settings::LogEnable; }

    static void Log(std::string_view message, bool forceLog = false) { Write(LogLevel::Info, message, forceLog); }
    static void LogWarning(std::string_view message, bool forceLog = false) {
        Write(LogLevel::Warning, message, forceLog);
    }
    static void LogError(std::string_view message, bool forceLog = false) { Write(LogLevel::Error, message, forceLog); }

    static void Log(std::string_view message, Color /*color*/) { Log(message); }
    static void Log(std::string_view message, bool forceLog, Color /*color*/) { Log(message, forceLog); }
    static void Log(std::string_view message, LogLevel logType) { Write(logType, message, false); }

    // The formatted forms: Logs::LogFormat("Loaded {0}", name).
    template <class... Args>
    static void LogFormat(LogLevel logType, std::string_view format, const Args&... args) {
        if (IsEnable()) ::Log::Write(logType, fmt::format(fmt::runtime(format), args...));
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormat(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogFormat(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogFormat(LogLevel::Error, format, args...);
    }

    // The same with the object that the line is about, which likewise is not shown.
    static void Log(const Object* /*context*/, std::string_view message, LogLevel logType) { Log(message, logType); }
    template <class... Args>
    static void LogFormat(const Object* /*context*/, std::string_view format, const Args&... args) {
        LogFormat(format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(const Object* /*context*/, std::string_view format, const Args&... args) {
        LogWarningFormat(format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(const Object* /*context*/, std::string_view format, const Args&... args) {
        LogErrorFormat(format, args...);
    }

private:
    static void Write(LogLevel level, std::string_view message, bool forceLog) {
        if (IsEnable() || forceLog) ::Log::Write(level, message);
    }
};

}  // namespace Halvek
