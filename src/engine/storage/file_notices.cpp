/*
 * Gathers notices under one mutex and hands out each distinct pair of kind and cause once. One
 * list remembers what was posted, the other holds what has yet to be taken. Take empties only the
 * second, so posting the same pair again later just raises its count.
 */
#include "engine/storage/file_notices.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

namespace {

struct Posted {
    FileNotices::Notice notice;
    int count = 0;  // how many times it was posted
};

struct State {
    std::mutex mutex;  // guards the two lists
    std::vector<Posted> posted;
    std::vector<FileNotices::Notice> waiting;
    // Changed only under the mutex, but read without it, so HasAny never waits for a posting
    // thread.
    std::atomic<bool> hasWaiting = false;
};

// Never destroyed: the save writer may post while the process ends.
State& GetState() {
    static auto* state = new State;
    return *state;
}

// Under the lock.
void Add(State& state, FileNotices::Notice notice) {
    const auto found = std::ranges::find(state.posted, notice, &Posted::notice);
    // Kind and cause must both match: NotSaved with NoSpace and NotSaved with InUse are two
    // notices, while NoSpace twice is one with a count of 2.
    if (found != state.posted.end()) {
        ++found->count;
        return;
    }
    state.posted.push_back({notice, 1});
    state.waiting.push_back(notice);
    state.hasWaiting = true;
}

}  // namespace

FileNotices::Cause FileNotices::CauseOf(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::read_only_file_system: return Cause::NoPermission;
        case std::errc::no_space_on_device:
        case std::errc::file_too_large: return Cause::NoSpace;
        case std::errc::device_or_resource_busy: return Cause::InUse;
        default: break;
    }
    // Over quota.
    return error.value() == EDQUOT ? Cause::NoSpace : Cause::Other;
}

void FileNotices::Post(Kind kind, Cause cause) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    Add(state, {kind, cause});
}

void FileNotices::Replace(Kind from, Kind to) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    // Notice{from} has the cause Other, so a notice posted with another cause is not found here.
    const auto posted = std::ranges::find(state.posted, Notice{from}, &Posted::notice);
    const auto waiting = std::ranges::find(state.waiting, Notice{from});
    const bool isToldAlready = std::ranges::find(state.posted, Notice{to}, &Posted::notice) != state.posted.end();
    // A count above 1 means that `from` also stands for another event, which replacing it would
    // hide.
    if (posted == state.posted.end() || posted->count > 1 || waiting == state.waiting.end() || isToldAlready) {
        Add(state, {to});
        return;
    }
    // In its place, so that the order stays as it came.
    posted->notice = *waiting = {to};
}

bool FileNotices::HasAny() {
    return GetState().hasWaiting;
}

std::vector<FileNotices::Notice> FileNotices::Take() {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.hasWaiting = false;
    return std::exchange(state.waiting, {});
}
