#pragma once

#include <filesystem>

#include "engine/storage/record.h"

namespace Corvane {

// Keeps records in files of the persistent data folder ("PDP"). A file is a JSON container:
//
//     {"version": 1, "checksum": "<16 hexadecimal digits>", "content": <the record>}
//
// The checksum is the 64-bit FNV-1a hash of the content as compact JSON. It detects damage; it is no protection.
class Serializer {
public:
    using Path = std::filesystem::path;

    // Takes the folder from the engine. Not while a write is under way.
    static void Init();
    static const Path& GetPersistentDataPath();

    static bool FileExistsAtPDP(std::string_view fileName);
    static bool FileExistsAtPath(const Path& absolutePath);
    static bool FileExistsAtPath(const Path& directoryPath, std::string_view fileName);
    static void DeleteFileAtPDP(std::string_view fileName);
    static void DeleteFileAtPath(const Path& absolutePath);
    static void DeleteFileAtPath(const Path& directoryPath, std::string_view fileName);

    // Replaces the file whole or not at all, and never with one larger than the game reads. A failure is logged and
    // gives false.
    template <class T>
    static bool Serialize(const T& object, std::string_view fileName) {
        return WriteContent(ToJson(object), fileName);
    }

    // A new T when the file is missing, or is unreadable and has therefore been moved aside. A file that is there but
    // cannot be opened, or moved aside, is not written over until it has been read again.
    template <class T>
    static T Deserialize(std::string_view fileName, bool logIfFileNotExists = false) {
        T object{};
        const auto reader = [&object](Archive& content) { Transfer(content, object); };
        return ReadContent(fileName, logIfFileNotExists, reader) ? object : T{};
    }

private:
    static bool WriteContent(std::string_view json, std::string_view fileName);
    static bool ReadContent(std::string_view fileName, bool logIfFileNotExists,
                            const std::function<void(Archive&)>& reader);
};

}  // namespace Corvane
