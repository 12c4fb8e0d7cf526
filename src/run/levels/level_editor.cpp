/*
 * Copies a hand-laid item within its parent by multiplying each local coordinate by a sign: {-1,
 * 1, 1} takes x = 3 to -3. The copy gets the hash and template too, so it can be mirrored in turn.
 */
#include "run/levels/level_editor.h"

namespace Corvane::LevelSystem {

LevelEditorItem& LevelEditorItem::CopyAt(Vector3 signs) const {
    const Transform& pose = GetTransform();
    Object& object = prefab.Instantiate(pose.Parent());
    object.GetTransform().SetLocalPose(pose.LocalPosition() * signs, pose.LocalRotation(), pose.LocalScale());

    auto& copy = object.GetOrAddComponent<LevelEditorItem>();
    copy.hash = hash;
    copy.prefab = prefab;
    return copy;
}

}  // namespace Corvane::LevelSystem
