/*
 * Checks how UI particles are emitted, moved and reused, mostly by where they are. Systems and
 * trails take particles from a pool under the emitter object, and Live reads them back from there.
 * At 100 units per second the distance a particle has flown gives its age, so a position also
 * tells when it was emitted.
 */
#include "tween/tween_fixture.h"
#include "tween/ui_particles/ui_particle_system.h"
#include "tween/ui_particles/ui_particle_trail.h"

using namespace Corvane;
using namespace Corvane::UI::Particle;

class UIParticles : public TweenFixture {
protected:
    UIParticles() {
        settings.uiParticlePrefab = ObjectTemplate("Spark", [](Transform* parent) -> Object& {
            Object& spark = Object::Create<RectTransform>("Spark", parent);
            spark.AddComponent<UIParticle>().image = spark.AddComponent<Image>();
            return spark;
        });
        settings.playOnAwake = true;
        settings.lifetime = 1.0f;
        settings.speed = 100.0f;
        settings.startSize = 20.0f;
    }

    UIParticleSystem& StartSystem() {
        // The object is off while the component is added, because with playOnAwake the system
        // would otherwise wake before it has its settings.
        host.SetActive(false);
        auto& system = host.AddComponent<UIParticleSystem>();
        system.settings = &settings;
        host.SetActive(true);
        return system;
    }

    std::vector<UIParticle*> Live() const { return host.GetComponentsInChildren<UIParticle>(); }

    UIParticleSettings settings;
    Object& host = Object::Create<RectTransform>("Emitter");
};

TEST_F(UIParticles, ALongFrameEmitsAllItMissedEachAtItsAge) {
    settings.emissionPerSecond = 10;
    UIParticleSystem& system = StartSystem();
    // Ten per second means births at 0.1, 0.2 and so on to 0.5 s. The oldest is then 0.45 s old
    // and 45 units up, the youngest 0.05 s and 5 units. The next pass reaches 0.61 s and brings
    // the sixth.
    Pass(0.55f);
    ASSERT_EQ(Live().size(), 5U);
    EXPECT_TRUE(IsNear(Live()[0]->AnchoredPosition(), Vector2(0, 45)));
    EXPECT_TRUE(IsNear(Live()[4]->AnchoredPosition(), Vector2(0, 5)));
    Pass(0.06f);
    EXPECT_EQ(Live().size(), 6U);

    // The child count takes in pooled particles too. About ten live at once (10 per second for 1
    // s), so a count that stays the same shows that ended ones are reused.
    const int poolSize = host.GetTransform().ChildCount();
    RunSeconds(3.0f);
    EXPECT_EQ(host.GetTransform().ChildCount(), poolSize);

    // Emission stops, but the host stays on until the last particle has lived out its 1 s: still
    // on after 0.5 s, off by 1.1 s.
    system.SetIsPlaying(false);
    system.SetDisableWhenReady(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(host.IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(host.IsActiveSelf());
}

TEST_F(UIParticles, AFinishedBurstStaysFinishedAndEndsThoseAfterIt) {
    // Such a long life keeps every emitted particle in the count.
    settings.lifetime = 100.0f;
    settings.bursts = {{.count = 3, .loopsCount = 2, .interval = 0.25f}, {.count = 1, .loopsCount = -1}};
    StartSystem();
    Pass(0.2f);
    EXPECT_EQ(Live().size(), 4U);
    Pass(0.2f);
    host.SetActive(false);
    host.SetActive(true);
    RunSeconds(1.0f);
    // Two rounds of 3 and two of 1 make 8. Switching the host off and on doesn't restart the first
    // burst, and once it is finished the second adds nothing more.
    EXPECT_EQ(Live().size(), 8U);
}

TEST_F(UIParticles, AParticleFliesOutwardsFallsAndFades) {
    settings.spherizeDirection = 5.0f;
    settings.gravityModifier = 40.0f;
    settings.scaleCurve = AnimationCurve::Linear(0, 1, 1, 0);
    settings.colorOverLifetime = true;
    settings.colorOverLifetimeGradient = Gradient::Between(kWhite, kClear);
    auto* particle = settings.uiParticlePrefab.Instantiate().GetComponent<UIParticle>();
    particle->Init(settings, 0.0f, {10, 0}, {0, 1});
    for (int frame = 0; frame < 2; ++frame) {
        Pass(0.25f);
        EXPECT_FALSE(particle->Tick());
    }
    // The start at x = 10 lies right of the centre, so the upward direction is bent fully to the
    // right: 10 + 100 * 0.5 = 60. Gravity changes the velocity before the position in each tick:
    // -10 * 0.25, then -20 * 0.25, together -7.5.
    EXPECT_TRUE(IsNear(particle->AnchoredPosition(), Vector2(60.0f, -7.5f)));
    EXPECT_TRUE(IsNear(particle->Size(), Vector2(10.0f)));
    EXPECT_NEAR(particle->GetColor().a, 0.5f, 0.003f);
    Pass(0.5f);
    EXPECT_TRUE(particle->Tick());
}

TEST_F(UIParticles, ATrailEmitsAtItsHeadAndSkipsWhatThePoolRefuses) {
    settings.emissionPerSecond = 8;
    PoolGeneric<UIParticle> pool(settings.uiParticlePrefab, &host.GetTransform());
    pool.capSize = true;
    pool.maxSize = 2;
    Object& head = Object::Create<RectTransform>("Head");
    auto& trail = head.AddComponent<UIParticleTrail>();
    trail.settings = &settings;
    trail.targetRect = RectOf(head);
    trail.SetPool(pool);
    trail.Init();
    trail.SetIsPlaying(true);
    trail.SetAnchoredPos({30, 40});
    trail.SetNormalizedVelocity(kRight);
    // Births fall at ages 0.375, 0.25, 0.125 and 0 s, but the pool gives out only two particles.
    // The second is 0.25 s old, so it stands at 30 + 25 = 55.
    Pass(0.5f);
    ASSERT_EQ(Live().size(), 2U);
    EXPECT_TRUE(IsNear(Live()[1]->AnchoredPosition(), Vector2(55, 40)));
}
