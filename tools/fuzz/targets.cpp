/*
 * Feeds arbitrary bytes to each loader of stored state, calls the readers of what was loaded, then
 * writes it out and reads it back to compare. The two file targets go through the data folder,
 * which is emptied before each input. The three record targets share RoundTrip and work on records
 * held by GameResources, which live on from one input to the next. A broken promise ends in Check,
 * which aborts so that the fuzzer notices.
 */
#include "fuzz/targets.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/global_save.h"
#include "core/save/save_object.h"
#include "core/save/save_wrappers.h"
#include "core/utilities/string_hash.h"
#include "economy/items/inventory.h"
#include "economy/player_level/level_progress_data.h"
#include "economy/player_level/level_progress_pref.h"
#include "engine/scene/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"

namespace Fuzz {
namespace {

using namespace Corvane;
namespace fs = std::filesystem;

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

std::string_view Text(Input input) {
    // The view shares the input's bytes, so it must not be kept beyond the run.
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// A data folder that holds only the given file, so that what one input moved aside does not meet the next.
void LayDataFolder(std::string_view fileName, Input input) {
    // The initialiser of a static runs once, so logging is switched off on the first input and not
    // again for the later ones.
    static const bool isQuiet = (Log::SetEnabled(false), true);
    (void)isQuiet;
    const fs::path folder = DataFolder::Path();
    std::error_code ignored;
    // Failures to open the folder or to remove an entry are ignored here; failing to write the
    // input aborts below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry, ignored);
    Check(Files::Replace(folder / fileName, Text(input)), "the input can be laid down");
}

// As the save controller reads and writes the file, less the object that it puts into the scene.
void SaveFile(Input input) {
    LayDataFolder("save", input);
    DefaultSaveWrapper wrapper;
    GlobalSave save = wrapper.Load("save");
    save.Init(0.0f);
    // Records of three kinds under keys whose hashes an input may hold.
    for (const std::string_view key : {"", "a", "abc"}) {
        // The lookup may give null for a key, so the value is read only from a record that was
        // found.
        if (auto* record = save.GetSaveObject<SimpleIntSave>(StringHash(key))) record->Value();
    }
    if (auto* record = save.GetSaveObject<SimpleStringSave>(StringHash("level"))) record->Value();
    if (auto* record = save.GetSaveObject<SimpleFloatSave>(StringHash("Experience"))) record->Value();
    save.GameTime();
    // Flushed before the write, so the comparison below is with the records as they stand after
    // the reads above.
    save.Flush(true);

    Check(wrapper.Save(save, "save"), "the save can be written");
    GlobalSave again = wrapper.Load("save");
    // The sizes must agree before the loop, which uses one index for both lists. Records must
    // therefore also come back in the same order.
    Check(again.saveObjects.size() == save.saveObjects.size(), "every record reads back");
    for (std::size_t i = 0; i < save.saveObjects.size(); ++i) {
        Check(again.saveObjects[i].hash == save.saveObjects[i].hash &&
                  again.saveObjects[i].json == save.saveObjects[i].json,
              "a record reads back unchanged");
    }
}

void PreferenceFile(Input input) {
    LayDataFolder("preferences.json", input);
    // The store outlives an input, so it has to be read again to take up the file just laid down.
    Preferences::Reload();
    // Each key is read as every type, whatever type the input gave it.
    for (const std::string_view key : {"", "a", "lp", "CurrentEnergy", "NextRefillTime"}) {
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
        Preferences::GetString(key);
        Preferences::GetAsText(key);
    }
    // The raw input also serves as a value, so the writer meets arbitrary bytes even when the file
    // itself made no sense to the loader.
    Preferences::SetString("fuzz", Text(input));
    Check(Preferences::Save() == Preferences::Outcome::Written, "the store can be written");
    // Taken before the reload, to compare what was held in memory with what comes back from the
    // file.
    const std::string kept = Preferences::GetAsText("a");
    Preferences::Reload();
    Check(Preferences::GetAsText("a") == kept, "a stored value reads back unchanged");
}

// Reads the text, uses what it read, and checks that the record's own text reads back as the same text. `empty` is
// run before each reading.
template <class Record, class Use>
void RoundTrip(Record& record, Input input, Use use, void (*empty)(Record&) = nullptr) {
    static const bool isQuiet = (Log::SetEnabled(false), true);
    (void)isQuiet;
    if (empty) empty(record);
    // The result is ignored, as arbitrary bytes may well be refused. The record's own text,
    // further down, must be accepted.
    record.LoadFromJson(Text(input));
    use();
    // Saved after `use`, so whatever that changed is part of the text that must survive.
    const std::string saved = record.SaveToJson();
    // Where loading adds to what is held, reading 3 items back onto the same 3 would save 6 and
    // fail the last check.
    if (empty) empty(record);
    Check(record.LoadFromJson(saved), "the record reads its own text");
    Check(record.SaveToJson() == saved, "the record's text survives a second round");
}

void PlayerLevel(Input input) {
    LevelProgressData& data = GameResources::Instance().LevelProgress();
    // No `empty` is given, so the second reading goes onto a filled record and must replace what
    // it holds for the texts to agree. The gear record is treated the same way.
    RoundTrip(data, input, [&data] {
        // There may be no data after a reading, and then there is nothing to query.
        if (!data.Datas()) return;
        const LevelProgressPref& level = *data.Datas();
        level.GetExpNextLevel();
        level.GetMaxExpInLevel();
        level.GetRatio();
        level.GetCurrentLevelClaimable();
        level.GetPreLevelClaimable();
        level.GetNextLevelClaimable();
        data.GetCurrentLevel();
        GameResources::RefreshChipMaterialPerHour();
    });
}

void ItemInventory(Input input) {
    Inventory& inventory = GameResources::Instance().GetInventory();
    // Loading adds to what is held.
    const auto empty = [](Inventory& held) { held.Reload(); };
    // The plus before `empty` turns the lambda into a plain function pointer, as the template
    // can't deduce Record from a lambda.
    RoundTrip(
        inventory, input,
        [&inventory] {
            for (const auto& slot : inventory.GetAllItem()) inventory.GetItem(slot->Id());
        },
        +empty);
}

void GearInventoryRecord(Input input) {
    GearInventory& gear = GameResources::Instance().GetGearInventory();
    RoundTrip(gear, input, [&gear] {
        for (const GearPtr& piece : gear.GearItems()) {
            piece->IsMaxLevel();
            piece->IsMaxRank();
            piece->CurrentRaretyData();
            piece->AddAllStat();
            piece->RemoveAllStat();
        }
        gear.GetWeaponryEquipable();
        gear.GetShieldEquipable();
        gear.GetCoreEquipable();
        gear.GetEngineEquipable();
        gear.GearEquipCanCombo();
        gear.SortByRarety();
    });
}

// These names are what FindTarget matches, letter for letter. The array lasts as long as the
// program, so the span and the pointers handed out stay valid.
constexpr std::array kTargets{
    Target{"save", &SaveFile},     Target{"preferences", &PreferenceFile}, Target{"lp", &PlayerLevel},
    Target{"ivt", &ItemInventory}, Target{"git", &GearInventoryRecord},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace Fuzz
