/*
 * Spawns floating texts through the controller and its pools, then drives single text behaviours
 * by hand to check their timing. The controller is reached through static functions, so its life
 * matters: they return null once it is destroyed and work again after another one's Init. The
 * behaviour tests skip the controller, wire up the fields themselves and activate the text on the
 * fixture's panel and label.
 */
#include "content/effects/floating_texts.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "tween/floating_texts/floating_text_hit_behavior.h"
#include "tween/floating_texts/floating_text_upgrades_behavior.h"
#include "tween/floating_texts/flying_text_behavior.h"
#include "tween/tween_fixture.h"

using namespace Corvane;

class FloatingTexts : public TweenFixture {
protected:
    static bool IsShowing(const Component* text) { return text->GetObject().IsActiveSelf(); }

    // The label is a child of the panel, so it moves, scales and hides with it. The panel has to
    // be declared first, because the label's initialiser uses it.
    Object& panel = Object::Create<RectTransform>("Panel");
    Text& label = Object::Create<RectTransform>("Label", &panel.GetTransform()).AddComponent<Text>();
};

TEST_F(FloatingTexts, EveryKindShowsEndsAndIsUsedAgain) {
    AddFloatingTextController(thing.GetObject()).Init();
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Unknown", kZero), nullptr);

    for (const char* kind : {"Hit", "PlayerHit", "Stars"}) {
        SCOPED_TRACE(kind);
        const auto* first = FloatingTextController::SpawnFloatingText(kind, "-12", {1, 2, 3});
        EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
        RunSeconds(0.3f);
        // The first text is still showing, so this one needs another object. If the first were
        // taken again, its text would change to "-7" below.
        const auto* second = FloatingTextController::SpawnFloatingText(kind, "-7", kZero);
        EXPECT_EQ(first->textRef->GetText(), "-12");
        // Only the player's hits have a colour other than white. The std::string makes this a
        // comparison of text rather than of pointers.
        EXPECT_EQ(first->textRef->GetColor() == kWhite, kind != std::string("PlayerHit"));

        ASSERT_TRUE(RunUntil([&] { return !IsShowing(first); }, 2.0f));
        EXPECT_TRUE(IsShowing(second));
        // The second text started 0.3 seconds later and is still in use, so the pool has to hand
        // out the first one again.
        EXPECT_EQ(FloatingTextController::SpawnFloatingText(kind, kZero), first);
        FloatingTextController::Unload();
        EXPECT_FALSE(IsShowing(first) || IsShowing(second));
    }

    // The next scene's controller takes the same pool names.
    DestroyNow(thing.GetObject());
    // The old controller is gone, so its pools must not be reached any more.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Hit", kZero), nullptr);
    AddFloatingTextController(panel).Init();
    EXPECT_NE(FloatingTextController::SpawnFloatingText("Hit", kZero), nullptr);
}

TEST_F(FloatingTexts, BadKindsAreLoggedAndSkipped) {
    FloatingTextController& controller = AddFloatingTextController(panel);
    // The cases are spoilt before Init, which reads them. One loses its name and one its template;
    // the third, Stars, has to work all the same.
    controller.floatingTextCases[0].name = "";
    controller.floatingTextCases[1].floatingTextBehavior = {};
    const LogCapture log;
    controller.Init();
    EXPECT_TRUE(log.Has("A unique name (ID) must be provided."));
    EXPECT_TRUE(log.Has("Floating Text (PlayerHit) initialization failed."));
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("PlayerHit", kZero), nullptr);
    EXPECT_NE(FloatingTextController::SpawnFloatingText("Stars", kZero), nullptr);
}

TEST_F(FloatingTexts, AHitNumberThatIsActivatedAgainForgetsItsOldEnd) {
    auto& hit = panel.AddComponent<Brakkan::FloatingTextHitBehaviour>();
    hit.textRef = label;
    hit.scale = 2.0f;
    hit.delay = 0.1f;
    hit.disableDelay = 0.2f;
    hit.time = 0.4f;
    // Delay, time and disable delay add up to 0.1 + 0.4 + 0.2 = 0.7 seconds, after which the text
    // hides itself.
    hit.Activate("-1", 1.0f, kWhite);
    RunSeconds(0.6f);
    // The first activation would have ended 0.1 seconds from now. That end has to be cancelled, or
    // the text would vanish early.
    hit.Activate("-2", 0.5f, kWhite);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(2.0f));

    // Just short of the 0.7 seconds counted from the second activation; the next run goes past
    // them.
    RunSeconds(0.63f);
    EXPECT_TRUE(IsShowing(&hit));
    EXPECT_TRUE(IsNear(panel.GetTransform().EulerAngles(), {70, 0, 0}, 0.01f));
    RunSeconds(0.1f);
    EXPECT_FALSE(IsShowing(&hit));
}

TEST_F(FloatingTexts, AnUpgradeTextStaysWithItsTargetThenLeavesItsParent) {
    auto& upgrade = panel.AddComponent<FloatingTextUpgradesBehavior>();
    upgrade.floatingText = label;
    upgrade.containerTransform = label.GetTransform();
    upgrade.containerCanvasGroup = label.GetObject().AddComponent<CanvasGroup>();
    upgrade.offset = kUp;
    upgrade.time = 0.5f;
    upgrade.OnAnimationCompleted = Count();
    panel.GetTransform().SetParent(&thing);

    upgrade.Activate("+1", 1.0f, kWhite);
    // The target stands at the origin, so the panel comes to rest exactly at the given offset. The
    // `offset` field of one up does not show in the panel's position.
    upgrade.FixToTarget(thing, {0, 3, 0});
    RunFrames();
    EXPECT_TRUE(IsNear(panel.GetTransform().Position(), {0, 3, 0}));
    RunSeconds(0.6f);
    EXPECT_FALSE(IsShowing(&upgrade));
    // The text has to leave its target when it ends, since a child is destroyed together with its
    // parent.
    EXPECT_EQ(thing.ChildCount(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(FloatingTexts, AFlyingTextSwellsUntilItFliesOff) {
    const auto& group = label.GetObject().AddComponent<CanvasGroup>();
    auto& flying = label.GetObject().AddComponent<FlyingTextBehavior>();
    flying.text = label;
    flying.image = panel.AddComponent<Image>();
    flying.scaleAnimationCurve = AnimationCurve::Constant(1.0f);
    flying.Init(RectOf(panel), {}, {10, 20});
    flying.UpdateText(5);
    Pass(5.0f);
    EXPECT_EQ(label.GetText(), "+5");
    // The swelling stops at 1.25, however long the text waits for its flight.
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, 1.25f);

    flying.Fly({100, 200}, Count());
    // By now the flight is over: the label is at its goal, at half size and fully faded, and has
    // called back once.
    RunSeconds(0.7f);
    EXPECT_EQ(RectOf(label).AnchoredPosition(), Vector2(100, 200));
    EXPECT_EQ(label.GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(calls, 1);
}
