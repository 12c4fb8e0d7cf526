/*
 * Keeps a mesh's geometry in a full, a shadow and a distant form, each with driver buffers that
 * are made when first asked for. Setting a form discards its buffers. If the mesh has a maker
 * function, the vertices are freed once the buffers are filled and made again when needed, so
 * stored geometry has to be read through `Kept`, not directly.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>

#include "engine/render/models/model_builder.h"
#include "engine/render/models/model_description.h"
#include "engine/render/pipeline/mesh_buffers.h"
#include "engine/storage/assets.h"

MeshPtr Mesh::Load(std::string_view name) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    auto found = meshes.find(name);
    // Built on the first request and then shared by all who ask for that name. If building throws,
    // nothing is stored, and the next request tries again.
    if (found == meshes.end()) found = meshes.emplace(name, BuildModel(std::string(name))).first;
    return found->second;
}

bool Mesh::Exists(std::string_view name) {
    return IsBuiltInModel(std::string(name)) || Assets::Exists("models/" + std::string(name) + ".json");
}

std::vector<std::string> Mesh::Names() {
    std::vector<std::string> names = Assets::List("models", ".json");
    // Cuts off the folder, up to the first slash. A name without one stays whole, because npos + 1
    // is 0.
    for (std::string& name : names) name.erase(0, name.find('/') + 1);
    return names;
}

namespace {

// Geometry is mostly built by appending, which leaves up to as much room again unused; a mesh keeps its own for as
// long as it lives.
void KeepTight(Geometry& geometry) {
    geometry.vertices.shrink_to_fit();
    geometry.indices.shrink_to_fit();
}

}  // namespace

Mesh::Mesh(std::string name) : name(std::move(name)) {}

Mesh::~Mesh() = default;

void Mesh::SetGeometry(Geometry newGeometry) {
    const auto isOutside = [&](std::uint32_t index) { return index >= newGeometry.vertices.size(); };
    // Checked before anything is changed, so a mesh that refuses its new geometry keeps the old
    // one intact.
    if (newGeometry.indices.size() % 3 != 0 || std::ranges::any_of(newGeometry.indices, isOutside)) {
        throw std::out_of_range("The triangles of the mesh \"" + name + "\" do not fit its vertices");
    }
    // The maker could not reproduce vertices that were handed in. Without one, `Buffers` keeps
    // them in memory.
    formMaker = {};
    SetForm(Form::Full, std::move(newGeometry));
    // The coarse forms belonged to the former shape. Emptied, they count as missing and the full
    // form is drawn for them until new ones are set.
    SetShadowGeometry({});
    SetDistantGeometry({});

    const Geometry& geometry = Stored(Form::Full).geometry;
    triangleCount = geometry.indices.size() / 3;
    skinned = false;
    hasFixedVertices = false;
    // Starts at the first vertex, so that a mesh away from the origin does not have the origin in
    // its bounds. With no vertices they are a point at zero.
    bounds = Bounds::FromCenter(geometry.vertices.empty() ? kZero : geometry.vertices.front().position, kZero);
    for (const MeshVertex& vertex : geometry.vertices) {
        bounds = bounds.Joined({vertex.position, vertex.position});
        skinned = skinned || vertex.bone != 0;
        // Bones count from 1, and 0 means none: bone 3 is `bones[2]`. The bones must be in place
        // before the geometry is set, or their reach is not measured and their vertices count as
        // fixed.
        if (vertex.bone != 0 && vertex.bone <= bones.size()) {
            Bone& bone = bones[vertex.bone - 1];
            bone.reach = std::max(bone.reach, Distance(bone.pivot, vertex.position));
        } else {
            hasFixedVertices = true;
        }
    }
}

void Mesh::SetGeometry(const std::vector<Vector3>& positions, const std::vector<int>& triangles) {
    Geometry made{{}, {triangles.begin(), triangles.end()}};
    for (const Vector3& position : positions) made.vertices.push_back({.position = position, .normal = kZero});
    // Goes first because it checks the indices, which are then used unchecked. A negative one is
    // caught too, as -1 has become 4294967295.
    SetGeometry(std::move(made));

    Geometry& geometry = Stored(Form::Full).geometry;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Vector3 a = positions[triangles[first]];
        // Left at its full length, twice the triangle's area, so larger faces weigh more in a
        // shared corner: sides of 1 and 2 at a right angle add a length of 2, sides of 2 and 2 add
        // 4.
        const Vector3 face = glm::cross(positions[triangles[first + 1]] - a, positions[triangles[first + 2]] - a);
        for (std::size_t corner = first; corner < first + 3; ++corner)
            geometry.vertices[triangles[corner]].normal += face;
    }
    for (MeshVertex& vertex : geometry.vertices) vertex.normal = Normalized(vertex.normal);
}

void Mesh::SetShadowGeometry(Geometry coarse) {
    SetForm(Form::Shadow, std::move(coarse));
}

void Mesh::SetDistantGeometry(Geometry coarse) {
    SetForm(Form::Distant, std::move(coarse));
}

void Mesh::SetForm(Form form, Geometry made) {
    static std::atomic<std::uint64_t> revisions{0};
    // The counter is shared by all meshes, so no two of them have the same revision from here.
    revision = ++revisions;
    StoredForm& stored = Stored(form);
    // An empty coarse form counts as missing, but the full one exists even when empty, so there is
    // something to fall back on.
    stored.exists = !made.indices.empty() || form == Form::Full;
    stored.dropped = false;
    stored.geometry = std::move(made);
    KeepTight(stored.geometry);
    stored.buffers.reset();
}

const Geometry& Mesh::Kept(Form form) const {
    const StoredForm& stored = Stored(form);
    // Geometry is dropped only in `Buffers`, and only while there is a maker, which this call
    // relies on.
    if (stored.dropped) {
        stored.geometry = formMaker(form);
        stored.dropped = false;
    }
    return stored.geometry;
}

const Geometry& Mesh::GetGeometry() const {
    return Kept(Form::Full);
}

MeshBuffers& Mesh::Buffers(Form form) const {
    const Form drawn = Stored(form).exists ? form : Form::Full;
    const StoredForm& stored = Stored(drawn);
    if (!stored.buffers) stored.buffers = std::make_unique<MeshBuffers>();
    if (!stored.buffers->Filled()) {
        stored.buffers->Fill(Kept(drawn));
        if (formMaker) {
            // This empties the very object that `GetGeometry` returns a reference to, so such a
            // reference must not be held across a call that may fill the buffers.
            stored.geometry = {};
            stored.dropped = true;
        }
    }
    return *stored.buffers;
}

void Transfer(Archive& archive, MeshPtr& mesh) {
    std::string name = mesh ? mesh->name : "";
    archive.Value(name);
    // When writing, the name is all that is stored, and it is empty for a null mesh.
    if (!archive.IsReading()) return;
    archive.Require(name.empty() || Mesh::Exists(name), "the name of a model");
    mesh = name.empty() ? nullptr : Mesh::Load(name);
}
