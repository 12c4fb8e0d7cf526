/*
 * Copies the mesh, shared material and pose of a first child onto its parent object, then deletes
 * that child, for each entry in a list.
 */
#include "core/components/childto_parent.h"

#include "core/utilities/core_extensions.h"
#include "engine/render/mesh_renderer.h"

void ChildtoParent::MeshToparent() {
    for (Object* object : parent) {
        if (!object || object->GetTransform().ChildCount() == 0) continue;
        Transform& transform = object->GetTransform();
        Transform& child = transform.Child(0);
        const auto* source = child.GetComponent<MeshRenderer>();
        if (!source) continue;

        // A renderer already on the object is reused, and its mesh and material are replaced.
        auto& renderer = object->GetOrAddComponent<MeshRenderer>();
        renderer.SetMesh(source->GetMesh());
        renderer.SetMaterial(source->SharedMaterial());

        Corvane::ResetGlobal(GetTransform());
        transform.SetPosition(child.LocalPosition());
        transform.SetLocalScale(child.LocalScale());
        transform.SetRotation(child.Rotation());
        // This comes last because the lines above still read from the child.
        DestroyNow(child.GetObject());
    }
}
