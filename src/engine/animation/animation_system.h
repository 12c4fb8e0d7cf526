#pragma once

class ClipPlayer;
class TwoBoneIK;

// The animation stage of a frame: every player poses its bones, then IK bends the limbs, then the events are raised.
// Components add themselves when enabled, and drop out once disabled or destroyed.
class AnimationSystem {
public:
    static void Add(ClipPlayer& player);
    static void Add(TwoBoneIK& limb);

private:
    static void HookIn();
    static void Step();
};
