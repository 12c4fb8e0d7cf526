/*
 * Checks how files are replaced and read back, and how the preferences store builds on that.
 * Files::Replace writes to an entry with .tmp added to the name, so the old contents stay whole
 * until the new ones are complete. Preferences holds its values in memory and writes them on Save,
 * on loss of focus and at quit; Reload drops the memory and reads the file again, which stands for
 * a restart. Text it cannot fully accept is kept beside the file under .unreadable.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/another_user.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"

namespace {

std::filesystem::path PreferencesFile() {
    return DataFolder::Path() / "preferences.json";
}

TEST(FilesThreadTest, ReadersSeeWholeContentsWhileTwoWritersCompete) {
    const std::filesystem::path file = DataFolder::Path() / "sub" / "save";
    // The two differ in letter and in length, so a mixture or a cut-off text equals neither.
    const std::string first(50'000, 'a');
    const std::string second(20'000, 'b');
    // Written before the threads start, since a reader that found no file would fail the test.
    ASSERT_TRUE(Files::Replace(file, first));

    const auto write = [&](const std::string& contents) {
        for (int round = 0; round < 10; ++round) EXPECT_TRUE(Files::Replace(file, contents));
    };
    // Each jthread joins when it is destroyed, also if the assertion below returns early. They are
    // declared after the path and the lambda they use, so these outlive them.
    const std::jthread firstWriter(write, first);
    const std::jthread secondWriter(write, second);
    for (int round = 0; round < 300; ++round) {
        const std::optional<std::string> seen = Files::Read(file);
        ASSERT_TRUE(seen == first || seen == second);
    }
}

// A pipe with no writer, a device and a file past any save's size come back at once, and none is read into memory.
TEST(FilesTest, OnlyRegularFilesOfASaneSizeAreReadAsSaved) {
    namespace fs = std::filesystem;
    using enum Files::Saved::Outcome;
    const fs::path folder = DataFolder::Path();
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    // Reading this device would never end, and the link shows that the kind is judged by what a
    // link leads to.
    fs::create_symlink("/dev/zero", folder / "device");
    { std::ofstream(folder / "huge").put('x'); }
    // Growing the file by its size alone passes the limit by one byte without writing all that
    // data.
    fs::resize_file(folder / "huge", Files::kLargestSaved + 1);
    Files::Replace(folder / "plain", "{}");
    fs::create_symlink(folder / "plain", folder / "link");

    const std::pair<const char*, Files::Saved::Outcome> cases[] = {
        {"pipe", Unreadable}, {"folder", Unreadable}, {"device", Unreadable}, {"huge", Unreadable},
        {"plain", Read},      {"link", Read},         {"missing", Missing},
    };
    for (const auto& [name, outcome] : cases) {
        const Files::Saved saved = Files::ReadSaved(folder / name);
        EXPECT_EQ(saved.outcome, outcome) << name;
        EXPECT_EQ(saved.contents, outcome == Read ? "{}" : "") << name;
        // A missing file is an ordinary answer and carries no reason, unlike a refused or
        // unreadable one.
        EXPECT_EQ(saved.reason.empty(), outcome == Read || outcome == Missing) << name;
    }

    Files::Replace(folder / "locked", "{}");
    fs::permissions(folder / "locked", fs::perms::none);
    // Root could read the file whatever its permissions, so the refusal shows only for an ordinary
    // user.
    const AnotherUser user(folder);
    EXPECT_EQ(Files::ReadSaved(folder / "locked").outcome, Refused);
}

// Whatever a stopped write, or anyone, left under the temporary name is cleared, and what a link points to is spared.
TEST(FilesTest, AStaleTemporaryEntryOfAnyKindIsClearedBeforeAWrite) {
    namespace fs = std::filesystem;
    const fs::path file = DataFolder::Path() / "save";
    const fs::path temporary = DataFolder::Path() / "save.tmp";
    const fs::path elsewhere = DataFolder::Path() / "elsewhere";
    // Each kind defeats a simpler way of clearing: a folder with contents needs a recursive
    // removal, a link must be removed without touching its target, and a link to nothing looks
    // absent to a check that follows it.
    const std::function<void()> leave[] = {
        [&] { fs::create_directories(temporary / "inside"); },
        [&] { fs::create_symlink(elsewhere, temporary); },
        [&] { fs::create_symlink(DataFolder::Path() / "nothing", temporary); },
        [&] { Files::Replace(temporary, "half a sa"); },
        [&] { mkfifo(temporary.c_str(), 0600); },  // last, as an open for writing would wait for ever
    };
    Files::Replace(elsewhere, "kept");
    for (std::size_t i = 0; i < std::size(leave); ++i) {
        leave[i]();
        // The number makes each round's contents its own, so a write that failed could not pass on
        // the text of the round before.
        const std::string contents = "contents " + std::to_string(i);
        EXPECT_TRUE(Files::Replace(file, contents)) << i;
        EXPECT_EQ(Files::Read(file), contents) << i;
        EXPECT_FALSE(Files::Exists(temporary)) << i;
    }
    EXPECT_EQ(Files::Read(elsewhere), "kept");
}

TEST(PreferencesTest, KeepTheirKindsAcrossARestart) {
    Preferences::SetInt("whole", -7);
    // A whole number set as a float must stay a float in the file; asked for as an int below, it
    // gives the fallback 9.
    Preferences::SetFloat("round", 2.0f);
    Preferences::SetFloat("tenth", 0.1f);
    // JSON has no such number, so it is stored as 0. The key exists, which is why the read below
    // gives 0 and not the fallback 5.
    Preferences::SetFloat("broken", NAN);
    Preferences::SetString("Lavel : 1  \"x\"", "{\"a\":\n1}");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Losing focus writes the store, so no Save is needed before the reload.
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

// A flipped bit in a value is caught by the checksum, and the file set aside; a file written without one, as before,
// is read as it stands.
TEST(PreferencesTest, AChecksumCatchesAChangedValueAndOlderFilesStillRead) {
    Preferences::SetInt("CityComplete", 2);
    Preferences::SetString("name", "Brakkan");
    ASSERT_EQ(Preferences::Save(), Preferences::Outcome::Written);
    const std::string written = Files::Read(PreferencesFile()).value();
    ASSERT_THAT(written, testing::HasSubstr("\"#checksum\""));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("CityComplete"), 2);
    EXPECT_FALSE(Preferences::HasKey("#checksum"));
    // A value under the checksum's own name is never counted in it.
    Preferences::SetString("#checksum", "0000000000000000");
    ASSERT_EQ(Preferences::Save(), Preferences::Outcome::Written);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("name"), "Brakkan");

    const LogCapture log;
    std::string flipped = written;
    // From '2' to '3' is a single bit, and the text stays valid JSON, so nothing but the checksum
    // can reveal the change.
    flipped[flipped.find("2,")] = '3';
    Files::Replace(PreferencesFile(), flipped);
    Preferences::Reload();
    // The checksum covers the file as a whole and cannot tell which value changed, so none is
    // kept.
    EXPECT_FALSE(Preferences::HasKey("CityComplete"));
    EXPECT_EQ(Files::Read(PreferencesFile().string() + ".unreadable"), flipped);
    EXPECT_TRUE(log.Has("checksum"));

    Files::Replace(PreferencesFile(), R"({"CityComplete": 1, "tenth": 0.1, "name": "old"})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("CityComplete"), 1);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "old");
    // The one warning belongs to the flipped file; the older one is read without any.
    EXPECT_THAT(log.warnings, testing::SizeIs(1));
}

// A value of a kind that the store never writes costs only itself, and the old text is copied aside whole.
TEST(PreferencesTest, AnOddValueIsDroppedAloneAndTheOldTextKept) {
    const std::string old = R"({"coins": 50, "odd": [1, 2], "name": "x", "flag": true})";
    Files::Replace(PreferencesFile(), old);
    const LogCapture log;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 50);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    EXPECT_FALSE(Preferences::HasKey("odd"));
    EXPECT_FALSE(Preferences::HasKey("flag"));
    EXPECT_EQ(Files::Read(PreferencesFile().string() + ".unreadable"), old);
    EXPECT_TRUE(log.Has("partly unreadable"));

    // This save writes only the values that were understood, so from here on the dropped ones
    // survive in the copy alone, which must not be overwritten.
    Preferences::SetInt("coins", 60);
    ASSERT_EQ(Preferences::Save(), Preferences::Outcome::Written);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 60);
    EXPECT_EQ(Files::Read(PreferencesFile().string() + ".unreadable"), old);
}

TEST(PreferencesTest, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
    Preferences::SetInt("coins", 1);
    ASSERT_EQ(Preferences::Save(), Preferences::Outcome::Written);
    const std::optional<std::string> old = Files::Read(PreferencesFile());

    LogCapture log;
    // Twice the limit set below, so the write breaks off partway.
    Preferences::SetString("long", std::string(100'000, 'x'));
    {
        const FileSizeLimit limit(50'000);
        EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Failed);
        EXPECT_FALSE(Preferences::CanWrite());
        // Told once in the terminal, however often it is tried again.
        EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Failed);
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("preferences.json: File too large")));
    // The broken write only touched the temporary file, which is cleared as well.
    EXPECT_EQ(Files::Read(PreferencesFile()), old);
    EXPECT_FALSE(Files::Exists(PreferencesFile().string() + ".tmp"));

    // Nothing was set since the failure, so the store must still know that it has something to
    // write; once written, the next Save finds nothing changed.
    EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Written);
    EXPECT_TRUE(Preferences::CanWrite());
    EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Unchanged);
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("long"));

    // Nor is a store written that would be larger than the file may be, for it would be set aside at the next start.
    Preferences::SetString("long", std::string(Preferences::kLargestFile, 'x'));
    // The value alone fills the limit, and its key and quotes take the store past it.
    EXPECT_EQ(Preferences::Save(), Preferences::Outcome::Failed);
    EXPECT_TRUE(log.Has("larger than the game reads back"));
    EXPECT_FALSE(Preferences::CanWrite());
    Preferences::Reload();
    // The reload drops the value that was too large and brings back the last one written.
    EXPECT_EQ(Preferences::GetString("long"), std::string(100'000, 'x'));
}

}  // namespace
