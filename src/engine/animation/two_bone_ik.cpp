#include "engine/animation/two_bone_ik.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/object.h"

namespace {

constexpr float kShortest = 0.0001f;

// The part of `vector` that is square to the unit vector `axis`, made of length 1; zero when there is hardly any.
Vector3 Across(Vector3 vector, Vector3 axis) {
    const Vector3 across = vector - axis * glm::dot(vector, axis);
    return Length(across) > 0.001f * Length(vector) ? Normalized(across) : kZero;
}

// Turns a joint so that the one below it lies towards `point`.
void Aim(Transform& joint, const Transform& below, Vector3 point) {
    const Vector3 origin = joint.Position();
    joint.SetRotation(FromToRotation(below.Position() - origin, point - origin) * joint.Rotation());
}

}  // namespace

void TwoBoneIK::OnEnable() {
    AnimationSystem::Add(*this);
}

void TwoBoneIK::Solve() {
    if (!root || !mid || !tip) return;
    UndoLastSolve();
    const float strength = Clamp01(rig ? weight * rig->Weight() : weight);
    if (!target || strength == 0.0f) return;

    const auto joints = Joints();
    for (std::size_t i = 0; i < joints.size(); ++i) unbent[i] = joints[i]->LocalRotation();
    const Quaternion targetRotation = target->Rotation();
    Reach(target->Position());
    tip->SetRotation(Slerp(tip->Rotation(), targetRotation, rotationWeight));

    for (std::size_t i = 0; i < joints.size(); ++i) {
        bent[i] = Slerp(unbent[i], joints[i]->LocalRotation(), strength);
        joints[i]->SetLocalRotation(bent[i]);
    }
    isBent = true;
}

// A joint that no clip keys still holds the last solution, on which a partial weight would build frame after frame.
void TwoBoneIK::UndoLastSolve() {
    if (!std::exchange(isBent, false)) return;
    const auto joints = Joints();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i]->LocalRotation() == bent[i]) joints[i]->SetLocalRotation(unbent[i]);
    }
}

void TwoBoneIK::Reach(Vector3 goal) {
    const Vector3 shoulder = root->Position();
    const float upper = Distance(shoulder, mid->Position());
    const float lower = Distance(mid->Position(), tip->Position());
    const float distance = std::min(Distance(shoulder, goal), upper + lower);
    if (!IsFinite(goal) || upper < kShortest || lower < kShortest || distance < kShortest) return;

    const Vector3 direction = Normalized(goal - shoulder);
    Vector3 bend = Across((hint ? hint : mid)->Position() - shoulder, direction);
    if (bend == kZero) bend = Across(-kUp, direction);
    if (bend == kZero) bend = -kForward;

    // The law of cosines places the elbow along and across the line to the goal.
    const float along = (upper * upper - lower * lower + distance * distance) / (2.0f * distance);
    const float across = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    Aim(*root, *mid, shoulder + direction * along + bend * across);
    Aim(*mid, *tip, goal);
}
