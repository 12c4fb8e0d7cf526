/*
 * Turns the meshes of graphics into triangles in world space, grouped by shader and texture, and
 * draws the groups from a single vertex buffer. A pass is Begin, then Add for each graphic in
 * drawing order, then Draw. Add drops what Locate finds out of sight and hands each run of the
 * mesh to AddRun, which picks shader and texture, asks BatchFor for a batch and appends vertices,
 * cut by the mask planes where needed. Batches keep their memory from one pass to the next, and
 * batchCount tells how many are in use.
 */
#include "engine/canvas/drawing/canvas_batcher.h"

#include <algorithm>

#include "engine/canvas/graphics/convex_polygon.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/render/pipeline/vertex_layout.h"
#include "engine/render/shader_program.h"
#include "engine/render/world_batch.h"
#include "engine/scene/screen.h"

using Vertex = CanvasBatcher::Vertex;

// Colours are blended as floats from 0 to 1 and then packed again. The glyph values are taken from
// one end, as they are the same for all vertices of a run.
static Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    const auto channels = [](Rgba8 color) { return Vector4(color.r, color.g, color.b, color.a) / 255.0f; };
    const Vector4 color = Lerp(channels(a.color), channels(b.color), t);
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Rgba8::FromFloats(color.r, color.g, color.b, color.a),
            a.glyph};
}

namespace {

using PaintKind = CanvasMesh::Paint::Kind;

constexpr float kInvisibleAlpha = 0.002f;
// Plain colour over more of the screen than this is worth a call of its own, without the texture.
constexpr float kLargeShare = 0.1f;

// In the order of CanvasBatcher::Shader.
std::array<ShaderProgram, 4> programs{ShaderProgram("canvas"), ShaderProgram("canvas", {"GREY"}),
                                      ShaderProgram("canvas", {"PLAIN"}), ShaderProgram("canvas", {"GLYPH"})};

Color Greyed(Color color) {
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, color.a};
}

// What a run's own colours are multiplied by.
Color ColorOf(const ShownGraphic& shown, const CanvasMesh::Paint& paint) {
    const Graphic& graphic = *shown.graphic;
    // A run with its own colours takes only the alpha of the graphic's colour, so it still fades
    // with it. The tint applies either way.
    Color color = (paint.keepsOwnColor ? kWhite.WithAlpha(graphic.Alpha()) : graphic.GetColor()) * graphic.Tint();
    // Clamped before the squaring below, which turns an outline's 0.5 into 0.25 and leaves 1 as it
    // is.
    color.a = Clamp01(color.a * shown.groupAlpha);
    // The ink fades faster than the letters on it, which would otherwise turn muddy.
    if (paint.outlineWidth > 0.0f) color.a *= color.a;
    return color;
}

// The distance given to Cut is negative outside the mask, the same sign that Locate counts. A
// triangle that loses one corner has four left, so the remainder is split into triangles again.
void AddCut(std::vector<Vertex>& vertices, ConvexPolygon<Vertex> triangle, std::span<const Vector4> planes) {
    for (const Vector4& plane : planes) {
        triangle.Cut([&](const Vertex& vertex) { return glm::dot(plane, Vector4(vertex.position, 1.0f)); });
    }
    triangle.ForEachTriangle([&](const auto&... corners) { vertices.insert(vertices.end(), {corners...}); });
}

}  // namespace

void CanvasBatcher::Begin(const Matrix4& worldToClip) {
    viewProjection = worldToClip;
    batchCount = 0;
}

void CanvasBatcher::Add(const ShownGraphic& shown, std::span<const Vector4> maskPlanes) {
    if (shown.groupAlpha * shown.graphic->Alpha() < kInvisibleAlpha) return;
    const CanvasMesh& mesh = shown.graphic->GetMesh();
    if (mesh.IsEmpty()) return;
    const std::optional<Footprint> footprint = Locate(mesh.Bounds(), shown.rect->LocalToWorld(), maskPlanes);
    if (!footprint) return;
    // Only a view of the caller's planes, read by AddRun during this call.
    cuts = maskPlanes;
    for (const CanvasMesh::Run& run : mesh.Runs()) AddRun(shown, run, *footprint);
}

// Finds where a graphic's bounds land on the screen, or nothing if they lie wholly outside one
// mask plane, reach behind the camera or miss the screen.
std::optional<CanvasBatcher::Footprint> CanvasBatcher::Locate(const Rect& bounds, const Matrix4& toWorld,
                                                              std::span<const Vector4> planes) const {
    const Vector2 min = bounds.Min();
    const Vector2 max = bounds.Max();
    const std::array corners{toWorld * Vector4(min, 0.0f, 1.0f), toWorld * Vector4(max.x, min.y, 0.0f, 1.0f),
                             toWorld * Vector4(min.x, max.y, 0.0f, 1.0f), toWorld * Vector4(max, 0.0f, 1.0f)};
    Footprint footprint;
    for (const Vector4& plane : planes) {
        const auto outside =
            std::ranges::count_if(corners, [&](Vector4 corner) { return glm::dot(plane, corner) < 0.0f; });
        // All four corners must be outside the same plane. Corners that are outside different
        // planes prove nothing, so such a graphic goes on to be cut.
        if (outside == 4) return std::nullopt;
        footprint.needsCutting = footprint.needsCutting || outside > 0;
    }

    std::array<Vector2, 4> pixels;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector4 clip = viewProjection * corners[i];
        // The division below needs a positive w, so a single corner level with the camera or
        // behind it drops the whole graphic.
        if (clip.w <= 0.0f) return std::nullopt;
        // Clip space runs from -1 to 1: 0.5 on a screen 1000 pixels wide becomes pixel 750.
        pixels[i] = (Vector2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size();
    }
    footprint.area = Rect::FromCorners(glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3])),
                                       glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3])));
    if (!footprint.area.Overlaps(Rect::FromCorners({}, Screen::Size()))) return std::nullopt;
    // The larger scale of the two edges counts, so a graphic seen at a slant keeps enough detail.
    // 100 units over 200 pixels and 50 units over 50 pixels give 2.
    footprint.pixelsPerUnit =
        std::max(Distance(pixels[0], pixels[1]) / bounds.width, Distance(pixels[0], pixels[2]) / bounds.height);
    return footprint;
}

void CanvasBatcher::AddRun(const ShownGraphic& shown, const CanvasMesh::Run& run, const Footprint& footprint) {
    const CanvasMesh::Paint& paint = run.paint;
    const GraphicMaterial material = shown.graphic->GetMaterial();
    const bool isGrey = material == GraphicMaterial::Grey;

    Shader shader = isGrey ? Shader::GreyPicture : Shader::Picture;
    AtlasRegion region{paint.texture, Vector2(0.0f), Vector2(1.0f)};
    // Everything but a picture is drawn from the glyph atlas, whatever texture the paint names.
    if (paint.kind != PaintKind::Picture) {
        shader = Shader::Glyph;
        region.texture = &GlyphAtlas::Get().GetTexture();
    } else if (!paint.texture) {
        region = paint.sprite.Region(paint.magnification * footprint.pixelsPerUnit / Atlas::Scale());
        const Vector2 share = footprint.area.Size() / Screen::Size();
        // An area of 400 by 300 pixels on a screen of 1000 by 1000 has a share of 0.12, which is
        // enough for Plain if there is no sprite.
        if (!paint.sprite && share.x * share.y > kLargeShare) shader = Shader::Plain;
    }

    const Matrix4& toWorld = shown.rect->LocalToWorld();
    const Color runColor = ColorOf(shown, paint);
    const Vector2 glyph(GlyphAtlas::LevelAt(paint.outlineWidth), paint.kind == PaintKind::GlyphOutlineWithLip);
    const auto place = [&](const CanvasVertex& vertex) {
        // Greyed here as well as by choice of shader, since Plain and Glyph have no grey variant.
        const Color color = isGrey ? Greyed(vertex.color * runColor) : vertex.color * runColor;
        // Mesh vertices are flat, so the matrix's z column is left out.
        return Vertex{Vector3(toWorld[0] * vertex.position.x + toWorld[1] * vertex.position.y + toWorld[3]),
                      region.Uv(vertex.uv), WorldBatch::Pack(color, material == GraphicMaterial::Additive), glyph};
    };

    // The reference holds only until the next BatchFor, which may grow the vector of batches and
    // move them.
    std::vector<Vertex>& vertices = BatchFor(shader, region.texture, footprint.area).vertices;
    const auto source = std::span(shown.graphic->GetMesh().Vertices()).subspan(run.firstVertex, run.vertexCount);
    if (!footprint.needsCutting) {
        for (const CanvasVertex& vertex : source) vertices.push_back(place(vertex));
        return;
    }
    for (std::size_t i = 0; i < source.size(); i += 3) {
        AddCut(vertices, {place(source[i]), place(source[i + 1]), place(source[i + 2])}, cuts);
    }
}

// Searches backwards, because joining an earlier batch means being drawn before all the later
// ones. That is allowed only while the area overlaps nothing in the batches passed over. With
// pictures in batch 0 and letters in batch 1, a new picture joins batch 0 if it is clear of the
// letters, and otherwise opens batch 2. Overlap inside the joined batch does no harm, as its
// triangles keep their order.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(Shader shader, const Texture* texture, const Rect& area) {
    for (std::size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.shader == shader && batch.texture == texture) {
            // Runs of one graphic share its area, so comparing with the last entry avoids most
            // repeats.
            if (batch.areas.back() != area) batch.areas.push_back(area);
            return batch;
        }
        if (std::ranges::any_of(batch.areas, [&](const Rect& other) { return area.Overlaps(other); })) break;
    }

    // A batch left from an earlier pass is reused, so every field has to be set again here.
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.shader = shader;
    batch.texture = texture;
    batch.vertices.clear();
    batch.areas.assign(1, area);
    return batch;
}

void CanvasBatcher::Draw() {
    const std::span<const Batch> used(batches.data(), batchCount);
    upload.clear();
    for (const Batch& batch : used) upload.insert(upload.end(), batch.vertices.begin(), batch.vertices.end());
    if (upload.empty()) return;

    const bool hasLayout = vertexArray.Exists();
    glBindVertexArray(vertexArray.Name());
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, upload, GL_STREAM_DRAW);
    // The vertex array remembers its attributes and the buffer they read from, so they are set
    // once, after the buffer has been filled.
    if (!hasLayout) {
        SetAttribute<Vertex>(0, 3, AttributeType::Float, offsetof(Vertex, position));
        SetAttribute<Vertex>(1, 2, AttributeType::Float, offsetof(Vertex, uv));
        SetAttribute<Vertex>(2, 4, AttributeType::Fraction, offsetof(Vertex, color));
        SetAttribute<Vertex>(3, 2, AttributeType::Float, offsetof(Vertex, glyph));
    }

    // The batches lie end to end in the buffer, in drawing order, so each starts where the last
    // one stopped.
    GLint first = 0;
    for (const Batch& batch : used) {
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        ShaderProgram& program = programs[static_cast<std::size_t>(batch.shader)];
        program.Use();
        program.Set("uViewProjection", viewProjection);
        if (batch.shader == Shader::Glyph) program.Set("uLevelsPerUv", GlyphAtlas::kLevelsPerUv);
        batch.texture->Bind();
        glDrawArrays(GL_TRIANGLES, first, count);
        Gpu::CountDraw(count / 3);
        first += count;
    }
}

void CanvasBatcher::WarmUp() {
    Begin(Matrix4(1.0f));
    for (const Shader shader : {Shader::Picture, Shader::GreyPicture, Shader::Plain, Shader::Glyph}) {
        const Texture* texture = shader == Shader::Glyph ? &GlyphAtlas::Get().GetTexture() : Atlas::White().texture;
        // The three vertices share one position, so the triangle has no area and colours no pixel.
        // The shaders differ, so each gets its own batch and call.
        BatchFor(shader, texture, {}).vertices.resize(3);
    }
    Draw();
}
