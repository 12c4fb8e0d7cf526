/*
 * Builds triangle meshes around the origin and reshapes them in place. Round shapes begin as a
 * profile, a run of points with normals, which is swept about the y axis into rows of vertices and
 * then joined row to row; boxes lay out their rows or faces directly. Winding is decided per
 * triangle from the vertex normals, so positions and normals must be stored before any triangle is
 * added. Sharp edges come from repeating a point with a second normal. Deforming keeps the indices
 * and corrects the normals, while faceting replaces all three arrays and takes its normals from
 * the positions it finds, so it belongs last.
 */
#include "engine/render/models/shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHalfTurn = kPi;
constexpr float kQuarterTurn = kHalfTurn / 2.0f;
// Lower bound for a length that is divided by, and the radius up to which a cylinder's top counts
// as a point.
constexpr float kSmallest = 1e-4f;

// A point of an outline that is turned about the y axis; x is the distance from the axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

// A fixed count is returned as it is, without the detail factor or the limits of 6 and 64.
// Otherwise the count is rounded to an even number: at detail 1 a radius of 0.25 gives 5 + 20 *
// 0.5 = 15, which becomes 2 * int(8.0) = 16.
int SidesFor(float radius, Tessellation cut) {
    if (cut.sides > 0) {
        return cut.sides;
    }
    const float sides = (5.0f + 20.0f * std::sqrt(radius)) * cut.detail;
    return std::clamp(2 * static_cast<int>(sides / 2.0f + 0.5f), 6, 64);
}

// The segments of a rounded edge. Even one looks round, because the normals turn across it.
int StepsFor(float rounding, Tessellation cut) {
    // The cast truncates: at detail 1 a rounding of 0.25 gives 0.5 + 4.2 * 0.5 = 2.6, so two
    // steps. The lower limit of one matters because callers divide by the result.
    return std::clamp(static_cast<int>((0.5f + 4.2f * std::sqrt(rounding)) * cut.detail), 1, 6);
}

// Winds the triangle so that it faces the way of its normals, and drops it when it has no area.
void AddTriangle(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is as long as twice the area, so the test compares four times the squared
    // area. It is not a test for exactly zero, because points at a pole miss the axis by a float
    // error and would leave slivers.
    const Vector3 face = glm::cross(shape.positions[b] - shape.positions[a], shape.positions[c] - shape.positions[a]);
    if (glm::dot(face, face) < 1e-13f) {
        return;
    }
    if (glm::dot(face, shape.normals[a] + shape.normals[b] + shape.normals[c]) < 0.0f) {
        std::swap(b, c);
    }
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Takes the corners in order around the edge, in either direction. Where two neighbouring corners
// coincide, as at a pole, one half has no area and is dropped while the other closes the gap.
void AddQuad(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

// Joins the vertices, which lie in rows of `columns`, into a sheet or a tube.
void Stitch(Shape& shape, std::uint32_t columns, bool closed) {
    // Takes every vertex in the shape to belong to a row, so anything that is not part of the grid
    // has to be appended afterwards.
    const auto count = static_cast<std::uint32_t>(shape.positions.size());
    for (std::uint32_t row = 0; row + columns < count; row += columns) {
        // A closed row joins its last column back to column 0. An open one stops a column earlier,
        // so the remainder below never wraps.
        for (std::uint32_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            const std::uint32_t next = (column + 1) % columns;
            AddQuad(shape, row + column, row + next, row + columns + next, row + columns + column);
        }
    }
}

// Angle 0 points to +z and a quarter turn to +x. An open arc needs one more column than it has
// segments: 16 sides over 90 degrees give 4 segments and 5 columns, from -45 to 45 degrees. At
// least two segments are kept however short the arc is.
Shape Lathe(const Profile& profile, int sides, float arc = 360.0f) {
    const bool closed = arc >= 360.0f;
    const int segments = closed ? sides : std::max(2, static_cast<int>(static_cast<float>(sides) * arc / 360.0f));
    const int columns = closed ? segments : segments + 1;
    const float step = glm::radians(std::min(arc, 360.0f)) / static_cast<float>(segments);
    // A closed shape has a face, not an edge, towards +z.
    const float start = closed ? step / 2.0f : -glm::radians(arc) / 2.0f;

    Shape shape;
    for (const ProfilePoint& point : profile) {
        for (int column = 0; column < columns; ++column) {
            const float angle = start + step * static_cast<float>(column);
            const float x = std::sin(angle);
            const float z = std::cos(angle);
            shape.positions.emplace_back(x * point.position.x, point.position.y, z * point.position.x);
            shape.normals.emplace_back(x * point.normal.x, point.normal.y, z * point.normal.x);
        }
    }
    Stitch(shape, static_cast<std::uint32_t>(columns), closed);
    return shape;
}

// Angles count from the outward direction (0) to straight up (a quarter turn).
void AddArc(Profile& profile, Vector2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({center + normal * radius, normal});
    }
}

// Turns the direction a quarter clockwise: a line going up yields (1, 0), away from the axis, and
// one going outward along the bottom yields (0, -1). The two points must differ, since a zero
// length cannot be normalised.
Vector2 OutwardNormal(Vector2 from, Vector2 to) {
    const Vector2 along = glm::normalize(to - from);
    return {along.y, -along.x};
}

// The line through `corners`, from the bottom to the top, with each inner corner cut by a curve.
Profile RoundedOutline(const std::vector<Vector2>& corners, float rounding, int steps) {
    Profile profile{{corners.front(), OutwardNormal(corners[0], corners[1])}};
    for (std::size_t index = 1; index + 1 < corners.size(); ++index) {
        const Vector2 corner = corners[index];
        const Vector2 back = corners[index - 1] - corner;
        const Vector2 ahead = corners[index + 1] - corner;
        // No curve uses more than half of either edge beside it, so the curves of two neighbouring
        // corners can meet but not overlap. With a rounding of 0 the reach is 0 and all the points
        // of a corner coincide; only their normals turn, which leaves a sharp edge between
        // separately lit faces.
        const float reach = std::min({rounding, glm::length(back) / 2.0f, glm::length(ahead) / 2.0f});
        const Vector2 entry = corner + glm::normalize(back) * reach;
        const Vector2 exit = corner + glm::normalize(ahead) * reach;
        const Vector2 entryNormal = OutwardNormal(corners[index - 1], corner);
        const Vector2 exitNormal = OutwardNormal(corner, corners[index + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic curve from `entry` to `exit` with the corner as its control point, so it
            // leaves each straight edge without a kink.
            profile.push_back({glm::mix(glm::mix(entry, corner, t), glm::mix(corner, exit, t), t),
                               glm::normalize(glm::mix(entryNormal, exitNormal, t))});
        }
    }
    profile.push_back({corners.back(), profile.back().normal});
    return profile;
}

// One row of a rounded box: the four corners' points at one latitude, as a loop.
void AddBoxRow(Shape& shape, Vector3 core, float radius, float latitude, int steps) {
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 center{corner < 2 ? core.x : -core.x, core.y, corner == 0 || corner == 3 ? core.z : -core.z};
        for (int step = 0; step <= steps; ++step) {
            // Corner n covers quarter turn n to n + 1, counted from +z towards +x, which matches
            // the order of the centres above. The last point of one corner and the first of the
            // next share a normal but not a centre, and the flat side lies between them.
            const float turns = static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps);
            const float level = std::cos(latitude);
            const Vector3 normal{std::sin(turns * kQuarterTurn) * level, std::sin(latitude),
                                 std::cos(turns * kQuarterTurn) * level};
            shape.positions.push_back(center + normal * radius);
            shape.normals.push_back(normal);
        }
    }
}

// Each face has its own four corners, so that it is lit as one flat face.
Shape PlainBox(Vector3 half) {
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = side;
            const int across = (axis + 1) % 3;
            const int along = (axis + 2) % 3;
            const auto first = static_cast<std::uint32_t>(shape.positions.size());
            for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
                Vector3 position = normal * half;
                position[across] = corner.x * half[across];
                position[along] = corner.y * half[along];
                shape.positions.push_back(position);
                shape.normals.push_back(normal);
            }
            // The corner order runs clockwise on some faces and anticlockwise on others;
            // AddTriangle settles it by the normal.
            AddQuad(shape, first, first + 1, first + 2, first + 3);
        }
    }
    return shape;
}

}  // namespace

Shape Shapes::RoundedBox(Vector3 size, float rounding, Tessellation cut) {
    const Vector3 half = size / 2.0f;
    if (rounding <= 0.0f) {
        return PlainBox(half);
    }
    // Limited to half the shortest side, so that the core, the box on which the corner centres
    // lie, cannot get a negative size.
    const float radius = std::min({rounding, half.x, half.y, half.z});
    const Vector3 core = half - radius;
    const int steps = StepsFor(radius, cut);

    Shape shape;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // The lower half runs from -1 to 0 quarter turns and the upper from 0 to 1. Level 0
            // therefore occurs twice, at the bottom and at the top of the core, and the upright
            // walls span those two rows.
            const float turns = static_cast<float>(step) / static_cast<float>(steps) - (side < 0.0f ? 1.0f : 0.0f);
            AddBoxRow(shape, {core.x, core.y * side, core.z}, radius, turns * kQuarterTurn, steps);
        }
    }
    const auto corner = static_cast<std::uint32_t>(steps + 1);
    Stitch(shape, 4 * corner, true);
    // The first and last rows lie at the poles, where all points of a corner fall together, so one
    // vertex from each corner is enough for the lid. With one step a row has 8 vertices and the
    // lids start at vertices 0 and 24.
    for (const std::uint32_t row : {0u, static_cast<std::uint32_t>(shape.positions.size()) - 4 * corner}) {
        AddQuad(shape, row, row + corner, row + 2 * corner, row + 3 * corner);
    }
    return shape;
}

Shape Shapes::Ellipsoid(Vector3 radii, float arc, Tessellation cut) {
    const int sides = SidesFor(std::max({radii.x, radii.y, radii.z}), cut);
    // The latitude at which the surface ends: -90 degrees for an arc of 180, 0 for 90 and -30 for
    // 120.
    const float lowest = kQuarterTurn - glm::radians(std::min(arc, 180.0f));
    Profile profile;
    if (arc < 180.0f) {
        const Vector2 down{0.0f, -1.0f};
        // A cut sphere gets a flat base, from the axis to the rim. The arc then repeats the rim
        // point with its outward normal, which keeps that edge sharp.
        profile = {{{0.0f, std::sin(lowest)}, down}, {{std::cos(lowest), std::sin(lowest)}, down}};
    }
    const float rows = static_cast<float>(sides) * (kQuarterTurn - lowest) / (2.0f * kHalfTurn);
    AddArc(profile, {0.0f, 0.0f}, 1.0f, lowest, kQuarterTurn, std::max(2, static_cast<int>(rows + 0.5f)));

    Shape shape = Lathe(profile, sides);
    // The profile is a unit sphere, stretched only here. Normals are divided by the radii, not
    // multiplied, to stay at right angles to the stretched surface, so no radius may be 0.
    for (std::size_t index = 0; index < shape.positions.size(); ++index) {
        shape.positions[index] *= radii;
        shape.normals[index] = glm::normalize(shape.normals[index] / radii);
    }
    return shape;
}

Shape Shapes::Capsule(float bottomRadius, float topRadius, float length, Tessellation cut) {
    const int sides = SidesFor(std::max(bottomRadius, topRadius), cut);
    const int steps = std::max(2, sides / 4);
    // The latitude at which the side touches both spheres.
    const float touch = std::asin(std::clamp((bottomRadius - topRadius) / std::max(length, kSmallest), -0.9f, 0.9f));
    Profile profile;
    AddArc(profile, {0.0f, -length / 2.0f}, bottomRadius, -kQuarterTurn, touch, steps);
    AddArc(profile, {0.0f, length / 2.0f}, topRadius, touch, kQuarterTurn, steps);
    return Lathe(profile, sides);
}

Shape Shapes::Cylinder(float bottomRadius, float topRadius, float height, float rounding, Tessellation cut) {
    std::vector<Vector2> corners{{0.0f, -height / 2.0f}, {bottomRadius, -height / 2.0f}};
    // A cone has no upper rim: a corner there would coincide with the top point and leave an edge
    // without a direction.
    if (topRadius > kSmallest) {
        corners.emplace_back(topRadius, height / 2.0f);
    }
    corners.emplace_back(0.0f, height / 2.0f);
    return Lathe(RoundedOutline(corners, rounding, StepsFor(rounding, cut)),
                 SidesFor(std::max(bottomRadius, topRadius), cut));
}

Shape Shapes::Torus(float radius, float tubeRadius, float arc, Tessellation cut) {
    Profile profile;
    // The tube's outline is a full circle that begins and ends at its inner side. A fixed side
    // count applies around the ring, not around the tube.
    AddArc(profile, {radius, 0.0f}, tubeRadius, -kHalfTurn, kHalfTurn, SidesFor(tubeRadius, {cut.detail * 0.7f}));
    Shape shape = Lathe(profile, SidesFor(radius + tubeRadius, cut), arc);
    if (arc >= 360.0f) {
        return shape;
    }

    // An open torus is closed by a whole sphere at each end, half of it hidden in the tube. The
    // sphere's indices count from its own first vertex, hence the offset by `first`.
    const Shape cap = Ellipsoid(Vector3(tubeRadius), 180.0f, {cut.detail * 0.7f});
    for (const float angle : {glm::radians(arc) / 2.0f, -glm::radians(arc) / 2.0f}) {
        const auto first = static_cast<std::uint32_t>(shape.positions.size());
        for (const Vector3& position : cap.positions) {
            shape.positions.push_back(position + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * radius);
        }
        shape.normals.insert(shape.normals.end(), cap.normals.begin(), cap.normals.end());
        for (const std::uint32_t index : cap.indices) {
            shape.indices.push_back(first + index);
        }
    }
    return shape;
}

Shape Shapes::Ring(float innerRadius, float outerRadius, float arc, Tessellation cut) {
    const Vector2 up{0.0f, 1.0f};
    // Rings are cheap and are often scaled up, so they get twice the sides.
    const int sides = SidesFor(outerRadius, {cut.detail * 2.0f, cut.sides});
    // Both normals point up, so the band is wound to face up although its outline runs inwards.
    return Lathe({{{outerRadius, 0.0f}, up}, {{innerRadius, 0.0f}, up}}, sides, arc);
}

void Shapes::Deform(Shape& shape, float height, Vector2 taper, Vector2 lean) {
    // A taper below 0.01 is raised to it, so that `scale` stays above 0 and can be divided by.
    const Vector2 growth = glm::max(taper, Vector2(0.01f)) - 1.0f;
    for (std::size_t index = 0; index < shape.positions.size(); ++index) {
        Vector3& position = shape.positions[index];
        Vector3& normal = shape.normals[index];
        // 0 at the bottom and 1 at the top. Points beyond `height` are clamped and move with the
        // nearer end.
        const float up = std::clamp(position.y / height + 0.5f, 0.0f, 1.0f);
        const Vector2 scale = 1.0f + growth * up;
        const Vector2 level{position.x, position.z};
        // How far the surface moves sideways per unit of height. For a taper of 0.5 and a height
        // of 2, a wall point at x = 1 has a slope of -0.25; at the top its normal (1, 0) becomes
        // (2, 0.5) before normalising, which is square to a wall that comes in by 0.5 over 2.
        const Vector2 slope = (level * growth + lean) / height;
        const Vector2 levelNormal = Vector2(normal.x, normal.z) / scale;

        normal = glm::normalize(Vector3(levelNormal.x, normal.y - glm::dot(levelNormal, slope), levelNormal.y));
        position.x = level.x * scale.x + lean.x * up;
        position.z = level.y * scale.y + lean.y * up;
    }
}

void Shapes::Facet(Shape& shape) {
    Shape faceted;
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const Vector3 a = shape.positions[shape.indices[first]];
        const Vector3 b = shape.positions[shape.indices[first + 1]];
        const Vector3 c = shape.positions[shape.indices[first + 2]];
        // The direction follows the index order, so this relies on the winding set when the
        // triangle was added. A triangle without area has no direction to normalise and is left
        // out.
        const Vector3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, face) == 0.0f) {
            continue;
        }
        for (const Vector3& position : {a, b, c}) {
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.positions.size()));
            faceted.positions.push_back(position);
            faceted.normals.push_back(glm::normalize(face));
        }
    }
    shape = std::move(faceted);
}
