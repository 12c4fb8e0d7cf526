#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/record.h"

// A model file as it was written; docs/assets.md explains every field.

// Names for colours; a value is "#RRGGBB", "#RRGGBBAA" or another name, optionally followed by "*factor".
using ColorNames = std::map<std::string, std::string>;

struct PartRepeat {
    int count = 1;
    Vector3 step{0.0f};
    Vector3 turn{0.0f};  // degrees
    float grow = 1.0f;

    FIELDS(count, step, turn, grow)
};

// The most by which each copy of a part differs from the written one, either way.
struct PartJitter {
    Vector3 at{0.0f};
    Vector3 rot{0.0f};    // degrees
    Vector3 scale{0.0f};  // a fraction

    FIELDS(at, rot, scale)
};

struct ModelPart {
    enum class Kind { Group, Model, Box, Wedge, Sphere, Capsule, Cylinder, Cone, Torus, Ring };

    std::string source;  // the file and the path in it, for messages
    std::string name;
    Kind kind = Kind::Group;
    std::vector<ModelPart> parts;
    std::string model;

    Vector3 size{1.0f};  // round shapes: (radius, height or second radius, unused); a sphere: its radii
    std::optional<float> round;
    Vector2 taper{1.0f};
    Vector2 lean{0.0f};
    std::optional<float> arc;
    int sides = 0;

    Vector3 at{0.0f};
    Vector3 rot{0.0f};
    Vector3 scale{1.0f};
    std::optional<Vector3> to;  // a capsule, cylinder or cone that runs from `at` to here
    std::string mirror;         // axes
    std::vector<PartRepeat> repeats;
    PartJitter jitter;

    // What is not given here is taken over from the enclosing part.
    std::vector<std::string> color;  // each copy takes one of them
    ColorNames colors;
    std::optional<std::string> bone;
    std::optional<float> glow;
    std::optional<float> shade;
    std::optional<float> detail;
    std::optional<bool> flat;
    std::optional<bool> shadow;

    // The fields of a plain form; the rest are read by hand.
    FIELDS(name, round, taper, lean, arc, sides, at, rot, scale, to, mirror, jitter, colors, bone, glow, shade, detail,
           flat, shadow)
};

struct ModelBone {
    std::string name;
    std::string parent;
    Vector3 at{0.0f};
};

struct ModelDescription {
    std::string source;
    ColorNames colors;
    std::vector<ModelBone> bones;  // parents first
    std::vector<ModelPart> parts;
    float scale = 1.0f;
    float detail = 1.0f;
    bool shadow = true;
    std::string material;

    FIELDS(scale, detail, shadow, material)
};

// The model of that name with its base worked in; read once. A missing or malformed one is a FatalError.
const ModelDescription& ReadModel(const std::string& name);
// Whether it is one of the plain shapes that need no file.
bool IsBuiltInModel(const std::string& name);

// "armL" for "armR" and the other way round; any other name stays.
std::string MirroredBoneName(std::string name);
