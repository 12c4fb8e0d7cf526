// Punches and shakes: motions that stray from a value and come back to it.

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/motion/motion_property.h"
#include "engine/scene/random.h"

namespace {

// Caps the length of the list of offsets, whatever the vibrato and the duration.
constexpr int kMostSwings = 1000;

// Glides through a list of offsets from the start value, and then home.
class WobbleTrack : public PropertyTrack {
public:
    WobbleTrack(MotionProperty driven, const std::vector<Vector3>& swings, float seconds)
        : PropertyTrack(std::move(driven), seconds) {
        // Each leg has its own easing in ValueAt, so the run as a whole is even. The zero offsets
        // at both ends make the motion leave from the start value and return to it.
        ease = MotionEase::Linear;
        offsets.push_back(kZero);
        offsets.insert(offsets.end(), swings.begin(), swings.end());
        offsets.push_back(kZero);
    }

private:
    Vector4 ValueAt(float progress) const override {
        const int legs = static_cast<int>(offsets.size()) - 1;
        const float position = Clamp01(progress) * static_cast<float>(legs);
        // At progress 1 the position equals the number of legs. With 3 legs, this picks leg 2 with
        // `along` at 1, where leg 3 would read past the list.
        const int leg = std::min(FloorToInt(position), legs - 1);
        // Easing in and out on each leg slows the target at every turning point, so it does not
        // change direction abruptly.
        const float along = EvaluateEase(MotionEase::InOutSine, position - static_cast<float>(leg));
        return start + Vector4(glm::mix(offsets[leg], offsets[leg + 1], along), 0.0f);
    }

    std::vector<Vector3> offsets;
};

// The way home takes the time of one more.
int SwingCount(int vibrato, float seconds) {
    // A vibrato of 10 over 1 second gives 9 swings and the way home. The lower limit of 2 leaves
    // at least one swing however short the motion is, so Fading does not divide by zero.
    return Clamp(RoundToInt(static_cast<float>(vibrato) * seconds), 2, kMostSwings) - 1;
}

float Fading(int swing, int count) {
    // The first swing has full strength and the last still has some: 4 swings give 1, 0.75, 0.5
    // and 0.25.
    return 1.0f - static_cast<float>(swing) / static_cast<float>(count);
}

Motion Punch(MotionProperty property, const MotionPunch& punch, float seconds) {
    const int count = SwingCount(punch.vibrato, seconds);
    std::vector<Vector3> swings;
    for (int swing = 0; swing < count; ++swing) {
        // Even swings go out along the punch and odd ones back past the start. A punch of 8 with
        // elasticity 0.5 and 4 swings gives 8, -3, 4 and -1. At elasticity 0 the odd swings just
        // return to the start.
        const float side = swing % 2 == 0 ? 1.0f : -Clamp01(punch.elasticity);
        swings.push_back(punch.punch * side * Fading(swing, count));
    }
    return StartMotion(std::make_shared<WobbleTrack>(std::move(property), swings, seconds));
}

// The offsets are drawn now, not when the delay ends, so a looped shake repeats the same path. The
// random stream is shared by all shakes, so each call goes on from where the last one left it.
Motion Shake(MotionProperty property, const MotionShake& shake, float seconds) {
    static RandomStream random;
    const int count = SwingCount(shake.vibrato, seconds);
    std::vector<Vector3> swings;
    Vector3 direction = random.OnUnitSphere();
    for (int swing = 0; swing < count; ++swing) {
        // Strength scales each axis by itself, so a 0 in z keeps the shake in the plane.
        swings.push_back(direction * shake.strength * (shake.fadeOut ? Fading(swing, count) : 1.0f));
        const float stray = random.Range(-shake.randomness, shake.randomness);
        // Turns round and then strays by a random angle about a random axis. With randomness 0 the
        // target goes to and fro on one line.
        direction = AngleAxis(stray, random.OnUnitSphere()) * -direction;
    }
    return StartMotion(std::make_shared<WobbleTrack>(std::move(property), swings, seconds));
}

}  // namespace

Motion Motion::PunchPosition(Ref<Transform> target, const MotionPunch& punch, float seconds) {
    return Punch(MotionProperty::LocalPosition(*target), punch, seconds);
}

Motion Motion::PunchRotation(Ref<Transform> target, const MotionPunch& punch, float seconds) {
    return Punch(MotionProperty::LocalAngles(*target), punch, seconds);
}

Motion Motion::PunchScale(Ref<Transform> target, const MotionPunch& punch, float seconds) {
    // The punch is added to the scale, not multiplied: 0.2 takes a scale of 1 to 1.2, and a scale
    // of 2 to 2.2.
    return Punch(MotionProperty::LocalScale(*target), punch, seconds);
}

Motion Motion::PunchAnchoredPosition(Ref<RectTransform> target, const MotionPunch& punch, float seconds) {
    // An anchored position has two numbers, so the z of the punch is dropped on writing.
    return Punch(MotionProperty::AnchoredPosition(*target), punch, seconds);
}

Motion Motion::ShakePosition(Ref<Transform> target, const MotionShake& shake, float seconds) {
    return Shake(MotionProperty::LocalPosition(*target), shake, seconds);
}

Motion Motion::ShakeRotation(Ref<Transform> target, const MotionShake& shake, float seconds) {
    // The offsets are added to the Euler angles, so `strength` is in degrees here.
    return Shake(MotionProperty::LocalAngles(*target), shake, seconds);
}

Motion Motion::ShakeScale(Ref<Transform> target, const MotionShake& shake, float seconds) {
    return Shake(MotionProperty::LocalScale(*target), shake, seconds);
}
