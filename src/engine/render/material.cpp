/*
 * Reads the library of named materials once, hands out its entries as shared objects, and
 * transfers materials to and from records. A field can hold either a name, which leads to the
 * shared entry, or a whole record.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/storage/assets.h"

ENUM_NAMES(BlendMode, Opaque, Transparent, Additive)

namespace {

constexpr std::string_view kLibraryAsset = "data/materials";

using Library = std::map<std::string, MaterialPtr, std::less<>>;

// The library is read on the first call and kept until the program ends. Whoever loads a name gets
// the same object, so a change to it shows everywhere that name is used.
const Library& AllMaterials() {
    static const Library library = [] {
        Library read;
        for (const auto& [name, material] : Assets::Read<std::map<std::string, Material>>(kLibraryAsset)) {
            read.emplace(name, std::make_shared<Material>(material));
        }
        return read;
    }();
    return library;
}

}  // namespace

Material::Material() {
    // The colour lives among the property values and not in a member with a default, so it has to
    // be set here.
    SetMainColor(kWhite);
}

MaterialPtr Material::Load(std::string_view name) {
    const auto found = AllMaterials().find(name);
    if (found == AllMaterials().end()) {
        throw AssetError(std::string(kLibraryAsset) + ".json: no material is called \"" + std::string(name) + "\"");
    }
    return found->second;
}

bool Material::Exists(std::string_view name) {
    return AllMaterials().contains(name);
}

std::vector<std::string> Material::Names() {
    std::vector<std::string> names;
    for (const auto& [name, material] : AllMaterials()) names.push_back(name);
    return names;
}

MaterialPtr Material::Lit(Color color, BlendMode blend) {
    auto material = std::make_shared<Material>();
    material->SetMainColor(color);
    material->blend = blend;
    return material;
}

MaterialPtr Material::Unlit(Color color, BlendMode blend) {
    MaterialPtr material = Lit(color, blend);
    material->lit = false;
    return material;
}

void Material::Fields(Archive& archive) {
    // Both colours are kept in the property block, so they pass through local variables: these are
    // filled before the field lists run and stored again after them.
    Color color = MainColor();
    Color emission = GetColor(ShaderProperty::kEmissionColor);
    archive.FieldList("color, emission, blend, lit, twoSided, writesDepth, edge", color, emission, blend, lit, twoSided,
                      writesDepth, edge);
    archive.FieldList("texture, tiling, scroll, checkerSize, checkerColor, filled, unfilledColor", texture, tiling,
                      scroll, checkerSize, checkerColor, filled, unfilledColor);
    SetMainColor(color);
    SetColor(ShaderProperty::kEmissionColor, emission);
}

void Transfer(Archive& archive, MaterialPtr& material) {
    if (archive.IsText()) {
        const auto name = archive.As<std::string>();
        // Checked before `Load`, which throws for an unknown name. An empty name is allowed and
        // gives null.
        archive.Require(name.empty() || Material::Exists(name), "the name of a material");
        material = name.empty() ? nullptr : Material::Load(name);
        return;
    }
    // The explicit template argument matters: without it this call would choose this very function
    // again and never end.
    Transfer<Material>(archive, material);
}
