#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <semaphore>
#include <stop_token>
#include <thread>

#include "core/save/save_controller.h"
#include "core/save/save_wrappers.h"
#include "engine/scene/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"

using namespace Corvane;

namespace {

// Holds each write until the test lets it go.
class GatedWrapper : public DefaultSaveWrapper {
public:
    bool Save(const GlobalSave& save, std::string_view /*fileName*/) override {
        begun.release();
        gate.acquire();
        written.push_back(save.saveObjects.at(0).json);
        return true;
    }

    std::counting_semaphore<> begun{0};
    std::counting_semaphore<> gate{0};
    std::vector<std::string> written;
};

// Holds the data folder's lock while it waits, as a write does while its file is synced.
class LockingWrapper : public GatedWrapper {
public:
    bool Save(const GlobalSave& save, std::string_view fileName) override {
        const int folder = open(DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
        flock(folder, LOCK_EX);
        const bool isSaved = GatedWrapper::Save(save, fileName);
        close(folder);
        return isSaved;
    }
};

class SlowWrapper : public DefaultSaveWrapper {
public:
    bool Save(const GlobalSave& save, std::string_view fileName) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return DefaultSaveWrapper::Save(save, fileName);
    }
};

// Large enough for a write to take a while, and different in every generation.
std::string Ballast(int generation) {
    return std::string(20'000 + generation % 7 * 3000, static_cast<char>('a' + generation % 26));
}

void SaveGeneration(int generation, bool useThreads) {
    SaveController::GetSaveObject<SimpleIntSave>("generation")->SetValue(generation);
    SaveController::GetSaveObject<SimpleStringSave>("ballast")->SetValue(Ballast(generation));
    SaveController::Save(true, useThreads);
}

// Loads the file, checks that it is whole, and gives its generation.
int LoadGeneration() {
    SaveController::UnloadStatic();
    SaveController::Init();
    const int generation = SaveController::GetSaveObject<SimpleIntSave>("generation")->Value();
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleStringSave>("ballast")->Value() == Ballast(generation));
    return generation;
}

// Says through the pipe that it has saved once, and goes on saving until it is killed.
[[noreturn]] void SaveForEver(int generation, int pipeEnd) {
    alarm(60);  // in case the test itself dies
    SaveGeneration(++generation, false);
    if (write(pipeEnd, "!", 1) != 1) _exit(1);
    while (true) SaveGeneration(++generation, false);
}

}  // namespace

TEST(SaveWriter, AProcessKilledAtAnyMomentLeavesAWholeSave) {
    SaveController::Init();
    int generation = 1;
    SaveGeneration(generation, false);

    for (int round = 0; round < 60; ++round) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(generation, pipeEnds[1]);

        close(pipeEnds[1]);
        char sign = 0;
        EXPECT_EQ(read(pipeEnds[0], &sign, 1), 1);
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 15'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const LogCapture log;
        const int found = LoadGeneration();
        ASSERT_GT(found, generation);
        ASSERT_FALSE(log.Has("unreadable"));
        generation = found;
    }
}

TEST(SaveWriterThread, TheGameGoesOnDuringAWriteAndTheLastStateIsWrittenLast) {
    const auto wrapper = std::make_shared<GatedWrapper>();
    BaseSaveWrapper::ActiveWrapper() = wrapper;
    SaveController::Init();
    SaveGeneration(1, true);
    wrapper->begun.acquire();
    SaveGeneration(2, true);
    SaveGeneration(3, true);
    SaveController::GetSaveObject<SimpleIntSave>("generation")->SetValue(4);

    wrapper->gate.release(3);
    SaveController::WaitForPendingWrite();
    EXPECT_EQ(wrapper->written, (std::vector<std::string>{R"({"value":1})", R"({"value":3})"}));
}

// Lets the writer go if the main thread has not come back by then, so that a test that would hang fails instead.
class Watchdog {
public:
    Watchdog(GatedWrapper& wrapper, std::chrono::seconds patience)
        : thread([&wrapper, patience](const std::stop_token& stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              if (!std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; })) {
                  if (stop.stop_requested()) return;
                  hasBitten = true;
                  wrapper.gate.release(100);
              }
          }) {}

    static inline std::atomic<bool> hasBitten = false;

private:
    std::jthread thread;
};

TEST(SaveWriterThread, APreferenceSaveDoesNotWaitForTheSaveFile) {
    const auto wrapper = std::make_shared<LockingWrapper>();
    BaseSaveWrapper::ActiveWrapper() = wrapper;
    SaveController::Init();
    SaveGeneration(1, true);
    wrapper->begun.acquire();

    Preferences::SetInt("volume", 3);
    {
        // Generous, for a machine under load: only a hang takes that long.
        const Watchdog watchdog(*wrapper, std::chrono::seconds(60));
        EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Queued);
        EXPECT_FALSE(Watchdog::hasBitten) << "the preferences waited for the save file";
    }
    wrapper->gate.release(2);
    SaveController::WaitForPendingWrite();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_EQ(wrapper->written.size(), 2U);
}

TEST(SaveWriterThread, TheProgramDoesNotExitWhileAWriteIsPending) {
    SaveController::Init();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        BaseSaveWrapper::ActiveWrapper() = std::make_shared<SlowWrapper>();
        SaveGeneration(1, true);
        SaveGeneration(2, true);
        std::exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(LoadGeneration(), 2);
}
