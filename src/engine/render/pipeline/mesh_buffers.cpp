#include "engine/render/pipeline/mesh_buffers.h"

#include "engine/render/pipeline/vertex_layout.h"

void MeshBuffers::Fill(const Geometry& geometry) {
    indexCount = geometry.indices.size();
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

int MeshBuffers::Draw(const std::vector<MeshInstance>& instances) {
    Bind();
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    const auto triangles = static_cast<int>(indexCount / 3 * instances.size());
    Gpu::CountDraw(triangles);
    return triangles;
}
