#pragma once

#include "core/utilities/type_name.h"
#include "engine/storage/assets.h"

// Loads a data asset of assets/data/resources/ at its first use. The file is named after the type unless told
// otherwise. Loaders of one path all give the same object.
template <class T>
class CacheLoader {
public:
    explicit CacheLoader(std::string_view name = TypeName<T>()) : path("data/resources/" + std::string(name)) {}

    // Null while the asset is absent.
    T* GetRef() { return cached || Assets::Exists(path + ".json") ? &Require() : nullptr; }

    // For those that cannot do without it: an absent asset ends the program, naming the file.
    T& Require() {
        if (!cached) cached = &Assets::Load<T>(path);
        return *cached;
    }

private:
    std::string path;
    T* cached = nullptr;
};

// Remembers the first source that turns out to be a T.
template <class T, class V>
class BaseLoader {
public:
    T* GetRef(V* source) {
        if (!cached) cached = dynamic_cast<T*>(source);
        return cached;
    }

private:
    T* cached = nullptr;
};
