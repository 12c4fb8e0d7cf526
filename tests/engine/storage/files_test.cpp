#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"

namespace {

std::filesystem::path PreferencesFile() {
    return DataFolder::Path() / "preferences.json";
}

// While it lives, the disk is full after this many bytes of any file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &original);
        const rlimit limit{bytes, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &original); }

private:
    rlimit original{};
};

TEST(FilesThreadTest, ReadersSeeWholeContentsWhileTwoWritersCompete) {
    const std::filesystem::path file = DataFolder::Path() / "sub" / "save";
    const std::string first(50'000, 'a');
    const std::string second(20'000, 'b');
    ASSERT_TRUE(Files::Replace(file, first));

    const auto write = [&](const std::string& contents) {
        for (int round = 0; round < 10; ++round) EXPECT_TRUE(Files::Replace(file, contents));
    };
    const std::jthread firstWriter(write, first);
    const std::jthread secondWriter(write, second);
    for (int round = 0; round < 300; ++round) {
        const std::optional<std::string> seen = Files::Read(file);
        ASSERT_TRUE(seen == first || seen == second);
    }
}

TEST(PreferencesTest, KeepTheirKindsAcrossARestart) {
    Preferences::SetInt("whole", -7);
    Preferences::SetFloat("round", 2.0f);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("broken", NAN);
    Preferences::SetString("Lavel : 1  \"x\"", "{\"a\":\n1}");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    FrameLoop::SetFocus(false);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("whole"), -7);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("broken", 5.0f), 0.0f);
    EXPECT_EQ(Preferences::GetString("Lavel : 1  \"x\""), "{\"a\":\n1}");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("round", 9), 9);
    EXPECT_EQ(Preferences::GetString("whole", "fallback"), "fallback");

    Preferences::SetInt("whole", 8);
    FrameLoop::AnnounceQuit();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("whole"), 8);
}

TEST(PreferencesTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\"cut\": 1", ".unreadable"},
        {"", ".unreadable-2"},
        {"[1]", ".unreadable-3"},
        {"{\"deep\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}", ".unreadable-4"},
    };
    LogCapture log;
    for (const auto& [contents, ending] : cases) {
        Files::Replace(PreferencesFile(), contents);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("cut", 3), 3);
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    for (const auto& [contents, ending] : cases) EXPECT_EQ(Files::Read(PreferencesFile().string() + ending), contents);
    EXPECT_EQ(log.warnings.size(), 4u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(PreferencesTest, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Save());
    const std::optional<std::string> old = Files::Read(PreferencesFile());

    LogCapture log;
    Preferences::SetString("long", std::string(100'000, 'x'));
    {
        const FileSizeLimit limit(50'000);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("preferences.json")));
    EXPECT_EQ(Files::Read(PreferencesFile()), old);
    EXPECT_FALSE(Files::Exists(PreferencesFile().string() + ".tmp"));

    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("long"));
}

}  // namespace
