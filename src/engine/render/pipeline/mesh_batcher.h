#pragma once

#include <map>
#include <vector>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/shader_program.h"
#include "engine/render/sun.h"

class ShadowMap;

// What the meshes of one pass have in common.
struct MeshPass {
    const View* view = nullptr;
    bool depthOnly = false;
    Lighting lighting;
    Vector3 toSun{0.0f, 1.0f, 0.0f};
    const ShadowMap* shadows = nullptr;
    // Whether the map was drawn in an earlier frame, and so is whole by now. Only such a map is looked up at the
    // vertices of figures: one still being drawn would hold up the drawing of everything after them.
    bool shadowsAreWhole = false;
    // After how many triangles the driver is sent what it has, so that it draws them while the rest are prepared; 0
    // for only at the end.
    int trianglesASending = 0;
    // For the shadow map: the picture that its shadows fall into, and the lowest ground that they reach.
    const View* picture = nullptr;
    float shadowFloor = 0.0f;
};

// Draws meshes in the order given, joining each run of the same mesh and material into one call.
class MeshBatcher {
public:
    static constexpr int kShadowUnit = 1;

    void Begin(const MeshPass& newPass) {
        pass = newPass;
        trianglesUnsent = 0;
    }
    // `draw` must live until it is flushed.
    void Add(const MeshDraw& draw);
    void Flush();
    // Flushes, and gives the driver all that it has.
    void Send();

private:
    bool Continues(const MeshDraw& draw) const;
    ShaderProgram& ProgramFor(const Mesh& mesh, const Material& material);
    bool ShadowedAtVertices(const Mesh& mesh, const Material& material) const;
    void SetSurface(ShaderProgram& program, const Material& material) const;
    void SetBones(ShaderProgram& program, const MeshDraw& draw);

    MeshPass pass;
    const MeshDraw* first = nullptr;
    std::vector<MeshInstance> instances;
    int trianglesUnsent = 0;
    std::vector<Vector4> boneRows;
    std::map<unsigned, ShaderProgram> programs;  // by the bits of their features
};
