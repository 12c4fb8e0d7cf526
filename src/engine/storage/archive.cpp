/*
 * An Archive is a cursor on one JSON value, and the same calls read or write depending on whether
 * it carries a Reading. Member and Element hand out cursors further down, and Value copies at the
 * leaves. While reading, a mismatch ends in Fail, which notes the value and throws a RecordError
 * with its path. Read uses the record of visited fields to find unknown ones, and ReadWhatCan uses
 * the noted failure to drop a value and try again.
 */
#include "engine/storage/archive.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/storage/bounded_json.h"

using Json = nlohmann::ordered_json;

struct Archive::Reading {
    Json document;
    // Fields are known by their address, which holds because reading neither adds nor removes
    // values.
    std::unordered_set<const Json*> visited;
    const Json* failed = nullptr;  // where the reading stopped
};

namespace {

Json& At(void* node) {
    return *static_cast<Json*>(node);
}

std::string StepName(const Json& container, const std::string& key) {
    return container.is_array() ? "[" + key + "]" : "." + key;
}

// The steps from `from` down to the first value that `matches`.
bool FindPath(const Json& from, const std::function<bool(const Json&, const Json&)>& matches, std::string& path) {
    if (!from.is_structured()) return false;
    for (const auto& entry : from.items()) {
        if (!matches(from, entry.value()) && !FindPath(entry.value(), matches, path)) continue;
        // The path is put together from the inside out on the way back: \".x\", then \"[2].x\",
        // then \".list[2].x\".
        path.insert(0, StepName(from, entry.key()));
        return true;
    }
    return false;
}

std::string Printable(const std::string& path) {
    if (path.empty()) return "the top level";
    return path.starts_with('.') ? path.substr(1) : path;
}

std::string Dump(const Json& value, int indent = -1) {
    // Bytes that are not valid UTF-8 are replaced; the library's default would be to throw.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json Parse(std::string_view text) {
    return ParseBounded<Json>(text, /*ignoreComments=*/true);
}

// Takes a value out of the object or the list that holds it. False when it is the document itself, or not in it.
bool Drop(Json& from, const Json* value) {
    if (!from.is_structured()) return false;
    for (auto entry = from.begin(); entry != from.end(); ++entry) {
        if (&*entry == value) {
            // Erasing ends the validity of the iterator and shifts the later neighbours, so the
            // search must return at once.
            from.erase(entry);
            return true;
        }
        if (Drop(*entry, value)) return true;
    }
    return false;
}

}  // namespace

void Archive::Read(std::string_view json, UnknownFields unknownFields, const std::function<void(Archive&)>& reader) {
    Reading reading{Parse(json), {}};
    Archive root(&reading.document, &reading);
    reader(root);
    if (unknownFields == UnknownFields::Ignore) return;

    const auto isUnknown = [&](const Json& container, const Json& value) {
        // Only Member marks a field as visited; asking Has is not enough. List entries have no
        // name and are never unknown themselves, but the records inside them are searched.
        return container.is_object() && !reading.visited.contains(&value);
    };
    std::string path;
    if (FindPath(reading.document, isUnknown, path)) throw RecordError(Printable(path) + ": no such field");
}

void Archive::ReadWhatCan(std::string_view json, const std::function<void(Archive&)>& reader) {
    Reading reading{Parse(json), {}};
    for (int dropped = 0;; ++dropped) {
        try {
            Archive root(&reading.document, &reading);
            reader(root);
            return;
        } catch (const RecordError&) {
            // After 64 values have been dropped, the 65th failure goes out to the caller. So does
            // one at the top level, which has no container to be taken from, and one that did not
            // come through Fail.
            if (dropped == kMostDropped || !Drop(reading.document, reading.failed)) throw;
            // The erasure may have moved values, so the old addresses mean nothing to the next
            // round.
            reading.visited.clear();
            reading.failed = nullptr;
        }
    }
}

std::string Archive::Write(const std::function<void(Archive&)>& writer, bool pretty) {
    Json document;
    Archive root(&document, nullptr);
    writer(root);
    return Dump(document, pretty ? 2 : -1);
}

std::string Archive::Path() const {
    std::string path;
    const auto isThis = [this](const Json& /*container*/, const Json& value) { return &value == node; };
    // The document itself is never matched, only what it contains, so an empty path stands for the
    // top level. While writing there is no document to search, and the result is the same.
    if (reading) FindPath(reading->document, isThis, path);
    return Printable(path);
}

void Archive::Fail(std::string_view what) const {
    if (reading) reading->failed = &At(node);
    // A single value is quoted, up to 80 bytes of it; for a list or a record the path has to do.
    const std::string found = At(node).is_structured() ? "" : ", found " + ToJson().substr(0, 80);
    throw RecordError(fmt::format("{}: expected {}{}", Path(), what, found));
}

void Archive::Require(bool condition, std::string_view what) const {
    if (reading && !condition) Fail(what);
}

bool Archive::IsNull() const {
    return reading && At(node).is_null();
}
bool Archive::IsBool() const {
    return reading && At(node).is_boolean();
}
bool Archive::IsNumber() const {
    return reading && At(node).is_number();
}
bool Archive::IsText() const {
    return reading && At(node).is_string();
}
bool Archive::IsList() const {
    return reading && At(node).is_array();
}
bool Archive::IsRecord() const {
    return reading && At(node).is_object();
}
bool Archive::Has(std::string_view name) const {
    return IsRecord() && At(node).contains(std::string(name));
}

void Archive::BeginRecord() {
    Require(IsRecord(), "a record in { }");
    // Takes effect only while writing, when a new place is still null; a reading has already
    // failed above.
    if (!At(node).is_object()) At(node) = Json::object();
}

Archive Archive::Member(std::string_view name) {
    BeginRecord();
    // The failure is noted at the record, not at the missing field, so ReadWhatCan drops the whole
    // record.
    if (reading && !Has(name)) Fail(fmt::format("a field \"{}\"", name));
    // Adds the field while writing, which may move its neighbours: finish with one member before
    // asking for the next.
    Json& member = At(node)[std::string(name)];
    if (reading) reading->visited.insert(&member);
    return {&member, reading};
}

std::vector<std::string> Archive::MemberNames() const {
    Require(IsRecord(), "a record in { }");
    std::vector<std::string> names;
    for (const auto& entry : At(node).items()) names.push_back(entry.key());
    return names;
}

void Archive::BeginList() {
    Require(IsList(), "a list in [ ]");
    if (!At(node).is_array()) At(node) = Json::array();
}

std::size_t Archive::ListSize() const {
    Require(IsList(), "a list in [ ]");
    return At(node).size();
}

Archive Archive::Element(std::size_t index) {
    BeginList();
    if (reading && index >= ListSize()) Fail(fmt::format("a list of at least {} entries", index + 1));
    // While writing, the library fills a gap with nulls: index 2 in an empty list makes three
    // entries.
    return {&At(node)[index], reading};
}

void Archive::Value(bool& value) {
    if (!reading) {
        At(node) = value;
        return;
    }
    Require(IsBool(), "true or false");
    value = At(node).get<bool>();
}

void Archive::Value(std::int64_t& value) {
    if (!reading) {
        At(node) = value;
        return;
    }
    // The parser keeps numbers above the signed range as unsigned, and converting
    // 9223372036854775808 would turn it negative.
    const bool isTooLarge = At(node).is_number_unsigned() && At(node).get<std::uint64_t>() > INT64_MAX;
    Require(At(node).is_number_integer() && !isTooLarge, "a whole number");
    value = At(node).get<std::int64_t>();
}

void Archive::Value(float& value) {
    double wide = 0.0;
    if (!reading) {
        // By way of its shortest text, so that 0.1f is written as 0.1.
        const std::string text = fmt::format("{}", value);
        std::from_chars(text.data(), text.data() + text.size(), wide);
    }
    Value(wide);
    if (!reading) return;
    // 1e39 fits a double but is infinite as a float.
    Require(std::isfinite(static_cast<float>(wide)), "a smaller number");
    value = static_cast<float>(wide);
}

void Archive::Value(double& value) {
    if (!reading) {
        // JSON has no form for infinity or NaN. The library would write null, which the reading
        // below refuses.
        At(node) = std::isfinite(value) ? value : 0.0;
        return;
    }
    Require(IsNumber(), "a number");
    value = At(node).get<double>();
}

void Archive::Value(std::string& value) {
    if (!reading) {
        At(node) = value;
        return;
    }
    Require(IsText(), "a text in quotes");
    value = At(node).get<std::string>();
}

std::string Archive::ToJson() const {
    return Dump(At(node));
}

std::string_view Archive::TakeName(std::string_view& names) {
    // Leading separators go first, so \"a, b\" yields \"a\" and leaves \", b\", then yields \"b\",
    // and after that an empty name. The names are views into the caller's text.
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}
