#include "core/save/serializer.h"

#include <map>
#include <mutex>

#include "engine/scene/log.h"
#include "engine/storage/checksum.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/files.h"

namespace Corvane {

namespace {

constexpr int kVersion = 1;

Serializer::Path persistentDataPath;

// Files that were there when they were read, but could not be: none of them may be written over, as that would lose
// what they hold. One that was damaged may be written once it has been moved aside after all.
enum class Hold { Refused, NotMovedAside };
struct HeldFiles {
    std::mutex mutex;  // the writer's thread asks too
    std::map<Serializer::Path, Hold> files;
};

HeldFiles& Held() {
    static auto* held = new HeldFiles;  // never destroyed, for a write at the end of the process
    return *held;
}

void SetHold(const Serializer::Path& path, std::optional<Hold> hold) {
    const std::scoped_lock lock(Held().mutex);
    if (hold) {
        Held().files[path] = *hold;
    } else {
        Held().files.erase(path);
    }
}

// False when the file must be left as it is.
bool MayWrite(const Serializer::Path& path) {
    const std::scoped_lock lock(Held().mutex);
    const auto found = Held().files.find(path);
    if (found == Held().files.end()) return true;
    if (found->second == Hold::Refused || !Files::MoveAside(path, "it could not be read at the start")) return false;
    Held().files.erase(found);
    return true;
}

// The content of a container, once its version and checksum have been found in order.
Archive CheckedContent(Archive& container) {
    Archive version = container.Member("version");
    version.Require(version.As<int>() == kVersion, std::to_string(kVersion));

    Archive content = container.Member("content");
    Archive checksum = container.Member("checksum");
    checksum.Require(checksum.As<std::string>() == Checksum(content.ToJson()), "the checksum of the content");
    return content;
}

}  // namespace

void Serializer::Init() {
    persistentDataPath = DataFolder::Path();
}

const Serializer::Path& Serializer::GetPersistentDataPath() {
    if (persistentDataPath.empty()) Init();
    return persistentDataPath;
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) {
    return FileExistsAtPath(GetPersistentDataPath(), fileName);
}

bool Serializer::FileExistsAtPath(const Path& absolutePath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(absolutePath, ignored);
}

bool Serializer::FileExistsAtPath(const Path& directoryPath, std::string_view fileName) {
    return FileExistsAtPath(directoryPath / fileName);
}

void Serializer::DeleteFileAtPDP(std::string_view fileName) {
    DeleteFileAtPath(GetPersistentDataPath(), fileName);
}

void Serializer::DeleteFileAtPath(const Path& absolutePath) {
    if (!FileExistsAtPath(absolutePath)) return;
    std::error_code error;
    std::filesystem::remove(absolutePath, error);
    if (error) Log::Error("[Serializer]: Cannot delete {0}: {1}", absolutePath.string(), error.message());
}

void Serializer::DeleteFileAtPath(const Path& directoryPath, std::string_view fileName) {
    DeleteFileAtPath(directoryPath / fileName);
}

bool Serializer::WriteContent(std::string_view json, std::string_view fileName) {
    const std::string container =
        fmt::format(R"({{"version":{},"checksum":"{}","content":{}}})", kVersion, Checksum(json), json);
    const Path path = GetPersistentDataPath() / fileName;
    if (!MayWrite(path)) {
        Log::Error("[Storage]: {0} is not written, as that would lose what it held when it could not be read.",
                   path.string());
        return false;
    }
    if (Files::Replace(path, container)) return true;
    FileNotices::Post(FileNotices::Kind::NotSaved);
    return false;
}

bool Serializer::ReadContent(std::string_view fileName, bool logIfFileNotExists,
                             const std::function<void(Archive&)>& reader) {
    const Path path = GetPersistentDataPath() / fileName;
    SetHold(path, std::nullopt);
    const Files::Saved saved = Files::ReadSaved(path);
    switch (saved.outcome) {
        case Files::Saved::Outcome::Missing:
            if (logIfFileNotExists) Log::Warning("File at path : \"{0}\" does not exist.", path.string());
            return false;
        case Files::Saved::Outcome::Refused:
            Log::Error("[Storage]: {0} cannot be opened ({1}). It is left as it is, and the game will not save there.",
                       path.string(), saved.reason);
            SetHold(path, Hold::Refused);
            FileNotices::Post(FileNotices::Kind::LeftAlone);
            return false;
        case Files::Saved::Outcome::Unreadable: SetAside(path, saved.reason); return false;
        case Files::Saved::Outcome::Read: break;
    }

    try {
        Archive::Read(saved.contents, Archive::UnknownFields::Ignore, [&reader](Archive& container) {
            Archive content = CheckedContent(container);
            reader(content);
        });
        return true;
    } catch (const RecordError& error) {
        SetAside(path, error.what());
        return false;
    }
}

void Serializer::SetAside(const Path& path, std::string_view reason) {
    if (Files::MoveAside(path, reason)) {
        FileNotices::Post(FileNotices::Kind::SetAside);
    } else {
        SetHold(path, Hold::NotMovedAside);
        FileNotices::Post(FileNotices::Kind::LeftAlone);
    }
}

}  // namespace Corvane
