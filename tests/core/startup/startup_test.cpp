/*
 * Runs the start of the game from the first scene to the next one: the initializer creates its
 * modules, loading tasks run in turn, and the loading finishes no sooner than a minimum time. The
 * Startup fixture loads a first scene and listens for the end of the loading. Each test then sets
 * up scenes, tasks or modes before or right after AddInitializer, and steps frames to see when the
 * loading ends. Times are measured on the unscaled clock.
 */
#include <gmock/gmock.h>

#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "core/startup/initializer_init_module.h"
#include "core/startup/project_init_settings.h"
#include "core/startup/screen_settings.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "support/frames.h"
#include "support/log_capture.h"

using namespace Corvane;
using Status = LoadingTask::CompleteStatus;

namespace {

// EchoModule appends to this, so it shows both which modules ran and in what order. Nothing here
// empties it, so a further test that reads it has to clear it first.
std::string modulesRun;

// The "module" key in the settings' JSON picks the type by ModuleName, and the listed field is
// read from the same record.
struct EchoModule : InitModule {
    std::string text;
    FIELDS(text)

    std::string_view ModuleName() const override { return "Echo"; }
    void CreateComponent() override { modulesRun += text; }
};

// Never completes by itself: it stays active until a test calls CompleteTask, or fails at once by
// throwing on activation.
struct Task : LoadingTask {
    explicit Task(bool shouldThrow = false) : throws(shouldThrow) {}

    void OnTaskActivated() override {
        if (throws) throw std::runtime_error("no service");
    }

    bool throws;
};

struct Message : Component, ISystemMessage {};

// "Init" is registered first and loaded by its index 0, so a "Menu" that a test registers
// afterwards is the next scene. A test that registers none has no scene to go on to.
class Startup : public testing::Test {
protected:
    Startup() {
        Scene::Register("Init", [] {});
        Scene::Load(0);
        RunFrames();
        ProjectInitSettings::RegisterModule<EchoModule>();
        GameLoading::OnLoadingFinished.Add(Unowned([this] { isFinished = true; }));
    }

    Initializer& AddInitializer() {
        Object& object = Object::Create("Initializer");
        // The fields are set inside Wire, so that they are in place when the initializer is
        // created.
        Scene::Wire([&] {
            auto& initializer = object.AddComponent<Initializer>();
            initializer.initSettings = &settings;
            initializer.eventSystem = object;
        });
        return *object.GetComponent<Initializer>();
    }

    // Real seconds until the loading has finished.
    float TimeToFinish() {
        const float start = Time::UnscaledNow();
        EXPECT_TRUE(RunUntil([this] { return isFinished; }));
        return Time::UnscaledNow() - start;
    }

    ProjectInitSettings settings;
    bool isFinished = false;
};

}  // namespace

TEST_F(Startup, ModulesRunInListOrderForTheFirstInitializerOnly) {
    FromJson(R"({"modules": [{"module": "Echo", "text": "a"}, null, {"module": "Echo", "text": "b"}]})", settings);
    const Initializer& first = AddInitializer();
    AddInitializer();
    // The null entry is passed over, and a second run of the modules would have made this "abab".
    EXPECT_EQ(modulesRun, "ab");
    EXPECT_EQ(Initializer::GameObject(), &first.GetObject());
    EXPECT_EQ(settings.GetModule<EchoModule>()->text, "a");

    // "Eco" is not registered; the error gives the place in the list and the names that are known.
    EXPECT_THAT([&] { FromJson(R"({"modules": [{"module": "Eco"}]})", settings); },
                testing::ThrowsMessage<RecordError>(testing::HasSubstr("modules[0].module: expected one of Echo")));
}

TEST_F(Startup, LoadsTheNextSceneAndStaysTheMinimumRealTime) {
    Scene::Register("Menu", [] {});
    Time::SetScale(0.0f);
    std::vector<std::string> messages;
    GameLoading::OnLoading.Add(Unowned([&](float, const std::string& message) { messages.push_back(message); }));
    AddInitializer();
    // The scale is 0, so a wait on scaled time would never end; the bounds allow 2.0 to 2.1 real
    // seconds.
    EXPECT_NEAR(TimeToFinish(), 2.05f, 0.05f);
    EXPECT_EQ(Scene::ActiveName(), "Menu");
    EXPECT_NE(Initializer::GameObject(), nullptr);
    EXPECT_EQ(messages.back(), "Done");
    EXPECT_EQ(messages[messages.size() - 2], "Loading..");
}

TEST_F(Startup, TasksRunInTurnBeforeTheSceneAndUseUpTheMinimumTime) {
    Scene::Register("Menu", [] {});
    const auto failing = std::make_shared<Task>(true);
    const auto slow = std::make_shared<Task>();
    const auto late = std::make_shared<Task>();
    GameLoading::AddTask(failing);
    GameLoading::AddTask(slow);
    // Adds a task from within the completion of the last one in the queue, which must still hold
    // the scene back.
    slow->OnTaskCompleted.Add(Unowned([&](Status) { GameLoading::AddTask(late); }));
    AddInitializer();
    RunSeconds(3.0f);
    EXPECT_EQ(failing->Status(), Status::Failed);

    slow->CompleteTask(Status::Completed);
    // A task completes once: this second call must not turn Completed into Failed.
    slow->CompleteTask(Status::Failed);
    RunFrames(10);
    EXPECT_EQ(slow->Status(), Status::Completed);
    EXPECT_TRUE(late->IsActive());
    EXPECT_EQ(Scene::ActiveName(), "Init");
    late->CompleteTask(Status::Skipped);
    // The 3 s spent on the slow task already exceed the minimum of about 2 s, so hardly any wait
    // is left.
    EXPECT_LT(TimeToFinish(), 0.2f);
}

TEST_F(Startup, ManualModeWaitsAndComplainsOnce) {
    Scene::Register("Menu", [] {});
    GameLoading::EnableManualControlMode();
    AddInitializer();
    RunSeconds(11.5f);
    // Capturing starts only after 11.5 s, so the one complaint has to fall within the 15 s that
    // follow.
    const LogCapture log;
    RunSeconds(15.0f);
    EXPECT_EQ(log.Count("forget to call MarkAsReadyToHide"), 1);
    EXPECT_FALSE(isFinished);
    GameLoading::MarkAsReadyToHide();
    EXPECT_LT(TimeToFinish(), 0.1f);
}

TEST_F(Startup, ManualActivationLeavesLoadingToTheCallerAndAMissingSceneStopsIt) {
    Initializer& initializer = AddInitializer();
    // Called before any frame has run, so that the loading has not yet started by itself.
    initializer.EnableManualActivation();
    RunFrames(5);
    const LogCapture log;
    initializer.LoadGame(true);
    RunSeconds(3.0f);
    EXPECT_TRUE(log.Has("[Loading]: First scene is missing!"));
    EXPECT_FALSE(isFinished);
    // Finishes within the call, with no frame stepped and no next scene needed.
    initializer.LoadGame(false);
    EXPECT_TRUE(isFinished);
}

TEST_F(Startup, OnlyARealSystemMessageTemplateIsCopiedUnderTheInitializer) {
    const Transform& root = AddInitializer().GetTransform();
    const LogCapture log;
    InitializerInitModule settingsModule;
    settingsModule.CreateComponent();
    settingsModule.systemMessagePrefab = {"Bare", [](Transform* at) -> Object& { return Object::Create("", at); }};
    // "Bare" has no ISystemMessage component, so it is refused. Together with the call above,
    // which had no template set, this gives one warning and one error.
    settingsModule.CreateComponent();
    EXPECT_EQ(log.warnings.size(), 1U);
    EXPECT_EQ(log.errors.size(), 1U);

    settingsModule.systemMessagePrefab = {"Messages", [](Transform* at) -> Object& {
                                              return Object::Create("", at).AddComponent<Message>().GetObject();
                                          }};
    settingsModule.CreateComponent();
    // A single child also shows that nothing of the refused template was left behind.
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0).ObjectName(), "Messages");
}

TEST(ScreenSettings, FollowsAKnownRefreshRateOnlyWhenAsked) {
    const auto rateFor = [](std::string_view json, Screen::RefreshRate refresh) {
        Screen::SetRefreshRate(refresh);
        FromJson<ScreenSettings>(json).CreateComponent();
        return Screen::TargetFrameRate();
    };
    // 60000 / 1001 is about 59.94, which is cut down to 59 and not rounded up.
    EXPECT_EQ(rateFor(R"({"setFrameRateAutomatically": true})", {60000, 1001}), 59);
    // A rate with a zero denominator counts as unknown, so it is neither divided nor followed.
    EXPECT_EQ(rateFor(R"({"setFrameRateAutomatically": true})", {60, 0}), 90);
    EXPECT_EQ(rateFor(R"({"defaultFrameRate": "Rate90"})", {60, 1}), 110);
}
