#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/scene/errors.h"
#include "engine/storage/folder_lock.h"
#include "support/another_user.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

void SetEnvironment(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

void MakeFile(const fs::path& file, fs::perms permissions) {
    std::ofstream(file) << "";
    fs::permissions(file, permissions);
}

fs::path AccountHome() {
    return getpwuid(getuid())->pw_dir;
}

TEST(DataFolderTest, UserFolderTakesOnlyAbsolutePathsFromTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/player", "/srv/data/brakkan"},
        {"/srv/data/", "/home/player", "/srv/data/brakkan"},
        {std::nullopt, "/home/player", "/home/player/.local/share/brakkan"},
        {"", "/home/player", "/home/player/.local/share/brakkan"},
        {"data", "/home/player", "/home/player/.local/share/brakkan"},
        {"./data", "/home/player", "/home/player/.local/share/brakkan"},
        {std::nullopt, std::nullopt, AccountHome() / ".local/share/brakkan"},
        {"", "", AccountHome() / ".local/share/brakkan"},
        {"data", "player", AccountHome() / ".local/share/brakkan"},
        {"/srv/data", "player", "/srv/data/brakkan"},
    };
    for (const Case& test : cases) {
        SetEnvironment("XDG_DATA_HOME", test.dataHome);
        SetEnvironment("HOME", test.home);
        const LogCapture log;
        EXPECT_EQ(DataFolder::UserFolder().lexically_normal(), test.expected.lexically_normal())
            << "XDG_DATA_HOME " << test.dataHome.value_or("unset") << ", HOME " << test.home.value_or("unset");
        const bool isRelative = test.dataHome == "data" || test.dataHome == "./data";
        EXPECT_EQ(log.Has("XDG_DATA_HOME is"), isRelative);
    }
}

// Another open of the folder stands for a second copy of the game, since such locks are told apart by the open.
TEST(DataFolderTest, AFolderInUseIsRefusedByNameAlsoThroughALink) {
    const fs::path folder = DataFolder::Path() / "in use";
    fs::create_directories(folder);
    fs::create_directory_symlink(folder, DataFolder::Path() / "link");
    const FolderLock otherGame(folder);
    ASSERT_TRUE(otherGame.IsHeld());

    for (const fs::path& named : {folder, DataFolder::Path() / "link"}) {
        try {
            DataFolder::SetPath(named);
            ADD_FAILURE() << named << " was taken while in use";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is using the data folder " + named.string()));
        }
    }
}

TEST(DataFolderTest, AFolderIsHeldUntilAnotherIsSetAndIsNotHandedToProgramsStartedMeanwhile) {
    const fs::path root = DataFolder::Path();
    const fs::path first = root / "first";
    DataFolder::SetPath(first);
    EXPECT_EQ(DataFolder::Path(), first);
    EXPECT_TRUE(FolderLock(first).IsInUse());
    DataFolder::SetPath(first);  // again, as a restart within one process would

    // As when the game opens a link in the browser, which may outlive it.
    pid_t child = 0;
    std::string program = "/bin/sleep";
    std::string seconds = "30";
    const std::array<char*, 3> arguments{program.data(), seconds.data(), nullptr};
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);

    DataFolder::SetPath(root / "second");
    EXPECT_TRUE(FolderLock(first).IsHeld());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Whatever stands under the lock's name, the game plays on, locked wherever the folder may be written: what cannot
// serve as a lock is made anew, or else a second copy could play on the same files. Where it may not, it plays on with
// a warning. It never follows a link out of the folder.
TEST(DataFolderTest, WhateverStandsUnderTheLocksNameTheFolderIsStillUsed) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock)> make;
        fs::perms folder;
        bool isLocked;
    };
    const fs::path root = DataFolder::Path();
    const fs::path outside = root / "outside";
    const auto link = [&](const fs::path& lock) { fs::create_symlink(outside, lock); };
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, fs::perms::all, true},
        {"a read-only file", [](const fs::path& lock) { MakeFile(lock, fs::perms::owner_read); }, fs::perms::all, true},
        {"a pipe", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }, fs::perms::all, true},
        {"a socket", [](const fs::path& lock) { ASSERT_EQ(mknod(lock.c_str(), S_IFSOCK | 0644, 0), 0); },
         fs::perms::all, true},
        {"a file that may not be opened", [](const fs::path& lock) { MakeFile(lock, fs::perms::none); }, fs::perms::all,
         true},
        {"a link out of the folder", link, fs::perms::all, true},
        {"a link in a read-only folder", link, kReadOnly, false},
        {"a read-only file in a read-only folder", [](const fs::path& lock) { MakeFile(lock, fs::perms::owner_read); },
         kReadOnly, true},
    };
    const AnotherUser user(root);
    for (const Case& test : cases) {
        const fs::path folder = root / test.what;
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        test.make(folder / FolderLock::kFileName);
        fs::permissions(folder, test.folder);

        const LogCapture log;
        DataFolder::SetPath(folder);
        EXPECT_EQ(DataFolder::Path(), folder);
        EXPECT_EQ(FolderLock(folder).IsInUse(), test.isLocked) << test.what;
        EXPECT_EQ(log.Has("Cannot lock the data folder"), !test.isLocked) << test.what;
        fs::permissions(folder, fs::perms::all);
    }
    EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
