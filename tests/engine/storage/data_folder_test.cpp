/*
 * Exercises the choice of the data folder and the lock that keeps two copies of the game out of
 * one folder. A FolderLock made by a test plays the other copy or probes the folder, while
 * DataFolder::SetPath acts as the game: it lets go of the folder it had and takes the new one,
 * throws FatalError if that is in use, and only warns if no lock can be had. The current folder,
 * the environment and the limit on open files belong to the whole process, so the order of steps
 * within a test matters.
 */
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/scene/errors.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/another_user.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Keeps unset apart from empty: nullopt removes the variable, while an empty string leaves it set
// without text.
void SetEnvironment(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// The stream is a temporary, so the file is closed before its permissions change; set earlier,
// they could stop it from being opened for writing.
void MakeFile(const fs::path& file, fs::perms permissions) {
    std::ofstream(file) << "";
    fs::permissions(file, permissions);
}

// Asks the user database, so the answer does not depend on HOME, which the test changes. The
// running user needs an entry there.
fs::path AccountHome() {
    return getpwuid(getuid())->pw_dir;
}

TEST(DataFolderTest, UserFolderTakesOnlyAbsolutePathsFromTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // The first absolute path wins: XDG_DATA_HOME as it is, then HOME with .local/share added,
    // then the account's home with the same. With "data" and "player" both are relative, so the
    // account's home is used; with "/srv/data" and "player" HOME is never needed.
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
        // An unset or empty variable is passed over in silence; only a relative path is worth a
        // warning.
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

    // The lock is met through the link as well, yet the message has to carry the path as it was
    // given, not the one it leads to.
    for (const fs::path& named : {folder, DataFolder::Path() / "link"}) {
        try {
            DataFolder::SetPath(named);
            ADD_FAILURE() << named << " was taken while in use";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is using the data folder " + named.string()));
        }
    }
}

// What anyone may do to the lock's name while a game plays, even to a folder or a socket, leaves the folder held.
TEST(DataFolderTest, AFolderInUseIsRefusedWhateverBecomesOfTheLocksName) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock)> change;
    };
    // Frees the name first, since making a link, a socket or a folder fails where something
    // exists, and MakeFile would only empty the locked file instead of replacing it. The maker is
    // captured by value because the returned function outlives this call.
    const auto replace = [](const std::function<void(const fs::path& lock)>& make) {
        return [make](const fs::path& lock) {
            fs::remove(lock);
            make(lock);
        };
    };
    const Case cases[] = {
        {"deleted", [](const fs::path& lock) { fs::remove(lock); }},
        {"renamed away", [](const fs::path& lock) { fs::rename(lock, lock.string() + ".old"); }},
        {"replaced by a file", replace([](const fs::path& lock) { MakeFile(lock, fs::perms::owner_all); })},
        {"replaced by a file that may not be opened",
         replace([](const fs::path& lock) { MakeFile(lock, fs::perms::none); })},
        {"replaced by a link", replace([](const fs::path& lock) { fs::create_symlink("elsewhere", lock); })},
        {"replaced by a socket",
         replace([](const fs::path& lock) { ASSERT_EQ(mknod(lock.c_str(), S_IFSOCK | 0644, 0), 0); })},
        {"replaced by a folder", replace([](const fs::path& lock) { fs::create_directory(lock); })},
        {"made unreadable", [](const fs::path& lock) { fs::permissions(lock, fs::perms::none); }},
    };
    const fs::path root = DataFolder::Path();
    // Permission bits do not stop root, so the cases that take them away prove something only for
    // an ordinary user.
    const AnotherUser user(root);
    for (const Case& test : cases) {
        const fs::path folder = root / test.what;
        fs::create_directory(folder);
        const FolderLock otherGame(folder);
        ASSERT_TRUE(otherGame.IsHeld()) << test.what;
        test.change(folder / FolderLock::kFileName);
        EXPECT_THROW(DataFolder::SetPath(folder), FatalError) << test.what;
    }
}

TEST(DataFolderTest, AFolderIsHeldUntilAnotherIsSetAndIsNotHandedToProgramsStartedMeanwhile) {
    const fs::path root = DataFolder::Path();
    const fs::path first = root / "first";
    DataFolder::SetPath(first);
    EXPECT_EQ(DataFolder::Path(), first);
    // A second open meets the lock even within one process, so the repeated SetPath below must not
    // mistake the game's own lock for another copy's.
    EXPECT_TRUE(FolderLock(first).IsInUse());
    DataFolder::SetPath(first);  // again, as a restart within one process would

    // As when the game opens a link in the browser, which may outlive it.
    pid_t child = 0;
    std::string program = "/bin/sleep";
    std::string seconds = "30";
    // The argument list takes writable text and ends with a null pointer, hence the named strings,
    // which must outlive the call.
    const std::array<char*, 3> arguments{program.data(), seconds.data(), nullptr};
    // With no file actions given, the child inherits every descriptor not marked close-on-exec. An
    // inherited lock would last as long as the child, so the first folder would still be in use
    // after the game has moved to the second.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);

    DataFolder::SetPath(root / "second");
    EXPECT_TRUE(FolderLock(first).IsHeld());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Whatever stands under the lock's name, the game plays on, locked: what cannot serve as a lock is made anew wherever
// the folder may be written, and the folder is held by its own key even where it may not. It never follows a link out
// of the folder.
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
    // Execute permission stays so that names in the folder can still be looked up; without write
    // permission no entry can be made, removed or replaced.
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
        {"a link in a read-only folder", link, kReadOnly, true},
        {"a read-only file in a read-only folder", [](const fs::path& lock) { MakeFile(lock, fs::perms::owner_read); },
         kReadOnly, true},
    };
    const AnotherUser user(root);
    for (const Case& test : cases) {
        const fs::path folder = root / test.what;
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        test.make(folder / FolderLock::kFileName);
        // Restricted only now, as the entry could not have been made in a read-only folder.
        fs::permissions(folder, test.folder);

        const LogCapture log;
        DataFolder::SetPath(folder);
        EXPECT_EQ(DataFolder::Path(), folder);
        EXPECT_EQ(FolderLock(folder).IsInUse(), test.isLocked) << test.what;
        EXPECT_EQ(log.Has("Cannot lock the data folder"), !test.isLocked) << test.what;
        // Write permission on the folder is needed to delete what it holds.
        fs::permissions(folder, fs::perms::all);
    }
    // Opening the link with leave to create would have made this file.
    EXPECT_FALSE(fs::exists(outside));
}

// The folder is known by what it is, not by its name.
TEST(DataFolderTest, OnlyTheFolderInUseIsRefusedWhereverItIsMoved) {
    const fs::path root = DataFolder::Path();
    fs::create_directories(root / "one" / "data");
    const FolderLock otherGame(root / "one" / "data");
    ASSERT_TRUE(otherGame.IsHeld());

    fs::create_directories(root / "two" / "data");
    EXPECT_TRUE(FolderLock(root / "two" / "data").IsHeld()) << "a folder of the same name elsewhere";
    fs::rename(root / "one" / "data", root / "one" / "moved");
    EXPECT_TRUE(FolderLock(root / "one" / "moved").IsInUse()) << "the folder in use under a new name";
    EXPECT_THROW(DataFolder::SetPath(root / "one" / "moved"), FatalError);
}

// The game writes on under the folder's name, where a second copy may have started since the folder was moved.
TEST(DataFolderTest, AFolderMovedOrRemovedIsHeldAnewButNeverWrittenWhileAnotherCopyHoldsIt) {
    const fs::path root = DataFolder::Path();
    const fs::path folder = root / "moving";
    DataFolder::SetPath(folder);
    fs::rename(folder, root / "moved");
    {
        // A new folder takes over the old name, so the game's lock is now on a folder that its
        // path no longer leads to.
        fs::create_directory(folder);
        const FolderLock otherGame(folder);
        const LogCapture log;
        std::error_code error;
        EXPECT_FALSE(Files::Replace(folder / "save", "this game's", error));
        EXPECT_EQ(FileNotices::CauseOf(error), FileNotices::Cause::InUse);
        EXPECT_FALSE(Files::Replace(folder / "save", "this game's"));
        EXPECT_FALSE(Files::Exists(folder / "save"));
        // Two writes were refused, but the log holds a single message for both.
        EXPECT_EQ(log.Count("Another copy of the game is using the data folder"), 1);
    }
    // The other copy is gone, so the write first locks the folder now under the name, and the lock
    // on the moved one is let go.
    EXPECT_TRUE(Files::Replace(folder / "save", "this game's"));
    EXPECT_TRUE(FolderLock(folder).IsInUse());
    EXPECT_TRUE(FolderLock(root / "moved").IsHeld());

    fs::remove_all(folder);
    // The write makes the removed folder again and locks it.
    EXPECT_TRUE(Files::Replace(folder / "save", "this game's"));
    EXPECT_TRUE(FolderLock(folder).IsInUse());
}

// As when the process may open nothing more: with no lock of any kind, the game plays on unguarded and says so.
TEST(DataFolderTest, AFolderThatCannotBeLockedIsUsedWithAWarning) {
    const fs::path folder = DataFolder::Path() / "unguarded";
    fs::create_directories(folder);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers check calls by means of pipes, which a process that may open nothing cannot make";
#endif
    const LogCapture log;
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    // dup returns the lowest free number, and the limit is one above the highest number allowed.
    // If 0 to 6 are open, it returns 7, and a limit of 7 leaves no number for a new open, while
    // those already open go on working. Only the soft limit is lowered, so it can be raised again.
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit lowered = limits;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const FolderLock lock(folder);
    DataFolder::SetPath(folder);
    // Restored before the checks, the last of which has to open the folder.
    setrlimit(RLIMIT_NOFILE, &limits);

    EXPECT_FALSE(lock.IsHeld());
    // A failed open says nothing about another copy, so the folder must not count as in use.
    EXPECT_FALSE(lock.IsInUse());
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(log.Has("Cannot lock the data folder"));
    EXPECT_TRUE(FolderLock(folder).IsHeld());
}

}  // namespace
