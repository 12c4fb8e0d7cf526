/*
 * Gathers consecutive meshes that can share a draw call and issues them as instances. Add collects
 * a run and flushes it once a mesh does not fit; Flush picks the shader program, sets its inputs
 * and the GL state, and draws. What may share a run depends on the pass given to Begin, so the
 * last run has to be flushed before the next Begin. Programs are built when first wanted and kept
 * for later frames.
 */
#include "engine/render/pipeline/mesh_batcher.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float kShadowOffset = 1.0f;  // texels along the normal; keeps a surface out of its own shadow

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

void MeshBatcher::Add(const MeshDraw& draw) {
    if (!Continues(draw)) {
        Flush();
        first = &draw;
    }
    instances.push_back(draw.instance);
}

// Whatever is set once per call has to match: bones rule out joining figures, mirroring sets the
// winding, and distance picks the mesh's form. A depth-only pass ignores the look of a material,
// so two equal crates of different materials share a call there but not in the picture.
bool MeshBatcher::Continues(const MeshDraw& draw) const {
    return first != nullptr && draw.mesh == first->mesh && !draw.mesh->IsSkinned() &&
           draw.mirrored == first->mirrored && draw.distant == first->distant &&
           (pass.depthOnly ? draw.material->twoSided == first->material->twoSided : draw.material == first->material);
}

void MeshBatcher::Flush() {
    if (first == nullptr) {
        return;
    }
    const Material& material = *first->material;
    ShaderProgram& program = ProgramFor(*first->mesh, material);
    program.Use();
    program.Set("uViewProjection", pass.view->viewProjection);
    if (!pass.depthOnly) {
        SetSurface(program, material);
    }
    // Warming up draws skinned meshes without a renderer, which have no bones to read.
    if (first->mesh->IsSkinned() && first->renderer != nullptr) {
        SetBones(program, *first);
    }

    if (!material.twoSided) {
        glEnable(GL_CULL_FACE);
    }
    // The shadow map holds the far sides of things, so no lit face can shadow itself.
    glCullFace(pass.depthOnly ? GL_FRONT : GL_BACK);
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding, so the front is
    // taken to be the other way round.
    glFrontFace(first->mirrored ? GL_CCW : GL_CW);
    const bool opaque = material.blend == BlendMode::Opaque;
    glDepthMask(opaque || material.writesDepth ? GL_TRUE : GL_FALSE);
    const Mesh::Form form = pass.depthOnly   ? Mesh::Form::Shadow
                            : first->distant ? Mesh::Form::Distant
                                             : Mesh::Form::Full;
    // The test is asked about the pieces of large meshes; a mesh without pieces is drawn whole. In
    // a shadow pass the view's forward is the direction of the light, along which the piece's
    // shadow is followed.
    trianglesUnsent += first->mesh->Buffers(form).Draw(instances, [this](const Bounds& bounds) {
        return pass.view->Sees(bounds) &&
               (pass.picture == nullptr ||
                pass.picture->Sees(DrawList::ShadowReach(bounds, pass.view->forward, pass.shadowFloor)));
    });
    // Undoes the exception for blended materials that write depth, or the blended things drawn
    // next would write it too.
    glDepthMask(opaque ? GL_TRUE : GL_FALSE);
    glDisable(GL_CULL_FACE);

    // Has to be reset before Send, which calls Flush again: with a run still set, the two would
    // call each other without end.
    first = nullptr;
    instances.clear();
    if (pass.trianglesASending > 0 && trianglesUnsent >= pass.trianglesASending) {
        Send();
    }
}

void MeshBatcher::Send() {
    Flush();
    glFlush();
    trianglesUnsent = 0;
}

ShaderProgram& MeshBatcher::ProgramFor(const Mesh& mesh, const Material& material) {
    const bool shaded = !pass.depthOnly;
    const std::array<std::pair<const char*, bool>, 8> features{{
        {"DEPTH_ONLY", pass.depthOnly},
        {"SKINNED", mesh.IsSkinned()},
        {"LIT", shaded && material.lit},
        {"SHADOWED", shaded && material.lit && pass.shadows != nullptr},
        {"SHADOWED_AT_VERTICES", shaded && ShadowedAtVertices(mesh, material)},
        {"TEXTURED", shaded && material.texture},
        {"CHECKERED", shaded && material.checkerSize > 0.0f},
        {"FILLED", shaded && material.filled},
    }};
    // Each feature is one bit, the first being the highest: a rigid mesh that is lit and shadowed
    // has 32 + 16 = 48, and a texture makes it 52. Depth-only passes need just two programs, 128
    // and 192.
    unsigned key = 0;
    for (const auto& [name, wanted] : features) {
        key = key * 2 + (wanted ? 1 : 0);
    }
    if (const auto found = programs.find(key); found != programs.end()) {
        return found->second;
    }

    std::vector<std::string> defines;
    for (const auto& [name, wanted] : features) {
        if (wanted) {
            defines.emplace_back(name);
        }
    }
    // A map never moves its elements, so references handed out earlier outlast this insertion.
    return programs.try_emplace(key, "surface", std::move(defines)).first->second;
}

// A figure is many small triangles over few pixels, which costs a software rasteriser far more to shade one by one.
bool MeshBatcher::ShadowedAtVertices(const Mesh& mesh, const Material& material) const {
    return material.lit && pass.shadows != nullptr && pass.shadowsAreWhole && mesh.IsSkinned();
}

void MeshBatcher::SetSurface(ShaderProgram& program, const Material& material) const {
    program.Set("uEye", pass.view->position);
    // Opaque gives (0, 1), additive (1, 0) and other blending (1, 1).
    program.Set("uBlend", Vector2(material.blend == BlendMode::Opaque ? 0.0f : 1.0f,
                                  material.blend == BlendMode::Additive ? 0.0f : 1.0f));
    program.Set("uEdge", material.edge);
    if (material.lit) {
        program.Set("uToSun", pass.toSun);
        program.Set("uSunColor", Rgb(pass.lighting.sunColor));
        program.Set("uSkyColor", Rgb(pass.lighting.skyColor));
        program.Set("uGroundColor", Rgb(pass.lighting.groundColor));
        program.Set("uRimColor", Rgb(pass.lighting.rimColor));
    }
    if (material.lit && pass.shadows != nullptr) {
        // Only the unit's number is set here; the painter has bound the map to it. The matrix
        // comes from the same map, which may be that of an earlier frame.
        program.Set("uShadowMap", kShadowUnit);
        program.Set("uShadowMatrix", pass.shadows->LookupMatrix());
        program.Set("uShadowOffset", pass.shadows->TexelSize() * kShadowOffset);
    }
    if (material.texture) {
        material.texture.RepeatingTexture()->Bind();
        // Whole turns of a repeating texture do not show, so only the fraction is passed, which
        // stays precise however long the game runs. A scroll of 0.3 after 10.5 seconds gives 0.15
        // instead of 3.15.
        program.Set("uUvScaleAndOffset", Vector4(material.tiling, glm::fract(material.scroll * Time::Now())));
    }
    if (material.checkerSize > 0.0f) {
        // Two lengths of checkerSize make 1: at a size of 2 the scale is 0.25, so 4 units span one
        // period.
        program.Set("uCheckerScale", 0.5f / material.checkerSize);
        program.Set("uCheckerColor", Rgb(material.checkerColor));
    }
    if (material.filled) {
        program.Set("uUnfilledColor", Rgb(material.unfilledColor));
    }
}

void MeshBatcher::SetBones(ShaderProgram& program, const MeshDraw& draw) {
    boneRows.clear();
    // Runs one past the bones, as matrix 0 is the one that rigid meshes use. With 20 bones that is
    // 21 matrices of three rows each, or 63 vectors; the fourth row of such a matrix is constant
    // and left out.
    for (int bone = 0; bone <= static_cast<int>(draw.mesh->bones.size()); ++bone) {
        const Matrix4 rows = glm::transpose(draw.renderer->SkinMatrix(bone));
        boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    program.Set("uBoneRows", boneRows.data(), static_cast<int>(boneRows.size()));
}
