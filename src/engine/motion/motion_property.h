#pragma once

#include <functional>

#include "engine/motion/motion_track.h"

class RectTransform;
class Transform;

// A property of a component, read and written as up to four numbers, so that one kind of track serves them all. A track
// uses it only while the target lives.
struct MotionProperty {
    Ref<Component> target;
    std::function<Vector4()> read;
    std::function<void(Vector4)> write;

    // One of its numbers, as x. The others are read afresh at every write.
    MotionProperty Only(int index) const;

    static MotionProperty Position(Transform& transform);
    static MotionProperty LocalPosition(Transform& transform);
    static MotionProperty LocalAngles(Transform& transform);
    static MotionProperty LocalScale(Transform& transform);
    static MotionProperty AnchoredPosition(RectTransform& rect);
};

// Drives a property, starting from the value that it has when the track begins.
class PropertyTrack : public EasedTrack {
public:
    PropertyTrack(MotionProperty driven, float seconds)
        : EasedTrack(driven.target, seconds), property(std::move(driven)) {}

protected:
    float Begin() override;

    Vector4 start{0.0f};

private:
    virtual Vector4 ValueAt(float progress) const = 0;

    void Apply(float progress) final;

    MotionProperty property;
};
