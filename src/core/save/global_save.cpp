/*
 * Holds the save file's records as JSON text under the hash of their key, together with the play
 * time. A record that has been asked for also has a live object, which Flush turns back into text.
 * A change to a live record is therefore missing from StoredPart until the next Flush. The time
 * played is the stored sum plus what has passed since the last flush.
 */
#include "core/save/global_save.h"

#include <algorithm>

#include "core/utilities/string_hash.h"
#include "engine/scene/log.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"

namespace Corvane {

void GlobalSave::Init(float time) {
    for (SavedDataContainer& container : saveObjects) container.saveObject = nullptr;
    lastFlushTime = time;
    currentTime = time;
}

const SavedDataContainer* GlobalSave::Find(std::int32_t hash) const {
    const auto found = std::ranges::find(saveObjects, hash, &SavedDataContainer::hash);
    return found == saveObjects.end() ? nullptr : &*found;
}

// The reference holds only until the list next grows.
SavedDataContainer& GlobalSave::Container(std::int32_t hash) {
    const auto found = std::ranges::find(saveObjects, hash, &SavedDataContainer::hash);
    return found == saveObjects.end() ? saveObjects.emplace_back(SavedDataContainer{.hash = hash}) : *found;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    // By index, because a record's Flush may ask for another record and so grow the list.
    for (std::size_t i = 0; i < saveObjects.size(); ++i) {
        if (!saveObjects[i].Restored()) continue;
        saveObjects[i].saveObject->Flush();
        saveObjects[i].json = saveObjects[i].writeJson(*saveObjects[i].saveObject);
    }
    // The sum must come before the mark moves: with 100 stored, a mark at 20 and the clock at 50,
    // it becomes 130. The other way round, the 30 seconds would be lost.
    gameTime = GameTime();
    lastFlushTime = currentTime;
    if (updateLastExitTime) lastExitTime = Calendar::LocalNow();
}

GlobalSave GlobalSave::StoredPart() const {
    GlobalSave stored = *this;
    // Only the copy lets go of the live records; they stay live in this one.
    stored.Init(0.0f);
    return stored;
}

void GlobalSave::Fields(Archive& archive) {
    archive.Field("saveObjects", saveObjects);
    archive.Field("gameTime", gameTime);
    archive.Field("lastExitTime", lastExitTime.ticks);
}

std::string GlobalSave::AsideKey(std::int32_t hash, int number) {
    return Files::AsideName(std::to_string(hash), number);
}

void GlobalSave::KeepAside(std::int32_t hash) {
    // Copied, because adding a container below may move the one it came from.
    const std::string text = Container(hash).json;
    // An earlier copy of the same text is used again, and one of another text left alone.
    const std::string key = Files::AsideName(std::to_string(hash), [this, &text](const std::string& name) {
        const SavedDataContainer* aside = Find(StringHash(name));
        return !aside || aside->json == text;
    });
    Container(StringHash(key)).json = text;
    Log::Warning(
        "[Save Controller]: The old text of the record {0}, which could not be read whole, is kept under \"{1}\".",
        hash, key);
    FileNotices::Post(FileNotices::Kind::SetAside);
}

void GlobalSave::ReportUnreadable(std::int32_t hash, const RecordError& error) {
    Log::Warning("[Save Controller]: The record {0} is unreadable ({1}).", hash, error.what());
}

void GlobalSave::ReportOtherType(std::int32_t hash) {
    Log::Error("[Save Controller]: The record {0} is already in use as another type.", hash);
}

}  // namespace Corvane
