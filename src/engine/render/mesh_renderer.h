#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

// Draws a mesh at its object. The bones of a model become objects of their names under a child called "Bones"; moving
// them moves the parts, and things parented to them go along.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return mesh; }
    // Bones of the same name are kept from the mesh before, so a figure can change its look in mid-movement.
    void SetMesh(MeshPtr newMesh);
    void SetModel(std::string_view name) { SetMesh(Mesh::Load(name)); }

    // Null when the mesh has no such bone.
    Transform* FindBone(std::string_view name) const;
    // A bone that the model lacks is a FatalError.
    Transform& GetBone(std::string_view name) const;

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;
    // Model space to world space for the vertices with that `MeshVertex::bone`.
    Matrix4 SkinMatrix(int vertexBone) const;

    // Only opaque materials cast shadows, and only lit ones receive them.
    bool castsShadows = true;

protected:
    const MaterialPtr& DefaultMaterial() const override;

private:
    struct MadeBone {
        Ref<Transform> transform;
        Vector3 rest;  // its local position at rest
    };

    void BindBones();

    MeshPtr mesh;
    Ref<Transform> boneRoot;
    std::vector<Ref<Transform>> bones;          // in the mesh's order
    std::map<std::string, MadeBone> madeBones;  // of this mesh and of earlier ones
};

// Gives `object` a renderer of assets/models/MODEL.json.
MeshRenderer& AddModel(Object& object, std::string_view model);
