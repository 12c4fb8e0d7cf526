#pragma once

#include "engine/storage/record.h"

// A list as a JSON record of its own: {"Items": [...]}.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        return ::ToJson(Wrapper<T>{list}, prettyPrint);
    }

    // Throws RecordError for a text that is not such a record.
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        return ::FromJson<Wrapper<T>>(text).Items;
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        FIELDS(Items)
    };
};
