/*
 * Wraps a record's JSON in a container with a version and a checksum, and checks both before the
 * content is handed to a reader. The templates in the header convert between a type and its JSON,
 * and the file itself is reached through its GuardedFile. File names are joined to one cached
 * folder, taken at Init or at first use.
 */
#include "core/save/serializer.h"

#include "engine/scene/log.h"
#include "engine/storage/checksum.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/guarded_file.h"

namespace Corvane {

namespace {

constexpr int kVersion = 1;

Serializer::Path persistentDataPath;

// The content of a container, once its version and checksum have been found in order.
Archive CheckedContent(Archive& container) {
    Archive version = container.Member("version");
    version.Require(version.As<int>() == kVersion, std::to_string(kVersion));

    Archive content = container.Member("content");
    Archive checksum = container.Member("checksum");
    // The parsed content is turned back into JSON for this, so that text must match, byte for
    // byte, the one WriteContent hashed.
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
    // A folder, or a path that cannot be examined, counts as no file, so DeleteFileAtPath leaves
    // folders alone.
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
    // The record goes in as raw JSON, not as a quoted string: {"a":1} ends up as
    // "content":{"a":1}.
    const std::string container =
        fmt::format(R"({{"version":{},"checksum":"{}","content":{}}})", kVersion, Checksum(json), json);
    return GuardedFile::For(GetPersistentDataPath() / fileName).Write(container) == GuardedFile::Outcome::Written;
}

bool Serializer::ReadContent(std::string_view fileName, bool logIfFileNotExists,
                             const std::function<void(Archive&)>& reader) {
    GuardedFile& file = GuardedFile::For(GetPersistentDataPath() / fileName);
    const Files::Saved saved = file.Read();
    if (saved.outcome == Files::Saved::Outcome::Missing && logIfFileNotExists) {
        Log::Warning("File at path : \"{0}\" does not exist.", file.Path().string());
    }
    // A file that is there but could not be read also ends here, without the warning and without
    // being set aside.
    if (saved.outcome != Files::Saved::Outcome::Read) return false;

    try {
        Archive::Read(saved.contents, Archive::UnknownFields::Ignore, [&reader](Archive& container) {
            Archive content = CheckedContent(container);
            reader(content);
        });
        return true;
    } catch (const RecordError& error) {
        // An error from the reader lands here as well as one from the checks. The reader may have
        // filled part of its object by then, which is why Deserialize returns a new T on false.
        file.SetAside(error.what());
        return false;
    }
}

}  // namespace Corvane
