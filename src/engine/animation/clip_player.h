#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

// What Animator and Animation share. The bones are the objects under this one, found by name; how they stand when the
// component is created is their rest pose. A disabled player stands still and leaves its bones to others (a ragdoll).
//
// Events come after the frame's pose and IK, each exactly once however long the frame, whether or not anything is
// drawn. A listener may disable or destroy the player, which drops its further events of that frame.
class ClipPlayer : public Component {
public:
    bool useUnscaledTime = false;  // goes on at time scale 0
    Event<const AnimationEvent&> eventRaised;

    // Calls back for each event of that name: animator->Listen("JumpEnding", {this, &Handler::JumpEnding}).
    void Listen(std::string eventName, Callback<> listener);

    void OnCreate() override;
    void OnEnable() override;

protected:
    // Moves on by `seconds`: poses the bones and appends the events that were passed.
    virtual void Advance(float seconds, std::vector<const AnimationEvent*>& reached) = 0;

    Pose pose;

private:
    friend class AnimationSystem;

    void Step();
    void RaiseEvents();

    std::vector<std::pair<std::string, Callback<>>> listeners;
    std::vector<const AnimationEvent*> pendingEvents;
};
