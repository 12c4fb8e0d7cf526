#include "core/save/save_controller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/save/save_presets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/another_user.h"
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

TEST(SaveController, EveryKindOfDamagedFileIsMovedAsideWhole) {
    SaveController::Init();
    Coins().SetValue(500);
    SaveNow();
    const std::string good = Files::Read(SaveFile()).value();
    const auto changed = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };

    const fs::path aside = DataFolder::Path() / "save.unreadable";
    for (const std::string& damaged : {std::string(), std::string("[]"), good.substr(0, good.size() / 2),
                                       changed(":500", ":900"), changed(R"("version":1)", R"("version":2)")}) {
        SCOPED_TRACE(damaged);
        const LogCapture log;
        Files::Replace(SaveFile(), damaged);
        Restart();
        EXPECT_EQ(Coins().Value(), 0);
        SaveNow();
        EXPECT_TRUE(log.Has("moved aside"));
        EXPECT_EQ(Files::Read(aside), damaged);
        fs::remove(aside);
    }

    // Nor does the game wait on a pipe, or read a file larger than any save, even one that would read well.
    const std::function<void()> lay[] = {
        [] { ASSERT_EQ(mkfifo(SaveFile().c_str(), 0600), 0); },
        [] { fs::create_directories(SaveFile() / "inside"); },
        [&good] { Files::Replace(SaveFile(), good + std::string(Files::kLargestSaved, ' ')); },
    };
    for (const auto& laid : lay) {
        fs::remove_all(SaveFile());
        laid();
        const LogCapture log;
        Restart();
        EXPECT_EQ(Coins().Value(), 0);
        SaveNow();
        EXPECT_TRUE(log.Has("moved aside"));
        fs::remove_all(aside);
    }
    EXPECT_EQ(FileNotices::Take(), std::vector{FileNotices::Kind::SetAside});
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
    EXPECT_EQ(FileNotices::Take(), std::vector{FileNotices::Kind::SetAside});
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

// A file that this user may not read is not damaged: the game plays on without it, and never writes over it.
TEST(SaveController, ASaveThatCannotBeOpenedIsNeitherMovedAsideNorWrittenOver) {
    SaveController::Init();
    Coins().SetValue(500);
    SaveNow();
    const std::string good = Files::Read(SaveFile()).value();
    fs::permissions(SaveFile(), fs::perms::none);
    {
        const AnotherUser user(DataFolder::Path());
        const LogCapture log;
        Restart();
        EXPECT_EQ(Coins().Value(), 0);
        Coins().SetValue(1);
        SaveNow();
        EXPECT_TRUE(log.Has("cannot be opened (Permission denied)"));
        EXPECT_TRUE(log.Has("could not be saved"));
        EXPECT_EQ(FileNotices::Take(), std::vector{FileNotices::Kind::LeftAlone});
    }
    fs::permissions(SaveFile(), fs::perms::owner_read);
    EXPECT_EQ(Files::Read(SaveFile()), good);
    EXPECT_FALSE(Files::Exists(DataFolder::Path() / "save.unreadable"));
}

// A purchase whose price is in the save and whose effect is in the preferences, as the ability page makes one.
void Buy(int price) {
    Coins().SetValue(Coins().Value() - price);
    Preferences::SetInt("Ability_5_Purchase", Preferences::GetInt("Ability_5_Purchase") + 1);
    Preferences::Save();
    SaveController::WaitForPendingWrite();
}

TEST(SaveController, PreferencesThatDidNotFollowTheSaveAreTakenFromIt) {
    const fs::path preferences = DataFolder::Path() / "preferences.json";
    SaveController::Init();
    Coins().SetValue(1000);
    Buy(100);
    const std::string before = Files::Read(preferences).value();
    Buy(200);

    // As after a crash between the two writes.
    Files::Replace(preferences, before);
    SaveController::UnloadStatic();
    Preferences::Reload();
    const LogCapture log;
    SaveController::Init();
    EXPECT_EQ(Coins().Value(), 700);
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 2);
    EXPECT_TRUE(log.Has("taken from it"));
    SaveNow();

    // Preferences changed while the game was not running are as new as the copy, and kept.
    SaveController::UnloadStatic();
    Preferences::Reload();
    Preferences::SetInt("Ability_5_Purchase", 9);
    Preferences::Save();
    SaveController::Init();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 9);

    // So are the preferences when the save that holds their copy is gone, or older than that copy.
    SaveController::UnloadStatic();
    SaveController::DeleteSaveFile();
    SaveController::Init();
    EXPECT_EQ(Preferences::GetInt("Ability_5_Purchase"), 9);
    EXPECT_EQ(Coins().Value(), 0);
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

TEST(SaveControllerThread, AFailedWriteIsLoggedAndTriedAgain) {
    SaveController::Init();
    for (const bool useThreads : {false, true}) {
        const LogCapture log;
        Coins().SetValue(9);
        fs::create_directories(SaveFile() / "in the way");
        SaveController::Save(true, useThreads);
        SaveController::WaitForPendingWrite();
        Log::DeliverPending();
        EXPECT_TRUE(log.Has("could not be saved"));
        EXPECT_EQ(log.Has("Game is saved!"), useThreads);

        fs::remove_all(SaveFile());
        SaveController::Save(false, useThreads);
        EXPECT_EQ(SaveController::RecordInFile("coins"), R"({"value":9})");
        SaveController::DeleteSaveFile();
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
