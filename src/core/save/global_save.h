#pragma once

#include <memory>
#include <vector>

#include "core/save/save_object.h"
#include "engine/scene/calendar.h"

namespace Corvane {

// One stored record. Its type is known only to the code that asks for it, so until then it is just a text.
struct SavedDataContainer {
    std::int32_t hash = 0;  // of the record's key
    std::string json;
    FIELDS(hash, json)

    std::shared_ptr<ISaveObject> saveObject;  // the live record
    std::string (*writeJson)(const ISaveObject&) = nullptr;

    bool Restored() const { return saveObject != nullptr; }
};

// The content of the save file. Records never leave it.
class GlobalSave {
public:
    std::vector<SavedDataContainer> saveObjects;
    float gameTime = 0.0f;  // seconds played, up to the last flush
    DateTime lastExitTime;  // local clock

    // Starts the play clock at `time` and forgets the live records.
    void Init(float time);

    float Time() const { return currentTime; }
    void SetTime(float time) { currentTime = time; }
    float GameTime() const { return gameTime + (currentTime - lastFlushTime); }
    DateTime LastExitTime() const { return lastExitTime; }

    // The live record under a hash: read from its JSON at the first call, or new. Null, with an error, when it is
    // already live as another type.
    template <std::derived_from<ISaveObject> T>
    T* GetSaveObject(std::int32_t hash) {
        SavedDataContainer& container = Container(hash);
        ISaveObject* live = container.saveObject.get();
        if (!live) {
            auto [record, isWhole] = Restore<T>(container);
            live = record.get();
            container.saveObject = std::move(record);
            container.writeJson = [](const ISaveObject& saved) { return ToJson(static_cast<const T&>(saved)); };
            if (!isWhole) KeepAside(hash);  // after which `container` may have moved
        }
        T* record = dynamic_cast<T*>(live);
        if (!record) ReportOtherType(hash);
        return record;
    }

    // Where the text of an unreadable record is kept: under the hash of "HASH.unreadable" (or .unreadable-2, ...).
    static std::string AsideKey(std::int32_t hash, int number = 1);

    // Copies the text of a record that could not be read whole beside it, so that the next flush does not lose it.
    void KeepAside(std::int32_t hash);

    // The first container with that hash. Find gives null without one, and Container adds an empty one.
    const SavedDataContainer* Find(std::int32_t hash) const;
    SavedDataContainer& Container(std::int32_t hash);

    // Turns the live records into JSON. The others keep their text as it was loaded.
    void Flush(bool updateLastExitTime);
    // Only what is stored, which shares nothing with this and so can go to another thread.
    GlobalSave StoredPart() const;

    void Fields(Archive& archive);

private:
    // The record, and whether all of its text could be read. Of a text that cannot be read whole, what can be read is
    // kept.
    template <class T>
    static std::pair<std::shared_ptr<T>, bool> Restore(const SavedDataContainer& container) {
        auto record = std::make_shared<T>();
        try {
            if (!container.json.empty()) FromJson(container.json, *record);
            return {record, true};
        } catch (const RecordError& error) {
            ReportUnreadable(container.hash, error);
        }
        try {
            return {ReadWhatCanFromJson<T>(container.json), false};
        } catch (const RecordError&) {
            return {std::make_shared<T>(), false};
        }
    }

    static void ReportUnreadable(std::int32_t hash, const RecordError& error);
    static void ReportOtherType(std::int32_t hash);

    float lastFlushTime = 0.0f;
    float currentTime = 0.0f;
};

}  // namespace Corvane
