#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "core/save/save_controller.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"
#include "engine/storage/guarded_file.h"
#include "engine/storage/preferences.h"
#include "support/another_user.h"
#include "support/log_capture.h"

using namespace Corvane;
namespace fs = std::filesystem;

namespace {

// One of the two files of progress, which are guarded alike: a number put in, and read back as a start reads it.
struct StoredFile {
    const char* name;
    std::size_t largest;  // bytes
    void (*store)(int coins);
    int (*load)();
    // A text under the limit that the game would write out past it, where there is one.
    std::string (*largerWhenWritten)();
};

SimpleIntSave& Coins() {
    return *SaveController::GetSaveObject<SimpleIntSave>("coins");
}

const StoredFile kFiles[] = {
    {"save", Files::kLargestSaved,
     [](int coins) {
         Coins().SetValue(coins);
         SaveController::Save(true, false);
     },
     [] {
         SaveController::UnloadStatic();
         SaveController::Init();
         return Coins().Value();
     },
     nullptr},
    {"preferences.json", Preferences::kLargestFile,
     [](int coins) {
         Preferences::SetInt("coins", coins);
         Preferences::Save();
     },
     [] {
         Preferences::Reload();
         return Preferences::GetInt("coins");
     },
     // Read as it stands, but written a value to a line.
     [] {
         std::string text = R"({"coins": 5)";
         for (int key = 0; text.size() < Preferences::kLargestFile - 20; ++key) text += fmt::format(R"(,"{}":1)", key);
         return text + "}";
     }},
};

std::string Deep(int depth) {
    return R"({"#checksum": "0", "content": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

}  // namespace

// Whatever is in the place of either file, the game starts afresh without it and never waits on it; the file is moved
// aside whole, and the next write puts a good one in its place.
TEST(StoredFiles, EveryKindOfDamageIsMovedAsideWholeAndWrittenOver) {
    for (const StoredFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const fs::path path = DataFolder::Path() / file.name;
        const fs::path aside = path.string() + ".unreadable";
        file.load();
        file.store(987654321);
        const std::string good = Files::Read(path).value();
        const auto changed = [&good](std::string_view from, std::string_view to) {
            return std::string(good).replace(good.find(from), from.size(), to);
        };

        // A text, or something else laid in the file's place.
        std::vector<std::pair<std::string, std::function<void()>>> damages = {
            {"", nullptr},
            {"[]", nullptr},
            {good.substr(0, good.size() / 2), nullptr},
            {changed("987654321", "987654322"), nullptr},
            // Deep enough to overflow the stack of anything that walks it recursively.
            {Deep(200'000), nullptr},
            {"a pipe", [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
            {"a folder", [&path] { fs::create_directories(path / "inside"); }},
            // One that would read well, but is larger than the game ever writes.
            {"too large", [&] { Files::Replace(path, good + std::string(file.largest, ' ')); }},
        };
        if (file.largerWhenWritten) damages.emplace_back(file.largerWhenWritten(), nullptr);
        for (const auto& [damaged, lay] : damages) {
            SCOPED_TRACE(damaged.substr(0, 40));
            fs::remove_all(path);
            lay ? lay() : (void)Files::Replace(path, damaged);
            const LogCapture log;
            EXPECT_EQ(file.load(), 0);
            file.store(7);
            EXPECT_EQ(file.load(), 7);
            EXPECT_TRUE(log.Has("moved aside"));
            if (!lay) {
                EXPECT_EQ(Files::Read(aside), damaged);
            }
            fs::remove_all(aside);
        }
        SaveController::UnloadStatic();
    }
    EXPECT_EQ(FileNotices::Take(), std::vector<FileNotices::Notice>{{FileNotices::Kind::SetAside}});
}

// A file that this user may not open is not damaged: the game plays on without it, and never writes over it.
TEST(StoredFiles, AFileThatCannotBeOpenedIsNeitherMovedAsideNorWrittenOver) {
    for (const StoredFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const fs::path path = DataFolder::Path() / file.name;
        file.load();
        file.store(500);
        SaveController::UnloadStatic();
        const std::string good = Files::Read(path).value();
        fs::permissions(path, fs::perms::none);
        {
            const AnotherUser user(DataFolder::Path());
            const LogCapture log;
            EXPECT_EQ(file.load(), 0);
            file.store(1);
            file.store(2);
            EXPECT_TRUE(log.Has("cannot be opened (Permission denied)"));
            SaveController::UnloadStatic();
        }
        fs::permissions(path, fs::perms::owner_read);
        EXPECT_EQ(Files::Read(path), good);
        EXPECT_FALSE(Files::Exists(path.string() + ".unreadable"));
    }
    EXPECT_EQ(FileNotices::Take(), std::vector<FileNotices::Notice>{{FileNotices::Kind::LeftAlone}});
}

// A data folder that cannot even be looked up, from an odd path in the environment, starts at once without its files,
// which are neither moved aside nor written, and says so once.
TEST(StoredFiles, AFolderWhosePathCannotBeLookedUpIsLeftAtOnce) {
    const fs::path root = DataFolder::Path();
    fs::create_directory_symlink("loop", root / "loop");
    for (const fs::path& folder : {root / "loop" / "brakkan", root / std::string(300, 'a') / "brakkan"}) {
        SCOPED_TRACE(folder.filename().string());
        GuardedFile& file = GuardedFile::For(folder / "save");
        const LogCapture log;
        std::promise<Files::Saved::Outcome> read;
        std::future<Files::Saved::Outcome> outcome = read.get_future();
        // Detached, so that a read that never ends fails the test rather than hanging it.
        std::thread([&file, read = std::move(read)]() mutable { read.set_value(file.Read().outcome); }).detach();
        ASSERT_EQ(outcome.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the read never ends";
        EXPECT_EQ(outcome.get(), Files::Saved::Outcome::Unreadable);
        // Each later write tries again, and the terminal is told once.
        EXPECT_FALSE(file.MayWrite());
        EXPECT_FALSE(file.MayWrite());
        EXPECT_EQ(log.Count("cannot be moved aside"), 3);
        EXPECT_EQ(std::ranges::count_if(
                      log.errors,
                      [](const std::string& line) { return line.find("cannot be moved aside") != std::string::npos; }),
                  1);
    }
    FileNotices::Take();
}
