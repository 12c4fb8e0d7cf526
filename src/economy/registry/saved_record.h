#pragma once

#include "engine/storage/record.h"

// Something that is kept as one JSON text.
class ISavedRecord {
public:
    virtual ~ISavedRecord() = default;

    virtual std::string SaveToJson() = 0;
    // An empty text means that nothing was saved. One that cannot be read counts as empty too, but gives false, so
    // that the caller can keep it from being overwritten.
    virtual bool LoadFromJson(std::string_view json) = 0;
};

// The record in a saved text, or none when the text is empty or unreadable.
template <class T>
std::optional<T> ParseSaved(std::string_view json) {
    if (json.empty()) return std::nullopt;
    try {
        return FromJson<T>(json);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

// A truth value in a saved list, as the elements of a std::vector<bool> cannot be read in place.
struct SavedFlag {
    bool isSet = false;

    friend void Transfer(Archive& archive, SavedFlag& flag) { archive.Value(flag.isSet); }
};
