#include "engine/render/pipeline/mesh_buffers.h"

#include <algorithm>

#include "engine/render/pipeline/vertex_layout.h"

namespace {

// Scenery is mostly a few large meshes that reach out of the picture, such as the land along a room. A software
// driver costs as much for a triangle outside the picture as for one in it, so such a mesh is drawn in pieces of this
// many triangles, and the pieces that cannot be seen are left out.
constexpr std::size_t kPieceTriangles = 64;

// A box of the model's space placed by an instance's matrix, as a box in world space.
Bounds Placed(const Bounds& bounds, const MeshInstance& instance) {
    const Vector4 center(bounds.Center(), 1.0f);
    const Vector3 extents = bounds.Extents();
    Vector3 placedCenter;
    Vector3 placedExtents;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4& row = instance.rows.at(static_cast<std::size_t>(axis));
        placedCenter[axis] = glm::dot(row, center);
        placedExtents[axis] = glm::dot(glm::abs(Vector3(row)), extents);
    }
    return {placedCenter - placedExtents, placedCenter + placedExtents};
}

}  // namespace

void MeshBuffers::Fill(const Geometry& geometry) {
    indexCount = geometry.indices.size();
    pieces.clear();
    const bool followsBones =
        std::ranges::any_of(geometry.vertices, [](const MeshVertex& vertex) { return vertex.bone != 0; });
    constexpr std::size_t kPieceIndices = kPieceTriangles * 3;
    if (!followsBones && indexCount >= 2 * kPieceIndices) {
        for (std::size_t first = 0; first < indexCount; first += kPieceIndices) {
            const std::size_t count = std::min(kPieceIndices, indexCount - first);
            Bounds bounds = Bounds::FromCenter(geometry.vertices.at(geometry.indices[first]).position, kZero);
            for (std::size_t index = first; index < first + count; ++index) {
                const Vector3 corner = geometry.vertices.at(geometry.indices[index]).position;
                bounds = bounds.Joined({corner, corner});
            }
            pieces.push_back({bounds, first, count});
        }
    }
    glBindVertexArray(vertexArray.Name());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, geometry.indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, vertices, geometry.vertices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(0, 3, AttributeType::Float, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 3, AttributeType::Float, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 2, AttributeType::Float, offsetof(MeshVertex, uv));
    SetAttribute<MeshVertex>(3, 4, AttributeType::Fraction, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(4, 2, AttributeType::Byte, offsetof(MeshVertex, bone));

    constexpr GLuint kFirstInstanceInput = 5;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
    for (GLuint input = 0; input < sizeof(MeshInstance) / sizeof(Vector4); ++input) {
        SetAttribute<MeshInstance>(kFirstInstanceInput + input, 4, AttributeType::Float, input * sizeof(Vector4));
        glVertexAttribDivisor(kFirstInstanceInput + input, 1);
    }
}

void MeshBuffers::Bind() {
    glBindVertexArray(vertexArray.Name());
}

int MeshBuffers::Draw(const std::vector<MeshInstance>& instances, const Sees& sees) {
    Bind();
    if (pieces.empty()) {
        return DrawRange(instances, 0, indexCount);
    }

    // Each copy is drawn from the first piece that it shows to the last, and copies that show the same pieces share a
    // call, as every call costs the driver more than a few hidden triangles do.
    spans.clear();
    for (std::size_t copy = 0; copy < instances.size(); ++copy) {
        std::size_t first = indexCount;
        std::size_t end = 0;
        for (const Piece& piece : pieces) {
            if (!sees(Placed(piece.bounds, instances[copy]))) continue;
            first = std::min(first, piece.firstIndex);
            end = piece.firstIndex + piece.indexCount;
        }
        if (first < end) spans.push_back({first, end, copy});
    }
    std::ranges::sort(spans);

    int triangles = 0;
    for (std::size_t group = 0; group < spans.size();) {
        seen.clear();
        std::size_t next = group;
        for (; next < spans.size() && spans[next].first == spans[group].first && spans[next].end == spans[group].end;
             ++next) {
            seen.push_back(instances[spans[next].copy]);
        }
        triangles += DrawRange(seen, spans[group].first, spans[group].end - spans[group].first);
        group = next;
    }
    return triangles;
}

int MeshBuffers::DrawRange(const std::vector<MeshInstance>& instances, std::size_t firstIndex, std::size_t count) {
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    // The driver takes the offset into the bound index buffer in place of an address.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(instances.size()));
    const auto triangles = static_cast<int>(count / 3 * instances.size());
    Gpu::CountDraw(triangles);
    return triangles;
}
