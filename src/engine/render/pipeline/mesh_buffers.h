#pragma once

#include <array>
#include <functional>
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
    // Which boxes in world space are worth drawing.
    using Sees = std::function<bool(const Bounds&)>;
    // Gives the triangles drawn. Of a large mesh, the pieces that are not worth drawing are left out.
    int Draw(const std::vector<MeshInstance>& instances, const Sees& sees);

private:
    // A run of triangles in the order in which they are drawn. A model is built part by part, so they lie close
    // together.
    struct Piece {
        Bounds bounds;  // in the model's space
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    // The indices from `first` to `end` that a copy shows.
    struct Span {
        std::size_t first;
        std::size_t end;
        std::size_t copy;
        auto operator<=>(const Span&) const = default;
    };

    int DrawRange(const std::vector<MeshInstance>& instances, std::size_t firstIndex, std::size_t count);

    std::size_t indexCount = 0;
    std::vector<Piece> pieces;  // none for a small mesh or one that follows bones
    std::vector<Span> spans;
    std::vector<MeshInstance> seen;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertices{GpuObject::Kind::Buffer};
    GpuObject indices{GpuObject::Kind::Buffer};
    GpuObject instanceBuffer{GpuObject::Kind::Buffer};
};
