/*
 * Hands writes from the caller to one thread through a single slot guarded by the mutex; one
 * condition variable serves both the thread that waits for work and the callers that wait for it
 * to end.
 */
#include "core/save/background_writer.h"

#include <utility>

namespace Corvane {

BackgroundWriter::~BackgroundWriter() {
    {
        const std::scoped_lock lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void BackgroundWriter::Request(std::function<void()> write) {
    {
        const std::scoped_lock lock(mutex);
        pending = std::move(write);
    }
    if (!thread.joinable()) thread = std::thread(&BackgroundWriter::Run, this);
    changed.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending && !isWriting; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return pending || isClosing; });
        if (!pending) return;

        // Emptied before the write starts, so a request made during it is kept for the next round.
        const std::function<void()> write = std::exchange(pending, nullptr);
        isWriting = true;
        lock.unlock();
        write();
        lock.lock();
        isWriting = false;
        changed.notify_all();
    }
}

}  // namespace Corvane
