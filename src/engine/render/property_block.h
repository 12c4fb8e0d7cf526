#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/maths.h"

// Numbers for the names of material properties. Any name may be stored; the ones below change what is drawn.
class ShaderProperty {
public:
    static constexpr int kBaseColor = 0;      // "_BaseColor": multiplies the mesh's colours; white when not set
    static constexpr int kColor = 1;          // "_Color": a second such factor
    static constexpr int kAlpha = 2;          // "_Alpha": multiplies the opacity; 1 when not set
    static constexpr int kEmissionColor = 3;  // "_EmissionColor": added to the lit colour; black when not set
    static constexpr int kFillPercent = 4;    // "_FillPercent": units above the mesh's lowest point that are filled

    static int Id(std::string_view name);
};

// Property values by id. On a renderer they hold over those of its material, without making a copy of that.
// A value that was never set reads as zero.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { SetVector(id, {value, 0.0f, 0.0f, 0.0f}); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(int id, Vector4 value);

    float GetFloat(int id) const { return GetVector(id).x; }
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;

    // Null when it is not set.
    const Vector4* Find(int id) const;

private:
    std::vector<std::pair<int, Vector4>> values;
};
