#include "engine/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace {

using Tree = nlohmann::json;

struct Store {
    std::filesystem::path file;
    Tree values = Tree::object();
    bool hasChanges = false;
    bool isBlockedByUnreadableFile = false;
};

std::optional<Store> loadedStore;
std::function<void()> handedWriter;

bool IsPlainValue(const Tree& value) {
    return value.is_number() || value.is_string();
}

std::filesystem::path FilePath() {
    return DataFolder::Path() / "preferences.json";
}

Store Load() {
    Store store{.file = FilePath()};
    if (!Files::Exists(store.file)) {
        return store;
    }
    Tree values = Tree::parse(Files::Read(store.file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (values.is_object() && std::all_of(values.begin(), values.end(), IsPlainValue)) {
        store.values = std::move(values);
    } else {
        store.isBlockedByUnreadableFile = !Files::MoveAside(store.file, "not a JSON object of numbers and texts");
    }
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

bool Preferences::Save() {
    if (!loadedStore || !loadedStore->hasChanges) {
        return true;
    }
    if (handedWriter) {
        handedWriter();
        return true;
    }
    const std::optional<std::string> text = TakeText();
    if (!text) return false;
    loadedStore->hasChanges = !WriteText(*text);
    return !loadedStore->hasChanges;
}

void Preferences::SetWriter(std::function<void()> writer) {
    handedWriter = std::move(writer);
}

bool Preferences::HasChanges() {
    return loadedStore && loadedStore->hasChanges;
}

std::optional<std::string> Preferences::TakeText() {
    Store& store = GetStore();
    if (store.isBlockedByUnreadableFile && Files::Exists(store.file) &&
        !Files::MoveAside(store.file, "it could not be read at the start")) {
        return std::nullopt;
    }
    store.isBlockedByUnreadableFile = false;
    store.hasChanges = false;
    return store.values.dump(2, ' ', false, Tree::error_handler_t::replace) + "\n";
}

bool Preferences::WriteText(std::string_view text) {
    return Files::Replace(FilePath(), text);
}

bool Preferences::AdoptIfNewer(std::string_view text, std::string_view generationKey) {
    Tree values = Tree::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!values.is_object() || !std::all_of(values.begin(), values.end(), IsPlainValue)) return false;
    const auto generation = [generationKey](const Tree& tree) {
        const auto found = tree.find(generationKey);
        return found != tree.end() && found->is_number_integer() ? found->get<std::int64_t>() : std::int64_t{0};
    };
    Store& store = GetStore();
    if (generation(values) <= generation(store.values)) return false;
    store.values = std::move(values);
    store.hasChanges = true;
    return true;
}

void Preferences::Reload() {
    loadedStore.reset();
}
