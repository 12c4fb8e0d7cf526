#pragma once

#include "core/save/global_save.h"
#include "core/utilities/string_hash.h"
#include "engine/scene/event.h"

namespace Corvane {

// Keeps the game's progress in one save file. A service asks for its record by a key, changes it in place and marks the
// save; the whole file is then written when focus is lost, at the next auto-save, or when a save is forced.
//
// Once it is loaded it writes the preferences too, on the same thread and always right after the save, which holds a
// copy of them. A purchase whose price is in one file and whose effect is in the other thus reaches the disk whole or
// not at all: at the start, preferences that were not written with the save (after a crash between the two writes, or
// under an older save put back) give way to its copy.
class SaveController {
public:
    class TorvelCallbackReciever;

    static constexpr std::string_view SAVE_FILE_NAME = "save";

    static inline Event<> OnSaveLoaded;
    // Raised on the main thread right before each write, and only then, for services that keep their state in the
    // preferences only now and then: they put it there, so that it is written with the rest.
    static inline Event<> OnBeforeSave;

    // `autoSaveDelay` is in scaled seconds, with 0 for no auto-save. With `clearSave` the file is not read. The play
    // clock starts at `overrideTime`, or at the engine's time for -1.
    static void Init(float autoSaveDelay = 0.0f, bool clearSave = false, float overrideTime = -1.0f);

    static bool IsSaveLoaded();
    static float GameTime();
    static DateTime LastExitTime();
    static void UpdateTime(float time);

    // The record under a key, which stays at its address, so the caller may keep it. Always ask for a key with the same
    // type. Before Init this logs an error and gives null.
    template <std::derived_from<ISaveObject> T>
    static T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(StringHash(uniqueName));
    }

    template <std::derived_from<ISaveObject> T>
    static T* GetSaveObject(std::int32_t hash) {
        GlobalSave* save = RequireLoadedSave();
        return save ? save->GetSaveObject<T>(hash) : nullptr;
    }

    static void MarkAsSaveIsRequired();
    // Writes the file, and the preferences after it, if the save is marked, the preferences have changed, or the
    // save is forced. Asked for during a frame, it is written at the end of that frame, once however often it was
    // asked for, so that all that the frame changed goes into one write. A write that fails is logged and marks the
    // save again.
    static void Save(bool forceSave = false, bool useThreads = true);
    // Returns once the file holds what was last saved.
    static void WaitForPendingWrite();

    // The rest is for tools. These two write at once and leave the exit time as it is.
    static void SaveCustom(GlobalSave& save);
    static void PresetsSave(std::string_view fullFileName);  // a name inside the data folder
    static void Info();
    static void DeleteSaveFile();
    // What the file holds, apart from the live save.
    static GlobalSave GetGlobalSave();
    // Drops the live save, and with it every record that was handed out.
    static void UnloadStatic();

    // Puts a record into the file, keeping the others. Only before Init, as the live save would overwrite it.
    static void WriteRecordToFile(std::string_view uniqueName, std::string json);
    // A record as the file holds it, and as the next save would write it. Empty when there is none under the key.
    static std::optional<std::string> RecordInFile(std::string_view uniqueName);
    static std::optional<std::string> CurrentRecord(std::string_view uniqueName);

private:
    static GlobalSave* RequireLoadedSave();
};

}  // namespace Corvane
