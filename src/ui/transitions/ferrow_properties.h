/*
 * Describes each property as a small policy struct, which Between turns into a transition. A
 * policy names its Target and Value types, writes a value at once with Set and starts a motion
 * with To. Between inherits from the policy and from a family, which owns the timing: the family's
 * reset leads to ApplyStart and Set, its start to Begin and To. As the family is a template
 * parameter, the same policies serve several families, provided each has `duration` and virtual
 * ApplyStart and Begin.
 */
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/motion/motion.h"
#include "engine/render/sprite_renderer.h"

// The properties that transitions drive. Each says how to put a value on its target and how to move there, and
// carries the settings that only it needs.
namespace FerrowProperty {

struct GraphicAlpha {
    using Target = Graphic;
    using Value = float;
    static void Set(Graphic& target, float value) { target.SetAlpha(value); }
    static Motion To(Graphic& target, float value, float seconds) { return Motion::Fade(Ref(target), value, seconds); }
};

struct GroupAlpha {
    using Target = CanvasGroup;
    using Value = float;
    static void Set(CanvasGroup& target, float value) { target.SetAlpha(value); }
    static Motion To(CanvasGroup& target, float value, float seconds) {
        return Motion::Fade(Ref(target), value, seconds);
    }
};

struct SpriteAlpha {
    using Target = SpriteRenderer;
    using Value = float;
    // The renderer takes a whole colour, so the present one is read back and only its alpha is
    // replaced.
    static void Set(SpriteRenderer& target, float value) { target.SetColor(target.GetColor().WithAlpha(value)); }
    static Motion To(SpriteRenderer& target, float value, float seconds) {
        return Motion::Fade(Ref(target), value, seconds);
    }
};

struct GraphicColor {
    using Target = Graphic;
    using Value = Color;
    static void Set(Graphic& target, Color value) { target.SetColor(value); }
    static Motion To(Graphic& target, Color value, float seconds) { return Motion::Recolor(target, value, seconds); }
};

struct FillAmount {
    using Target = Image;
    using Value = float;
    static void Set(Image& target, float value) { target.SetFillAmount(value); }
    static Motion To(Image& target, float value, float seconds) { return Motion::Fill(target, value, seconds); }
};

struct AnchorPosition {
    using Target = RectTransform;
    using Value = Vector2;
    static void Set(RectTransform& target, Vector2 value) { target.SetAnchoredPosition(value); }
    // Not static, unlike the To of GraphicAlpha, because it reads `snapping` from the transition
    // that inherits this struct. The call in Between is written so that both forms work.
    Motion To(RectTransform& target, Vector2 value, float seconds) const {
        return Motion::AnchoredMove(target, value, seconds).SetSnapping(snapping);
    }

    bool snapping = false;
};

struct SizeDelta {
    using Target = RectTransform;
    using Value = Vector2;
    static void Set(RectTransform& target, Vector2 value) { target.SetSizeDelta(value); }
    Motion To(RectTransform& target, Vector2 value, float seconds) const {
        return Motion::SizeDelta(target, value, seconds).SetSnapping(snapping);
    }

    bool snapping = false;
};

struct Scale {
    using Target = Transform;
    using Value = Vector3;
    static void Set(Transform& target, Vector3 value) { target.SetLocalScale(value); }
    static Motion To(Transform& target, Vector3 value, float seconds) { return Motion::Scale(target, value, seconds); }
};

struct LocalRotation {
    using Target = Transform;
    using Value = Vector3;  // Euler angles
    static void Set(Transform& target, Vector3 value) { target.SetLocalEulerAngles(value); }
    Motion To(Transform& target, Vector3 value, float seconds) const {
        return Motion::LocalRotate(target, value, seconds, mode);
    }

    // Affects only the motion towards the goal; Set writes the angles as given.
    MotionTurn mode = MotionTurn::Shortest;
};

// A transition of the given family that takes a property from `from` to `to`.
template <class Family, class Property>
class Between : public Family, public Property {
public:
    Ref<typename Property::Target> target;
    // The braces zero a plain float, so an alpha transition whose `from` is left alone makes its
    // target fully transparent on a reset.
    typename Property::Value from{};
    typename Property::Value to{};

protected:
    void ApplyStart() override { Property::Set(*target, from); }
    // `this->` is needed because `duration` sits in a base that depends on a template parameter.
    // With GraphicAlpha, a `to` of 1 and a duration of 0.5, this becomes a Motion::Fade to 1 over
    // 0.5 seconds.
    Motion Begin() override { return Property::To(*target, to, this->duration); }
};

}  // namespace FerrowProperty
