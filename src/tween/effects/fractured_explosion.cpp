/*
 * Swaps a solid object for its loose pieces and back. Init records each piece's parent, body and
 * local pose, Explode detaches and pushes the pieces while they shrink, and Restore uses the
 * record to reassemble them. Init must therefore run first, while the pieces still hang under
 * their parent.
 */
#include "tween/effects/fractured_explosion.h"

#include "engine/physics/rigidbody.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane {

void FracturedExplosion::Init() {
    fractures.clear();
    Transform& pieces = fracturedObject->GetTransform();
    for (int i = pieces.ChildCount() - 1; i >= 0; --i) {
        const Transform& piece = pieces.Child(i);
        fractures.push_back({pieces, piece.GetComponent<Rigidbody>(), piece.LocalPosition(), piece.LocalEulerAngles()});
    }
    SetExploded(false);
}

void FracturedExplosion::Explode(SimpleCallback onCompleted) {
    Explode(fracturedObject->GetTransform().Position(), std::move(onCompleted));
}

void FracturedExplosion::Explode(Vector3 position, SimpleCallback onCompleted) {
    if (isExploded) return;
    SetExploded(true);

    for (const FractureData& fracture : fractures) {
        Transform& piece = fracture.rb->GetTransform();
        piece.SetParent(nullptr);
        // Only the direction depends on the distance, not the strength: a piece offset by (3, 0,
        // 4) gets (0.6, 0, 0.8) * force, which is (300, 0, 400) at the default.
        fracture.rb->AddForce(Normalized(piece.Position() - position) * force);
        DOScale(piece, 0.0f, {scaleDuration, scaleDelay}).SetEasing(scaleEasing);
    }
    if (onCompleted) explodeTweenCase = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(onCompleted));
}

void FracturedExplosion::Restore() {
    for (const FractureData& fracture : fractures) {
        fracture.rb->SetVelocity(kZero);
        Transform& piece = fracture.rb->GetTransform();
        // The parent comes first, because the recorded pose is relative to it.
        piece.SetParent(fracture.parent);
        piece.SetLocalPose(fracture.localPos, Euler(fracture.localRot), kOne);
    }
    KillActive(explodeTweenCase);
    SetExploded(false);
}

void FracturedExplosion::SetExploded(bool exploded) {
    isExploded = exploded;
    solidObject->SetActive(!exploded);
    fracturedObject->SetActive(exploded);
}

}  // namespace Corvane
