// The motions that take a property straight from one value to another.

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/motion/motion_property.h"
#include "engine/render/sprite_renderer.h"

namespace {

// These index the four numbers of a property. kAlpha matches the order in which Channels packs a
// color, so one cannot change without the other.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kAlpha = 3;

// Blends all four numbers in a straight line. The base class reads `start` when the delay is over,
// so the goal is kept as it was given and is joined to the start only in ValueAt.
class BlendTrack : public PropertyTrack {
public:
    BlendTrack(MotionProperty driven, Vector4 to, float seconds)
        : PropertyTrack(std::move(driven), seconds), goal(to) {}

    // Set this before the track begins, because Begin already calls ValueAt(1) to measure the way.
    bool isRelative = false;

private:
    // This form of the blend is exact at both ends.
    Vector4 ValueAt(float progress) const override {
        // Progress is not clamped here, so that eases that overshoot and incremental loops work.
        // From 2 to 6, progress 1.1 gives 6.4 and progress 2 gives 10. With isRelative, a start of
        // 2 and a goal of 4 end at 6.
        return glm::mix(start, isRelative ? start + goal : goal, progress);
    }

    Vector4 goal;
};

Motion Blend(MotionProperty property, Vector4 to, float seconds) {
    return StartMotion(std::make_shared<BlendTrack>(std::move(property), to, seconds));
}

// Only() presents the chosen number as x and the rest as 0, so `to` goes into x whatever the
// index. The zeros blend from 0 to 0 and add nothing to the distance that a speed-based motion
// measures.
Motion BlendOne(const MotionProperty& property, int index, float to, float seconds) {
    return Blend(property.Only(index), {to, 0.0f, 0.0f, 0.0f}, seconds);
}

Vector4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

template <class Target>
MotionProperty ColorOf(Target& target) {
    // The lambdas hold a plain reference, which is valid only while the target lives.
    // MotionTrack::Advance checks for a lost target before it lets the track play.
    return {target, [&target] { return Channels(target.GetColor()); },
            [&target](Vector4 value) {
                target.SetColor({value.r, value.g, value.b, value.a});
            }};
}

template <class Target>
MotionProperty NumberOf(Target& target, float (Target::*get)() const, void (Target::*set)(float)) {
    // Vector4 made from one number repeats it in all four places, while the setter takes x alone.
    // Callers therefore narrow this with BlendOne at kX.
    return {target, [&target, get] { return Vector4((target.*get)()); },
            [&target, set](Vector4 value) { (target.*set)(value.x); }};
}

// Rotations need their own track, as blending four plain numbers would not follow a turn. It
// derives from EasedTrack directly, so isSnapping, which PropertyTrack applies, has no effect
// here.
class TurnTrack : public EasedTrack {
public:
    enum class Space { World, Local };

    TurnTrack(Transform& turned, Space where, Vector3 eulerAngles, MotionTurn meaning, float seconds)
        : EasedTrack(turned, seconds), transform(turned), space(where), angles(eulerAngles), turn(meaning) {}

private:
    // Fixes the space before reading the start, since Apply must write to the same space that was
    // read. The result is the size of the turn for speed-based motions: adding (0, 90, 0) at a
    // speed of 45 takes 2 seconds.
    float Begin() override {
        // An added turn is about the axes that it names, whichever space was asked for.
        if (turn == MotionTurn::AddInWorld) space = Space::World;
        start = space == Space::World ? transform->Rotation() : transform->LocalRotation();

        if (turn == MotionTurn::Shortest) return Angle(start, Euler(angles));
        return turn == MotionTurn::Unwrapped ? Distance(ToEuler(start), angles) : Length(angles);
    }

    void Apply(float progress) override {
        if (space == Space::World) {
            transform->SetRotation(RotationAt(progress));
        } else {
            transform->SetLocalRotation(RotationAt(progress));
        }
    }

    // Each pose is worked out from `start` and not from the last pose, so rounding errors do not
    // build up over the frames.
    Quaternion RotationAt(float progress) const {
        switch (turn) {
            // Blending the angles as numbers keeps whole turns: from 0 to 720, progress 0.25 is at
            // 180. A quaternion made from the goal alone could not tell 720 from 0.
            case MotionTurn::Unwrapped: return Euler(LerpUnclamped(ToEuler(start), angles, progress));
            // The order of the product picks the axes: on the left the turn is about the world's,
            // on the right about the target's own. Scaling the angles lets progress pass 1, so an
            // incremental loop adding 90 reaches 180 at progress 2.
            case MotionTurn::AddInWorld: return Euler(angles * progress) * start;
            case MotionTurn::AddLocally: return start * Euler(angles * progress);
            default: return SlerpUnclamped(start, Euler(angles), progress);
        }
    }

    Ref<Transform> transform;
    Space space;
    Vector3 angles;
    MotionTurn turn;
    // Holds a real value only after Begin, which EasedTrack::Play runs before the first Apply.
    Quaternion start = kNoRotation;
};

}  // namespace

Motion Motion::MoveBy(Ref<Transform> target, Vector3 way, float seconds) {
    const auto blend = std::make_shared<BlendTrack>(MotionProperty::Position(*target), Vector4(way, 0.0f), seconds);
    // The goal is now an offset from the world position found when the motion begins, not from the
    // one at the time of this call.
    blend->isRelative = true;
    return StartMotion(blend);
}

Motion Motion::MoveY(Ref<Transform> target, float to, float seconds) {
    // Only y is blended. The current x and z are written back at each step, so something else may
    // move the target along those axes meanwhile.
    return BlendOne(MotionProperty::Position(*target), kY, to, seconds);
}

Motion Motion::LocalMove(Ref<Transform> target, Vector3 to, float seconds) {
    return Blend(MotionProperty::LocalPosition(*target), {to, 0.0f}, seconds);
}

Motion Motion::LocalMoveY(Ref<Transform> target, float to, float seconds) {
    return BlendOne(MotionProperty::LocalPosition(*target), kY, to, seconds);
}

Motion Motion::Scale(Ref<Transform> target, Vector3 to, float seconds) {
    return Blend(MotionProperty::LocalScale(*target), {to, 0.0f}, seconds);
}

Motion Motion::Rotate(Ref<Transform> target, Vector3 angles, float seconds, MotionTurn turn) {
    return StartMotion(std::make_shared<TurnTrack>(*target, TurnTrack::Space::World, angles, turn, seconds));
}

Motion Motion::LocalRotate(Ref<Transform> target, Vector3 angles, float seconds, MotionTurn turn) {
    return StartMotion(std::make_shared<TurnTrack>(*target, TurnTrack::Space::Local, angles, turn, seconds));
}

Motion Motion::AnchoredMove(Ref<RectTransform> target, Vector2 to, float seconds) {
    return Blend(MotionProperty::AnchoredPosition(*target), {to, 0.0f, 0.0f}, seconds);
}

Motion Motion::AnchoredMoveX(Ref<RectTransform> target, float to, float seconds) {
    return BlendOne(MotionProperty::AnchoredPosition(*target), kX, to, seconds);
}

Motion Motion::AnchoredMoveY(Ref<RectTransform> target, float to, float seconds) {
    return BlendOne(MotionProperty::AnchoredPosition(*target), kY, to, seconds);
}

Motion Motion::SizeDelta(Ref<RectTransform> target, Vector2 to, float seconds) {
    const auto read = [target] { return Vector4(target->SizeDelta(), 0.0f, 0.0f); };
    const auto write = [target](Vector4 value) { target->SetSizeDelta(Vector2(value)); };
    return Blend({*target, read, write}, {to, 0.0f, 0.0f}, seconds);
}

// Writes alpha as well as the three colors, so a Fade on the same graphic at the same time
// competes with it, and whichever is applied last in a frame wins.
Motion Motion::Recolor(Ref<Graphic> target, Color to, float seconds) {
    return Blend(ColorOf(*target), Channels(to), seconds);
}

Motion Motion::Fade(Ref<Graphic> target, float alpha, float seconds) {
    return BlendOne(ColorOf(*target), kAlpha, alpha, seconds);
}

Motion Motion::Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return BlendOne(NumberOf(*target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), kX, alpha, seconds);
}

Motion Motion::Fade(Ref<SpriteRenderer> target, float alpha, float seconds) {
    return BlendOne(ColorOf(*target), kAlpha, alpha, seconds);
}

Motion Motion::Fill(Ref<Image> target, float amount, float seconds) {
    return BlendOne(NumberOf(*target, &Image::FillAmount, &Image::SetFillAmount), kX, amount, seconds);
}
