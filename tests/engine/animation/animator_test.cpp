/*
 * Loads a small set of clips and graphs from JSON, plays them on a figure with a single bone and
 * checks where that bone ends up and which events are raised. Parameters and triggers set on the
 * Animator open transitions, frames advance the clips, and the resulting pose is written to the
 * transforms. Further tests use Pose directly, play one clip through Animation without a graph,
 * and feed the library faulty files.
 */
#include "engine/animation/animator.h"

#include <optional>

#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/pose.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/game_time.h"
#include "engine/storage/assets.h"
#include "support/frames.h"
#include "support/matchers.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Position keys are offsets from the rest pose: with the hip at rest at y = 5, "run" puts it at 6.
// Key and event times are fractions of the clip, so "Hit" comes after 0.025 s of the 0.05 s
// "swing", whose events are listed out of order to show that they get sorted. A name that starts
// with a dot keys the animated object itself.
constexpr std::string_view kFile = R"({
  "clips": {
    "idle":  {"loop": true, "hip.y": 0},
    "run":   {"loop": true, "length": 0.04, "hip.y": 1, "events": [[0, "Step"]]},
    "left":  {"loop": true, "hip.x": -1},
    "right": {"loop": true, "hip.x": 1},
    "swing": {"length": 0.05, "hip.y": [0, 2, 0], "events": [[1, "Finish"], [0, "Start"], [0.5, "Hit", 7]]},
    "kick":  {"length": 0.5, "hip.z": 1, "tail.z": 1},
    "shove": {"extends": "kick", "hip.z": 3},
    "rise":  {".y": {"0": 0, "0.5": 10, "0.75": 10, "1": 20}, ".scale": [1, 2], ".alpha": [0, 1]}
  },
  "graphs": {
    "figure": {
      "parameters": {"Running": false, "Run Speed": 1, "X": 0, "Y": 0, "Attack": "trigger"},
      "states": {
        "Idle": "idle",
        "Run": {"clip": "run", "speed": "Run Speed"},
        "Strafe": {"blend": ["X", "Y"], "clips": [["left", -1, 0], ["right", 1, 0], ["run", 0, 1]]},
        "Swing": {"clip": "swing", "next": "Idle"}
      },
      "transitions": [
        {"to": "Swing", "if": "Attack"},
        {"from": "Idle", "to": "Run", "if": ["Running", "Run Speed > 0.1"], "fade": 0.2},
        {"from": "Run", "to": "Idle", "if": "!Running"}
      ],
      "layers": {"Shooting": {"states": {"Rest": null, "Shot": {"clip": "kick", "next": "Rest"}}}}
    },
    "brute": {"extends": "figure", "states": {"Run": "shove"}}
  }
})";

class AnimatorTest : public testing::Test {
protected:
    // The members below are initialized before this body runs, so the hip exists here. Its rest
    // position has to be set before Make adds an animator that poses it.
    AnimatorTest() {
        AnimationLibrary::AddFile("test", kFile);
        hip.SetLocalPosition({0, 5, 0});
    }

    // The file is registered by now, so the graph can be found by name. The events noted belong to
    // the fixture and outlive the figure.
    Animator& Make(std::string_view graph = "test/figure") {
        auto& animator = figure.AddComponent<Animator>(graph);
        animator.eventRaised.Add(Unowned([this](const AnimationEvent& event) { events.push_back(event.name); }));
        return animator;
    }

    // Has to be declared before the hip, whose initializer uses it as parent.
    Object& figure = Object::Create("Figure");
    Transform& hip = Object::Create("hip", &figure.GetTransform()).GetTransform();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, CrossFadesFromTheRestPoseWhenEveryConditionHolds) {
    Animator& animator = Make();
    animator.SetBool("Running", true);
    // No comparison with NaN is true, so "Run Speed > 0.1" fails and the figure stays in Idle
    // although Running is set.
    animator.SetFloat("Run Speed", std::nanf(""));
    animator.SetTrigger("Unknown");
    RunFrames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetFloat("Run Speed", 1);
    RunSeconds(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    // Halfway through the 0.2 s fade the hip is halfway from 5 to 6.
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 5.5f, 0}));
    RunSeconds(0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 6, 0}));
}

TEST_F(AnimatorTest, EventsComeOnceAndInOrderWhateverTheFrameLength) {
    Animator& animator = Make();
    // The clip lasts 0.05 s: the shortest frame cuts it into many steps, 0.05 ends exactly on its
    // last event, and 0.1 skips past the whole clip at once. Even 300 of the shortest frames add
    // up to 0.3 s, time enough to finish.
    for (const float frame : {0.001f, 0.025f, 0.05f, 0.1f}) {
        events.clear();
        animator.SetTrigger("Attack");
        for (int i = 0; i < 300; ++i) FrameLoop::Step(frame);
        EXPECT_THAT(events, ElementsAre("Start", "Hit", "Finish")) << frame;
        EXPECT_TRUE(animator.IsInState("Idle"));
    }

    events.clear();
    // Without this the transition for "!Running" would lead out of Run.
    animator.SetBool("Running", true);
    animator.Play("Run");
    FrameLoop::Step(0.1f);
    // The loop of 0.04 s passes its start at 0, 0.04 and 0.08 s within one frame of 0.1 s.
    EXPECT_THAT(events, ElementsAre("Step", "Step", "Step"));
}

TEST_F(AnimatorTest, ATriggerSetByTheLastEventRestartsTheState) {
    Animator& animator = Make();
    // Named listeners run before eventRaised notes the event. At the first Finish the list holds 2
    // names, so the trigger is set; at the second it holds 5, and the chain ends.
    animator.Listen("Finish", {&animator, [&] {
                                   if (events.size() < 3) animator.SetTrigger("Attack");
                               }});
    animator.SetTrigger("Attack");
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("Start", "Hit", "Finish", "Start", "Hit", "Finish"));
}

TEST_F(AnimatorTest, AListenerMayDestroyTheAnimator) {
    Animator& animator = Make();
    // Destroys the figure while the animator is still handing out events. The current event still
    // reaches eventRaised, but Finish, due in the same 0.1 s frame, must not follow. Neither the
    // figure nor the hip may be touched after this.
    animator.Listen("Hit", Unowned([this] { DestroyNow(figure); }));
    animator.Play("Swing");
    FrameLoop::Step(0.1f);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("Start", "Hit"));
}

TEST_F(AnimatorTest, BlendsByDirection) {
    Animator& animator = Make();
    animator.Play("Strafe");
    // Between two clips the result is a mix: (0.5, 0.5) is half "right" and half "run". Beyond the
    // outermost clip it is held, so (9, 0) gives the same as (1, 0).
    const std::pair<Vector2, Vector3> cases[] = {
        {{-1, 0}, {-1, 5, 0}}, {{0, 1}, {0, 6, 0}}, {{0.5f, 0.5f}, {0.5f, 5.5f, 0}}, {{9, 0}, {1, 5, 0}}};
    for (const auto& [direction, expected] : cases) {
        animator.SetFloat("X", direction.x);
        animator.SetFloat("Y", direction.y);
        RunFrames();
        EXPECT_TRUE(IsNear(hip.LocalPosition(), expected));
    }
}

TEST_F(AnimatorTest, ALayerTouchesOnlyWhatItKeysAndTakesAReplacedClip) {
    Animator& animator = Make();
    const int shooting = animator.GetLayerIndex("Shooting");
    animator.SetBool("Running", true);
    animator.Play("Run");
    animator.ReplaceClip("Shot", "test/shove");
    animator.SetLayerWeight(shooting, 0.5f);
    animator.Play("Shot", shooting);
    RunFrames();
    // "shove" keys z = 3, which half a weight brings to 1.5. It has no key for y, so the 6 from
    // Run shows through. Its key for "tail" finds no such bone here and is passed over.
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 6, 1.5f}));
    // Shot lasts 0.5 s and then goes to Rest, which has no clip, so the layer lets go of z.
    RunSeconds(1);
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 6, 0}));
}

// The layers of figures animated one after another in a frame must not mix, whatever their bones.
TEST_F(AnimatorTest, FiguresSideBySideKeepTheirOwnLayers) {
    Object& other = Object::Create("Other");
    Transform& otherHip = Object::Create("hip", &other.GetTransform()).GetTransform();
    // Gives this figure one bone more than the other two, so a bone's place in one figure does not
    // fit the next.
    Object::Create("tail", &otherHip);
    auto& idle = other.AddComponent<Animator>("test/figure");
    Animator& running = Make();
    Object& third = Object::Create("Third");
    Transform& shovingHip = Object::Create("hip", &third.GetTransform()).GetTransform();
    auto& shoving = third.AddComponent<Animator>("test/brute");
    for (Animator* animator : {&running, &shoving}) {
        animator->SetBool("Running", true);
        animator->Play("Run");
        animator->SetLayerWeight(animator->GetLayerIndex("Shooting"), 0.5f);
        animator->Play("Shot", animator->GetLayerIndex("Shooting"));
    }
    RunFrames();
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 6, 0.5f}));
    // A layer blends towards its value instead of adding it: Run holds z = 3 in this graph, the
    // layer wants 1, and half a weight gives 2.
    EXPECT_TRUE(IsNear(shovingHip.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(IsNear(otherHip.LocalPosition(), kZero));
    EXPECT_TRUE(idle.IsInState("Idle"));
}

// Only an error leaves a layer unended; the next pose, also one made in the same place, starts from nothing.
TEST_F(AnimatorTest, ALayerLeftUnendedDoesNotReachTheNextPose) {
    const AnimationClip& kick = AnimationLibrary::Clip("test/kick");
    for (const bool isSamePlace : {false, true}) {
        std::optional<Pose> unended(std::in_place);
        unended->Capture(figure.GetTransform());
        unended->AddClip(kick, 0.0f, 1.0f);
        std::optional<Pose> other;
        // Either builds the new pose in the memory of the unended one, after reset has destroyed
        // that, or elsewhere while the unended one is still alive.
        std::optional<Pose>& pose = isSamePlace ? unended : other;
        pose.reset();
        pose.emplace();
        pose->Capture(figure.GetTransform());
        pose->AddClip(kick, 0.0f, 0.5f);
        pose->EndLayer(1.0f, false);
        pose->Apply();
        EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 5, 0.5f})) << isSamePlace;
        // Apply has moved the hip, and the next round would capture that as its rest pose.
        hip.SetLocalPosition({0, 5, 0});
    }
}

TEST_F(AnimatorTest, AnExtendedGraphKeepsTheRulesAndSwapsAClip) {
    Make("test/brute").SetBool("Running", true);
    RunSeconds(0.5f);
    // The parameters and the transition to Run come from "figure"; only the clip differs, so z
    // goes to 3 and y stays at rest.
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 5, 3}));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResets) {
    Animator& animator = Make();
    animator.SetBool("Running", true);
    RunSeconds(0.5f);
    animator.SetEnabled(false);
    // A disabled animator writes nothing, so a position set by hand stays.
    hip.SetLocalPosition(kZero);
    RunFrames();
    EXPECT_TRUE(IsNear(hip.LocalPosition(), kZero));
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsInState("Run"));

    figure.SetActive(false);
    figure.SetActive(true);
    RunFrames();
    // The hip was last set to zero by hand, so the 5 comes from the remembered rest pose.
    EXPECT_TRUE(IsNear(hip.LocalPosition(), {0, 5, 0}));
}

TEST_F(AnimatorTest, OneClipDrivesAnInterfaceObjectInRealTime) {
    Object& panel = Object::Create<RectTransform>("Panel");
    RectOf(panel).SetAnchoredPosition({0, 100});
    const auto& group = panel.AddComponent<CanvasGroup>();
    auto& animation = panel.AddComponent<Animation>("test/rise");
    animation.useUnscaledTime = true;
    // Stops game time, so only unscaled time can move the clip.
    Time::SetScale(0);

    RunSeconds(0.5f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.001f);
    RectOf(panel).SetAnchoredPosition({30, 0});
    RunFrames(7);
    // The y set by hand is overwritten with the 100 from the start plus the 10 held between the
    // keys at 0.5 and 0.75.
    EXPECT_TRUE(IsNear(RectOf(panel).AnchoredPosition(), {30, 110})) << "a held value stays; x has no keys";
    EXPECT_TRUE(animation.IsPlaying());
    RunSeconds(0.5f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(IsNear(panel.GetTransform().LocalScale(), Vector3(2)));
}

TEST(AnimationLibraryTest, NamesWhatIsWrong) {
    // Each faulty file is paired with a part of the message it must give. The misspelt "lenght"
    // shows that unknown fields are refused, not ignored. The last case gives a single transition
    // without a list and gets as far as its unknown parameter.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": {"a": {"hip.w": 1}}})", "clips.a.hip.w: expected a name ending in"},
        {R"({"clips": {"a": {"hip.x": {"2": 1}}}})", "expected a time from 0 to 1"},
        {R"({"clips": {"a": {"length": 0}}})", "expected a length above 0"},
        {R"({"clips": {"a": {"lenght": 1}}})", "no such field"},
        {R"({"graphs": {"g": {"extends": "g"}}})", "expected the name of a graph"},
        {R"({"graphs": {"g": {"states": {"A": "other/none"}}}})", "expected the name of a clip"},
        {R"({"graphs": {"g": {"states": {"A": null}, "transitions": {"to": "A", "if": "Go"}}}})", "a parameter"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { AnimationLibrary::AddFile("bad", bad.first); },
                    ThrowsMessage<RecordError>(HasSubstr(bad.second)));
    }
    // Asking for a graph that was never loaded is a different error from a faulty file.
    EXPECT_THROW(AnimationLibrary::Graph("missing/graph"), AssetError);
}

TEST(AnimationLibraryTest, EveryShippedFileLoads) {
    EXPECT_NO_THROW(AnimationLibrary::LoadAll());
}

}  // namespace
