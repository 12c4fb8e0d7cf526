#include "core/save/save_controller.h"

#include <atomic>

#include "core/save/background_writer.h"
#include "core/save/save_wrappers.h"
#include "core/save/serializer.h"
#include "core/timing/steady_calendar.h"
#include "core/utilities/io_utils.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/maths.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"

namespace Corvane {

// Gives the static controller the scene's callbacks.
class SaveController::TorvelCallbackReciever : public Component {
public:
    void OnFocusChanged(bool hasFocus) override {
        if (!hasFocus) Save();
    }
};

namespace {

std::optional<GlobalSave> globalSave;      // empty until the save is loaded
std::atomic<bool> isSaveRequired = false;  // the writer's thread sets it again when a write fails

// The copy of the preferences in the save, and the number of the write that both carry. Neither name may change.
constexpr std::string_view kPreferencesRecord = "preferences";
constexpr std::string_view kGenerationKey = "SaveGeneration";
int generation = 0;

// Made at first use, so that at exit it finishes its write before the statics that the write needs are gone.
BackgroundWriter& Writer() {
    static BackgroundWriter writer;
    return writer;
}

// The back end, once nothing else is using it.
BaseSaveWrapper& IdleWrapper() {
    Writer().WaitUntilIdle();
    return *BaseSaveWrapper::ActiveWrapper();
}

bool WriteSaveFile(BaseSaveWrapper& wrapper, const GlobalSave& save) {
    try {
        if (wrapper.Save(save, SaveController::SAVE_FILE_NAME)) return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    isSaveRequired = true;
    Log::Error("[Save Controller]: The game could not be saved.");
    return false;
}

// The save first: until the preferences follow, its copy of them is the newer.
void WriteBoth(BaseSaveWrapper& wrapper, const GlobalSave& save, const std::optional<std::string>& preferences) {
    if (!WriteSaveFile(wrapper, save) || !preferences) return;
    if (!Preferences::WriteText(*preferences)) isSaveRequired = true;
}

// A crash between the two writes leaves the preferences one write behind the save.
void CatchUpPreferences(const GlobalSave& save) {
    const SavedDataContainer* copy = save.Find(StringHash(kPreferencesRecord));
    if (copy && Preferences::AdoptIfNewer(copy->json, kGenerationKey)) {
        Log::Warning("[Save Controller]: The preferences were older than the save, and were taken from it.");
    }
}

Routine AutoSave(float delay) {
    while (true) {
        co_await Seconds(delay);
        SaveController::Save();
    }
}

// A window can be closed long after it lost focus, so what was marked since then is written here.
void FinishBeforeQuit() {
    Writer().WaitUntilIdle();
    SaveController::Save(false, false);
}

}  // namespace

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    WaitForPendingWrite();
    Serializer::Init();

    Object& receiverObject = Object::Create("[SAVE CALLBACK RECIEVER]");
    receiverObject.KeepAcrossScenes();
    auto& receiver = receiverObject.AddComponent<TorvelCallbackReciever>();
    FrameLoop::AddQuitListener({&receiver, &FinishBeforeQuit});

    const float time = overrideTime == -1.0f ? Time::Now() : overrideTime;
    if (clearSave) {
        globalSave.emplace().Init(time);
        Log::Info("[Save Controller]: Created clear save!");
    } else if (!globalSave) {
        globalSave.emplace(IdleWrapper().Load(SAVE_FILE_NAME)).Init(time);
        CatchUpPreferences(*globalSave);
        Log::Info("[Save Controller]: Save is loaded!");
        OnSaveLoaded();
    }
    generation = Preferences::GetInt(kGenerationKey);
    Preferences::SetWriter([] { Save(); });
    SteadyCalendar::UtcNow();  // its first reading, from which a later change of the clock counts for nothing

    if (autoSaveDelay > 0.0f) receiver.StartRoutine(AutoSave(autoSaveDelay));
}

bool SaveController::IsSaveLoaded() {
    return globalSave.has_value();
}

float SaveController::GameTime() {
    return globalSave ? globalSave->GameTime() : 0.0f;
}

DateTime SaveController::LastExitTime() {
    return globalSave ? globalSave->LastExitTime() : DateTime();
}

void SaveController::UpdateTime(float time) {
    if (globalSave) globalSave->SetTime(time);
}

GlobalSave* SaveController::RequireLoadedSave() {
    if (globalSave) return &*globalSave;
    Log::Error("Save controller has not been initialized");
    return nullptr;
}

void SaveController::MarkAsSaveIsRequired() {
    isSaveRequired = true;
}

void SaveController::Save(bool forceSave, bool useThreads) {
    if (!globalSave) return;
    OnBeforeSave();
    if (!(forceSave || isSaveRequired || Preferences::HasChanges())) return;

    SteadyCalendar::Store();
    generation = SaturatingAdd(generation, 1);  // the file may hold any number
    Preferences::SetInt(kGenerationKey, generation);
    std::optional<std::string> preferences = Preferences::TakeText();
    if (preferences) globalSave->Container(StringHash(kPreferencesRecord)).json = *preferences;
    globalSave->Flush(true);
    isSaveRequired = false;  // before the write, which may set it again
    const std::shared_ptr<BaseSaveWrapper> wrapper = BaseSaveWrapper::ActiveWrapper();
    if (useThreads && wrapper->UseThreads()) {
        Writer().Request([wrapper, stored = globalSave->StoredPart(), preferences = std::move(preferences)] {
            WriteBoth(*wrapper, stored, preferences);
        });
    } else {
        WriteBoth(IdleWrapper(), *globalSave, preferences);
        if (isSaveRequired) return;
    }
    Log::Info("[Save Controller]: Game is saved!");
}

void SaveController::WaitForPendingWrite() {
    Writer().WaitUntilIdle();
}

void SaveController::SaveCustom(GlobalSave& save) {
    save.Flush(false);
    IdleWrapper().Save(save, SAVE_FILE_NAME);
}

void SaveController::PresetsSave(std::string_view fullFileName) {
    if (!IOUtils::StaysInsideFolder(fullFileName)) {
        return Log::Error("[Save Controller]: \"{0}\" is not a name inside the data folder.", fullFileName);
    }
    GlobalSave* save = RequireLoadedSave();
    if (!save) return;
    save->Flush(false);
    IdleWrapper().Save(*save, fullFileName);
}

void SaveController::Info() {
    if (!globalSave) return;
    for (const SavedDataContainer& container : globalSave->saveObjects) {
        Log::Info("Hash: {0}", container.hash);
        Log::Info("Save Object: {0}", container.json);
    }
}

void SaveController::DeleteSaveFile() {
    IdleWrapper().Delete(SAVE_FILE_NAME);
}

GlobalSave SaveController::GetGlobalSave() {
    GlobalSave save = IdleWrapper().Load(SAVE_FILE_NAME);
    save.Init(Time::Now());
    return save;
}

void SaveController::UnloadStatic() {
    WaitForPendingWrite();
    Preferences::SetWriter(nullptr);
    globalSave.reset();
    isSaveRequired = false;
    OnSaveLoaded.Clear();
}

void SaveController::WriteRecordToFile(std::string_view uniqueName, std::string json) {
    GlobalSave save = GetGlobalSave();
    save.Container(StringHash(uniqueName)).json = std::move(json);
    SaveCustom(save);
}

std::optional<std::string> SaveController::RecordInFile(std::string_view uniqueName) {
    const GlobalSave save = GetGlobalSave();
    const SavedDataContainer* container = save.Find(StringHash(uniqueName));
    return container ? std::optional(container->json) : std::nullopt;
}

std::optional<std::string> SaveController::CurrentRecord(std::string_view uniqueName) {
    if (!globalSave) return RecordInFile(uniqueName);
    globalSave->Flush(false);
    const SavedDataContainer* container = globalSave->Find(StringHash(uniqueName));
    return container ? std::optional(container->json) : std::nullopt;
}

}  // namespace Corvane
