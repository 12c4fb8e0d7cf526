#include "core/save/save_controller.h"

#include <atomic>
#include <limits>
#include <mutex>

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
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"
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

// The number of the next write. It always differs from the last, whatever number a file held, as only an equal
// number says that the two files were written together.
int NextGeneration(int last) {
    return last > 0 && last < std::numeric_limits<int>::max() ? last + 1 : 1;
}

// A save that fails again and again, as every auto-save on a full disk does, says so once in the terminal.
std::atomic<bool> hasReportedFailure = false;  // since the last write that went through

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
        if (wrapper.Save(save, SaveController::SAVE_FILE_NAME)) {
            hasReportedFailure = false;
            return true;
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    isSaveRequired = true;
    Log::Write(hasReportedFailure.exchange(true) ? LogLevel::Info : LogLevel::Error,
               "[Save Controller]: The game could not be saved.");
    return false;
}

// The save first: until the preferences follow, its copy of them is the one that goes with it. A preference file that
// is left alone is not tried again: only a failed write is.
void WriteBoth(BaseSaveWrapper& wrapper, const GlobalSave& save, const std::optional<std::string>& preferences) {
    if (!WriteSaveFile(wrapper, save) || !preferences) return;
    if (Preferences::WriteText(*preferences) == Preferences::Outcome::Failed) isSaveRequired = true;
}

// The preferences that go with the save are its copy of them. A crash between the two writes leaves the preferences
// one write behind; an older save put back leaves them ahead. Either way the copy is taken, so that what is loaded is
// what both files held at one moment.
void CatchUpPreferences(GlobalSave& save) {
    const std::int32_t hash = StringHash(kPreferencesRecord);
    const SavedDataContainer* copy = save.Find(hash);
    if (!copy) return;
    switch (Preferences::TakeCopy(copy->json, kGenerationKey)) {
        case Preferences::Copy::Same: break;
        case Preferences::Copy::Taken:
            Log::Warning(
                "[Save Controller]: The preferences were not the ones written with the save, and were taken "
                "from it.");
            break;
        case Preferences::Copy::Unreadable:
            Log::Warning("[Save Controller]: The save's copy of the preferences is unreadable.");
            save.KeepAside(hash);
            break;
    }
}

// Told at the start, so that the player does not first learn of it when progress is lost.
void CheckFolderIsWritable() {
    const std::filesystem::path& folder = Serializer::GetPersistentDataPath();
    if (const std::error_code error = Files::ProbeWritable(folder)) {
        Log::Error("[Storage]: Cannot write to the data folder {0}: {1}. Progress will not be saved.", folder.string(),
                   error.message());
        FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::CauseOf(error));
    }
}

// A save asked for during a frame is written once, at its end, when all that the frame changed is in place: a purchase
// whose price, effect and mark are set in one frame cannot be written half way, whoever asks for the save and when.
struct Request {
    bool isForced = false;
    bool useThreads = true;
};
bool isInFrame = false;
std::optional<Request> deferred;

void BeginFrame() {
    isInFrame = true;
}

void EndFrame() {
    isInFrame = false;
    if (const std::optional<Request> request = std::exchange(deferred, std::nullopt)) {
        SaveController::Save(request->isForced, request->useThreads);
    }
}

void FollowFrames() {
    static std::once_flag hooked;
    std::call_once(hooked, [] {
        FrameLoop::AddSystem(Stage::Input, &BeginFrame);
        FrameLoop::AddSystem(Stage::AfterScene, &EndFrame);
    });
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
    const bool isForced = deferred && deferred->isForced;
    deferred.reset();
    isInFrame = false;  // no frame will end after this
    SaveController::Save(isForced, false);
}

}  // namespace

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    WaitForPendingWrite();
    Serializer::Init();
    CheckFolderIsWritable();

    Object& receiverObject = Object::Create("[SAVE CALLBACK RECIEVER]");
    receiverObject.KeepAcrossScenes();
    auto& receiver = receiverObject.AddComponent<TorvelCallbackReciever>();
    FrameLoop::AddQuitListener({&receiver, &FinishBeforeQuit});
    FollowFrames();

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
    if (isInFrame) {
        Request& request =
            deferred ? *deferred : deferred.emplace(Request{.isForced = false, .useThreads = useThreads});
        request.isForced = request.isForced || forceSave;
        request.useThreads = request.useThreads && useThreads;
        return;
    }
    if (!(forceSave || isSaveRequired || Preferences::HasChanges())) return;
    // Only for a write, so that a save with nothing to write costs nothing.
    OnBeforeSave();

    SteadyCalendar::Store();
    generation = NextGeneration(generation);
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
    deferred.reset();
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
