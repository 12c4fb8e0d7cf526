#pragma once

// The building blocks of the case families. To animate a new property, name its getter and setter:
//
//     using Volume = PropertyCase<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>;
//     return MakeTween<Volume>(source, resultValue).StartTween(timing);

#include <functional>

#include "engine/scene/object.h"
#include "tween/tween_handle.h"

namespace Corvane {

// A case that acts on one component, and is dropped when that is gone.
template <class TBaseObject>
class TargetCase : public TweenCase {
public:
    explicit TargetCase(Ref<TBaseObject> target) : tweenObject(target) { parentObject = target->GetObject(); }

    bool Validate() override { return tweenObject != nullptr; }

protected:
    Ref<TBaseObject> tweenObject;
};

// A case that takes a component from one value to another.
template <class TBaseObject, class TValue>
class TweenCaseFunction : public TargetCase<TBaseObject> {
public:
    TweenCaseFunction(Ref<TBaseObject> target, TValue result) : TargetCase<TBaseObject>(target), resultValue(result) {}

protected:
    // Not clamped, so that back and elastic easings overshoot.
    TValue CurrentValue() const { return LerpUnclamped(startValue, resultValue, this->Interpolate(this->state)); }

    TValue startValue{};
    TValue resultValue;
};

// Animates what `Get` reads and `Set` writes, from the value that it has when the case is made. Both are methods of
// the target, or functions that take it first.
template <class Target, class Value, auto Get, auto Set>
class PropertyCase : public TweenCaseFunction<Target, Value> {
public:
    PropertyCase(Ref<Target> target, Value result) : TweenCaseFunction<Target, Value>(target, result) {
        this->startValue = std::invoke(Get, *target);
    }

    void Invoke(float /*deltaTime*/) override { std::invoke(Set, *this->tweenObject, this->CurrentValue()); }
    void DefaultComplete() override { std::invoke(Set, *this->tweenObject, this->resultValue); }
};

// One member of a vector or colour property. The others are read afresh at every write, so cases on different members
// can run side by side.
template <class Target, auto Get, auto Set, auto Member>
struct PropertyMember {
    static float Read(const Target& target) { return std::invoke(Get, target).*Member; }

    static void Write(Target& target, float value) {
        auto whole = std::invoke(Get, target);
        whole.*Member = value;
        std::invoke(Set, target, whole);
    }

    using Case = PropertyCase<Target, float, &Read, &Write>;
};

// The colour and the alpha of anything that has GetColor and SetColor.
template <class Target>
using ColorPropertyCase = PropertyCase<Target, Color, &Target::GetColor, &Target::SetColor>;
template <class Target>
using AlphaCase = typename PropertyMember<Target, &Target::GetColor, &Target::SetColor, &Color::a>::Case;

}  // namespace Corvane
