#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/record.h"

namespace Corvane {

// The base of every record in the save file. A record lists its fields with FIELDS and has a default for each.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    // Called just before the record is turned into JSON, to bring its plain fields up to date.
    virtual void Flush() {}
};

// A record of one value: {"value": ...}.
template <class T>
class SimpleSave : public ISaveObject {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    FIELDS(value)

private:
    T value{};
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleIntSave = SimpleSave<std::int32_t>;
using SimpleLongSave = SimpleSave<std::int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Corvane
