#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/property_block.h"
#include "engine/render/sprite.h"

enum class BlendMode { Opaque, Transparent, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// How a surface is drawn, with its property values (see `ShaderProperty`). Renderers that share a mesh and a material
// are drawn in one call. A new material is lit, opaque and white.
class Material : public MaterialPropertyBlock {
public:
    Material();

    // The shared material of that name in assets/data/materials.json; an unknown one is a FatalError. Among them are
    // "standard", "unlit", "transparent" (unlit), "additive" (unlit), "ghost" (lit, see-through) and "fill".
    static MaterialPtr Load(std::string_view name);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();
    static MaterialPtr Lit(Color color, BlendMode blend = BlendMode::Opaque);
    static MaterialPtr Unlit(Color color, BlendMode blend = BlendMode::Transparent);

    // The main colour, "_BaseColor".
    Color MainColor() const { return GetColor(ShaderProperty::kBaseColor); }
    void SetMainColor(Color color) { SetColor(ShaderProperty::kBaseColor, color); }

    void Fields(Archive& archive);

    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool twoSided = false;
    // A transparent surface that hides its own far parts, as a see-through figure should.
    bool writesDepth = false;
    // 0 to 1: how far the opacity gathers at the outline, as on a bubble.
    float edge = 0.0f;

    Sprite texture;
    Vector2 tiling{1.0f, 1.0f};  // on a line: repeats per unit of length
    Vector2 scroll{0.0f, 0.0f};  // repeats per second

    // Above 0: squares of that side across the world's x and z; every other one is multiplied by `checkerColor`.
    float checkerSize = 0.0f;
    Color checkerColor{0.95f, 0.95f, 0.92f, 1.0f};

    // Above the height "_FillPercent" the mesh is drawn in `unfilledColor`.
    bool filled = false;
    Color unfilledColor{0.72f, 0.86f, 1.0f, 1.0f};
};

// As a field of a record, a material is its name ("" for none), or a record of the form of data/materials.json.
void Transfer(Archive& archive, MaterialPtr& material);
