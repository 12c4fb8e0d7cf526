#pragma once

#include <array>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/mesh.h"

// What differs between the copies of a mesh that one call draws.
struct MeshInstance {
    std::array<Vector4, 3> rows;  // of the object's matrix
    Vector4 tint;
    Vector4 emissionAndFill;  // w: the fill level in the model's space
};

// The driver's copy of some geometry.
class MeshBuffers {
public:
    // Whether the driver has the geometry under the open context.
    bool Filled() const { return vertexArray.Exists(); }
    void Fill(const Geometry& geometry);
    void Bind();
    // Gives the triangles drawn.
    int Draw(const std::vector<MeshInstance>& instances);

private:
    std::size_t indexCount = 0;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertices{GpuObject::Kind::Buffer};
    GpuObject indices{GpuObject::Kind::Buffer};
    GpuObject instanceBuffer{GpuObject::Kind::Buffer};
};
