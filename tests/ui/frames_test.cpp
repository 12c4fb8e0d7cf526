/*
 * Checks how the HUD stacks frames, pauses and resumes them, and takes them away with their hide
 * animation. Frames are built on demand from templates that are looked up by exact type. Hiding
 * takes time while the frame is still active, and several tests act in that time. The last test
 * covers a looping rotation apart from the HUD.
 */
#include "support/frames.h"
#include "engine/scene/game_time.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "ui/frames/ferrow_frame.h"
#include "ui/frames/frame_buttons.h"
#include "ui/transitions/ferrow_kinds.h"
#include "ui/transitions/looping_transitions.h"

namespace UI = GameSystem::Common::UI;

namespace {

class ListFrame : public UI::FerrowFrame {};
class DetailFrame : public ListFrame {};

// Adds all the scalings to one object and one animation. They ignore the time scale, so a frame
// can also be hidden while the game is paused.
UI::FerrowAnimation& AddShrinking(Object& object, std::initializer_list<float> durations) {
    auto& animation = object.AddComponent<UI::FerrowAnimation>();
    for (const float seconds : durations) {
        auto& scale = object.AddComponent<UI::FerrowScale>();
        scale.target = object.GetTransform();
        scale.from = kOne;
        scale.duration = seconds;
        scale.ignoreTimeScale = true;
        animation.transitions.emplace_back(scale);
    }
    return animation;
}

template <class F>
UI::FrameTemplate TemplateOf() {
    return UI::FrameTemplate::Of<F>(
        {TypeName<F>(), [](Transform* parent) -> Object& {
             Object& object = Object::Create("", parent);
             // The longest duration stands in the middle, so an animation that ended with its
             // first or last transition would be caught.
             object.AddComponent<F>().hideAnimation = AddShrinking(object, {0.3f, 0.8f, 0.5f});
             object.AddComponent<ButtonBase>();
             object.AddComponent<UI::ButtonBack>();
             return object;
         }});
}

class FrameStack : public testing::Test {
protected:
    // The subclass comes first: a lookup that accepted any ListFrame would return the DetailFrame
    // template for the base.
    FrameStack() { hud.frames = {TemplateOf<DetailFrame>(), TemplateOf<ListFrame>()}; }

    CommonHUD& hud = Object::Create("HUD").AddComponent<CommonHUD>();
};

TEST_F(FrameStack, BackResumesThePausedFrameAndADoubleTapClosesOnlyOne) {
    // Creating the detail frame first puts it below the list, so Show has to move it to the front,
    // to index 1.
    hud.GetFrame<DetailFrame>();
    ListFrame* list = hud.Show<ListFrame>();
    DetailFrame* detail = hud.Show<DetailFrame>({}, false, false, true);
    ASSERT_NE(list, detail) << "a subclass is not its base";
    EXPECT_TRUE(list->Paused());
    EXPECT_EQ(detail->GetTransform().SiblingIndex(), 1);

    RunFrames();
    detail->GetComponent<ButtonBase>()->InvokeOnClick();
    // The second click arrives while the detail frame is still hiding. It must not close the list,
    // which is already on top and running again.
    detail->GetComponent<ButtonBase>()->InvokeOnClick();
    EXPECT_TRUE(hud.IsFrameOnTop(list));
    EXPECT_FALSE(list->Paused());
}

TEST_F(FrameStack, HideEndsWithItsLongestTransitionEvenWhilePausedUnlessShownAgain) {
    Time::SetScale(0.0f);
    int hides = 0;
    ListFrame* list = hud.Show<ListFrame>();
    hud.Hide<ListFrame>(Unowned([&] { ++hides; }));
    // The transitions last 0.3, 0.8 and 0.5 s: at 0.7 s the longest still runs, at 0.9 s all have
    // ended.
    RunSeconds(0.7f);
    EXPECT_TRUE(list->GetObject().IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(list->GetObject().IsActiveSelf());
    EXPECT_EQ(hides, 1);

    hud.Hide(hud.Show<ListFrame>());
    // Showing the frame 0.2 s into its hiding cancels the rest. It must neither be switched off
    // later nor keep the scale it had shrunk to.
    RunSeconds(0.2f);
    EXPECT_EQ(hud.Show<ListFrame>(), list);
    RunSeconds(1.0f);
    EXPECT_TRUE(list->GetObject().IsActiveSelf());
    EXPECT_TRUE(IsNear(list->GetTransform().LocalScale(), kOne));
}

TEST_F(FrameStack, WhatCannotBeDoneIsLoggedAndNeverCallsBack) {
    const LogCapture log;
    EXPECT_EQ(hud.Hide<ListFrame>([] { FAIL(); }), nullptr);
    EXPECT_TRUE(log.Has("[HUD] The frame ListFrame has not been opened before."));
    // FerrowFrame has no template of its own, and those of its subclasses don't stand in for it.
    EXPECT_EQ(hud.Show<UI::FerrowFrame>(), nullptr);
    EXPECT_TRUE(log.Has("[Frame] FerrowFrame can't load"));
}

TEST(LoopingTransitions, RotationStartsByItselfFromItsAnglesAndLeavesTheScaleAlone) {
    Object& object = Object::Create("Spinner");
    // The rotation starts by itself when the object is switched on, so it is set up while the
    // object is off.
    object.SetActive(false);
    auto& rotate = object.AddComponent<FerrowRotate>();
    rotate.target = object.GetTransform();
    rotate.from = {0, 0, 30};
    rotate.to = {0, 0, 90};
    rotate.autoPlay = true;
    rotate.loops = 2;
    rotate.loopType = MotionLoop::BackAndForth;
    object.SetActive(true);

    // Two loops back and forth are one turn to 90 and one back to 30. The wide tolerance of 3
    // degrees allows for a frame that falls beside the turning point.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(object.GetTransform().LocalEulerAngles(), {0, 0, 90}, 3.0f));
    RunSeconds(0.6f);
    EXPECT_TRUE(IsNear(object.GetTransform().LocalEulerAngles(), {0, 0, 30}, 0.1f));
    EXPECT_TRUE(IsNear(object.GetTransform().LocalScale(), kOne));
}

}  // namespace
