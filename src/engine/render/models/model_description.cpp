/*
 * Reads model files, and the built-in shapes written as JSON in kBuiltInModels, into
 * ModelDescriptions. ReadModel is the way in: it returns a cached description or has
 * ReadDescription make one, which starts from a copy of the base, reached through ReadModel again,
 * and lays its own colours, fields, bones and parts over it. ReadPart, ReadKind and ReadParts call
 * one another down nested groups, passing along a source text that says where a part was written.
 * A model that a part includes is checked for existence here but not read.
 */
#include "engine/render/models/model_description.h"

#include <algorithm>
#include <set>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/storage/assets.h"

namespace {

using Kind = ModelPart::Kind;

constexpr int kMostCopies = 4096;
constexpr int kMostSides = 128;

// A ring of 4 sides has its corners on the outer radius, so 0.70710678, half the diagonal of a
// unit square, makes a quad 1 unit wide.
const std::map<std::string, std::string_view> kBuiltInModels{
    {"box", R"({"parts": [{"box": 1, "round": 0}]})"},
    {"cylinder", R"({"parts": [{"cylinder": [0.5, 1], "round": 0, "sides": 24}]})"},
    {"disc", R"({"shadow": false, "parts": [{"ring": [0, 0.5], "sides": 48}]})"},
    {"quad", R"({"shadow": false, "parts": [{"ring": [0, 0.70710678], "sides": 4}]})"},
    {"sphere", R"({"parts": [{"sphere": 0.5, "sides": 24}]})"},
};

// A field that may be one value or a list of them.
template <class T>
void ReadOneOrMany(Archive& archive, std::string_view name, std::vector<T>& values) {
    if (!archive.Has(name)) return;
    Archive member = archive.Member(name);
    values = member.IsList() ? member.As<std::vector<T>>() : std::vector{member.As<T>()};
}

std::string ReadModelName(Archive field) {
    auto name = field.As<std::string>();
    field.Require(Mesh::Exists(name), "the name of a model");
    return name;
}

void ReadSize(Archive field, ModelPart& part) {
    if (part.kind == Kind::Box || part.kind == Kind::Wedge || part.kind == Kind::Sphere) {
        part.size = field.As<Vector3>();
    } else {
        part.size = {field.As<Vector2>(), 1.0f};
    }
    const bool startsAtCentre = part.kind == Kind::Ring && part.size.x == 0.0f;
    field.Require((part.size.x > 0.0f || startsAtCentre) && part.size.y > 0.0f && part.size.z > 0.0f, "sizes above 0");
}

std::vector<ModelPart> ReadParts(Archive list, const std::string& source);

void ReadKind(Archive& archive, ModelPart& part) {
    static const std::map<std::string_view, Kind> kinds{
        {"parts", Kind::Group},   {"model", Kind::Model},     {"box", Kind::Box},           {"wedge", Kind::Wedge},
        {"sphere", Kind::Sphere}, {"capsule", Kind::Capsule}, {"cylinder", Kind::Cylinder}, {"cone", Kind::Cone},
        {"torus", Kind::Torus},   {"ring", Kind::Ring}};
    const auto isGiven = [&archive](const auto& kind) { return archive.Has(kind.first); };
    // The key gives both the kind and its size or content, so a part with none or with two is
    // refused.
    archive.Require(std::count_if(kinds.begin(), kinds.end(), isGiven) == 1,
                    "one of box, wedge, sphere, capsule, cylinder, cone, torus, ring, model and parts");

    const auto& [key, kind] = *std::find_if(kinds.begin(), kinds.end(), isGiven);
    part.kind = kind;
    if (kind == Kind::Group) {
        part.parts = ReadParts(archive.Member(key), part.source + ".parts");
    } else if (kind == Kind::Model) {
        part.model = ReadModelName(archive.Member(key));
    } else {
        ReadSize(archive.Member(key), part);
    }
}

void CheckPart(const Archive& archive, const ModelPart& part) {
    const bool isRod = part.kind == Kind::Capsule || part.kind == Kind::Cylinder || part.kind == Kind::Cone;
    archive.Require(!part.to || (isRod && Distance(part.at, *part.to) > 0.001f),
                    R"("to" only on a capsule, cylinder or cone, and away from "at")");
    archive.Require(part.mirror.size() <= 3 && part.mirror.find_first_not_of("xyz") == std::string::npos,
                    R"(a "mirror" made of x, y and z)");
    // 0 stands for sides that were not given, which HandDownSides may fill in later.
    archive.Require(part.sides == 0 || (part.sides >= 3 && part.sides <= kMostSides), R"(3 to 128 "sides")");
    archive.Require(part.arc.value_or(1.0f) > 0.0f, R"(an "arc" above 0)");
    archive.Require(part.scale.x * part.scale.y * part.scale.z != 0.0f, R"(a "scale" that is not 0)");
    archive.Require(part.taper.x >= 0.0f && part.taper.y >= 0.0f, R"(a "taper" of 0 or more)");

    std::int64_t copies = 1;
    for (const PartRepeat& repeat : part.repeats) {
        copies *= repeat.count;
        // Checked after each factor, so the product cannot run far beyond the limit: 64 times 64
        // passes, and 64 times 65, which is 4160, is refused.
        archive.Require(copies >= 1 && copies <= kMostCopies && repeat.grow > 0.0f,
                        R"(a "repeat" of 1 to 4096 copies that "grow" by more than 0)");
    }
}

// Boxes are left alone: their corners follow the detail.
void HandDownSides(ModelPart& group) {
    // Inner groups are done first, while they are read, so the nearest count wins. With 12 on the
    // outer group, an inner group without a count takes 12 and passes it on, and a cone that gives
    // 6 keeps 6.
    for (ModelPart& part : group.parts) {
        if (part.sides == 0 && part.kind != Kind::Box && part.kind != Kind::Wedge) part.sides = group.sides;
        HandDownSides(part);
    }
}

ModelPart ReadPart(Archive archive, std::string source) {
    ModelPart part;
    part.source = std::move(source);
    archive.BeginRecord();
    // `source` must be set by now, as ReadKind builds the inner parts' sources from it, such as
    // "models/x.json: parts[2].parts[0]".
    ReadKind(archive, part);
    part.Fields(archive);
    ReadOneOrMany(archive, "color", part.color);
    ReadOneOrMany(archive, "repeat", part.repeats);
    CheckPart(archive, part);
    HandDownSides(part);
    return part;
}

std::vector<ModelPart> ReadParts(Archive list, const std::string& source) {
    std::vector<ModelPart> parts;
    for (std::size_t index = 0; index < list.ListSize(); ++index) {
        parts.push_back(ReadPart(list.Element(index), source + "[" + std::to_string(index) + "]"));
    }
    return parts;
}

// A bone that the model has already, from its base or as a mirror image, is moved.
void SetBone(std::vector<ModelBone>& bones, const ModelBone& bone) {
    // The entry is replaced where it stands, parent included, so bones listed after it still find
    // it earlier in the list; a new bone goes to the end.
    const auto same = std::find_if(bones.begin(), bones.end(), [&](const ModelBone& b) { return b.name == bone.name; });
    (same != bones.end() ? *same : bones.emplace_back()) = bone;
}

void ReadBones(Archive record, std::vector<ModelBone>& bones) {
    for (const std::string& name : record.MemberNames()) {
        Archive entry = record.Member(name);
        entry.Require(entry.IsList() && (entry.ListSize() == 3 || entry.ListSize() == 4),
                      "[x, y, z] or [parent, x, y, z]");
        const std::size_t first = entry.ListSize() - 3;
        ModelBone bone{name, first == 1 ? entry.Element(0).As<std::string>() : "", kZero};
        for (int axis = 0; axis < 3; ++axis) entry.Element(first + axis).Value(bone.at[axis]);
        SetBone(bones, bone);

        const std::string twin = MirroredBoneName(name);
        // An entry "HandL" of ["ArmL", 0.2, 1, 0] also makes "HandR" under "ArmR" at (-0.2, 1, 0),
        // unless the record has its own "HandR".
        if (twin != name && !record.Has(twin)) {
            SetBone(bones, {twin, MirroredBoneName(bone.parent), {-bone.at.x, bone.at.y, bone.at.z}});
        }
    }
}

std::size_t RemoveParts(std::vector<ModelPart>& parts, const std::string& name) {
    std::size_t removed = std::erase_if(parts, [&name](const ModelPart& part) { return part.name == name; });
    // A removed group counts once, whatever it held; the search goes on inside the parts that are
    // left.
    for (ModelPart& part : parts) removed += RemoveParts(part.parts, name);
    return removed;
}

ModelDescription ReadDescription(Archive& archive, const std::string& source) {
    archive.BeginRecord();
    ModelDescription model =
        archive.Has("base") ? ReadModel(ReadModelName(archive.Member("base"))) : ModelDescription{};
    model.source = source;

    std::vector<std::string> without;
    ReadOneOrMany(archive, "without", without);
    // Runs before the model's own parts are added, so a new part may take the name of a removed
    // one.
    for (const std::string& name : without) {
        if (RemoveParts(model.parts, name) == 0)
            archive.Member("without").Fail("names of the base's parts, not " + name);
    }

    ColorNames colors;
    archive.Field("colors", colors);
    // The merge adds only names that are lacking, so the model's own colours win over the base's.
    colors.merge(model.colors);
    model.colors = std::move(colors);

    model.Fields(archive);
    archive.Require(model.scale > 0.0f, R"(a "scale" above 0)");
    if (!model.material.empty() && !Material::Exists(model.material))
        archive.Member("material").Fail("the name of a material");
    if (archive.Has("bones")) ReadBones(archive.Member("bones"), model.bones);
    if (archive.Has("parts")) {
        const std::vector<ModelPart> parts = ReadParts(archive.Member("parts"), source + ": parts");
        model.parts.insert(model.parts.end(), parts.begin(), parts.end());
    }
    return model;
}

}  // namespace

const ModelDescription& ReadModel(const std::string& name) {
    // References handed out stay valid, because a std::map does not move its entries when others
    // are added.
    static std::map<std::string, ModelDescription> models;
    static std::set<std::string> beingRead;
    if (const auto found = models.find(name); found != models.end()) return found->second;

    const std::string asset = "models/" + name;
    // Reading a base comes back here, so a name still in the set closes a circle of bases.
    if (!beingRead.insert(name).second) throw AssetError(asset + ".json: base: the model is its own base");
    const auto read = [&](Archive& archive) { models.emplace(name, ReadDescription(archive, asset + ".json")); };
    try {
        if (const auto builtIn = kBuiltInModels.find(name); builtIn != kBuiltInModels.end()) {
            Archive::Read(builtIn->second, Archive::UnknownFields::Refuse, read);
        } else {
            Assets::Parse(asset, read);
        }
    } catch (...) {
        // Forgets the name so that a later call reads the model anew, also when the failure came
        // after the entry was stored.
        beingRead.erase(name);
        models.erase(name);
        throw;
    }
    beingRead.erase(name);
    return models.at(name);
}

bool IsBuiltInModel(const std::string& name) {
    return kBuiltInModels.contains(name);
}

// Swaps a last L for R and back, so "ArmL" gives "ArmR". Other names, and an empty one, come back
// unchanged, which ReadBones takes as having no twin.
std::string MirroredBoneName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}
