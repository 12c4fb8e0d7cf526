/*
 * Loads the table of layers once, at first use, and answers from it which number a name has and
 * which layers meet. Reading checks the entries, then fills two arrays indexed by layer number,
 * which the lookups use. Masks are stored as names, so renumbering a layer in the table does not
 * change what a saved mask means.
 */
#include "engine/physics/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/assets.h"

namespace {

struct LayerEntry {
    int number = 0;
    std::string name;
    std::vector<std::string> meets;

    FIELDS(number, name, meets)

    void AfterRead(Archive& archive) const {
        // The number is used as an array index and as a bit position in a 32-bit mask.
        archive.Require(number >= 0 && number < Layers::kCount, "a number from 0 to 31");
        archive.Require(!name.empty(), "a name");
    }
};

struct LayerTable {
    std::vector<LayerEntry> layers;
    std::array<std::string, Layers::kCount> names;
    std::array<LayerMask, Layers::kCount> metBy;

    FIELDS(layers)

    std::optional<int> Find(std::string_view name) const {
        const auto* const found = std::ranges::find(names, name);
        // Numbers without a layer hold an empty name, so a search for an empty one would otherwise
        // find the first unused number.
        if (name.empty() || found == names.end()) return std::nullopt;
        return static_cast<int>(found - names.begin());
    }

    void AfterRead(Archive& archive) {
        for (const LayerEntry& layer : layers) {
            const bool isNew = names[layer.number].empty() && !Find(layer.name);
            archive.Require(isNew, fmt::format("a number and a name of its own for '{}'", layer.name));
            names[layer.number] = layer.name;
        }
        // A second pass, because a layer may name one that is listed after it.
        for (const LayerEntry& layer : layers) {
            for (const std::string& name : layer.meets) {
                const std::optional<int> other = Find(name);
                if (!other) archive.Fail(fmt::format("a layer '{}' for '{}' to meet", name, layer.name));
                metBy[layer.number] = metBy[layer.number] | LayerMask::Only(*other);
                // Meeting goes both ways, so one side naming the other is enough: if layer 2 lists
                // layer 5, metBy[2] gains bit 5 and metBy[5] gains bit 2.
                metBy[*other] = metBy[*other] | LayerMask::Only(layer.number);
            }
        }
    }
};

const LayerTable& Table() {
    static const LayerTable& table = Assets::Load<LayerTable>("data/layers");
    return table;
}

}  // namespace

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Only(Layers::Number(name));
    return mask;
}

// When writing, a bit whose number has no layer in the table is left out, and the mask itself
// stays as it was. When reading, the mask is rebuilt from the names alone.
void Transfer(Archive& archive, LayerMask& mask) {
    std::vector<std::string> names;
    for (const LayerEntry& layer : Table().layers) {
        if (mask.Has(layer.number)) names.push_back(layer.name);
    }
    Transfer(archive, names);
    if (!archive.IsReading()) return;

    mask = {};
    for (const std::string& name : names) {
        const std::optional<int> layer = Table().Find(name);
        if (!layer) archive.Fail(fmt::format("names of layers, which '{}' is not", name));
        mask = mask | LayerMask::Only(*layer);
    }
}

int Layers::Number(std::string_view name) {
    const std::optional<int> layer = Table().Find(name);
    if (!layer) throw AssetError(fmt::format("data/layers.json: layers: expected one named '{}'", name));
    return *layer;
}

std::string_view Layers::Name(int layer) {
    // All().Has() serves as the range check, since Only() gives no bit for a number outside 0 to
    // 31; -1 or 32 never reaches the array.
    return LayerMask::All().Has(layer) ? Table().names[layer] : std::string_view();
}

LayerMask Layers::MetBy(int layer) {
    return LayerMask::All().Has(layer) ? Table().metBy[layer] : LayerMask();
}
