#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/maths.h"

// The surface of one part of a model, centred on the origin, with its axis along y.
struct Shape {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
};

// How finely round things are cut. The count of segments follows a shape's size, so small parts cost little.
struct Tessellation {
    float detail = 1.0f;
    int sides = 0;  // around the axis; 0 lets the size decide
};

namespace Shapes {

// With no rounding it is a plain box of twelve triangles.
Shape RoundedBox(Vector3 size, float rounding, Tessellation cut);
// Of `arc` degrees from the top: 180 is the whole sphere, 90 a dome.
Shape Ellipsoid(Vector3 radii, float arc, Tessellation cut);
// `length` lies between the centres of the two end spheres.
Shape Capsule(float bottomRadius, float topRadius, float length, Tessellation cut);
// A top radius of 0 makes a cone.
Shape Cylinder(float bottomRadius, float topRadius, float height, float rounding, Tessellation cut);
// Lies flat; `arc` degrees of it, centred on +z.
Shape Torus(float radius, float tubeRadius, float arc, Tessellation cut);
// A flat band that faces up; `arc` degrees of it, centred on +z.
Shape Ring(float innerRadius, float outerRadius, float arc, Tessellation cut);

// Scales the top of a shape of that height by `taper` (x, z) and shifts it by `lean` (x, z); the bottom stays.
void Deform(Shape& shape, float height, Vector2 taper, Vector2 lean);
// Gives every triangle its own normal.
void Facet(Shape& shape);

}  // namespace Shapes
