#pragma once

#include <filesystem>
#include <typeinfo>

#include "engine/scene/errors.h"
#include "engine/storage/record.h"

// An asset that is missing or malformed. It ends the program with the file, the field and what was expected.
class AssetError : public FatalError {
public:
    using FatalError::FatalError;
};

// The game's files. Each is looked for in the assets folder, and then among those that the build makes (fonts,
// rendered sounds). A data asset is a JSON file, which may hold comments, named without its ending: "data/palette".
class Assets {
public:
    static void SetFolder(const std::filesystem::path& folder);

    // These take a file's name with its ending.
    static bool Exists(std::string_view file);
    static std::filesystem::path Path(std::string_view file);
    static std::string ReadFile(std::string_view file);
    // The names, without `ending`, of such files under a folder, in order: List("models", ".json").
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    // The one shared copy of a data asset. It is read at first use and stays at its address for the whole process.
    template <class T>
    static T& Load(std::string_view name) {
        if (void* loaded = FindLoaded(typeid(T), name)) return *static_cast<T*>(loaded);
        const auto asset = std::make_shared<T>();
        // Kept before it is read, so that assets can refer to each other.
        Keep(typeid(T), name, asset, [&](Archive& archive) { Transfer(archive, *asset); });
        return *asset;
    }

    // A fresh copy of a data asset.
    template <class T>
    static T Read(std::string_view name) {
        T asset{};
        Parse(name, [&](Archive& archive) { Transfer(archive, asset); });
        return asset;
    }

    static void Parse(std::string_view name, const std::function<void(Archive&)>& reader);

private:
    static void* FindLoaded(const std::type_info& type, std::string_view name);
    static void Keep(const std::type_info& type, std::string_view name, std::shared_ptr<void> asset,
                     const std::function<void(Archive&)>& reader);
};

// A field that names another data asset ("" for none), which is loaded along with the record. It works as a T*.
template <class T>
class AssetLink {
public:
    AssetLink(T* target = nullptr) : asset(target) {}

    operator T*() const { return asset; }
    T* Get() const { return asset; }
    T* operator->() const { return asset; }

    friend void Transfer(Archive& archive, AssetLink& link) {
        Transfer(archive, link.name);
        if (!archive.IsReading()) return;
        archive.Require(link.name.empty() || Assets::Exists(link.name + ".json"), "the name of a data asset");
        link.asset = link.name.empty() ? nullptr : &Assets::Load<T>(link.name);
    }

private:
    std::string name;
    T* asset;
};
