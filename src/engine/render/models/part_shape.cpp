#include "engine/render/models/part_shape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBoxRounding = 0.16f;       // of the shortest side, unless the part says otherwise
constexpr float kLargestRounding = 0.3f;    // so that a wall is no pillow
constexpr float kCylinderRounding = 0.15f;  // of the radius or height, whichever is less
constexpr float kSharp = 0.004f;
constexpr int kFewestCoarseSides = 6;

float Rounding(const ModelPart& part, float usual, bool flat) {
    return std::max(part.round.value_or(flat ? 0.0f : std::min(usual, kLargestRounding)), kSharp);
}

// A box that is not rounded, or whose roundness nobody sees, is a plain box: a rounding below a pixel would cost five
// times its triangles.
Shape MakeBox(const ModelPart& part, Tessellation cut, PartStyle style) {
    const float usual = std::min({part.size.x, part.size.y, part.size.z}) * kBoxRounding;
    const float rounding = Rounding(part, usual, style.flat);
    Shape shape = Shapes::RoundedBox(part.size, style.outlineOnly || rounding <= kSharp ? 0.0f : rounding,
                                     style.flat ? Tessellation{0.0f} : cut);
    const bool wedge = part.kind == ModelPart::Kind::Wedge;
    Shapes::Deform(shape, part.size.y, wedge ? Vector2(part.taper.x, 0.0f) : part.taper,
                   wedge ? part.lean + Vector2(0.0f, part.size.z / 2.0f) : part.lean);
    return shape;
}

// Lays a shape that stands on the y axis along the line from the origin to `end`.
void RunAlong(Shape& shape, Vector3 end) {
    const Quaternion turn = FromToRotation(kUp, end);
    for (std::size_t index = 0; index < shape.positions.size(); ++index) {
        shape.positions[index] = turn * shape.positions[index] + end / 2.0f;
        shape.normals[index] = turn * shape.normals[index];
    }
}

Shape MakeRod(const ModelPart& part, Tessellation cut, bool flat) {
    const float radius = part.size.x;
    const float topRadius = part.kind == ModelPart::Kind::Cone ? 0.0f : radius * part.taper.x;
    const float height = part.to ? glm::distance(part.at, *part.to) : part.size.y;

    Shape shape;
    if (part.kind == ModelPart::Kind::Capsule) {
        const float length = part.to ? height : std::max(height - radius - topRadius, 0.0f);
        shape = Shapes::Capsule(radius, topRadius, length, cut);
    } else {
        const float rounding = Rounding(part, std::min(radius, height) * kCylinderRounding, flat);
        shape = Shapes::Cylinder(radius, topRadius, height, rounding <= kSharp ? 0.0f : rounding, cut);
    }
    Shapes::Deform(shape, height, Vector2(1.0f), part.lean);
    if (part.to) {
        RunAlong(shape, *part.to - part.at);
    }
    return shape;
}

// Down to six, or as many as the part has if that is fewer, so that no round thing turns into a triangle.
int FixedSides(int sides, float coarsening) {
    if (sides <= 0 || coarsening >= 1.0f) return sides;
    return std::max(std::min(sides, kFewestCoarseSides), static_cast<int>(std::lround(sides * coarsening)));
}

}  // namespace

Shape MakePartShape(const ModelPart& part, float detail, float coarsening, PartStyle style) {
    const bool flat = style.flat;
    const Tessellation cut{detail, FixedSides(part.sides, coarsening)};
    Shape shape;
    switch (part.kind) {
        case ModelPart::Kind::Box:
        case ModelPart::Kind::Wedge: shape = MakeBox(part, cut, style); break;
        case ModelPart::Kind::Capsule:
        case ModelPart::Kind::Cylinder:
        case ModelPart::Kind::Cone: shape = MakeRod(part, cut, flat); break;
        case ModelPart::Kind::Sphere:
            shape = Shapes::Ellipsoid(part.size, part.arc.value_or(180.0f), cut);
            Shapes::Deform(shape, part.size.y * 2.0f, part.taper, part.lean);
            break;
        case ModelPart::Kind::Torus:
            shape = Shapes::Torus(part.size.x, part.size.y, part.arc.value_or(360.0f), cut);
            break;
        case ModelPart::Kind::Ring:
            shape = Shapes::Ring(part.size.x, part.size.y, part.arc.value_or(360.0f), cut);
            break;
        case ModelPart::Kind::Group:
        case ModelPart::Kind::Model: break;
    }
    if (flat) {
        Shapes::Facet(shape);
    }
    return shape;
}
