/*
 * Defines the concrete transitions for frames by joining their base class with a property or with
 * a motion's settings. The base drives them all: ResetState calls ApplyStart, which writes `from`
 * to the target, and DoTransition calls Begin, then adds ease, delay and callback to the motion it
 * returns. ApplyStart dereferences the target, so that must be assigned before a reset.
 */
#pragma once

#include "engine/canvas/text/text.h"
#include "ui/transitions/ferrow_properties.h"
#include "ui/transitions/ferrow_transition.h"

// The transitions that frames are moved with. Each has a `target` and a `from`.
namespace GameSystem::Common::UI {

using FerrowAlpha = FerrowProperty::Between<FerrowTransition, FerrowProperty::GraphicAlpha>;
using FerrowAnchorPosition = FerrowProperty::Between<FerrowTransition, FerrowProperty::AnchorPosition>;
using FerrowColor = FerrowProperty::Between<FerrowTransition, FerrowProperty::GraphicColor>;
using FerrowFade = FerrowProperty::Between<FerrowTransition, FerrowProperty::GroupAlpha>;
using FerrowFillAmount = FerrowProperty::Between<FerrowTransition, FerrowProperty::FillAmount>;
using FerrowLocalRotate = FerrowProperty::Between<FerrowTransition, FerrowProperty::LocalRotation>;
using FerrowScale = FerrowProperty::Between<FerrowTransition, FerrowProperty::Scale>;
using FerrowSizeDelta = FerrowProperty::Between<FerrowTransition, FerrowProperty::SizeDelta>;

// A punch or a shake of a transform, with that motion's settings. `Set` puts `from` on the target.
template <class Settings, void (Transform::*Set)(Vector3), Motion (*Start)(Ref<Transform>, const Settings&, float)>
class FerrowWobble : public FerrowTransition, public Settings {
public:
    // Shakes begin with fadeOut off, whatever MotionShake's own default is. The constexpr test
    // drops the line for punches, so MotionPunch need not have that member.
    FerrowWobble() {
        if constexpr (std::is_same_v<Settings, MotionShake>) this->fadeOut = false;
    }

    Ref<Transform> target;
    // Needs a value for the scale kinds: a reset writes it as it stands, and zero shrinks the
    // target to nothing.
    Vector3 from = kZero;

protected:
    void ApplyStart() override { ((*target).*Set)(from); }
    // The object is itself a Settings, so the motion gets the fields that were set on this
    // transition.
    Motion Begin() override { return Start(target, *this, duration); }
};

using FerrowPunchRotation = FerrowWobble<MotionPunch, &Transform::SetEulerAngles, &Motion::PunchRotation>;
using FerrowPunchScale = FerrowWobble<MotionPunch, &Transform::SetLocalScale, &Motion::PunchScale>;
using FerrowShakePosition = FerrowWobble<MotionShake, &Transform::SetLocalPosition, &Motion::ShakePosition>;
using FerrowShakeRotation = FerrowWobble<MotionShake, &Transform::SetLocalEulerAngles, &Motion::ShakeRotation>;
using FerrowShakeScale = FerrowWobble<MotionShake, &Transform::SetLocalScale, &Motion::ShakeScale>;

// Stands apart from FerrowWobble because its start value is a Vector2 set on a RectTransform, and
// because it has a snapping option to pass on.
class FerrowPunchAnchorPosition : public FerrowTransition, public MotionPunch {
public:
    Ref<RectTransform> target;
    Vector2 from{0.0f};
    bool snapping = false;

protected:
    void ApplyStart() override { target->SetAnchoredPosition(from); }
    Motion Begin() override { return Motion::PunchAnchoredPosition(target, *this, duration).SetSnapping(snapping); }
};

// Types a text out.
class FerrowText : public FerrowTransition {
public:
    Ref<Text> target;
    std::string from;
    std::string to;
    bool richTextEnabled = true;
    MotionScramble scrambleMode = MotionScramble::None;
    std::string scrambleChars;

protected:
    void ApplyStart() override { target->SetText(from); }
    // Only `to` is handed over. `from` reaches the text through ApplyStart alone, so it has no
    // effect when DoTransition is called without a restart.
    Motion Begin() override {
        return Motion::Type(target, to, duration, {richTextEnabled, scrambleMode, scrambleChars});
    }
};

}  // namespace GameSystem::Common::UI
