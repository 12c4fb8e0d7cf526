/*
 * Steps the tween engine by exact amounts of time and checks when cases move, end, call back and
 * give up their slots. Pass makes one step of the given length, while RunSeconds and RunFrames let
 * ordinary frames go by, so the choice decides how many steps a time span is cut into. Callbacks
 * made by Count add to the fixture's calls, which isn't reset within a test, so the expected
 * numbers are running totals.
 */
#include "engine/scene/scene.h"
#include "tween/cases/system_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween_fixture.h"
#include "tween/tweens_holder.h"

using namespace Corvane;
using testing::ElementsAre;
using TweenEngine = TweenFixture;

TEST_F(TweenEngine, WaitsOutTheDelayThenEndsExactlyAndOnce) {
    // The first two passes use up the 0.5 s delay, so State still reads 0. Another 0.25 s of the 1
    // s duration gives 8 * 0.25 = 2.
    TweenHandle move = DOMoveX(thing, 8.0f, {1.0f, 0.5f}).OnComplete(Count());
    // Killing a case from inside its own completion must disturb neither the other callback nor
    // the final value.
    move.OnComplete({this, [&] { move.Kill(); }});
    Pass(0.25f);
    Pass(0.25f);
    EXPECT_EQ(move.State(), 0.0f);
    Pass(0.25f);
    EXPECT_EQ(thing.Position().x, 2.0f);

    Pass(0.9f);
    Pass(0.9f);
    EXPECT_EQ(thing.Position().x, 8.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_EQ(move.Get()->ActiveID(), -1);
}

TEST_F(TweenEngine, AHandleIsSafeWhenEmptyEndedOrNeverStarted) {
    // Without a delay the callback runs at once and the handle comes back empty. The chained
    // setters must accept that, and the Count given to OnComplete here doesn't run, so calls stays
    // at 1.
    const TweenHandle none = Tween::DelayedCall(0.0f, Count()).SetEasing(Ease::Type::BackIn).OnComplete(Count());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(KillActive(none));
    EXPECT_FALSE(CompleteActive(none));

    const TweenHandle killed = Tween::DelayedCall(1.0f, Count());
    EXPECT_TRUE(KillActive(killed));
    Pass(0.1f);
    // This case takes the slot that the killed one gave up. The old handle must not reach it, so
    // KillActive has to return false and leave it running.
    const TweenHandle inItsSlot = Tween::DelayedCall(1.0f, Count());
    EXPECT_FALSE(KillActive(killed));
    killed.StartTween().Kill();
    const TweenHandle late = MakeTween<SystemTweenCases::Default>().OnComplete(Count());
    // Kill before the start doesn't spoil a case: late can still start and complete. Together with
    // inItsSlot it takes calls from 1 to 3.
    late.Kill();
    late.StartTween(0.5f);

    Pass(1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(killed.IsCompleted());
}

TEST_F(TweenEngine, OnlyUnscaledCasesRunAtTimeScaleZero) {
    // Complete doesn't run the callback of a scaled case while time stands still. It waits for a
    // step with scaled time, here the Pass at the end.
    Tween::DelayedCall(1.0f, Count()).Complete();
    const TweenHandle unscaled = Tween::DelayedCall(0.1f, {}, true);
    Time::SetScale(0.0f);
    RunSeconds(0.2f);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_EQ(calls, 0);
    Pass(0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenEngine, EachLoopRunsAndPausesOnItsOwn) {
    const TweenHandle frame = Tween::DelayedCall(1.0f, {});
    const TweenHandle physics = Tween::DelayedCall(1.0f, {}, false, UpdateMethod::PhysicsStep);
    Tween::Pause(UpdateMethod::Frame);
    // Physics advances in whole fixed steps, so 0.04 of the 0.05 s is used. Pausing the frame loop
    // doesn't hold it back.
    FrameLoop::Step(0.05f);
    EXPECT_EQ(frame.State(), 0.0f);
    EXPECT_FLOAT_EQ(physics.State(), 0.04f);

    Tween::ResumeAll();
    Pass(0.5f);
    EXPECT_EQ(frame.State(), 0.5f);
    Tween::RemoveAll();
    Pass(1.0f);
    EXPECT_FALSE(frame.IsCompleted() || physics.IsCompleted());
}

TEST_F(TweenEngine, ATimeThatOnlyTheLastStepReachesNeverCallsBack) {
    // The steps end at 0.3, at 0.4 and then at the end of the case. The marks at 0.1 and 0.2 count
    // once each; 0.5 is first passed by the step that ends the case, so its callback is left out.
    Tween::DelayedCall(1.0f, {}).OnTimeReached(0.1f, Count()).OnTimeReached(0.2f, Count()).OnTimeReached(0.5f, Count());
    Pass(0.3f);
    Pass(0.1f);
    Pass(0.7f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenEngine, ACaseStartedByACallbackStepsInTheSamePassButCannotHangIt) {
    TweenHandle next;
    Tween::DelayedCall(0.1f, {this, [&] { next = Tween::DelayedCall(1.0f, {}); }});
    // The new case gets the full 0.25 s of the pass that started it, not the 0.15 s left after the
    // first call was due.
    Pass(0.25f);
    EXPECT_EQ(next.State(), 0.25f);

    // Each call is shorter than the pass, so it would end, and start the next, within the same
    // pass without end. The engine has to cut the chain off and carry on with it in the next pass.
    std::function<void()> tick = [&] { Tween::DelayedCall(0.01f, {this, tick}).OnComplete(Count()); };
    tick();
    Pass(0.25f);
    const int afterOnePass = calls;
    Pass(0.25f);
    EXPECT_GT(calls, afterOnePass);
}

TEST_F(TweenEngine, ClosesGapsInOrderAndGrowsByFifty) {
    std::vector<TweenHandle> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(Tween::DelayedCall(9.0f, {}));
    cases[1].Kill();
    cases[3].Kill();
    // The cases behind the gaps at 1 and 3 move down in order: slot 2 becomes 1 and slot 4 becomes
    // 2.
    RunFrames(2);
    std::vector<int> slots;
    for (const TweenHandle& tween : cases) slots.push_back(tween.Get()->ActiveID());
    EXPECT_THAT(slots, ElementsAre(0, -1, 1, -1, 2));

    const LogCapture log;
    // Three cases are left and 297 more make 300, which still fits. The next one grows the frame
    // loop to 350, and the first late case gives its loop a size of 50.
    for (int i = 3; i < 300; ++i) Tween::DelayedCall(9.0f, {});
    EXPECT_TRUE(log.warnings.empty());
    Tween::DelayedCall(9.0f, {});
    Tween::DelayedCall(9.0f, {}, false, UpdateMethod::LateFrame);
    EXPECT_TRUE(log.Has("Current size - 350. Change"));
    EXPECT_TRUE(log.Has("Current size - 50. Change"));
}

TEST_F(TweenEngine, ACollectionCallsBackOnceByTimeButForEachCaseWhenCompleted) {
    // Cases started between Begin and End join the collection by themselves. A caller may drop the
    // returned collection and its callback still runs.
    const auto startPair = [this] {
        TweenCaseCollection pair = Tween::BeginTweenCaseCollection();
        pair.OnComplete(Count());
        Tween::DelayedCall(0.1f, {});
        Tween::DelayedCall(0.3f, {});
        Tween::EndTweenCaseCollection();
        return pair;
    };
    startPair();
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);

    startPair().Complete();
    RunFrames();
    EXPECT_EQ(calls, 3);

    EXPECT_TRUE(KillActive(startPair()));
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenEngine, SurvivesLostTargetsFailingCallbacksAndUnloadingFromInside) {
    const LogCapture log;
    // The target goes at 0.1 s, so this case must stop without completing and without an error.
    // The one logged error comes from the call that throws, and the call after it still runs.
    DOScale(thing, 2.0f, 1.0f).OnComplete(Count()).OnTimeReached(0.1f, {this, [this] {
                                                                            DestroyNow(thing.GetObject());
                                                                        }});
    Tween::DelayedCall(0.1f, [] { throw std::runtime_error("broken"); });
    Tween::DelayedCall(0.1f, Count());
    RunSeconds(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.errors.size(), 1U);

    // The engine is torn down during its own step: the call behind this one must not run.
    Tween::DoFloat(0.0f, 1.0f, 0.01f, [](float) { Tween::DestroyObject(); });
    Tween::DelayedCall(0.01f, Count());
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::Tweens(UpdateMethod::Frame).TweensCount(), 0);
}

TEST_F(TweenEngine, AnEndedCaseLetsGoOfCallbacksThatHoldIt) {
    std::weak_ptr<TweenCase> watch;
    {
        TweenCaseCollection collection;
        const TweenHandle tween = Tween::DelayedCall(0.1f, {});
        // The callback holds a handle to the case that stores it, a cycle of shared ownership that
        // lasts until the case drops its callbacks.
        collection += tween.OnComplete(Unowned([tween] {}));
        watch = tween.Get()->weak_from_this();
    }
    RunSeconds(0.2f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenEngine, NoStepOnNoDurationGivesNoNaN) {
    std::vector<float> values;
    Tween::DoFloat(2.0f, 5.0f, 0.0f, {this, [&](float value) { values.push_back(value); }});
    DOPingPongScale(thing, 1.0f, 2.0f, 0.0f, Ease::Type::CircIn, Ease::Type::CircIn);
    // No time over no duration would be 0 / 0. NaN equals nothing, so these exact comparisons
    // would fail on it.
    FrameLoop::Step(0.0f);
    EXPECT_THAT(values, ElementsAre(5.0f, 5.0f));
    EXPECT_EQ(thing.LocalScale(), kOne);
}

TEST_F(TweenEngine, WaitsForFramesConditionsAndScenes) {
    Tween::NextFrame(Count(), 0);
    Tween::NextFrame(Count(), 2);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    // The check ends its own case once the second NextFrame call has raised calls to 2, and that
    // completion makes it 3.
    const auto check = [this](TweenCase& tween) {
        if (calls == 2) tween.Complete();
    };
    Tween::DoWaitForCondition({this, check}).OnComplete(Count());
    RunFrames();
    EXPECT_EQ(calls, 3);

    Scene::Register("Next", [] {});
    SystemTweenCases::OnCompleted(Scene::LoadInBackground(0), Count());
    EXPECT_TRUE(RunUntil([this] { return calls == 4; }));
    EXPECT_EQ(Scene::ActiveName(), "Next");
}
