#pragma once

#include "engine/motion/motion_settings.h"
#include "engine/scene/callback.h"

class AnimationCurve;
class CanvasGroup;
class Component;
class Graphic;
class Image;
class MotionSequence;
class MotionTrack;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

// The general tweening service. Each static function starts a motion and gives a handle to it, which is safe to keep
// and use after the motion has ended:
//
//     Motion::KillAllOf(icon);
//     Motion::Scale(icon, kOne, 0.3f).SetEase(MotionEase::OutBack).OnComplete({this, &Tab::Shown});
//
// A motion takes its first step after this frame's OnFrame, and reads its start value once its delay is over. It goes
// on while its target is inactive, and ends without a word when that is destroyed. Unless told otherwise it runs once,
// on scaled time, with OutQuad (a punch or a shake evenly).
class Motion {
public:
    static constexpr int kForEver = -1;

    Motion() = default;
    explicit Motion(MotionTrack& started);

    static Motion MoveBy(Ref<Transform> target, Vector3 way, float seconds);
    static Motion MoveY(Ref<Transform> target, float to, float seconds);
    static Motion LocalMove(Ref<Transform> target, Vector3 to, float seconds);
    static Motion LocalMoveY(Ref<Transform> target, float to, float seconds);
    static Motion Scale(Ref<Transform> target, Vector3 to, float seconds);
    static Motion Scale(Ref<Transform> target, float to, float seconds) { return Scale(target, Vector3(to), seconds); }
    static Motion Rotate(Ref<Transform> target, Vector3 angles, float seconds, MotionTurn turn = MotionTurn::Shortest);
    static Motion LocalRotate(Ref<Transform> target, Vector3 angles, float seconds,
                              MotionTurn turn = MotionTurn::Shortest);

    static Motion AnchoredMove(Ref<RectTransform> target, Vector2 to, float seconds);
    static Motion AnchoredMoveX(Ref<RectTransform> target, float to, float seconds);
    static Motion AnchoredMoveY(Ref<RectTransform> target, float to, float seconds);
    static Motion SizeDelta(Ref<RectTransform> target, Vector2 to, float seconds);

    static Motion Recolor(Ref<Graphic> target, Color to, float seconds);
    static Motion Fade(Ref<Graphic> target, float alpha, float seconds);
    static Motion Fade(Ref<CanvasGroup> target, float alpha, float seconds);
    static Motion Fade(Ref<SpriteRenderer> target, float alpha, float seconds);
    static Motion Fill(Ref<Image> target, float amount, float seconds);
    // Types `to` over the present text, from its first character on.
    static Motion Type(Ref<Text> target, std::string to, float seconds, MotionTyping typing = {});

    // These act on the local position, Euler angles and scale.
    static Motion PunchPosition(Ref<Transform> target, const MotionPunch& punch, float seconds);
    static Motion PunchRotation(Ref<Transform> target, const MotionPunch& punch, float seconds);
    static Motion PunchScale(Ref<Transform> target, const MotionPunch& punch, float seconds);
    static Motion PunchAnchoredPosition(Ref<RectTransform> target, const MotionPunch& punch, float seconds);
    static Motion ShakePosition(Ref<Transform> target, const MotionShake& shake, float seconds);
    static Motion ShakeRotation(Ref<Transform> target, const MotionShake& shake, float seconds);
    static Motion ShakeScale(Ref<Transform> target, const MotionShake& shake, float seconds);

    // A delayed call.
    static Motion After(float seconds, Callback<> callback);
    static MotionSequence Sequence();

    // Kills the motions of that very component, and every sequence that holds one.
    static void KillAllOf(const Component* target);

    Motion SetDelay(float seconds) const;
    // Goes on at time scale 0. The members of a sequence follow the sequence's clock.
    Motion SetRealTime(bool isRealTime = true) const;
    Motion OnComplete(Callback<> callback) const;

    // These shape a single motion; a sequence ignores them.
    Motion SetEase(MotionEase ease) const;
    Motion SetEase(const AnimationCurve& curve) const;                       // played from 0 to its last key
    Motion SetLoops(int runs, MotionLoop loop = MotionLoop::Restart) const;  // 0 or less is for ever
    Motion SetSpeedBased(bool isSpeedBased = true) const;                    // `seconds` then means units a second
    Motion SetSnapping(bool isSnapping = true) const;                        // whole numbers only

    bool IsActive() const { return track != nullptr; }
    // With `complete` it first jumps to its end and calls back, unless it has no end.
    void Kill(bool complete = false) const;

private:
    friend class MotionSequence;

    Ref<MotionTrack> track;
};

// Motions that play one after another, or side by side. A motion that is added no longer runs by itself.
//
//     Motion::Sequence().Then(Motion::Scale(text, 1.2f, 0.1f)).Then(Motion::Scale(text, 1.0f, 0.1f));
class MotionSequence : public Motion {
public:
    using Motion::Motion;

    // Starts when everything before it has ended.
    MotionSequence Then(const Motion& motion) const;
    // Starts together with the one added last.
    MotionSequence With(const Motion& motion) const;
    MotionSequence ThenWait(float seconds) const { return Then(After(seconds, {})); }
    MotionSequence ThenCall(Callback<> callback) const { return Then(After(0.0f, std::move(callback))); }

private:
    MotionSequence Add(const Motion& motion, bool isNewStep) const;
};
