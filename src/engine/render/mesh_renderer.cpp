/*
 * Binds a mesh to scene objects, so that moving a bone's Transform moves the part of the model
 * that follows it. SetMesh hands a new mesh to BindBones, which makes or reuses one child object
 * per bone and keeps `bones` parallel to `mesh->bones`. FindBone, SkinMatrix and GetBounds index
 * both lists with the same number, so the mesh's bone list must not change while it is bound.
 * Submit puts a mesh that has triangles on the draw list.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <utility>

#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/object.h"
#include "engine/storage/assets.h"

namespace {

Transform& MakeChild(const std::string& name, Transform& parent) {
    Object& child = Object::Create(name, &parent);
    child.SetLayer(parent.GetObject().Layer());
    return child.GetTransform();
}

}  // namespace

void MeshRenderer::SetMesh(MeshPtr newMesh) {
    if (newMesh == mesh) return;
    mesh = std::move(newMesh);
    BindBones();
}

void MeshRenderer::BindBones() {
    bones.clear();
    if (!mesh || mesh->bones.empty()) return;
    if (!boneRoot) boneRoot = MakeChild("Bones", GetTransform());
    boneRoot->SetLocalScale(mesh->boneScale);

    for (const Bone& bone : mesh->bones) {
        const bool hasParent = bone.parent >= 0;
        // A parent's index is lower than its child's, so its Transform is already in `bones` here.
        Transform& parent = hasParent ? *bones[bone.parent] : *boneRoot;
        // Pivots include boneScale and boneRoot applies it again, so it is divided out: pivots at
        // heights 2 and 3 with a scale of 2 rest 0.5 apart.
        const Vector3 rest = (bone.pivot - (hasParent ? mesh->bones[bone.parent].pivot : kZero)) / mesh->boneScale;

        // Entries outlive the mesh that made them, so going back to an earlier mesh finds its
        // bones again.
        MadeBone& made = madeBones[bone.name];
        if (!made.transform) made = {MakeChild(bone.name, parent), kZero};
        // A bone that is kept stays as far from its rest as it was.
        made.transform->SetLocalPosition(made.transform->LocalPosition() + (rest - std::exchange(made.rest, rest)));
        if (made.transform->Parent() != &parent) made.transform->SetParent(&parent, false);
        bones.push_back(made.transform);
    }
}

Transform* MeshRenderer::FindBone(std::string_view name) const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        if (mesh->bones[index].name == name) return bones[index];
    }
    return nullptr;
}

Transform& MeshRenderer::GetBone(std::string_view name) const {
    if (Transform* bone = FindBone(name)) return *bone;
    throw AssetError("models/" + (mesh ? mesh->name : "") + ".json: bones: expected a bone \"" + std::string(name) +
                     "\"");
}

Matrix4 MeshRenderer::SkinMatrix(int vertexBone) const {
    const auto index = static_cast<std::size_t>(vertexBone - 1);
    if (vertexBone == 0 || index >= bones.size() || !bones[index]) return GetTransform().LocalToWorld();
    // The bone's world matrix contains boneScale, which the vertices have already. At rest the
    // pivot cancels out too, and the object's own matrix remains.
    const Matrix4 unscaled = glm::scale(bones[index]->LocalToWorld(), Vector3(1.0f / mesh->boneScale));
    return glm::translate(unscaled, -mesh->bones[index].pivot);
}

Bounds MeshRenderer::GetBounds() const {
    if (!mesh) return Bounds::FromCenter(GetTransform().Position(), kZero);

    // A figure's bones may be far from its object, as when it has fallen.
    std::optional<Bounds> whole;
    if (mesh->HasFixedVertices()) whole = mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const float reach = mesh->bones[index].reach / mesh->boneScale;
        if (reach <= 0.0f || !bones[index]) continue;
        const Vector3 scale = glm::abs(bones[index]->WorldScale());
        // Twice the reach along the largest scale holds the part however the bone is turned.
        const Bounds around =
            Bounds::FromCenter(bones[index]->Position(), Vector3(2.0f * reach * std::max({scale.x, scale.y, scale.z})));
        whole = around.Joined(whole.value_or(around));
    }
    return whole.value_or(Bounds::FromCenter(GetTransform().Position(), kZero));
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh && !mesh->IsEmpty()) list.AddMesh(*this);
}

const MaterialPtr& MeshRenderer::DefaultMaterial() const {
    static const MaterialPtr standard = Material::Lit(kWhite);
    return mesh && mesh->material ? mesh->material : standard;
}

MeshRenderer& AddModel(Object& object, std::string_view model) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetModel(model);
    return renderer;
}
