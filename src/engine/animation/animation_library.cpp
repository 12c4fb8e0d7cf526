/*
 * Keeps the clips and graphs that have been read under full names such as "chest/open", and reads
 * a file when a name from it is first missed. A request goes through Demand to Find, which loads
 * the file and looks again, while ReadFile fills the shelves. Names inside a file are resolved
 * through Find as well, so one file can pull in another. Entries are never removed and a map does
 * not move them, so the pointers that graphs keep to clips stay valid.
 */
#include "engine/animation/animation_library.h"

#include <fmt/format.h>

#include <set>

#include "engine/animation/animation_graph.h"
#include "engine/storage/assets.h"

namespace {

constexpr std::string_view kFolder = "animations/";

template <class Entry>
using Shelf = std::map<std::string, Entry, std::less<>>;

struct Library {
    std::set<std::string> files;
    Shelf<AnimationClip> clips;
    Shelf<AnimationGraph> graphs;
};

Library& GetLibrary() {
    // Never deleted, so that objects destroyed as the process ends can still refer to its entries.
    static auto* library = new Library;
    return *library;
}

void ReadFile(const std::string& file, Archive& archive);

void LoadFile(const std::string& file) {
    const std::string asset = std::string(kFolder) + file;
    // A file that does not exist is no error here: the second lookup in Find fails, and Demand or
    // Resolve reports the name.
    if (GetLibrary().files.contains(file) || !Assets::Exists(asset + ".json")) return;
    Assets::Parse(asset, [&](Archive& archive) { ReadFile(file, archive); });
}

template <class Entry>
const Entry* Find(const Shelf<Entry>& shelf, std::string_view name) {
    // The file is all that precedes the last slash: "enemies/gunman/run" loads "enemies/gunman".
    if (!shelf.contains(name)) LoadFile(std::string(name.substr(0, name.rfind('/'))));
    const auto found = shelf.find(name);
    return found == shelf.end() ? nullptr : &found->second;
}

template <class Entry>
const Entry& Demand(const Shelf<Entry>& shelf, std::string_view name, std::string_view kind) {
    if (const Entry* entry = Find(shelf, name)) return *entry;
    throw AssetError(fmt::format("{}{}: no such {}", kFolder, name, kind));
}

// Inside a file, a name without a slash means an entry further up in that file.
template <class Entry>
const Entry& Resolve(const Shelf<Entry>& shelf, const std::string& file, Archive& place, std::string_view expected) {
    const auto name = place.As<std::string>();
    const Entry* entry = Find(shelf, name.find('/') == std::string::npos ? file + "/" + name : name);
    if (!entry) place.Fail(expected);
    return *entry;
}

template <class Entry, class... Finders>
void ReadSection(Shelf<Entry>& shelf, const std::string& file, Archive section, const Finders&... finders) {
    for (const std::string& name : section.MemberNames()) {
        Archive place = section.Member(name);
        Entry entry;
        entry.Read(place, finders...);
        // Shelved only once read in full, so an entry cannot refer to itself. If the name is
        // already taken, emplace keeps the older entry.
        shelf.emplace(fmt::format("{}/{}", file, name), std::move(entry));
    }
}

void ReadFile(const std::string& file, Archive& archive) {
    Library& library = GetLibrary();
    // Marked before its contents are read. Otherwise a file that asks for a missing entry of its
    // own, or two files that refer to each other, would be loaded again without end.
    library.files.insert(file);
    const AnimationClip::Finder findClip = [&](Archive& name) -> const AnimationClip& {
        return Resolve(library.clips, file, name, "the name of a clip");
    };
    const AnimationGraph::Finder findGraph = [&](Archive& name) -> const AnimationGraph& {
        return Resolve(library.graphs, file, name, "the name of a graph");
    };
    archive.BeginRecord();
    // Clips go first, because the graphs of the same file look them up while being read.
    if (archive.Has("clips")) ReadSection(library.clips, file, archive.Member("clips"), findClip);
    if (archive.Has("graphs")) ReadSection(library.graphs, file, archive.Member("graphs"), findClip, findGraph);
}

}  // namespace

const AnimationClip& AnimationLibrary::Clip(std::string_view name) {
    return Demand(GetLibrary().clips, name, "clip");
}

const AnimationGraph& AnimationLibrary::Graph(std::string_view name) {
    return Demand(GetLibrary().graphs, name, "graph");
}

void AnimationLibrary::LoadAll() {
    for (const std::string& asset : Assets::List("animations", ".json")) LoadFile(asset.substr(kFolder.size()));
}

void AnimationLibrary::AddFile(std::string_view file, std::string_view json) {
    // ReadFile marks the name as read, so a file of that name on disk is not loaded afterwards.
    Archive::Read(json, Archive::UnknownFields::Refuse,
                  [&](Archive& archive) { ReadFile(std::string(file), archive); });
}
