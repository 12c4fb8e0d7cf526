/*
 * Checks three kinds of small effects on the tween fixture: a pool of footstep particles, hints
 * that move or frame something, and an explosion that swaps a solid object for its pieces. Each
 * test builds its objects in code and lets time run between the checks.
 */
#include "engine/canvas/text/text.h"
#include "engine/particles/emitter_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tween/effects/footstep_particle_pool.h"
#include "tween/effects/fractured_explosion.h"
#include "tween/effects/hint_effects.h"
#include "tween/tween_fixture.h"

using SmallEffects = TweenFixture;

TEST_F(SmallEffects, TheFootstepPoolGrowsAndHandsOutItsOldestFirst) {
    // The pool has to find its size and template when it wakes, so the object stays inactive until
    // both are set.
    thing.SetActive(false);
    auto& pool = thing.GetObject().AddComponent<FootstepParticlePool>();
    pool.initialSize = 2;
    pool.footstepPrefab = ObjectTemplate("Puff", [](Transform* parent) -> Object& {
        return Object::Create("Puff", parent).AddComponent<ParticleSystem>(EmitterSettings{}).GetObject();
    });
    thing.SetActive(true);

    const ParticleSystem* first = FootstepParticlePool::Instance->GetParticle({1, 0, 2});
    pool.GetParticle(kZero);
    // The third request exceeds the initial two. The pool has to grow to three rather than take
    // back the first system, which keeps its position.
    pool.GetParticle(kZero);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 0, 2));
    RunSeconds(first->Duration() + 0.1f);
    EXPECT_FALSE(first->GetObject().IsActiveSelf());
    // All three have finished by now; the one handed out longest ago comes first.
    EXPECT_EQ(pool.GetParticle(kZero), first);
    EXPECT_EQ(thing.ChildCount(), 3);
}

TEST_F(SmallEffects, HintsBobTypeAndFrame) {
    thing.GetObject().AddComponent<HandArrowFerrow>();
    auto& label = Object::Create<RectTransform>("Label").AddComponent<Text>("old");
    auto& writer = label.GetObject().AddComponent<TextWriterEffect>();
    writer.textComponent = label;
    // The first letter takes two bytes in UTF-8. Typing byte by byte would show half a letter.
    writer.fullText = "éa";
    writer.TextFun();
    EXPECT_EQ(label.GetText(), "é");
    RunSeconds(0.6f);
    EXPECT_EQ(label.GetText(), "éa");
    // The hand is 30 units up after 0.6 seconds and back after 1.2.
    EXPECT_NEAR(thing.LocalPosition().y, 30.0f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_NEAR(thing.LocalPosition().y, 0.0f, 0.01f);

    auto& highlighter = thing.GetObject().AddComponent<TutorialHighlighter>();
    highlighter.highlightFrame = RectOf(Object::Create<RectTransform>("Frame"));
    RectOf(label).SetSizeDelta({100, 50});
    highlighter.FocusOn(RectOf(label));
    // The frame leaves 20 units on every side: 100 + 40 by 50 + 40.
    EXPECT_EQ(highlighter.highlightFrame->Size(), Vector2(140, 90));
}

TEST_F(SmallEffects, AnExplosionHappensOnceAndCanBePutBack) {
    Object& piece = Object::Create("Piece", &thing);
    piece.GetTransform().SetLocalPosition(kRight);
    piece.AddComponent<BoxCollider>();
    piece.AddComponent<Rigidbody>();
    Corvane::FracturedExplosion explosion;
    explosion.solidObject = Object::Create("Solid");
    explosion.fracturedObject = thing.GetObject();
    explosion.Init();

    explosion.Explode(Count());
    // A second call during the explosion is ignored together with its callback, so the count stays
    // at 1.
    explosion.Explode(Count());
    RunSeconds(0.7f);
    EXPECT_EQ(calls, 1);
    // The piece started at x = 1 and was thrown outwards; at the same time it has shrunk to
    // nothing.
    EXPECT_GT(piece.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(piece.GetTransform().LocalScale(), kZero);

    explosion.Restore();
    EXPECT_TRUE(explosion.solidObject->IsActiveSelf());
    EXPECT_FALSE(piece.IsActiveInHierarchy());
    // The place, like the visibility, has to be as before, so that the next explosion starts from
    // whole pieces.
    EXPECT_EQ(piece.GetTransform().Position(), kRight);

    explosion.Explode(Count());
    // Restoring in the middle also cancels the pending callback, so the count does not rise.
    explosion.Restore();
    RunSeconds(0.7f);
    EXPECT_EQ(calls, 1);
}
