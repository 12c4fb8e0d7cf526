/*
 * Exercises small runtime services, among them logging, singletons, delayed callbacks, scene
 * loading and field linking, by stepping the frame loop by hand. Much of the work happens only as
 * frames pass, so a test schedules something, moves time on with RunFrames or RunSeconds, and
 * checks the state on the way as well as at the end. A LogCapture holds what is logged while it
 * lives, so it is made before the calls whose messages are checked.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/components/auto_assign_fields.h"
#include "core/components/scenes.h"
#include "core/diagnostics/performance_reporter.h"
#include "core/timing/yielder.h"
#include "core/utilities/torvel_helper.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/log_capture.h"

using namespace Halvek;

namespace {

struct Placed : SingletonBindAlive<Placed> {
    void OnAwake() override { isAwake = true; }
    bool isAwake = false;
};

struct Free : SingletonFree<Free> {};
struct Copied : SingletonResourcesPrefab<Copied> {};

// Records in OnCreate whether the link was already filled; a look at the link later could not tell
// a fill before creation from one after it.
struct Linked : Component, IAutoAssigned {
    void ListAssignedFields(const AutoAssignFields& fields) override {
        fields.Fill(trail, {AutoAssignAttribute::Scope::Children});
    }
    void OnCreate() override { hadTrailAtCreation = trail != nullptr; }

    Ref<TrailRenderer> trail;
    bool hadTrailAtCreation = false;
};

}  // namespace

TEST(Logs, WriteOnlyWhenSwitchedOnOrForced) {
    const LogCapture log;
    Logs::Log("hidden");
    // Errors are held back as well while logging is off.
    Logs::LogErrorFormat("hidden {0}", 1);
    Logs::Log("forced", true);
    Logs::Settings::LogEnable = true;
    Logs::LogWarningFormat("shown {0}", 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"forced", "shown 2"}));
}

TEST(Singletons, TheFirstStaysAndOnlyTheAliveKindOutlivesItsScene) {
    const Ref<Placed> first = Object::Create("First").AddComponent<Placed>();
    const Ref<Object> second = Object::Create("Second");
    // The whole object goes, not just the surplus component: the Ref to it reads as empty
    // afterwards.
    second->AddComponent<Placed>();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->isAwake);
    EXPECT_EQ(Free::Instance()->ObjectName(), "Free");

    Scene::Register("Next", [] {});
    Scene::Load(0);
    RunFrames();
    EXPECT_EQ(Placed::Instance(), first.Get());
    EXPECT_FALSE(Free::Initialized());
}

TEST(Singletons, AMissingOneIsReported) {
    const LogCapture log;
    EXPECT_EQ(Placed::Instance(), nullptr);
    EXPECT_TRUE(log.Has("[SingletonVesk][Placed] must be added to scene before run! Instance=null"));
    EXPECT_EQ(Copied::Instance(), nullptr);
    EXPECT_TRUE(log.Has("Wrong resources path: Prefabs/Copied/Copied!"));

    // The same Instance() call succeeds once the template is registered, so the failed look-up
    // above must not be remembered.
    ObjectTemplate::Register(Copied::ResourcePath(), [](Transform* parent) -> Object& {
        return Object::Create("", parent).AddComponent<Copied>().GetObject();
    });
    EXPECT_TRUE(Copied::Instance()->IsActiveAndEnabled());
}

// At scale 0 only real time passes. The throwing entry ends the first run before the last entry
// has its turn, so 'n' comes one run later. 'r' is not yet due after 0.45 s and runs during the
// next 2 s, while 's', scheduled first, waits until the scale is 1 again.
TEST(Excutor, DelaysFollowTheirClockAndAFailureOnlyPostponesTheRest) {
    std::string ran;
    const Callback<char> run = Unowned([&](char letter) { ran += letter; });
    Time::SetScale(0.0f);
    Excutor::Schedule(run, 's', 0.5f, false);
    Excutor::Schedule(run, 'r', 0.5f, true);
    Excutor::Schedule([] { throw std::runtime_error("broken"); });
    Excutor::Schedule(Unowned([&] { Excutor::Schedule(run, 'n'); }));

    const LogCapture log;
    RunFrames();
    EXPECT_EQ(ran, "");
    RunFrames();
    EXPECT_EQ(ran, "n");
    RunSeconds(0.45f);
    EXPECT_EQ(ran, "n");
    RunSeconds(2.0f);
    EXPECT_EQ(ran, "nr");
    Time::SetScale(1.0f);
    RunSeconds(0.55f);
    EXPECT_EQ(ran, "nrs");
}

TEST(ExcutorThread, TasksFromOtherThreadsAllRunOnTheMainOne) {
    Excutor::Instance();
    int count = 0;
    // Only runs on the main thread are counted, so the counter needs no lock, and a task run
    // elsewhere would leave the total short of 4 * 500 = 2000.
    const Callback<> task = Unowned([&count, mainThread = std::this_thread::get_id()] {
        if (std::this_thread::get_id() == mainThread) ++count;
    });
    {
        std::vector<std::jthread> producers(4);
        for (std::jthread& producer : producers) {
            producer = std::jthread([&task] {
                for (int i = 0; i < 500; ++i) Excutor::Schedule(task, i % 2 == 0 ? 0.0f : 0.1f);
            });
        }
        RunFrames(50);
    }
    // The producers were joined at the end of the block above, so everything is scheduled by now,
    // and 0.3 s outlasts the 0.1 s delay of every second task.
    RunSeconds(0.3f);
    EXPECT_EQ(count, 2000);
}

TEST(Yielder, ATaskReportsItsResultOrItsFailure) {
    std::string heard;
    const Callback<std::string> hear = Unowned([&](const std::string& text) { heard += text; });
    std::promise<std::string> good;
    std::promise<void> bad;
    Excutor::Schedule(Yielder::WaitForTaskCompletion(good.get_future(), hear, hear));
    Excutor::Schedule(Yielder::WaitForTaskCompletion(bad.get_future(), Callback<>(), hear));
    // The promises are still unset here and are set by this same thread, so a wait that blocked
    // would never end.
    RunFrames(3);
    good.set_value("done, ");
    bad.set_exception(std::make_exception_ptr(std::runtime_error("failed")));
    RunFrames(3);
    EXPECT_EQ(heard, "done, failed");
}

TEST(RAMReporter, ChangesUnitOnlyAboveAWholeOne) {
    // Exactly 1024 is not above a whole unit and stays in bytes, while 1536 / 1024 gives 1.50 KB.
    EXPECT_EQ(RAMReporter::FormatBytes(1024), "1024 B");
    EXPECT_EQ(RAMReporter::FormatBytes(1536), "1.50 KB");
    EXPECT_EQ(RAMReporter::FormatBytes(3 << 20), "3.00 MB");
}

TEST(Scenes, ADelayedLoadHoldsTheSceneBack) {
    Scene::Register("Home", [] {});
    std::string finishedIn;
    // The callback notes the active scene at the moment it runs, which shows that it comes after
    // the switch and not before.
    Scenes::Instance()->LoadAsync("Home", {}, Unowned([&] { finishedIn = Scene::ActiveName(); }), 1.0f);
    RunSeconds(0.9f);
    EXPECT_EQ(Scene::ActiveName(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(finishedIn, "Home");
}

TEST(HideTrail, RestoresTheLengthEvenIfHiddenBeforeItsObjectWasEverActive) {
    Object& bullet = Object::Create("Bullet");
    bullet.SetActive(false);
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.time = 0.4f;
    Helper::TorvelHelper::HideTrail(trail);
    bullet.SetActive(true);
    Helper::TorvelHelper::ShowTrail(trail);
    RunFrames();
    // The length comes back a frame late: the first frame after ShowTrail still has the hidden
    // value.
    EXPECT_EQ(trail.time, -1.0f);
    RunFrames();
    EXPECT_EQ(trail.time, 0.4f);
}

TEST(AutoAssignFields, FillsLinksBeforeTheComponentIsCreated) {
    Object& object = Object::Create("Bullet");
    Scene::Wire([&] {
        auto& linked = object.AddComponent<Linked>();
        object.AddComponent<AutoAssignFields>().component = linked;
        // The trail is added last and switched off, so the fill has to wait for the whole wiring
        // and has to find inactive children too.
        Object::Create("Trail", &object.GetTransform()).AddComponent<TrailRenderer>().SetActive(false);
    });
    EXPECT_TRUE(object.GetComponent<Linked>()->hadTrailAtCreation);
}
