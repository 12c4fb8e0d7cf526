/*
 * Plays a smoke effect through the particle controller and follows it from its pool to its end and
 * back. The effect emits for two seconds and its particles live for one, so an undisturbed run
 * lasts about three seconds, and the times in the tests are chosen around that. A witness on the
 * effect and the callback set in `Play` write into one shared list, which shows both what was
 * called and in which order.
 */
#include "tween/particles/particles_controller.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/tweens.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

struct Witness : ParticleBehaviour {
    void OnParticleActivated() override { heard.emplace_back("activated"); }
    void OnParticleDisabled() override { heard.emplace_back("disabled"); }

    static inline std::vector<std::string> heard;
};

// Emits for two seconds; each particle lives for one.
Object& BuildSmoke(Transform* parent) {
    Object& smoke = Object::Create("Smoke", parent);
    smoke.AddComponent<ParticleSystem>(FromJson<EmitterSettings>(R"({"picture": "puff", "duration": 2, "rate": 20})"));
    smoke.AddComponent<Witness>();
    return smoke;
}

class ParticlesControllerTest : public testing::Test {
protected:
    // The members are built before this body runs, so the controller already exists here with an
    // empty list. The effect has to be in the list before Init, which registers it under its name.
    ParticlesControllerTest() {
        StartTweenEngine();
        controller.particles.push_back(std::make_shared<Particle>("Smoke", smoke));
        controller.Init();
    }

    static ParticleCase Play(float delay = 0.0f) {
        return ParticlesController::PlayParticle("Smoke", delay).SetOnDisabled([] {
            Witness::heard.emplace_back("callback");
        });
    }

    ObjectTemplate smoke{"Smoke", BuildSmoke};
    ParticlesController& controller = Object::Create("Controller").AddComponent<ParticlesController>();
    Transform& target = Object::Create("Target").GetTransform();
};

TEST_F(ParticlesControllerTest, AFinishedEffectIsDetachedAndReused) {
    target.SetPosition({1, 0, 0});
    // The effect sits at the target plus the offset: (1, 0, 0) and one up give (1, 1, 0).
    ParticleSystem* system = Play().SetTarget(&target, kUp).GetParticleSystem();
    EXPECT_TRUE(IsNear(system->GetTransform().Position(), {1, 1, 0}));
    RunSeconds(2.8f);
    // Emission ended at 2 seconds, but the last particles are still alive, so the effect must not
    // be put away yet.
    EXPECT_TRUE(system->GetObject().IsActiveSelf());

    RunSeconds(0.4f);
    // The effect's own behaviour hears of the end before the callback does.
    EXPECT_THAT(Witness::heard, ElementsAre("activated", "disabled", "callback"));
    EXPECT_EQ(system->GetTransform().Parent(), nullptr);
    // The first play gets the finished system back. The second finds it in use and needs another.
    EXPECT_EQ(Play().GetParticleSystem(), system);
    EXPECT_NE(Play().GetParticleSystem(), system);
}

TEST_F(ParticlesControllerTest, AnEffectCutShortPlaysOutAndReturnsToItsPoolWithoutCallingBack) {
    // Emission stops after 0.5 seconds and the last particle dies about a second later, so the
    // effect still shows at 0.7 and is put away by 1.9.
    ParticleSystem* system = Play().SetDuration(0.5f).SetTarget(&target, kZero).GetParticleSystem();
    RunSeconds(0.7f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_GT(system->ParticleCount(), 0);

    RunSeconds(1.2f);
    EXPECT_FALSE(system->GetObject().IsActiveSelf());
    EXPECT_EQ(system->GetTransform().Parent(), nullptr);
    // Cutting the effect short silences both the behaviour's end and the callback.
    EXPECT_THAT(Witness::heard, ElementsAre("activated"));
}

TEST_F(ParticlesControllerTest, AForcedStopCallsBackOnce) {
    const ParticleCase played = Play();
    RunFrames(3);
    played.ForceDisable(ParticleStopBehavior::StopEmittingAndClear);
    // Clearing removes the particles at once, while the object is checked for being put away only
    // some frames later.
    EXPECT_FALSE(played.GetParticleSystem()->IsAlive());
    RunFrames(14);
    // A forced stop reaches the callback once but not the behaviour's "disabled".
    EXPECT_THAT(Witness::heard, ElementsAre("activated", "callback"));
    EXPECT_FALSE(played.GetParticleSystem()->GetObject().IsActiveSelf());
}

TEST_F(ParticlesControllerTest, ADelayedStartWaitsAndDiesWithTheController) {
    const ParticleCase pooled = Play(0.5f);
    auto* owned = smoke.Instantiate(&target).GetComponent<ParticleSystem>();
    // This system does not come from a pool, yet its delayed start depends on the controller too.
    PlayCase(owned, 1.0f);
    RunSeconds(0.4f);
    EXPECT_FALSE(pooled.GetParticleSystem()->IsAlive());
    RunSeconds(0.2f);
    EXPECT_TRUE(pooled.GetParticleSystem()->IsAlive());

    Destroy(controller.GetObject());
    // The owned system was due at 1 second and would still be playing at 1.6, so finding it dead
    // shows that its start was dropped.
    RunSeconds(1);
    EXPECT_FALSE(owned->IsAlive());
    // The old handle now holds no system, and chained calls on it do nothing.
    EXPECT_EQ(pooled.SetPosition(kUp).GetParticleSystem(), nullptr);
    // The name is free again after the controller's end; otherwise this would return -1.
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", smoke), StringHash("Smoke"));
}

TEST_F(ParticlesControllerTest, AnEffectDestroyedByItsOwnerIsDropped) {
    Destroy(Play().GetParticleSystem()->GetObject());
    // Longer than the whole effect, so any late access to the destroyed system would happen within
    // this time.
    RunSeconds(4);
    EXPECT_THAT(Witness::heard, ElementsAre("activated"));
}

TEST_F(ParticlesControllerTest, MistakesAreLoggedAndHarmless) {
    const LogCapture log;
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", smoke), -1);
    EXPECT_EQ(ParticlesController::RegisterParticle("", smoke), -1);
    EXPECT_EQ(ParticlesController::RegisterParticle("Fog", {}), -1);
    // An unknown effect gives an empty case that converts to false and still takes chained calls.
    EXPECT_FALSE(ParticlesController::PlayParticle("Fog").SetPosition(kUp).SetDuration(1));
    EXPECT_FALSE(ParticlesController::PlayParticle(12));
    for (const char* text : {"name Smoke already register!", "with empty name!", "without linked prefab!",
                             "type Fog is missing!", "hash 12 is missing!"}) {
        // Exactly once each, so a mistake is neither swallowed nor logged again by the chained
        // calls.
        EXPECT_EQ(log.Count(text), 1) << text;
    }
}

}  // namespace
