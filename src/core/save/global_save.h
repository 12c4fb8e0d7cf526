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
        if (!container.Restored()) {
            container.saveObject = Restore<T>(container);
            container.writeJson = [](const ISaveObject& record) { return ToJson(static_cast<const T&>(record)); };
        }
        T* record = dynamic_cast<T*>(container.saveObject.get());
        if (!record) ReportOtherType(hash);
        return record;
    }

    // The first container with that hash. Find gives null without one, and Container adds an empty one.
    const SavedDataContainer* Find(std::int32_t hash) const;
    SavedDataContainer& Container(std::int32_t hash);

    // Turns the live records into JSON. The others keep their text as it was loaded.
    void Flush(bool updateLastExitTime);
    // Only what is stored, which shares nothing with this and so can go to another thread.
    GlobalSave StoredPart() const;

    void Fields(Archive& archive);

private:
    template <class T>
    static std::shared_ptr<T> Restore(const SavedDataContainer& container) {
        auto record = std::make_shared<T>();
        try {
            if (!container.json.empty()) FromJson(container.json, *record);
            return record;
        } catch (const RecordError& error) {
            ReportUnreadable(container.hash, error);
            return std::make_shared<T>();
        }
    }

    static void ReportUnreadable(std::int32_t hash, const RecordError& error);
    static void ReportOtherType(std::int32_t hash);

    float lastFlushTime = 0.0f;
    float currentTime = 0.0f;
};

}  // namespace Corvane
