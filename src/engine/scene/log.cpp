/*
 * Prints log lines to stderr and passes them to listeners. A line written on the main thread
 * reaches them at once, while one from another thread is stored under the mutex until
 * DeliverPending runs.
 */
#include "engine/scene/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/scene/event.h"

namespace {

struct LogState {
    // Atomic because Write reads both switches on any thread without taking the mutex.
    std::atomic<bool> enabled = true;
    std::atomic<bool> verbose = false;
    std::thread::id mainThread = std::this_thread::get_id();
    Event<LogLevel, std::string_view> written;
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> pending;  // guarded by the mutex
};

// Never freed: destructors of statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// Made before main, which pins the main thread.
[[maybe_unused]] const LogState& kMadeAtStart = State();

const char* Prefix(LogLevel level) {
    if (level == LogLevel::Info) return "";
    return level == LogLevel::Warning ? "warning: " : "error: ";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (!state.enabled) return;
    if (level != LogLevel::Info || state.verbose) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (std::this_thread::get_id() == state.mainThread) {
        state.written(level, message);
        return;
    }
    const std::scoped_lock lock(state.mutex);
    // Stored as a string, since the caller's text may be gone by the time it is delivered.
    state.pending.emplace_back(level, message);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
void Log::SetVerbose(bool verbose) {
    State().verbose = verbose;
}
void Log::AddListener(Listener listener) {
    State().written.Add(std::move(listener));
}
void Log::RemoveListeners(const Referable* owner) {
    State().written.RemoveAll(owner);
}

void Log::DeliverPending() {
    LogState& state = State();
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        // The lock covers only the swap, so other threads can keep writing while listeners run.
        const std::scoped_lock lock(state.mutex);
        lines.swap(state.pending);
    }
    for (const auto& [level, message] : lines) state.written(level, message);
}
