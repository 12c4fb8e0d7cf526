#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/scene/bounds.h"

struct MeshVertex {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f, 0.0f};
    Rgba8 color{255, 255, 255, 255};
    std::uint8_t bone = 0;  // 0 follows the renderer's object, n the mesh's bone n - 1
    std::uint8_t glow = 0;  // at 255 the colour is shown as it is, whatever the light
};

// Triangles; the front of one is the side from which its corners run clockwise.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A joint of a model. At rest no bone is turned.
struct Bone {
    std::string name;
    int parent = -1;                  // index of an earlier bone
    Vector3 pivot{0.0f, 0.0f, 0.0f};  // in the model's space
    float reach = 0.0f;               // from the pivot to the farthest vertex that follows it
};

class Archive;
class Mesh;
class MeshBuffers;
using MeshPtr = std::shared_ptr<Mesh>;

// The triangles that a renderer draws in one call: a model of assets/models/, or something made at run time. It needs
// no context until it is drawn.
class Mesh {
public:
    static constexpr int kMaxBones = 63;

    // The shared mesh of assets/models/NAME.json; an unknown or malformed one is a FatalError. "box", "sphere",
    // "cylinder", "disc" and "quad" are white, 1 unit across and centred; the last two lie flat and face up.
    static MeshPtr Load(std::string_view name);
    static bool Exists(std::string_view name);
    // Every model that has a file, sorted.
    static std::vector<std::string> Names();

    explicit Mesh(std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void SetGeometry(Geometry newGeometry);
    // White triangles with smooth normals worked out from their shape.
    void SetGeometry(const std::vector<Vector3>& positions, const std::vector<int>& triangles);

    // The forms in which a mesh can be drawn. Without a form of its own, a distant or a shadow form is the full one.
    enum class Form { Full, Distant, Shadow };
    // Makes a form again.
    using FormMaker = std::function<Geometry(Form)>;

    // A coarser form that stands in for the mesh in the shadow map; give it after `SetGeometry`.
    void SetShadowGeometry(Geometry coarse);
    // A coarser form for where the mesh is drawn small; give it after `SetGeometry`.
    void SetDistantGeometry(Geometry coarse);
    bool HasDistantForm() const { return Stored(Form::Distant).exists; }
    // With a maker, which must make the forms as they were given, a form is kept only until the driver has it, and
    // made again when it is asked for after that. Give it last.
    void SetFormMaker(FormMaker maker) { formMaker = std::move(maker); }

    const Geometry& GetGeometry() const;
    bool IsEmpty() const { return triangleCount == 0; }
    // In the model's space, at rest.
    const Bounds& GetBounds() const { return bounds; }
    // Whether any vertex follows a bone.
    bool IsSkinned() const { return skinned; }
    // Whether any vertex follows none.
    bool HasFixedVertices() const { return hasFixedVertices; }

    // For the scene's drawing.
    MeshBuffers& Buffers(Form form) const;
    // Changes whenever a form is given anew, and is never the same for two meshes.
    std::uint64_t Revision() const { return revision; }

    std::string name;
    std::vector<Bone> bones;
    // The scale of the object that holds the bones; the vertices, pivots and reaches include it already.
    float boneScale = 1.0f;
    // What a renderer without a material of its own uses; null means the standard one.
    MaterialPtr material;
    bool castsShadows = true;

private:
    struct StoredForm {
        bool exists = false;
        mutable bool dropped = false;  // the driver has it, and the maker can make it again
        mutable Geometry geometry;
        mutable std::unique_ptr<MeshBuffers> buffers;
    };

    StoredForm& Stored(Form form) { return forms.at(static_cast<std::size_t>(form)); }
    const StoredForm& Stored(Form form) const { return forms.at(static_cast<std::size_t>(form)); }
    void SetForm(Form form, Geometry made);
    const Geometry& Kept(Form form) const;

    std::array<StoredForm, 3> forms;
    FormMaker formMaker;
    std::size_t triangleCount = 0;
    std::uint64_t revision = 0;
    Bounds bounds;
    bool skinned = false;
    bool hasFixedVertices = false;
};

// As a field of a record, a mesh is the name of a model ("" for none).
void Transfer(Archive& archive, MeshPtr& mesh);
