/*
 * Turns a model's description into vertices and indices by walking its tree of parts. BuildModel
 * makes the bones first, since vertices store bone numbers, and then runs MakeGeometry once per
 * form. In ModelBuilder, AddModel, AddCopies and AddCopy call one another down groups and included
 * models, handing on a Context by value so that a change reaches inner parts and not siblings,
 * until AddShape appends a finished shape to `geometry`. The walk and its random draws do not
 * depend on the form, so the copies in a coarse form lie where the full form has them.
 */
#include "engine/render/models/model_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/color_scope.h"
#include "engine/render/models/part_shape.h"
#include "engine/storage/assets.h"

namespace {

constexpr int kDeepestInclude = 16;
constexpr std::size_t kMostVertices = 2'000'000;
constexpr float kShadowDetail = 0.55f;
constexpr float kDistantDetail = 0.7f;    // of a figure at the size at which a room shows it
constexpr float kSmallestCaster = 0.22f;  // units across; a smaller part's shadow would be a speck

// What a part takes over from the parts and models around it.
struct Context {
    Matrix4 matrix{1.0f};
    // Points at a ColorScope on the stack of the caller that set it, so a Context must not outlive
    // that call.
    const ColorScope* colors = nullptr;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string bone;
    bool boneIsFixed = false;  // inside a model that was included onto a bone
    // True inside an odd number of mirrorings along x, where bones named for the left and right
    // trade places.
    bool swapsSides = false;
    float glow = 0.0f;
    float shade = 1.0f;
    float detail = 1.0f;
    bool flat = false;
    bool shadow = true;
    int includeDepth = 0;
};

Matrix4 Placement(Vector3 at, Vector3 degrees, Vector3 scale) {
    return glm::scale(glm::translate(Matrix4(1.0f), at) * glm::mat4_cast(Euler(degrees)), scale);
}

// The places of a part's copies, each relative to the enclosing part.
std::vector<Matrix4> RepeatPlaces(const ModelPart& part) {
    // `at` is part of the place, so a repeat's turn swings the copies around the enclosing part's
    // origin: (2, 0, 0) with four copies turned by 90 degrees about y gives a ring of radius 2.
    std::vector<Matrix4> places{glm::translate(Matrix4(1.0f), part.at)};
    // A later repeat copies the whole pattern so far: counts of 3 and 4 give 12 places.
    for (const PartRepeat& repeat : part.repeats) {
        std::vector<Matrix4> more;
        for (int copy = 0; copy < repeat.count; ++copy) {
            const auto times = static_cast<float>(copy);
            const Matrix4 shift = Placement(repeat.step * times, repeat.turn * times, Vector3(1.0f));
            for (const Matrix4& place : places) {
                // The growth stands on the right, so it enlarges a copy about its own origin
                // without moving it. Copy 0 is neither shifted nor scaled.
                more.push_back(glm::scale(shift * place, Vector3(std::pow(repeat.grow, times))));
            }
        }
        places = std::move(more);
    }
    return places;
}

// The scales that give a part and its mirror images.
std::vector<Vector3> MirrorScales(const std::string& axes) {
    std::vector<Vector3> scales{Vector3(1.0f)};
    for (const char axis : axes) {
        // Loops over a copy because the list grows inside: "xz" gives (1, 1, 1), (-1, 1, 1), (1,
        // 1, -1) and (-1, 1, -1).
        for (Vector3 scale : std::vector(scales)) {
            scale[axis - 'x'] = -1.0f;
            scales.push_back(scale);
        }
    }
    return scales;
}

// Where a vertex lies on the face of the shape's box that it is turned towards.
Vector2 BoxUv(Vector3 fraction, Vector3 normal) {
    const Vector3 weight = glm::abs(normal);
    if (weight.y >= std::max(weight.x, weight.z)) {
        return {fraction.x, fraction.z};
    }
    return {weight.x > weight.z ? fraction.z : fraction.x, fraction.y};
}

class ModelBuilder {
public:
    ModelBuilder(const std::vector<Bone>& bones, bool forShadow, float formDetail)
        : bones(bones), forShadow(forShadow), formDetail(formDetail) {}

    void AddModel(const ModelDescription& model, Context context) {
        const ColorScope colors = context.colors->With(model.colors, model.source);
        context.colors = &colors;
        context.matrix = glm::scale(context.matrix, Vector3(model.scale));
        context.detail *= model.detail;
        context.shadow = context.shadow && model.shadow;
        for (const ModelPart& part : model.parts) {
            AddCopies(part, context);
        }
    }

    Geometry geometry;

private:
    void AddCopies(const ModelPart& part, Context context) {
        const ColorScope colors = context.colors->With(part.colors, part.source);
        context.colors = &colors;
        context.glow = part.glow.value_or(context.glow);
        context.shade = part.shade.value_or(context.shade);
        // Detail multiplies down the tree, whereas glow, shade, flat and shadow replace what was
        // handed in: 0.5 inside 0.5 makes 0.25.
        context.detail *= part.detail.value_or(1.0f);
        context.flat = part.flat.value_or(context.flat);
        context.shadow = part.shadow.value_or(context.shadow);
        if (part.bone && !context.boneIsFixed) {
            SetBone(part, context);
        }

        for (const Vector3 mirror : MirrorScales(part.mirror)) {
            for (const Matrix4& place : RepeatPlaces(part)) {
                Context copy = context;
                // Read from the right: the copy is posed about its own origin, put in its place,
                // mirrored in the enclosing part's space, and then carried along by what encloses
                // it.
                copy.matrix = glm::scale(context.matrix, mirror) * place * JitteredPose(part);
                copy.swapsSides = context.swapsSides != (mirror.x < 0.0f);
                if (!part.color.empty()) {
                    copy.color = colors.Resolve(part.color[NextRandom() % part.color.size()], part.source + ".color");
                }
                AddCopy(part, copy);
            }
        }
    }

    // An included model may name bones that this one lacks; its parts then stay where the including part is.
    void SetBone(const ModelPart& part, Context& context) const {
        if (BoneNumber(*part.bone) != 0) {
            context.bone = *part.bone;
            context.boneIsFixed = part.kind == ModelPart::Kind::Model;
        } else if (context.includeDepth == 0) {
            throw AssetError(part.source + ".bone: expected a bone of the model, not \"" + *part.bone + "\"");
        }
    }

    void AddCopy(const ModelPart& part, Context context) {
        if (geometry.vertices.size() > kMostVertices) {
            throw AssetError(part.source + ": expected fewer copies; the model has too many vertices");
        }
        if (part.kind == ModelPart::Kind::Model) {
            // A circle of included models is found by its depth, as ReadModel catches circles of
            // bases alone. The 17th nested include fails.
            if (++context.includeDepth > kDeepestInclude) {
                throw AssetError(part.source + ".model: \"" + part.model + "\" includes itself");
            }
            AddModel(ReadModel(part.model), context);
        } else if (part.kind == ModelPart::Kind::Group) {
            for (const ModelPart& inner : part.parts) {
                AddCopies(inner, context);
            }
        } else if (context.shadow || !forShadow) {
            // A shape that is scaled up is cut as finely as one written at that size.
            const float growth = std::cbrt(std::abs(glm::determinant(glm::mat3(context.matrix))));
            // Growth is the mean scale: 4 along each axis has a determinant of 64, a growth of 4
            // and so twice the detail.
            const float detail = context.detail * std::sqrt(growth);
            // A figure's shadow is small, and it is drawn anew in every frame.
            const PartStyle style{.flat = context.flat && !forShadow, .outlineOnly = forShadow && !bones.empty()};
            AddShape(MakePartShape(part, detail, formDetail, style), context);
        }
    }

    void AddShape(const Shape& shape, const Context& context) {
        const glm::mat3 linear(context.matrix);
        const Bounds box = Bounds::Around(shape.positions);
        // Measured along the box's diagonal after scaling: a cube of 0.1 measures 0.17 and is left
        // out, one of 0.2 measures 0.35 and stays.
        if (forShadow && glm::length(linear * box.Size()) < kSmallestCaster) {
            return;
        }

        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        // A copy mirrored along x follows the twin bone, "ArmR" for "ArmL", and keeps the named
        // bone where the model lacks the twin.
        const int mirroredBone = context.swapsSides ? BoneNumber(MirroredBoneName(context.bone)) : 0;
        const int bone = mirroredBone != 0 ? mirroredBone : BoneNumber(context.bone);
        for (std::size_t index = 0; index < shape.positions.size(); ++index) {
            // The floor on the size keeps a flat shape from dividing by 0; its fraction along that
            // axis is 0.
            const Vector3 fraction = (shape.positions[index] - box.min) / glm::max(box.Size(), 1e-6f);
            // Runs from the shade at the bottom of the shape's own box to 1 at its top: 0.6
            // becomes 0.8 halfway up.
            const float shade = glm::mix(context.shade, 1.0f, fraction.y);
            const Color color = context.color;
            geometry.vertices.push_back({Vector3(context.matrix * Vector4(shape.positions[index], 1.0f)),
                                         glm::normalize(normalMatrix * shape.normals[index]),
                                         BoxUv(fraction, shape.normals[index]),
                                         Rgba8::FromFloats(color.r * shade, color.g * shade, color.b * shade, color.a),
                                         static_cast<std::uint8_t>(bone),
                                         static_cast<std::uint8_t>(std::clamp(context.glow, 0.0f, 1.0f) * 255.0f)});
        }

        // A mirror image is inside out until its corners run the other way.
        const bool reversed = glm::determinant(linear) < 0.0f;
        // Reading the whole list backwards turns each triangle round and keeps its three corners
        // together.
        for (std::size_t index = 0; index < shape.indices.size(); ++index) {
            geometry.indices.push_back(first + shape.indices[reversed ? shape.indices.size() - 1 - index : index]);
        }
    }

    int BoneNumber(const std::string& name) const {
        const auto found =
            std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == name; });
        return found == bones.end() ? 0 : static_cast<int>(found - bones.begin()) + 1;
    }

    Matrix4 JitteredPose(const ModelPart& part) {
        const Vector3 at = Scatter(part.jitter.at);
        const Vector3 rot = part.rot + Scatter(part.jitter.rot);
        return Placement(at, rot, part.scale * (1.0f + Scatter(part.jitter.scale)));
    }

    Vector3 Scatter(Vector3 most) {
        // Draws three numbers even where the limit is 0, so giving one part jitter leaves the
        // other parts' random numbers as they were. A draw of 0 becomes -1 and 65535 becomes 1.
        for (int axis = 0; axis < 3; ++axis) {
            most[axis] *= static_cast<float>(NextRandom()) / 32767.5f - 1.0f;
        }
        return most;
    }

    // 0 to 65535. Not the game's random numbers: a model must look the same in every run and must not use them up.
    std::uint32_t NextRandom() {
        // Unsigned overflow wraps, which the generator relies on. The high bits are taken because
        // the low ones of such a generator repeat after a few steps.
        randomState = randomState * 1664525u + 1013904223u;
        return randomState >> 16;
    }

    const std::vector<Bone>& bones;
    bool forShadow;
    float formDetail;  // of the form being made, against the full one
    std::uint32_t randomState = 1;
};

std::vector<Bone> MakeBones(const ModelDescription& model) {
    if (model.bones.size() > Mesh::kMaxBones) {
        throw AssetError(model.source + ": bones: expected at most " + std::to_string(Mesh::kMaxBones));
    }
    std::vector<Bone> bones;
    for (const ModelBone& written : model.bones) {
        // Searches the bones made so far, which keeps parents ahead of their children, as
        // MeshRenderer::BindBones needs.
        const auto parent =
            std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == written.parent; });
        if (parent == bones.end() && !written.parent.empty()) {
            throw AssetError(model.source + ": bones." + written.name +
                             ": expected an earlier bone as its parent, not \"" + written.parent + "\"");
        }
        const int parentIndex = parent == bones.end() ? -1 : static_cast<int>(parent - bones.begin());
        bones.push_back({written.name, parentIndex, written.at * model.scale});
    }
    return bones;
}

Geometry MakeGeometry(const ModelDescription& model, const std::vector<Bone>& bones, Mesh::Form form) {
    const bool forShadow = form == Mesh::Form::Shadow;
    const ColorScope noColors;
    Context context;
    context.colors = &noColors;
    context.detail = forShadow ? kShadowDetail : form == Mesh::Form::Distant ? kDistantDetail : 1.0f;
    ModelBuilder builder(bones, forShadow, context.detail);
    builder.AddModel(model, context);
    return std::move(builder.geometry);
}

}  // namespace

MeshPtr BuildModel(const std::string& name) {
    const ModelDescription& model = ReadModel(name);
    auto mesh = std::make_shared<Mesh>(name);
    mesh->bones = MakeBones(model);
    mesh->boneScale = model.scale;
    mesh->SetGeometry(MakeGeometry(model, mesh->bones, Mesh::Form::Full));

    Geometry shadow = MakeGeometry(model, mesh->bones, Mesh::Form::Shadow);
    // Read before the move below takes the indices away. A model whose parts are all shadowless or
    // too small casts no shadow.
    mesh->castsShadows = !shadow.indices.empty();
    mesh->SetShadowGeometry(std::move(shadow));
    // Figures are the most detailed models, and a room shows many of them small.
    if (!mesh->bones.empty()) {
        mesh->SetDistantGeometry(MakeGeometry(model, mesh->bones, Mesh::Form::Distant));
    }
    // Captures the name and a copy of the bones, since owning the mesh from its own maker would
    // keep it alive for ever. The random state starts from 1 again in each ModelBuilder, so a form
    // made later equals the first one.
    mesh->SetFormMaker(
        [name, bones = mesh->bones](Mesh::Form form) { return MakeGeometry(ReadModel(name), bones, form); });
    if (!model.material.empty()) {
        mesh->material = Material::Load(model.material);
    }
    return mesh;
}
