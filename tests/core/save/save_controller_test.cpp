#include "core/save/save_controller.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "core/save/save_presets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/another_user.h"
#include "support/file_size_limit.h"
#include "support/frames.h"
#include "support/log_capture.h"

using namespace Corvane;
namespace fs = std::filesystem;

namespace {

struct Progress : ISaveObject {
    int world = 1;
    int level = 1;
    int total = 0;
    FIELDS(world, level, total)

    void Flush() override { total = world * 10 + level; }
};

struct Member {
    int level = 1;
    std::string name;
    FIELDS(level, name)
};

struct Team : ISaveObject {
    int coins = 0;
    std::vector<Member> members;
    FIELDS(coins, members)
};

fs::path SaveFile() {
    return DataFolder::Path() / "save";
}

void Restart() {
    SaveController::UnloadStatic();
    SaveController::Init();
}

SimpleIntSave& Coins() {
    return *SaveController::GetSaveObject<SimpleIntSave>("coins");
}

void SaveNow() {
    SaveController::Save(true, false);
}

}  // namespace

TEST(SaveController, RecordsSurviveARestartAndUnaskedOnesKeepTheirText) {
    const std::string foreign = R"({ "kept":  [1.50, "é"] })";
    SaveController::WriteRecordToFile("foreign", foreign);
    SaveController::Init();
    auto* progress = SaveController::GetSaveObject<Progress>("level");
    progress->world = 3;
    Coins();
    EXPECT_EQ(SaveController::GetSaveObject<Progress>(1594891052), progress);
    SaveController::UpdateTime(12.5f);
    SaveNow();

    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<Progress>("level")->total, 31);
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":0})");
    EXPECT_EQ(SaveController::RecordInFile("foreign"), foreign);
    EXPECT_EQ(SaveController::GameTime(), 12.5f);
    EXPECT_EQ(SaveController::LastExitTime(), Calendar::LocalNow());
}

TEST(SaveController, MisuseGivesNoRecord) {
    const LogCapture log;
    EXPECT_EQ(SaveController::GetSaveObject<Progress>("level"), nullptr);
    EXPECT_TRUE(log.Has("Save controller has not been initialized"));

    SaveController::Init();
    Coins();
    EXPECT_EQ(SaveController::GetSaveObject<Progress>("coins"), nullptr);
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST(SaveController, ACleanStartIgnoresTheFileAndReplacesIt) {
    SaveController::WriteRecordToFile("coins", R"({"value":7})");
    int loads = 0;
    SaveController::OnSaveLoaded.Add(Unowned([&] { ++loads; }));
    SaveController::Init(0.0f, true);
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(loads, 0);
    SaveNow();
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":0})");
}

// A field that cannot be read keeps its default, down to one field of one member of a list, a member that is no
// record is left out, and the record's old text is kept beside it in the file, once for each different text.
TEST(SaveController, AnUnreadableRecordKeepsWhatCanBeReadAndItsOldText) {
    const std::string broken = R"({"coins":7,"members":[{"level":3,"name":"a"},5,{"level":"x","name":"b"}]})";
    SaveController::WriteRecordToFile("team", broken);
    SaveController::WriteRecordToFile("older", R"({"world":4})");
    SaveController::WriteRecordToFile("garbled", R"({"world":4,)");
    // So many values that cannot be read that trying each one would take for ever: the record is given up.
    std::string ruined = R"({"coins":3,"members":[0)";
    for (int i = 0; i < 20'000; ++i) ruined += ",0";
    SaveController::WriteRecordToFile("ruined", ruined + "]}");
    const LogCapture log;
    SaveController::Init();
    const Team& team = *SaveController::GetSaveObject<Team>("team");
    EXPECT_EQ(team.coins, 7);
    ASSERT_EQ(team.members.size(), 2U);
    EXPECT_EQ(team.members[0].level, 3);
    EXPECT_EQ(team.members[1].level, 1);
    EXPECT_EQ(team.members[1].name, "b");
    EXPECT_EQ(SaveController::GetSaveObject<Progress>("garbled")->world, 1);
    EXPECT_EQ(SaveController::GetSaveObject<Team>("ruined")->coins, 0);
    EXPECT_TRUE(log.Has("unreadable"));
    EXPECT_EQ(SaveController::CurrentRecord("older"), R"({"world":4})");
    SaveController::GetSaveObject<Progress>("older");
    EXPECT_EQ(SaveController::CurrentRecord("older"), R"({"world":4,"level":1,"total":41})");
    EXPECT_EQ(FileNotices::Take(), std::vector<FileNotices::Notice>{{FileNotices::Kind::SetAside}});
    SaveNow();

    const auto aside = [](std::string_view key, int number) {
        return SaveController::RecordInFile(GlobalSave::AsideKey(StringHash(key), number));
    };
    EXPECT_EQ(SaveController::RecordInFile("team"),
              R"({"coins":7,"members":[{"level":3,"name":"a"},{"level":1,"name":"b"}]})");
    EXPECT_EQ(aside("team", 1), broken);
    EXPECT_EQ(aside("garbled", 1), R"({"world":4,)");

    // The same damage again is kept once; another is kept as well.
    for (const std::string& again : {broken, std::string(R"({"coins":"many"})")}) {
        SaveController::UnloadStatic();
        SaveController::WriteRecordToFile("team", again);
        SaveController::Init();
        SaveController::GetSaveObject<Team>("team");
        SaveNow();
    }
    EXPECT_EQ(aside("team", 1), broken);
    EXPECT_EQ(aside("team", 2), R"({"coins":"many"})");
    EXPECT_EQ(aside("team", 3), std::nullopt);
}

// A purchase whose price is in the save and whose effect is in the preferences, as the ability page makes one.
void Buy(int price) {
    Coins().SetValue(Coins().Value() - price);
    Preferences::SetInt("Ability_5_Purchase", Preferences::GetInt("Ability_5_Purchase") + 1);
    Preferences::Save();
    SaveController::WaitForPendingWrite();
}

fs::path PreferencesFile() {
    return DataFolder::Path() / "preferences.json";
}

// The coins in the save and the ability level in the preferences, after a start on these two texts.
std::pair<int, int> StartOn(const std::string& save, const std::string& preferences) {
    SaveController::UnloadStatic();
    Files::Replace(SaveFile(), save);
    Files::Replace(PreferencesFile(), preferences);
    Preferences::Reload();
    SaveController::Init();
    return {Coins().Value(), Preferences::GetInt("Ability_5_Purchase")};
}

// Whichever file is behind, after a crash between the two writes or an earlier save put back, the preferences are
// those written with the save; and no number of the write that a file may hold switches that off.
TEST(SaveController, WhatIsLoadedIsWhatBothFilesHeldAtOneMoment) {
    for (const std::string generation :
         {"0", "41", "2147483646", "2147483647", "-7", "1099511627776", "-1099511627776", "1e300", "\"x\""}) {
        SCOPED_TRACE(generation);
        SaveController::UnloadStatic();
        fs::remove(SaveFile());
        Files::Replace(PreferencesFile(), R"({"Ability_5_Purchase": 1, "SaveGeneration": )" + generation + "}");
        Preferences::Reload();
        SaveController::Init();
        Coins().SetValue(1000);
        Buy(100);
        const std::string firstSave = Files::Read(SaveFile()).value();
        const std::string firstPreferences = Files::Read(PreferencesFile()).value();
        Buy(200);
        const std::string secondSave = Files::Read(SaveFile()).value();
        const std::string secondPreferences = Files::Read(PreferencesFile()).value();

        const LogCapture log;
        EXPECT_EQ(StartOn(secondSave, firstPreferences), std::pair(700, 3));
        EXPECT_TRUE(log.Has("taken from it"));
        EXPECT_EQ(StartOn(firstSave, secondPreferences), std::pair(900, 2));
        EXPECT_EQ(StartOn(secondSave, secondPreferences), std::pair(700, 3));
    }

    // Preferences changed while the game was not running have the number of the copy, and are kept.
    SaveController::UnloadStatic();
    Preferences::Reload();
    Preferences::SetInt("Ability_5_Purchase", 9);
    Preferences::Save();
    SaveController::Init();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 9);

    // So are the preferences when the save that holds their copy is gone.
    SaveController::UnloadStatic();
    SaveController::DeleteSaveFile();
    SaveController::Init();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 9);
    EXPECT_EQ(Coins().Value(), 0);
}

// Damaged preferences are put back from the save's copy, and the player is told so. A copy that cannot be read, too
// deep or too large, costs nothing else, and its text is kept in the save.
TEST(SaveController, DamagedPreferencesArePutBackFromTheSaveAndADamagedCopyIsKeptAside) {
    SaveController::Init();
    Coins().SetValue(1000);
    Buy(100);
    SaveController::UnloadStatic();
    Files::Replace(PreferencesFile(), R"({"Ability_5_Purchase": 7)");
    Preferences::Reload();
    SaveController::Init();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 1);
    EXPECT_EQ(FileNotices::Take(), std::vector<FileNotices::Notice>{{FileNotices::Kind::Restored}});
    SaveNow();

    const std::string deep =
        R"({"#checksum": "0", "a": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::string large =
        R"({"Ability_5_Purchase": 5, "a": ")" + std::string(Preferences::kLargestFile, 'x') + "\"}";
    int number = 0;
    for (const std::string& copy : {deep, large}) {
        SaveController::UnloadStatic();
        SaveController::WriteRecordToFile("preferences", copy);
        Preferences::Reload();
        const LogCapture log;
        SaveController::Init();
        EXPECT_EQ(Coins().Value(), 900);
        EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 1);
        EXPECT_TRUE(log.Has("copy of the preferences is unreadable"));
        SaveNow();
        EXPECT_EQ(SaveController::RecordInFile(GlobalSave::AsideKey(StringHash("preferences"), ++number)), copy);
    }
}

// A save is measured before it takes the place of the last good one: one that the next start would refuse as too
// large is never written.
TEST(SaveController, ASaveTooLargeToBeReadBackIsNotWritten) {
    SaveController::WriteRecordToFile("ballast", std::string(Files::kLargestSaved - 1000, 'x'));
    const std::string good = Files::Read(SaveFile()).value();
    SaveController::Init();
    Coins().SetValue(5);
    Preferences::SetString("name", std::string(2000, 'y'));
    const LogCapture log;
    SaveNow();
    EXPECT_TRUE(log.Has("larger than the game reads back"));
    EXPECT_EQ(Files::Read(SaveFile()), good);
    EXPECT_EQ(FileNotices::Take(), std::vector<FileNotices::Notice>{{FileNotices::Kind::NotSaved}});
    Restart();
    EXPECT_TRUE(SaveController::RecordInFile("ballast").has_value());
}

TEST(SaveControllerThread, OnlyAMarkedSaveIsWrittenOnFocusLossAutoSaveAndQuit) {
    SaveController::Init(10.0f);
    Coins().SetValue(1);
    FrameLoop::SetFocus(false);
    RunSeconds(10.5f);
    EXPECT_EQ(SaveController::RecordInFile("coins"), std::nullopt);

    SaveController::MarkAsSaveIsRequired();
    FrameLoop::SetFocus(true);
    RunSeconds(9.0f);
    EXPECT_EQ(SaveController::RecordInFile("coins"), std::nullopt);
    RunSeconds(1.0f);
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":1})");

    Coins().SetValue(2);
    SaveController::MarkAsSaveIsRequired();
    FrameLoop::SetFocus(false);
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":2})");

    // The window is closed while it has no focus to lose.
    Coins().SetValue(3);
    SaveController::MarkAsSaveIsRequired();
    FrameLoop::AnnounceQuit();
    EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":3})");
}

// However often it fails in the same way, the terminal is told once, until a write goes through.
TEST(SaveControllerThread, AFailedWriteIsLoggedOnceAndTriedAgain) {
    SaveController::Init();
    for (const bool useThreads : {false, true}) {
        const LogCapture log;
        Coins().SetValue(9);
        fs::create_directories(SaveFile() / "in the way");
        for (int attempt = 0; attempt < 3; ++attempt) {
            SaveController::Save(true, useThreads);
            SaveController::WaitForPendingWrite();
        }
        Log::DeliverPending();
        EXPECT_EQ(log.Count("could not be saved"), 3);
        EXPECT_EQ(log.errors.size(), 2U);
        EXPECT_EQ(log.Has("Game is saved!"), useThreads);

        fs::remove_all(SaveFile());
        SaveController::Save(false, useThreads);
        EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":9})");
        SaveController::DeleteSaveFile();
    }
}

// While the preference file is left alone, what changes in it stays in memory, and writes nothing again and again.
TEST(SaveControllerThread, PreferencesLeftAloneDoNotRewriteTheSave) {
    static std::atomic<int> writes = 0;
    Files::SetReplacedListener([](const fs::path& /*file*/) { ++writes; });
    Files::Replace(PreferencesFile(), R"({"coins": 500})");
    fs::permissions(PreferencesFile(), fs::perms::none);
    const AnotherUser user(DataFolder::Path());
    const LogCapture log;
    SaveController::Init(10.0f);
    writes = 0;
    Preferences::SetInt("volume", 3);
    EXPECT_EQ(Preferences::Save(), Preferences::Outcome::LeftAlone);
    EXPECT_FALSE(Preferences::CanWrite());
    RunSeconds(60.5f);
    SaveController::WaitForPendingWrite();
    EXPECT_EQ(writes, 0);

    Coins().SetValue(1);
    SaveController::MarkAsSaveIsRequired();
    RunSeconds(10.0f);
    SaveController::WaitForPendingWrite();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    Files::SetReplacedListener(nullptr);
}

// Gives up the right to write to the data folder while it lives; root, whom permissions do not stop, is "nobody" then.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder() {
        // Readable by anyone, as the switched user keeps root's group.
        const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const fs::perms enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(DataFolder::Path(), fs::perms::owner_all | readable | enterable);
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path())) {
            fs::permissions(entry.path(), readable, fs::perm_options::add);
        }
        if (geteuid() == 0) {
            isSwitched = seteuid(65534) == 0;
        } else {
            fs::permissions(DataFolder::Path(), fs::perms::owner_write, fs::perm_options::remove);
        }
    }
    ~ReadOnlyFolder() {
        if (isSwitched) (void)seteuid(0);
        fs::permissions(DataFolder::Path(), fs::perms::owner_all);
    }

private:
    bool isSwitched = false;
};

// A data folder in which nothing can be written is told at the start, with the reason, and once for each reason.
TEST(SaveController, AFolderThatCannotBeWrittenIsToldAtTheStart) {
    SaveController::Init();
    // `good` is what the file held before.
    const auto isToldOnce = [](FileNotices::Cause cause, const std::string& good) {
        const LogCapture log;
        Restart();
        EXPECT_TRUE(log.Has("Cannot write to the data folder"));
        const FileNotices::Notice told{FileNotices::Kind::NotSaved, cause};
        EXPECT_EQ(FileNotices::Take(), std::vector{told});
        Coins().SetValue(Coins().Value() + 1);
        SaveNow();
        SaveNow();
        EXPECT_EQ(log.errors.size(), 3U);
        EXPECT_THAT(FileNotices::Take(), testing::IsEmpty());
        EXPECT_EQ(Files::Read(SaveFile()), good);
    };
    SaveNow();
    {
        const std::string good = Files::Read(SaveFile()).value();
        const ReadOnlyFolder folder;
        isToldOnce(FileNotices::Cause::NoPermission, good);
    }
    // A write that goes through in between makes a failure news again.
    SaveNow();
    {
        const std::string good = Files::Read(SaveFile()).value();
        const FileSizeLimit fullDisk(100);
        isToldOnce(FileNotices::Cause::NoSpace, good);
    }
}

TEST(SavePresets, AreFoundAndRemovedByTheirId) {
    SaveController::Init();
    SaveController::PresetsSave("SavePresets/Custom/rich.v2");
    SavePresets::SetId("rich.v2", "Custom", "42");
    EXPECT_TRUE(SavePresets::IsSaveExist("rich.v2"));
    EXPECT_EQ(SavePresets::GetPresetPathById("42"), DataFolder::Path() / "SavePresets/Custom/rich.v2");

    SavePresets::RemoveSaveById("42");
    EXPECT_TRUE(fs::is_empty(DataFolder::Path() / "SavePresets/Custom"));
    const LogCapture log;
    SavePresets::LoadSaveById("42");
    EXPECT_TRUE(log.Has("Preset with id 42"));
}

TEST(SavePresets, NamesThatLeadOutOfTheFolderAreRefused) {
    SaveController::Init();
    SaveNow();
    fs::create_directories(DataFolder::Path() / "SavePresets/Custom");
    const LogCapture log;
    SavePresets::RemoveSave("save", "..");
    SavePresets::RemoveSave("../../save");
    SavePresets::RemoveSave(SaveFile().string());
    SavePresets::SetId("save", "..", "1");
    EXPECT_FALSE(SavePresets::IsSaveExist("save", ".."));
    SaveController::PresetsSave("SavePresets/../../escaped");
    EXPECT_EQ(log.errors.size(), 6U);
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_FALSE(fs::exists(DataFolder::Path() / "save.meta"));
}
