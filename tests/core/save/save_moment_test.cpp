#include <gtest/gtest.h>

#include <atomic>

#include "core/save/save_controller.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"

using namespace Corvane;

namespace {

std::atomic<int> writes = 0;

void CountWrite(const std::filesystem::path& /*file*/) {
    ++writes;
}

SimpleIntSave& Coins() {
    return *SaveController::GetSaveObject<SimpleIntSave>("coins");
}

// Runs `work` once, in the middle of the next frame.
template <class Work>
void InTheNextFrame(Work work) {
    static std::function<void()> pending;
    static std::once_flag hooked;
    std::call_once(hooked, [] {
        FrameLoop::AddSystem(Stage::Motion, Unowned([] {
                                 if (pending) std::exchange(pending, nullptr)();
                             }));
    });
    pending = [work] { work(); };
    RunFrames();
    SaveController::WaitForPendingWrite();
}

}  // namespace

// A purchase that asks for saves on its way, as the callers of the preferences' save do, is written once and whole.
TEST(SaveMoment, SavesAskedForDuringAFrameAreWrittenOnceAtItsEnd) {
    SaveController::Init();
    Files::SetReplacedListener(&CountWrite);
    InTheNextFrame([] {
        Coins().SetValue(100);
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(true);
        Preferences::SetInt("Ability_5_Purchase", 1);
        Preferences::Save();
        EXPECT_EQ(SaveController::RecordInFile("coins"), std::nullopt);  // nothing half way
        Coins().SetValue(0);
        Preferences::Save();
    });
    EXPECT_EQ(writes, 2);  // the save and the preferences
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":0})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 1);

    // Between frames, as when the window loses focus, it is written at once.
    Coins().SetValue(7);
    SaveController::Save(true, false);
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":7})");
}

TEST(SaveMoment, TheWorkBeforeASaveRunsOnlyForAWrite) {
    SaveController::Init();
    int calls = 0;
    SaveController::OnBeforeSave.Add(Unowned([&calls] { ++calls; }));
    SaveController::Save();
    InTheNextFrame([] { SaveController::Save(); });
    EXPECT_EQ(calls, 0);

    InTheNextFrame([] {
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save();
        SaveController::Save();
    });
    EXPECT_EQ(calls, 1);
}
