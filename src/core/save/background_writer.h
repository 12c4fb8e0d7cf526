#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Corvane {

// A thread that writes one file, one write at a time. Every write holds the whole state, so a newer request takes the
// place of one that has not begun. Its destructor finishes what is pending.
class BackgroundWriter {
public:
    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    // Returns at once. `write` must not throw.
    void Request(std::function<void()> write);
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;  // guards the three fields below, and is never held during a write
    std::function<void()> pending;
    bool isWriting = false;
    bool isClosing = false;

    std::condition_variable changed;
    std::thread thread;  // started by the first request
};

}  // namespace Corvane
