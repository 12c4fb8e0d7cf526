#include "engine/render/pipeline/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Below this share of the picture's height, a mesh is drawn in its distant form where it has one.
constexpr float kDistantBelow = 0.25f;

MeshInstance MakeInstance(const MeshRenderer& renderer, const Matrix4& matrix) {
    const Matrix4 rows = glm::transpose(matrix);
    const Color tint = renderer.Tint();
    const Vector4 emission = renderer.Property(ShaderProperty::kEmissionColor, Vector4(0.0f));

    // An empty or a full mesh must not show a sliver of the other look.
    const Bounds& bounds = renderer.GetMesh()->GetBounds();
    const float fill = renderer.Property(ShaderProperty::kFillPercent, Vector4(bounds.Size().y)).x;
    const float margin = fill <= 0.0f ? -1.0f : fill >= bounds.Size().y * 0.999f ? 1.0f : 0.0f;
    return {{rows[0], rows[1], rows[2]},
            {tint.r, tint.g, tint.b, tint.a},
            {Vector3(emission), bounds.min.y + fill + margin}};
}

// A figure's bounds hold every pose of its bones, so its size is taken from the mesh at rest.
bool IsDistant(const View& camera, const Mesh& mesh, const Matrix4& matrix, Vector3 center) {
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    return camera.ShareOfHeight(center, glm::length(mesh.GetBounds().Size()) * scale) < kDistantBelow;
}

// What is hidden by the time it is drawn is never shaded. So figures and props come first, then the checkered floor,
// and last what casts no shadow, such as the land around the floor. A driver that draws on the processor gets the
// floor first instead: it covers most of the picture, and is sent at once, to be drawn while the rest is prepared.
auto OpaqueOrder(const MeshDraw& draw, bool floorFirst) {
    const bool casts = draw.mesh->castsShadows && draw.renderer->castsShadows;
    const int floorLayer = floorFirst ? -1 : 1;
    const int layer = DrawList::IsFloor(draw) ? floorLayer : casts ? 0 : 2;
    return std::tuple(layer, !draw.mesh->IsSkinned(), draw.material, draw.mesh, draw.distant, draw.mirrored,
                      draw.depth);
}

auto ShadowOrder(const MeshDraw& draw) {
    return std::tuple(draw.mesh->IsSkinned(), draw.mesh, draw.mirrored);
}

bool InShadowOrder(const MeshDraw& a, const MeshDraw& b) {
    return ShadowOrder(a) < ShadowOrder(b);
}

}  // namespace

Bounds DrawList::ShadowReach(const Bounds& bounds, Vector3 light, float floor) {
    constexpr float kLowestSun = 0.05f;  // a sun lower than this is not followed to the ground
    if (light.y > -kLowestSun) {
        return bounds;
    }
    const Vector3 landing = light * ((bounds.max.y - floor) / -light.y);
    return bounds.Joined({bounds.min + landing, bounds.max + landing});
}

void DrawList::Collect(const View& cameraView, const View* sunView, float shadowFloor) {
    camera = &cameraView;
    sun = sunView;
    floor = shadowFloor;
    ++collected;
    shadowCasters.clear();
    stillCasters.clear();
    opaqueMeshes.clear();
    transparentMeshes.clear();
    transparent.Begin(cameraView);

    for (Renderer* renderer : Renderer::All()) {
        renderer->Submit(*this);
    }
    DrawHooks::CollectWorld(cameraView, transparent);

    const bool floorFirst = Gpu::DrawsInSoftware();
    std::sort(opaqueMeshes.begin(), opaqueMeshes.end(), [floorFirst](const MeshDraw& a, const MeshDraw& b) {
        return OpaqueOrder(a, floorFirst) < OpaqueOrder(b, floorFirst);
    });
    std::sort(shadowCasters.begin(), shadowCasters.end(), InShadowOrder);
    std::sort(stillCasters.begin(), stillCasters.end(), InShadowOrder);
    std::erase_if(stillness, [this](const auto& entry) { return entry.second.seen != collected; });
}

bool DrawList::StandsStill(const MeshDraw& draw) {
    const Pose pose{draw.mesh, draw.mesh->Revision(), draw.instance.rows, draw.material->twoSided};
    Stillness& entry = stillness[draw.renderer];
    entry.seen = collected;
    if (entry.pose == pose) {
        entry.frames = std::min(entry.frames + 1, kStillFrames);
    } else {
        entry = {pose, 0, collected};
    }
    return entry.frames >= kStillFrames;
}

void DrawList::AddMesh(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    const Material& material = *renderer.SharedMaterial();
    const Bounds bounds = renderer.GetBounds();
    const bool opaque = material.blend == BlendMode::Opaque;
    const bool seen = camera->Sees(bounds);
    const bool castsAnywhere = opaque && sun != nullptr && mesh.castsShadows && renderer.castsShadows;
    if ((!seen && !castsAnywhere) || bounds.Size() == Vector3(0.0f)) {
        return;
    }

    const Matrix4 matrix = renderer.SkinMatrix(0);
    const MeshDraw draw{.renderer = &renderer,
                        .mesh = &mesh,
                        .material = &material,
                        .instance = MakeInstance(renderer, matrix),
                        .bounds = bounds,
                        .center = bounds.Center(),
                        .depth = glm::dot(bounds.Center(), camera->forward),
                        .mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f,
                        .distant = mesh.HasDistantForm() && IsDistant(*camera, mesh, matrix, bounds.Center())};
    if (seen) {
        (opaque ? opaqueMeshes : transparentMeshes).push_back(draw);
    }
    if (!castsAnywhere) {
        return;
    }
    if (!mesh.IsSkinned() && StandsStill(draw)) {
        stillCasters.push_back(draw);
    } else if (sun->Sees(bounds) && (seen || camera->Sees(ShadowReach(bounds, sun->forward, floor)))) {
        // A shadow that cannot reach the picture need not be drawn.
        shadowCasters.push_back(draw);
    }
}

void DrawList::AddTransparent(TransparentDrawable& drawable, const Bounds& bounds, int sortingOrder) {
    if (camera->Sees(bounds)) {
        transparent.Add(drawable, bounds.Center(), sortingOrder);
    }
}
