/*
 * Checks the order of callbacks over the life of objects, scenes, routines, events and transforms.
 * Probes append a note for each callback to one shared trace, and the tests run frames and compare
 * the trace as text, so a missing, extra or misplaced call shows up alike. Callbacks such as
 * create and enable come at once, others wait for a frame, so most checks depend on where
 * RunFrames stands. The transform tests use no trace and compare world and local positions
 * instead.
 */
#include "engine/scene/event.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"

namespace {

std::string trace;

// Hands over the notes and leaves the trace empty, so that a check sees only what has happened
// since the last one. It is also called just to drop the notes of the preparation.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    Ref<Probe> partner;

    // The plus sign says that the partner could be reached at that moment, which lets the trace
    // show whether references were wired before creation and still held during destruction.
    void OnCreate() override { Note(partner ? "create+" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(partner ? "destroy+" : "destroy"); }
    void Ping() { Note("ping"); }

    // Never ends by itself: each round waits for a nested routine, so it stops only when it is
    // stopped from outside.
    Routine Tick(float seconds) {
        while (true) co_await PingAfter(seconds);
    }

private:
    void Note(std::string_view what) { trace += fmt::format("{}.{} ", ObjectName(), what); }

    Routine PingAfter(float seconds) {
        co_await Seconds(seconds);
        Ping();
    }
};

// A component that runs one function every frame.
class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void(Component&)> work) : action(std::move(work)) {}

private:
    void OnFrame() override { action(*this); }

    std::function<void(Component&)> action;
};

Probe& MakeProbe(std::string name, Transform* parent = nullptr) {
    return Object::Create(std::move(name), parent).AddComponent<Probe>();
}

Object& BuildPair(Transform* parent) {
    Probe& first = MakeProbe("a", parent);
    Probe& second = MakeProbe("b", &first.GetTransform());
    // The links can be set only once both probes exist, so a creation callback that ran straight
    // from AddComponent would still find the partner empty.
    first.partner = second;
    second.partner = first;
    return first.GetObject();
}

TEST(Lifecycle, TemplateIsWiredWholeBeforeCreationAndReachableUntilAllAreDestroyed) {
    const Ref<Object> pair = ObjectTemplate("a", BuildPair).Instantiate();
    EXPECT_EQ(TakeTrace(), "a.create+ a.enable b.create+ b.enable ");
    // Destroy waits for the end of the frame, so both probes still start and have one frame. Both
    // are then disabled before either is destroyed.
    Destroy(pair.Get());
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.frame b.frame a.disable b.disable a.destroy+ b.destroy+ ");
    EXPECT_FALSE(pair);
    EXPECT_EQ(Scene::ObjectCount(), 0U);
}

TEST(Lifecycle, InactiveObjectIsCreatedWhenFirstActivated) {
    Object& pair = ObjectTemplate("a", BuildPair).InstantiateInactive();
    // A frame has no effect on an object that has never been active.
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");
    pair.SetActive(true);
    pair.SetActive(false);
    pair.SetActive(true);
    // Creation happens once, at the first activation, while enabling is repeated. The start waits
    // for the next frame, however often the object was switched before.
    EXPECT_EQ(TakeTrace(), "a.create+ a.enable b.create+ b.enable a.disable b.disable a.enable b.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.frame b.frame ");
}

TEST(Lifecycle, StaleReferenceStaysEmptyAndUsingItCostsOnlyThatCallback) {
    const Ref<Probe> stale = MakeProbe("old");
    DestroyNow(stale->GetObject());
    // If the reference followed its slot and not its object, it would reach the new probe and the
    // trace would hold a new.ping.
    Object::Create("user").AddComponent<EveryFrame>([stale](Component&) { stale->Ping(); });
    MakeProbe("new");  // takes over the freed slots
    TakeTrace();

    const LogCapture log;
    RunFrames();
    EXPECT_TRUE(stale.IsStale());
    EXPECT_TRUE(log.Has("An empty reference"));
    // The new probe has its frame although the callback of the object before it failed.
    EXPECT_EQ(TakeTrace(), "new.start new.frame ");
}

TEST(Lifecycle, ObjectCanDestroyItselfInsideItsCallback) {
    Object& object = Object::Create("a");
    // The function that runs is a member of the component it destroys. The probe on the same
    // object has been started by then, but never gets its frame.
    object.AddComponent<EveryFrame>([](Component& self) { DestroyNow(self.GetObject()); });
    object.AddComponent<Probe>();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.start a.disable a.destroy ");
}

TEST(Lifecycle, SceneChangesAtTheEndOfTheFrameAndSparesKeptObjects) {
    Scene::Register("First", [] { MakeProbe("first"); });
    Scene::Register("Second", [] { MakeProbe("second"); });
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scene::Load("First");
    RunFrames(2);

    // Scenes are numbered from zero in the order of their registration, so this is "Second". While
    // its activation is held back, the progress stops at 0.9 and the first scene goes on.
    const auto load = Scene::LoadInBackground(1);
    load->allowSceneActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    TakeTrace();
    load->allowSceneActivation = true;
    RunFrames();
    // The old scene still has its frame. The new one is created in the same frame, after the old
    // one is gone, and starts in the next.
    EXPECT_EQ(TakeTrace(), "first.frame first.disable first.destroy second.create second.enable ");
    EXPECT_TRUE(load->IsDone() && kept);
}

TEST(Routines, FollowScaledTimeAndEndWithTheirObject) {
    Probe& probe = MakeProbe("a");
    // Disabling keeps start, frame and enable notes out of the trace, while the routines go on.
    probe.SetEnabled(false);
    TakeTrace();
    const RoutineHandle ticking = probe.StartRoutine(probe.Tick(0.5f));
    RunSeconds(1.0f);
    EXPECT_EQ(TakeTrace(), "a.ping a.ping ");

    // With the scale at zero no scaled time passes. A ping during this second would turn up in the
    // next check, as the trace is not taken here.
    Time::SetScale(0.0f);
    RunSeconds(1.0f);
    Time::SetScale(1.0f);
    probe.CallAfter(0.2f, {&probe, &Probe::Ping});
    probe.SetActive(false);
    EXPECT_FALSE(ticking.IsRunning());
    RunSeconds(1.0f);
    EXPECT_EQ(TakeTrace(), "a.ping ") << "only the delayed call outlasts deactivation";

    probe.SetActive(true);
    probe.StartRoutine(probe.Tick(0.5f));
    probe.CallAfter(0.5f, {&probe, &Probe::Ping});
    // A destroyed object takes both its routine and its delayed call with it, unlike one that is
    // only deactivated.
    Destroy(probe.GetObject());
    RunSeconds(1.0f);
    EXPECT_EQ(TakeTrace(), "a.destroy ");
}

TEST(Events, SkipDeadOwnersAndSurviveChangesDuringADispatch) {
    auto event = std::make_unique<Event<>>();
    Probe& dead = MakeProbe("dead");
    Probe& removed = MakeProbe("removed");
    Probe& late = MakeProbe("late");
    event->Add(&dead, &Probe::Ping);
    // Changes the list while it is being called: the listener removed here is still to come and
    // must not be called any more, and the one added must wait for the next dispatch.
    event->Add(&late, [&] {
        event->Remove(&removed, &Probe::Ping);
        event->Add(&late, &Probe::Ping);
    });
    event->Add(&removed, &Probe::Ping);
    DestroyNow(dead.GetObject());
    RunFrames();
    TakeTrace();

    (*event)();
    EXPECT_EQ(TakeTrace(), "");
    // This listener destroys the event in the middle of its dispatch, so the one added after it is
    // never reached.
    event->Add(Unowned([&] { event.reset(); }));
    event->Add(&removed, [&] { removed.Ping(); });
    (*event)();
    // The first listener runs again and adds another ping for later. The single ping noted is the
    // one it added in the first dispatch.
    EXPECT_EQ(TakeTrace(), "late.ping ");
}

// The count that the leak test compares: a dead owner's listener is held until the list is next changed.
TEST(Events, CountTheListenersThatTheyHoldUntilTheyDropThem) {
    const std::size_t before = EventListeners::Count();
    auto event = std::make_unique<Event<>>();
    Probe& dead = MakeProbe("dead");
    event->Add(&dead, &Probe::Ping);
    event->Add(Unowned([] {}));
    DestroyNow(dead.GetObject());
    EXPECT_EQ(EventListeners::Count(), before + 2);
    event->Add(Unowned([] {}));
    // The new listener comes in and the dead owner's goes out, which leaves the count at two.
    EXPECT_EQ(EventListeners::Count(), before + 2);
    event.reset();
    EXPECT_EQ(EventListeners::Count(), before);
}

TEST(Transforms, KeepTheirWorldPoseWhenReparentedEvenUnderZeroScale) {
    Transform& parent = Object::Create("parent").GetTransform();
    parent.SetLocalPose({1, 0, 0}, Euler(0, 90, 0), Vector3(2.0f));
    Transform& child = Object::Create("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to 2, turned by 90 degrees onto x and moved by 1, which gives
    // 3.
    EXPECT_TRUE(IsNear(child.Position(), {3, 0, 0}));

    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(IsNear(child.Forward(), kRight));
    EXPECT_TRUE(IsNear(child.LocalScale(), Vector3(2.0f)));

    // Under a scale of zero no local pose can give back the world pose, and dividing by the scale
    // would give infinities, so only finite numbers are asked for.
    parent.SetLocalScale(0.0f);
    child.SetParent(&parent);
    EXPECT_TRUE(IsFinite(child.LocalPosition()) && IsFinite(child.LocalScale()));
}

// Each follows the parent it has now, however the children before it came and went.
TEST(Transforms, FollowTheirPresentParentAsSiblingsComeAndGo) {
    Transform& first = Object::Create("first").GetTransform();
    Transform& second = Object::Create("second").GetTransform();
    std::vector<Transform*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(&Object::Create(fmt::format("child{}", i), &first).GetTransform());
        children.back()->SetLocalPosition({0, 0, static_cast<float>(i)});
    }
    // With false the child keeps its local position, not its place in the world.
    children[1]->SetParent(&second, false);
    // Takes effect at the end of the frame, after which children[0] points at nothing and is not
    // used again.
    Destroy(children[0]->GetObject());
    RunFrames();
    children[3]->SetAsFirstSibling();
    EXPECT_TRUE(IsNear(children[2]->Position(), {0, 0, 2}));
    EXPECT_TRUE(IsNear(children[1]->Position(), {0, 0, 1}));

    // Moving each parent in turn shows whether a child still follows the old parent or a sibling's
    // after the changes of order.
    first.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(IsNear(children[2]->Position(), {5, 0, 2}));
    EXPECT_TRUE(IsNear(children[3]->Position(), {5, 0, 3}));
    EXPECT_TRUE(IsNear(children[1]->Position(), {0, 0, 1}));
    second.SetLocalPosition({0, 7, 0});
    EXPECT_TRUE(IsNear(children[1]->Position(), {0, 7, 1}));
    EXPECT_TRUE(IsNear(children[3]->Position(), {5, 0, 3}));

    // The child was at (5, 0, 3) in the world. Its local (0, 0, 3) is what counts under the new
    // parent, so it ends at (0, 8, 3).
    children[3]->SetParent(&second, false);
    second.SetLocalPosition({0, 8, 0});
    EXPECT_TRUE(IsNear(children[3]->Position(), {0, 8, 3}));
    Destroy(first.GetObject());
    Destroy(second.GetObject());
    RunFrames();
}

}  // namespace
