/*
 * Adds loops, speed, curves and play on enabling by overriding hooks of the frames' base class.
 * DoTransition there calls Begin and then Shape, so these settings reach each kind below, whatever
 * motion it starts.
 */
#include "ui/transitions/looping_transitions.h"

// Orders the transitions of a group: a duration of 0.5 with 3 loops and a delay of 1 gives 2.5,
// while 0 loops give kEndless.
float FerrowTransition::TotalDuration() const {
    constexpr float kEndless = 2147483648.0f;
    return loops > 0 ? duration * static_cast<float>(loops) + delay : kEndless;
}

void FerrowTransition::OnEnable() {
    if (autoPlay) DoTransition();
}

void FerrowTransition::OnDisable() {
    if (autoHide) Stop();
}

void FerrowTransition::Shape(const Motion& motion) const {
    motion.SetSpeedBased(speedBase);
    useCuver ? motion.SetEase(cuver) : motion.SetEase(ease);
    if (loops != 1) motion.SetLoops(loops, loopType);
}

Motion FerrowActive::Begin() {
    // The flag is copied now, so changing isShow during the wait does not alter this run.
    return Motion::Sequence().ThenWait(duration).ThenCall(
        {target, [object = target, isActive = isShow] { object->SetActive(isActive); }});
}

void FerrowPunch::ApplyStart() {
    switch (type) {
        case FerrowChannel::Position: return target->SetLocalPosition(start);
        case FerrowChannel::Rotation: return target->SetLocalEulerAngles(start);
        case FerrowChannel::Scale: return target->SetLocalScale(start);
    }
}

Motion FerrowPunch::Begin() {
    // Indexed by the value of FerrowChannel, so the order must stay position, rotation, scale.
    // Other values make `at` throw.
    constexpr std::array kPunches{&Motion::PunchPosition, &Motion::PunchRotation, &Motion::PunchScale};
    return kPunches.at(static_cast<std::size_t>(type))(target, *this, duration);
}

Motion FerrowShake::Begin() {
    constexpr std::array kShakes{&Motion::ShakePosition, &Motion::ShakeRotation, &Motion::ShakeScale};
    return kShakes.at(static_cast<std::size_t>(type))(target, {strength, vibrato, randommess, fadeOut}, duration);
}
