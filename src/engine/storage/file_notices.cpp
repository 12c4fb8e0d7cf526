#include "engine/storage/file_notices.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

struct State {
    std::mutex mutex;  // guards the two lists
    std::vector<FileNotices::Kind> posted;
    std::vector<FileNotices::Kind> waiting;
    std::atomic<bool> hasWaiting = false;
};

// Never destroyed: the save writer may post while the process ends.
State& GetState() {
    static auto* state = new State;
    return *state;
}

}  // namespace

void FileNotices::Post(Kind kind) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    if (std::ranges::find(state.posted, kind) != state.posted.end()) return;
    state.posted.push_back(kind);
    state.waiting.push_back(kind);
    state.hasWaiting = true;
}

bool FileNotices::HasAny() {
    return GetState().hasWaiting;
}

std::vector<FileNotices::Kind> FileNotices::Take() {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.hasWaiting = false;
    return std::exchange(state.waiting, {});
}
