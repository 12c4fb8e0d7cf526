/*
 * Runs motions on one rectangle and checks its position, scale, rotation or text at chosen
 * moments. Slide makes a linear motion, so the expected height follows from simple proportion, and
 * Count supplies a callback that raises a shared counter. RunSeconds moves the clock; a motion
 * created in a test does its work in those frames, or at once when Kill(true) completes it.
 */
#include "engine/motion/motion.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/matchers.h"

// Referable lets the fixture be the owner of the callbacks that Count creates.
class Motions : public testing::Test, public Referable {
protected:
    Callback<> Count() {
        return {this, [this] { ++calls; }};
    }

    Motion Slide(float y, float seconds) { return Motion::LocalMoveY(thing, y, seconds).SetEase(MotionEase::Linear); }
    float Height() const { return thing.LocalPosition().y; }

    RectTransform& thing = RectOf(Object::Create<RectTransform>("Thing"));
    int calls = 0;
};

TEST(MotionEases, RunFromZeroToOneWithoutJumps) {
    for (const MotionEase ease : EnumValues<MotionEase>()) {
        for (int step = 0; step <= 1000; ++step) {
            const float progress = static_cast<float>(step) / 1000.0f;
            // The last step asks for 1.001, so an ease must also hold steady just past its end.
            ASSERT_NEAR(EvaluateEase(ease, progress), EvaluateEase(ease, progress + 0.001f), 0.05f)
                << EnumName(ease) << " at " << progress;
        }
    }
    // With the usual overshoot of 1.70158: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877.
    EXPECT_NEAR(EvaluateEase(MotionEase::OutBack, 0.5f), 1.0877f, 1e-4f);
}

TEST_F(Motions, StartFromTheValueAfterTheDelayAndKeepToTheirClock) {
    const Motion slide = Slide(10.0f, 1.0f).SetDelay(0.5f).OnComplete(Count());
    // Moved after the motion was made but within its delay, so it starts from 6. Half a second
    // later it is halfway to 10, at 8, and x is untouched.
    thing.SetLocalPosition({3, 6, 0});
    RunSeconds(1.0f);
    EXPECT_TRUE(IsNear(thing.LocalPosition(), {3, 8, 0}));

    Time::SetScale(0.0f);
    // The real time call fires while the slide, on game time, stays where it was.
    Motion::After(0.2f, Count()).SetRealTime();
    RunSeconds(1.0f);
    EXPECT_NEAR(Height(), 8.0f, 0.001f);
    EXPECT_EQ(calls, 1);

    Time::SetScale(1.0f);
    RunSeconds(1.0f);
    // The slide has already finished, so its handle no longer does anything and completion is not
    // counted twice.
    slide.SetDelay(1.0f).Kill(true);
    EXPECT_EQ(Height(), 10.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Motions, Loop) {
    struct Case {
        MotionLoop loop;
        float inSecondRun;
        float atEnd;
    };
    // After 1.25 seconds the second run is a quarter through: 1 from the start again, 4 - 1 = 3 on
    // the way back, or 4 + 1 = 5 when runs add up.
    for (const Case row :
         {Case{MotionLoop::Restart, 1, 4}, {MotionLoop::BackAndForth, 3, 0}, {MotionLoop::Incremental, 5, 8}}) {
        thing.SetLocalPosition(kZero);
        Slide(4.0f, 1.0f).SetLoops(2, row.loop);
        RunSeconds(1.25f);
        EXPECT_NEAR(Height(), row.inSecondRun, 0.001f);
        RunSeconds(1.0f);
        EXPECT_EQ(Height(), row.atEnd);
    }

    // Runs without length that repeat for ever must not trap a frame in a loop. Completing such a
    // motion sets the end value, but OnComplete is not called, as it has no last run.
    const Motion endless = Slide(4.0f, 0.0f).SetLoops(Motion::kForEver).OnComplete(Count());
    RunFrames(2);
    endless.Kill(true);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(Height(), 4.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(Motions, GoBySpeedAndSnap) {
    // The 4 is now a speed. After 1.1 seconds the height would be 4.4, which snaps to 4.
    Slide(10.0f, 4.0f).SetSpeedBased().SetSnapping();
    RunSeconds(1.1f);
    EXPECT_EQ(Height(), 4.0f);
}

TEST_F(Motions, ASequenceWaitsForItsLongestMemberAndLosesNoTime) {
    // The scale lasts longest, so the call comes at 0.31 seconds, the wait ends at 0.5 and the way
    // back takes until 1.5. None of these moments need fall on a frame; the time left over has to
    // pass to the next step.
    const Motion sequence = Motion::Sequence()
                                .Then(Slide(4.0f, 0.11f))
                                .With(Motion::Scale(thing, 2.0f, 0.31f))
                                .ThenCall(Count())
                                .ThenWait(0.19f)
                                .Then(Slide(0.0f, 1.0f))
                                .OnComplete(Count());
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.7f);
    EXPECT_EQ(calls, 1);
    // At 1.0 second the return from 4 to 0 is halfway, provided no time was lost between members.
    EXPECT_NEAR(Height(), 2.0f, 0.001f);

    // Jumps to the end and calls OnComplete, but does not repeat the call already made.
    sequence.Kill(true);
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Motions, AreKilledByTargetByDestructionAndFromInside) {
    Transform& other = Object::Create("Other").GetTransform();
    const Motion bystander = Motion::Scale(other, 2.0f, 1.0f).OnComplete(Count());
    const Motion waiting = Motion::Sequence().ThenWait(0.5f).Then(Motion::Scale(other, 2.0f, 1.0f)).OnComplete(Count());
    Slide(1.0f, 0.1f).OnComplete(Count());
    // The slide is a later member that has not begun, yet killing by its target must end the whole
    // sequence.
    Motion::Sequence().ThenWait(0.1f).Then(Slide(1.0f, 0.1f)).OnComplete(Count());
    Motion::KillAllOf(&thing);
    EXPECT_TRUE(bystander.IsActive());
    // Ends the bystander and also the waiting sequence, whose only motion works on this object.
    DestroyNow(other.GetObject());

    // Declared first so that the callback can reach the handle assigned on the next line. The kill
    // comes from within the sequence, and neither the next call nor OnComplete may follow.
    Motion own;
    own = Motion::Sequence().ThenCall({this, [&] { own.Kill(); }}).ThenCall(Count()).OnComplete(Count());
    RunSeconds(2.0f);
    EXPECT_FALSE(bystander.IsActive() || waiting.IsActive());
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(Motions, TurnTheWayTheyAreTold) {
    // From 20 to 300 the shortest way is -80, so halfway is -20, read as 340. Unwrapped goes up by
    // 280 to reach 160, and AddLocally adds half of 300 to give 170.
    for (const auto& [turn, halfway] :
         {std::pair{MotionTurn::Shortest, 340.0f}, {MotionTurn::Unwrapped, 160.0f}, {MotionTurn::AddLocally, 170.0f}}) {
        thing.SetEulerAngles({0, 0, 20});
        const Motion spin = Motion::LocalRotate(thing, {0, 0, 300}, 1.0f, turn).SetEase(MotionEase::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(thing.EulerAngles().z, halfway, 0.1f);
        // Stopped here so that it does not turn the thing during the next case.
        spin.Kill();
    }
}

TEST_F(Motions, PunchesAndShakesStrayWithinReachAndComeBack) {
    thing.SetLocalPosition({5, 5, 0});
    Motion::PunchScale(thing, {.punch = kOne, .elasticity = 0.0f}, 1.0f);
    Motion::ShakePosition(thing, {.strength = {2, 2, 0}}, 1.0f);
    float largest = 0.0f;
    float farthest = 0.0f;
    // The loop has to outlast both motions of one second, since the exact comparisons after it
    // hold only once they have ended.
    for (int frame = 0; frame < 65; ++frame) {
        RunFrames();
        // Without elasticity the punch does not swing back below the starting scale.
        ASSERT_GE(thing.LocalScale().x, 1.0f);
        largest = std::max(largest, thing.LocalScale().x);
        farthest = std::max(farthest, Distance(thing.LocalPosition(), Vector3(5, 5, 0)));
    }
    EXPECT_NEAR(largest, 2.0f, 0.01f);
    // The reach of 2 limits the distance as a whole, not each axis; the lower bound proves that it
    // shook at all.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.5f), testing::Le(2.001f)));
    EXPECT_EQ(thing.LocalScale(), kOne);
    EXPECT_EQ(thing.LocalPosition(), Vector3(5, 5, 0));
}

TEST_F(Motions, TypingKeepsTagsAndCharactersWhole) {
    auto& label = thing.GetObject().AddComponent<Text>("12345678");
    const std::string goal = "é<color=red>bcd</color>";
    Motion::Type(label, goal, 1.0f).SetEase(MotionEase::Linear);
    RunSeconds(0.5f);
    // Half of the goal's four visible characters are there, é and b. The tag between them is not
    // counted and comes whole, and é is not cut between its two bytes. With 3456 from the old text
    // that makes six characters, midway between eight and four.
    EXPECT_EQ(label.GetText(), "é<color=red>b3456");
    RunSeconds(0.6f);
    EXPECT_EQ(label.GetText(), goal);

    Motion::Type(label, "open", 1.0f, {.scramble = MotionScramble::Custom, .scrambleCharacters = "#"})
        .SetEase(MotionEase::Linear);
    RunSeconds(0.5f);
    // The scramble characters stand in for what is not yet typed, in place of the old text.
    EXPECT_EQ(label.GetText(), "op##");
}
