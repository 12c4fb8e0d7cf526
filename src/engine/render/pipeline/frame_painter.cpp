/*
 * Turns the scene into one finished picture per frame. Paint draws the main camera's world into a
 * multisampled target, copies that into a plain one and draws the overlays on top. The order
 * inside the world matters: the shadow map is fitted before the draw list is collected, because
 * the list is culled by the map's view, and opaque meshes come before the backdrop and whatever is
 * blended. The steps share GL state and one MeshBatcher, whose pass outlives the call that began
 * it, so moving a step can change how a later one draws.
 */
#include "engine/render/pipeline/frame_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <iterator>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"

namespace {

const Vector3 kDefaultToSun = glm::normalize(Vector3(-0.5f, 0.8f, -0.35f));
// A room draws some 40,000 triangles of its opaque world; a driver that draws on the processor is sent them in parts.
constexpr int kTrianglesASoftwareSending = 10000;

// Rounds down to a multiple of 64, so that a small change of the picture's size mostly leaves the
// map's size alone. With a factor of 1, a longer side of 1000 gives 15 * 64 = 960, and one of 300
// is raised to 512.
int ShadowMapSize(int width, int height) {
    constexpr int kStep = 64;
    const float wanted = static_cast<float>(std::max(width, height)) * Quality::Current().shadowMapFactor;
    return std::clamp(static_cast<int>(wanted) / kStep * kStep, 512, 2048);
}

// glClear obeys the scissor and the masks set here, so this has to run before any clear that
// follows blended drawing. Culling is not set, as MeshBatcher turns it off again after each call.
void SetOpaqueState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SetBlendedState() {
    glEnable(GL_BLEND);
    // Colours arrive with their alpha already multiplied in. A source of 0.3 over 0.5 gives 0.55
    // at alpha 0.5, and 0.8 at alpha 0, which is plain addition.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

RenderTarget& FramePainter::Paint(int width, int height) {
    Atlas::FitScreen();
    SetOpaqueState();
    if (const Camera* camera = Camera::Main()) {
        PaintWorld(*camera, width, height);
        // Blending left depth writes off, and with them off the depth clear below would do
        // nothing. Colour is not cleared there, since the copy fills it.
        SetOpaqueState();
        finished.Bind(width, height, 0);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        multisampled.CopyTo(&finished);
        finished.Bind(width, height, 0);
    } else {
        finished.Bind(width, height, 0);
        Clear({0.0f, 0.0f, 0.0f, 1.0f});
    }

    SetBlendedState();
    glDisable(GL_DEPTH_TEST);
    DrawHooks::DrawOverlays();
    glDisable(GL_SCISSOR_TEST);
    return finished;
}

void FramePainter::PaintWorld(const Camera& camera, int width, int height) {
    const View view = camera.GetView();
    MeshPass pass{.view = &view,
                  .lighting = {},
                  .toSun = kDefaultToSun,
                  .trianglesASending = Gpu::DrawsInSoftware() ? kTrianglesASoftwareSending : 0};
    const View* sunView = nullptr;
    float shadowFloor = 0.0f;
    ShadowMap& shadowMap = shadowMaps.at(drawnMap);
    ShadowMap& earlierMap = shadowMaps.at(1 - drawnMap);
    if (const Sun* sun = Sun::Current()) {
        pass.lighting = sun->lighting;
        // The sun's forward is the way its light travels, while the shading wants the way back to
        // it.
        pass.toSun = -sun->GetTransform().Forward();
        sunView = sun->castsShadows ? &shadowMap.Fit(camera, *sun, ShadowMapSize(width, height)) : nullptr;
        shadowFloor = sun->shadowFloor;
    }
    list.Collect(view, sunView, shadowFloor);

    if (sunView != nullptr) {
        PaintShadows(shadowMap, view, shadowFloor);
        SetOpaqueState();
        // The picture takes its shadows from the map of the frame before wherever there is one, for the driver
        // would have to finish this frame's map before it could draw anything that looks it up. Nothing that stands
        // still is the worse for it, and what moves casts a shadow a frame late.
        pass.shadowsAreWhole = earlierMapCamera == camera.GetHandle();
        ShadowMap& lookedUp = pass.shadowsAreWhole ? earlierMap : shadowMap;
        lookedUp.BindTexture(MeshBatcher::kShadowUnit);
        pass.shadows = &lookedUp;
        // Say a camera's first shadowed frame draws map 0: it looks that one up too, having no
        // earlier one. The second frame draws map 1 and looks up map 0, and the third does the
        // reverse.
        drawnMap = 1 - drawnMap;
    }
    // Reset by a frame without shadows, so that a map from before the gap is not taken for the
    // last frame's.
    earlierMapCamera = sunView != nullptr ? camera.GetHandle() : Handle{};

    multisampled.Bind(width, height, Quality::Current().samples);
    Clear(pass.lighting.backdropTop.a > 0.0f ? pass.lighting.backdropTop : camera.backgroundColor);
    PaintMeshes(pass, list.opaqueMeshes);
    PaintBackdrop(pass.lighting);
    PaintTransparent(view);
}

// Still casters go into a map of their own that is kept between frames; each frame copies it and
// adds the moving ones on top. A caster is in just one of the two lists, so none is drawn twice.
void FramePainter::PaintShadows(ShadowMap& shadowMap, const View& picture, float shadowFloor) {
    if (!stillShadows.Holds(shadowMap.Placement(), list.stillCasters)) {
        ShadowMap& kept = stillShadows.Map();
        stillInView.clear();
        // The list holds still casters wherever they stand, so they are culled here, by the kept
        // map's own view.
        std::ranges::copy_if(list.stillCasters, std::back_inserter(stillInView),
                             [&kept](const MeshDraw& draw) { return kept.GetView().Sees(draw.bounds); });
        kept.BeginDrawing();
        // No picture is given, so even pieces whose shadows miss the present picture are drawn:
        // the map outlasts this frame, and the camera may turn towards them.
        PaintMeshes({.view = &kept.GetView(), .depthOnly = true, .lighting = {}}, stillInView);
        stillShadows.MarkDrawn();
    }
    shadowMap.BeginDrawing();
    shadowMap.CopyFrom(stillShadows.Map());
    PaintMeshes({.view = &shadowMap.GetView(),
                 .depthOnly = true,
                 .lighting = {},
                 .picture = &picture,
                 .shadowFloor = shadowFloor},
                list.shadowCasters);
}

void FramePainter::PaintMeshes(const MeshPass& pass, const std::vector<MeshDraw>& draws) {
    batcher.Begin(pass);
    for (std::size_t index = 0; index < draws.size(); ++index) {
        // With floors sorted to the front, this is the step from the last floor to the first other
        // mesh. Send then draws the floor and hands it over before the rest is added.
        const bool floorEnds = index > 0 && DrawList::IsFloor(draws[index - 1]) && !DrawList::IsFloor(draws[index]);
        if (floorEnds && pass.trianglesASending > 0) {
            batcher.Send();
        }
        batcher.Add(draws[index]);
    }
    // The batcher holds a pointer into the list, so the last run has to go out before the list can
    // change.
    batcher.Flush();
}

void FramePainter::PaintBackdrop(const Lighting& lighting) {
    const Color top = lighting.backdropTop;
    const Color bottom = lighting.backdropBottom;
    // A backdrop of one colour is already there from clearing.
    if (top.a <= 0.0f || bottom.a <= 0.0f || top == bottom) {
        return;
    }
    backdropProgram.Use();
    backdropProgram.Set("uTop", Vector3(top.r, top.g, top.b));
    backdropProgram.Set("uBottom", Vector3(bottom.r, bottom.g, bottom.b));
    // No vertex data is fed in, so the shader has to place the three corners by itself.
    glBindVertexArray(noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Gpu::CountDraw(1);
}

// Quads still waiting in the batch come earlier in the sorted order, so they are drawn first. The
// mesh itself only joins the batcher's run, which lets equal neighbours share a call.
void FramePainter::QueuedMesh::DrawTransparent(const View& /*view*/, WorldBatch& batch) {
    batch.Flush();
    batcher->Add(*draw);
}

// Begins no pass of its own: the batcher still has that of the opaque meshes, with its view,
// lighting and shadows. Another PaintMeshes in between would replace it.
void FramePainter::PaintTransparent(const View& view) {
    queuedMeshes.clear();
    queuedMeshes.reserve(list.transparentMeshes.size());  // the queue keeps their addresses
    for (const MeshDraw& draw : list.transparentMeshes) {
        list.transparent.Add(queuedMeshes.emplace_back(batcher, draw), draw.center, draw.renderer->sortingOrder);
    }

    SetBlendedState();
    batch.Begin(view.viewProjection);
    for (const TransparentQueue::Entry& entry : list.transparent.Sorted()) {
        // Other drawables may use the quad batch, so waiting meshes go out first. As QueuedMesh
        // flushes the other way round, at most one of the two batches holds anything, and the
        // sorted order survives.
        if (dynamic_cast<QueuedMesh*>(entry.drawable) == nullptr) {
            batcher.Flush();
        }
        entry.drawable->DrawTransparent(view, batch);
    }
    batcher.Flush();
    batch.Flush();
}

void FramePainter::WarmUp(int width, int height) {
    // Triangles without area: the driver prepares everything and draws nothing.
    Mesh rigid;
    rigid.SetGeometry({{MeshVertex{}}, {0, 0, 0}});
    Mesh skinned;
    skinned.SetGeometry({{MeshVertex{.bone = 1}}, {0, 0, 0}});

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> blended;
    for (const std::string& name : Material::Names()) {
        const Material& material = *Material::Load(name);
        // These draws have no renderer, so the batcher leaves the bone matrices unset for the
        // skinned one.
        for (const Mesh* mesh : {&rigid, &skinned}) {
            (material.blend == BlendMode::Opaque ? opaque : blended).push_back({.mesh = mesh, .material = &material});
        }
    }

    const View view(Matrix4(1.0f), Matrix4(1.0f));
    SetOpaqueState();
    ShadowMap& shadowMap = shadowMaps.front();
    // And the copy from the map of what stands still, which a driver may do with a shader of its own.
    const ShadowPlacement anywhere{.texel = Vector2(1.0f), .size = ShadowMapSize(width, height), .farthest = 1.0f};
    stillShadows.Map().Aim(anywhere.Grown(StillShadows::kMargin));
    stillShadows.Map().BeginDrawing();
    shadowMap.Aim(anywhere);
    shadowMap.BeginDrawing();
    shadowMap.CopyFrom(stillShadows.Map());
    shadowMap.Aim(view, ShadowMapSize(width, height));
    shadowMap.BeginDrawing();
    PaintMeshes({.view = &view, .depthOnly = true, .lighting = {}}, opaque);

    SetOpaqueState();
    shadowMap.BindTexture(MeshBatcher::kShadowUnit);
    multisampled.Bind(width, height, Quality::Current().samples);
    // A lit figure needs one program for a whole shadow map and another for a map just drawn. The
    // opaque state is set anew each round because the blended one turns depth writes off.
    for (const bool whole : {false, true}) {
        const MeshPass pass{.view = &view, .lighting = {}, .shadows = &shadowMap, .shadowsAreWhole = whole};
        SetOpaqueState();
        PaintMeshes(pass, opaque);
        SetBlendedState();
        PaintMeshes(pass, blended);
    }
    batch.Begin(view.viewProjection);
    batch.AddQuad(Atlas::White(), kZero, kZero, kZero, {});
    const Texture repeating(Bitmap(2, 2), Texture::Sampling::Repeating);
    batch.SetTexture(&repeating, false);
    batch.AddQuad(BatchVertex{}, {}, {}, {});
    // The batch was given the address of the repeating texture, so it is flushed before that goes
    // out of scope.
    batch.Flush();
}
