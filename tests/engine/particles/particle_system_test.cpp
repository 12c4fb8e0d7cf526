/*
 * Plays emitters made from short JSON settings, steps the frame loop and checks how many particles
 * there are, where they are and when a system counts as finished. Emission is worked out as time
 * advances, so a system is played first and looked at after some frames. The later tests run the
 * named effects, and one of them drawn as part of an interface.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/effects.h"
#include "engine/particles/particle_drawing.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

// The text follows a comma inside the braces, so it must hold at least one field and no braces of
// its own.
ParticleSystem& Emitter(const std::string& fields, Transform* parent = nullptr) {
    const auto settings = FromJson<EmitterSettings>(R"({"picture": "dot", )" + fields + "}");
    return Object::Create("Emitter", parent).AddComponent<ParticleSystem>(settings);
}

TEST(ParticleSystemTest, EmitsTheSameWhateverTheFrameLength) {
    for (const float frame : {0.01f, 0.1f}) {
        // The loop restarts every 0.04 s and gives 2 particles 0.01 s in: at 0.01, 0.05 and so on
        // to 0.97, which is 25 times 2 in one second. A frame of 0.1 s spans more than one loop
        // and must make up each of them.
        ParticleSystem& bursts = Emitter(R"("life": 9, "loop": true, "duration": 0.04, "burst": [[0.01, 2]])");
        // Emits from 0.25 s to 0.77 s, one each 0.05 s beginning at once: 0, 0.05 and so on to 0.5
        // make 11, as 0.55 is past the end. The long life keeps any from dying before the count.
        ParticleSystem& steady = Emitter(R"("life": 9, "delay": 0.25, "duration": 0.52, "rate": 20)");
        bursts.Play();
        steady.Play();
        for (int i = 0; i < RoundToInt(1.0f / frame); ++i) FrameLoop::Step(frame);
        EXPECT_EQ(bursts.ParticleCount(), 50);
        EXPECT_EQ(steady.ParticleCount(), 11);
        EXPECT_FALSE(steady.IsEmitting());
    }
}

TEST(ParticleSystemTest, IsPlacedAfterPlayingAndLeavesItsParticlesBehind) {
    ParticleSystem& system = Emitter(R"("burst": 1, "aim": [0, 0, 1], "spread": 0, "radius": 1)");
    system.Play();
    // Set after Play, yet it counts for the burst. The aim turns from z to x and the radius of 1
    // grows to 3, so the particle starts at 5 + 3 = 8. Moving the system back afterwards must not
    // take it along.
    system.GetTransform().SetLocalPose({5, 0, 0}, Euler(0, 90, 0), Vector3(3));
    RunFrames();
    system.GetTransform().SetPosition(kZero);
    RunFrames();
    const ParticleStream::Particle& particle = system.Stream().Particles().at(0);
    EXPECT_TRUE(IsNear(particle.position, {8, 0, 0}));
    EXPECT_FLOAT_EQ(system.LookOf(particle).size, 3);
}

TEST(ParticleSystemTest, StopsEitherWayAndLivesAsLongAsAChild) {
    ParticleSystem& main = Emitter(R"("life": 0.1, "loop": true, "rate": 60)");
    ParticleSystem& child = Emitter(R"("life": 1, "burst": 3)", &main.GetTransform());
    main.Play();
    RunFrames(3);
    // Playing and stopping the parent reach the child too: it is never played itself, and IsAlive
    // would stay true if its three particles were left.
    main.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(main.IsAlive());

    main.deactivateWhenFinished = true;
    main.Play();
    RunFrames(3);
    // Without arguments, emission ends but living particles run out their time.
    main.Stop();
    RunSeconds(0.5f);
    // After 0.5 s the parent's own particles, which live 0.1 s, are gone, while the child's live
    // for 1 s. That keeps the object active until the next 0.6 s have passed.
    EXPECT_FALSE(main.IsAlive(false));
    EXPECT_TRUE(main.IsAlive());
    EXPECT_EQ(child.ParticleCount(), 3);
    EXPECT_TRUE(main.GetObject().IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(main.GetObject().IsActiveSelf());
}

TEST(ParticleSystemTest, ZeroScaleAndZeroAimGiveNoNaN) {
    // A zero aim has no direction to normalise and a zero scale has no inverse; either could turn
    // positions into NaN.
    ParticleSystem& system = Emitter(R"("burst": 5, "aim": 0, "speed": 3, "bounce": 0.5, "gravity": 9)");
    system.GetTransform().SetLocalScale(0);
    system.Play();
    RunFrames(5);
    ASSERT_EQ(system.ParticleCount(), 5);
    for (const auto& particle : system.Stream().Particles()) EXPECT_TRUE(IsFinite(particle.position));
}

TEST(EffectsTest, EveryEffectShowsSomethingEndsAndLeavesTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    for (const std::string& name : Effects::Names()) {
        ParticleSystem& effect = Effects::Create(name, nullptr, Effects::Start::WhenActivated);
        const auto hasParticles = [&] {
            // Moves the effect before each look, so one that gives off particles as it travels
            // would show them too.
            effect.GetTransform().SetPosition(effect.GetTransform().Position() + kForward);
            return effect.ParticleCount() > 0;
        };
        EXPECT_TRUE(RunUntil(hasParticles, 0.5f)) << name;
        effect.Stop();
        EXPECT_TRUE(RunUntil([&] { return !effect.IsAlive(); }, 5)) << name;
    }
    // A fresh stream with the same seed gives the same first bits, so one number drawn by an
    // effect would show here.
    EXPECT_EQ(Random::Bits(), RandomStream(5).Bits());
}

TEST(EffectsTest, UnderAnInterfaceObjectItIsAGraphic) {
    Object& panel = Object::Create<RectTransform>("Panel");
    ParticleSystem& effect = Effects::Create("Confetti", &panel.GetTransform());
    effect.Play();
    RunFrames();
    auto* graphic = effect.GetComponent<ParticleGraphic>();
    ASSERT_TRUE(graphic);
    // Each particle takes six vertices in the mesh.
    EXPECT_EQ(graphic->GetMesh().Vertices().size(), effect.ParticleCount() * 6U);

    effect.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    RunFrames();
    EXPECT_TRUE(graphic->GetMesh().IsEmpty());
}

}  // namespace
