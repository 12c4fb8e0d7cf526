#include "engine/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include <fmt/core.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/log.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/checksum.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/guarded_file.h"

namespace {

using Tree = nlohmann::json;

// The file holds one JSON object of the values, and beside them the checksum of the others as compact JSON. A file
// without one, as earlier versions wrote, is read as it stands.
constexpr std::string_view kChecksumKey = "#checksum";

struct Store {
    GuardedFile* file = nullptr;
    Tree values = Tree::object();
    bool hasChanges = false;
    bool wasSetAside = false;  // the file was damaged, and moved aside at the start
    bool isTooLarge = false;   // the last text taken for a write would have been larger than the file may be
};

std::optional<Store> loadedStore;
std::function<void()> handedWriter;

bool IsPlainValue(const Tree& value) {
    return value.is_number() || value.is_string();
}

GuardedFile& File() {
    return GuardedFile::For(DataFolder::Path() / "preferences.json", Preferences::kLargestFile);
}

std::string CompactText(const Tree& values) {
    return values.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

// The values of a text of the file, its checksum checked and taken off. Empty, with the reason, for a text that is
// no JSON object, is nested too deeply, or whose checksum does not match.
std::optional<Tree> CheckedValues(std::string_view text, std::string& reason) {
    Tree values;
    try {
        values = ParseBounded<Tree>(text);
    } catch (const RecordError& error) {
        reason = error.what();
        return std::nullopt;
    }
    if (!values.is_object()) {
        reason = "not a JSON object of numbers and texts";
        return std::nullopt;
    }
    if (const auto stated = values.find(kChecksumKey); stated != values.end()) {
        const Tree checksum = std::move(*stated);
        values.erase(stated);
        if (checksum != Checksum(CompactText(values))) {
            reason = "its checksum does not match";
            return std::nullopt;
        }
    }
    return values;
}

// Values that came from another copy of the file may still hold its checksum, which must not count.
std::string FileText(const Tree& values) {
    Tree written = values;
    written.erase(kChecksumKey);
    written[kChecksumKey] = Checksum(CompactText(written));
    return written.dump(2, ' ', false, Tree::error_handler_t::replace) + "\n";
}

// A file is read as it stands, but written with a line for each value, so that one just under the limit could come
// out past it: it could then never be written again, and every change would be lost.
constexpr std::string_view kLargerWhenWritten = "larger than the game would write it";

bool IsLargerWhenWritten(const Tree& values) {
    return FileText(values).size() > Preferences::kLargestFile;
}

// What is not a number or a text is dropped, but kept in a copy of the file, as the next write would lose it.
void KeepPlainValues(Store& store, Tree& values, std::string_view text) {
    const auto first = std::find_if_not(values.begin(), values.end(), IsPlainValue);
    if (first == values.end()) return;
    const std::string reason = fmt::format("\"{}\" is not a number or a text", first.key());
    for (auto entry = values.begin(); entry != values.end();) {
        entry = IsPlainValue(*entry) ? std::next(entry) : values.erase(entry);
    }
    store.file->CopyAside(text, reason);
}

Store Load() {
    Store store{.file = &File()};
    const Files::Saved saved = store.file->Read();
    if (saved.outcome != Files::Saved::Outcome::Read) {
        store.wasSetAside = saved.outcome == Files::Saved::Outcome::Unreadable && !store.file->IsHeld();
        return store;
    }
    std::string reason;
    std::optional<Tree> values = CheckedValues(saved.contents, reason);
    if (!values) {
        store.wasSetAside = store.file->SetAside(reason);
        return store;
    }
    KeepPlainValues(store, *values, saved.contents);
    if (IsLargerWhenWritten(*values)) {
        store.wasSetAside = store.file->SetAside(kLargerWhenWritten);
        return store;
    }
    store.values = std::move(*values);
    return store;
}

void SaveOnFocusLossAndQuit() {
    FrameLoop::AddFocusListener([](bool hasFocus) {
        if (!hasFocus) Preferences::Save();
    });
    FrameLoop::AddQuitListener([] { Preferences::Save(); });
}

Store& GetStore() {
    if (!loadedStore) {
        static std::once_flag hooked;
        std::call_once(hooked, SaveOnFocusLossAndQuit);
        loadedStore = Load();
    }
    return *loadedStore;
}

// Null for a missing key.
const Tree& Find(std::string_view key) {
    static const Tree kMissing;
    const Tree& values = GetStore().values;
    const auto found = values.find(key);
    return found == values.end() ? kMissing : *found;
}

void Set(std::string_view key, Tree value) {
    Tree& stored = GetStore().values[key];
    if (stored != value || stored.is_number_float() != value.is_number_float()) {
        stored = std::move(value);
        GetStore().hasChanges = true;
    }
}

template <typename Number>
Number Saturate(const Tree& value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Tree& value = Find(key);
    return value.is_number_integer() ? Saturate<int>(value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Tree& value = Find(key);
    return value.is_number() ? Saturate<float>(value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Tree& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no way to write NaN or infinity.
    Set(key, std::isnan(value) ? 0.0f : Saturate<float>(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return !Find(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    if (GetStore().values.erase(key) > 0) {
        GetStore().hasChanges = true;
    }
}

std::string Preferences::GetAsText(std::string_view key) {
    const Tree& value = Find(key);
    if (value.is_number_float()) {
        return fmt::format("{}", Saturate<float>(value));
    }
    return value.is_number() ? value.dump() : GetString(key);
}

std::string Preferences::KeepAside(std::string_view key) {
    const std::string text = GetAsText(key);
    // An earlier copy of the same text is used again.
    const std::string copyKey =
        Files::AsideName(key, [&text](const std::string& name) { return GetString(name, text) == text; });
    SetString(copyKey, text);
    FileNotices::Post(FileNotices::Kind::SetAside);
    return copyKey;
}

Preferences::Outcome Preferences::Save() {
    if (!loadedStore || !loadedStore->hasChanges) return Outcome::Unchanged;
    if (!loadedStore->file->MayWrite()) return Outcome::LeftAlone;
    if (handedWriter) {
        handedWriter();
        return Outcome::Queued;
    }
    const std::optional<std::string> text = TakeText();
    if (!text) return Outcome::Failed;
    const Outcome outcome = WriteText(*text);
    loadedStore->hasChanges = outcome != Outcome::Written;
    return outcome;
}

void Preferences::SetWriter(std::function<void()> writer) {
    handedWriter = std::move(writer);
}

bool Preferences::HasChanges() {
    return loadedStore && loadedStore->hasChanges && !loadedStore->file->IsHeld();
}

bool Preferences::CanWrite() {
    const GuardedFile& file = *GetStore().file;
    return !file.IsHeld() && !file.HasFailed() && !GetStore().isTooLarge;
}

std::optional<std::string> Preferences::TakeText() {
    Store& store = GetStore();
    if (!store.file->MayWrite()) return std::nullopt;
    std::string text = FileText(store.values);
    if (text.size() > kLargestFile) {
        Log::Error(
            "[Storage]: The preferences are not written, as at {} bytes they would be larger than the game "
            "reads back.",
            text.size());
        FileNotices::Post(FileNotices::Kind::NotSaved);
        store.hasChanges = false;  // so that they are not tried again until they change
        store.isTooLarge = true;
        return std::nullopt;
    }
    store.hasChanges = false;
    store.isTooLarge = false;
    return text;
}

Preferences::Outcome Preferences::WriteText(std::string_view text) {
    switch (File().Write(text)) {
        case GuardedFile::Outcome::Written: return Outcome::Written;
        case GuardedFile::Outcome::Held: return Outcome::LeftAlone;
        case GuardedFile::Outcome::Failed: break;
    }
    return Outcome::Failed;
}

Preferences::Copy Preferences::TakeCopy(std::string_view text, std::string_view generationKey) {
    std::string reason;
    std::optional<Tree> values = text.size() > kLargestFile ? std::nullopt : CheckedValues(text, reason);
    if (!values || !std::all_of(values->begin(), values->end(), IsPlainValue) || IsLargerWhenWritten(*values)) {
        return Copy::Unreadable;
    }
    const auto generation = [generationKey](const Tree& tree) {
        const auto found = tree.find(generationKey);
        return found == tree.end() ? Tree() : *found;
    };
    Store& store = GetStore();
    if (generation(*values) == generation(store.values)) return Copy::Same;
    store.values = std::move(*values);
    store.hasChanges = true;
    if (store.wasSetAside) FileNotices::Replace(FileNotices::Kind::SetAside, FileNotices::Kind::Restored);
    return Copy::Taken;
}

void Preferences::Reload() {
    loadedStore.reset();
}
