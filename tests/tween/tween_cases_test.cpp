/*
 * Checks the ready-made tweens for transforms, images, cameras, texts, materials and scroll views,
 * and the components built on them. Most tests start a tween, let a known part of its duration
 * pass and compare with a value worked out by hand. They run on the shared fixture, whose `thing`
 * begins at the origin with scale 1 and whose `Count` callback raises `calls`.
 */
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/graphics/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tween/cases/camera_tween_cases.h"
#include "tween/cases/image_tween_cases.h"
#include "tween/cases/material_tween_cases.h"
#include "tween/cases/scroll_snap.h"
#include "tween/cases/text_tween_cases.h"
#include "tween/components/bounce.h"
#include "tween/components/tween_behaviors.h"
#include "tween/tween_fixture.h"

using namespace Corvane;
using TweenCases = TweenFixture;
using TweenComponents = TweenFixture;

TEST_F(TweenCases, StartFromTheValueAtTheCallAndShareAProperty) {
    // Lasts one second after a delay of 0.5. The start value is taken now, so the scale of 2 set
    // below is ignored: half way from 1 to 0.5 is 0.75, not 1.25.
    DOScale(thing, 0.5f, {1.0f, 0.5f});
    thing.SetLocalScale(2.0f);
    Pass(0.5f);

    auto& image = Object::Create<RectTransform>("Image").AddComponent<Image>();
    DOColor(image, kBlack, 1.0f);
    // Runs along with the colour tween above. Red, green and blue come from that one and alpha
    // from this one, each half way to its goal.
    DOFade(image, 0.0f, 1.0f);
    DOFillAmount(image, 0.0f, 2.0f);
    DOSizeScale(image, 3.0f, 1.0f);
    // The two moves share the position, so each must leave the other's axes alone: half way gives
    // y = 2 and x, z = 1, 3.
    DOMoveY(thing, 4.0f, 1.0f);
    DOMoveXZ(thing, 2.0f, 6.0f, 1.0f);
    Pass(0.5f);
    EXPECT_TRUE(IsNear(thing.LocalScale(), Vector3(0.75f)));
    EXPECT_TRUE(IsNear(thing.Position(), {1, 2, 3}));
    EXPECT_EQ(image.GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(image.FillAmount(), 0.75f);
    EXPECT_EQ(RectOf(image).SizeDelta(), Vector2(200.0f));
}

TEST_F(TweenCases, PushAndPingPongPassThroughTheirPeaks) {
    Transform& other = Object::Create("Other").GetTransform();
    // Rises to 1.2 in half a second and falls back in a full one. The other scale spends half a
    // second each way and returns on a quadratic curve: at 0.75 seconds it has lost a quarter of
    // 0.2 and stands at 1.15.
    DOPushScale(thing, 1.2f, 1.0f, 0.5f, 1.0f);
    DOPingPongScale(other, 1.0f, 1.2f, 1.0f, Ease::Type::Linear, Ease::Type::QuadIn);
    for (const Vector2 expected : {Vector2(1.1f, 1.1f), {1.2f, 1.2f}, {1.15f, 1.15f}, {1.1f, 1.0f}, {1.05f, 1.0f}}) {
        Pass(0.25f);
        EXPECT_TRUE(IsNear(Vector2(thing.LocalScale().x, other.LocalScale().x), expected));
    }
}

TEST_F(TweenCases, AnArcBendsRelativeToItsWay) {
    // The control point is the middle of the way moved 4 up, 2 to the right and 6 ahead: (11, 4,
    // -2). Half way, the curve takes half of it and a quarter of each end, so x = 5.5 + 2.5 = 8.
    DOBezierMove(thing, {10, 0, 0}, 4.0f, 2.0f, 6.0f, 1.0f);
    Pass(0.5f);
    EXPECT_TRUE(IsNear(thing.Position(), {8, 2, -1}));
    Pass(0.7f);

    // A way of no length has no direction, so the 6 ahead adds nothing and only the height bends
    // the arc.
    DOBezierMove(thing, thing.Position(), 4.0f, 0.0f, 6.0f, 1.0f);
    Pass(0.5f);
    EXPECT_TRUE(IsNear(thing.Position(), {10, 2, 0}));
}

TEST_F(TweenCases, FollowingEndsNearTheGoalOrWhenItIsGone) {
    Transform& goal = Object::Create("Goal").GetTransform();
    goal.SetPosition({10, 0, 0});
    // Speed 4 covers 4 units in the first second. After the next one 2 units would be left, less
    // than the allowed 2.5, so the follower is set onto the goal and completes.
    DoFollow(thing, goal, 4.0f, 2.5f).OnComplete(Count());
    Pass(1.0f);
    EXPECT_TRUE(IsNear(thing.Position(), {4, 0, 0}));
    Pass(1.0f);
    EXPECT_EQ(thing.Position(), goal.Position());

    const TweenHandle chase = DOBezierFollow(thing, goal, 1.0f, 0.0f, 0.0f, 1.0f).OnComplete(Count());
    DestroyNow(goal.GetObject());
    Pass(1.0f);
    EXPECT_FALSE(chase.IsActive());
    // Still the one call from the first pursuit: losing the goal ends a tween without completing
    // it.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCases, TurnAndShake) {
    DOLookAt(thing, {5, 0, 0}, 1.0f);
    DOShake(thing, 2.0f, 1.0f);
    Pass(0.5f);
    EXPECT_NEAR(thing.EulerAngles().y, 45.0f, 0.01f);
    // The shake fades evenly, so half way its reach is 2 * 0.5 = 1. At the end it has to leave the
    // object exactly where it began.
    EXPECT_NEAR(Length(thing.Position()), 1.0f, 0.001f);
    Pass(0.5f);
    EXPECT_EQ(thing.Position(), kZero);

    DOLookAt2D(thing, {-3, 0, 0}, TransformTweenCases::LookAt2D::LookAtType::Up, 1.0f);
    Pass(1.0f);
    EXPECT_TRUE(IsNear(thing.Up(), -kRight));

    const TweenHandle turn = DOLocalRotate(thing, Vector3(0, 90, 0), 1.0f);
    // Switching its object off ends a tween instead of pausing it.
    thing.SetActive(false);
    Pass(0.1f);
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenCases, ReachTextsCamerasAndShaderProperties) {
    auto& text = Object::Create<RectTransform>("Text").AddComponent<Text>("", 10.0f);
    auto& camera = thing.GetObject().AddComponent<Camera>();
    auto& renderer = thing.GetObject().AddComponent<SpriteRenderer>();
    const MaterialPtr material = Material::Lit(kWhite);
    DOFontSize(text, 20, 1.0f);
    DOFieldOfView(camera, 40.0f, 1.0f);
    DOColor(material, ShaderProperty::kBaseColor, kBlack, 1.0f);
    DOPropertyBlockFloat(renderer, ShaderProperty::kAlpha, {}, 1.0f, 1.0f);
    // Set after the tween has started. The tween has to change its own property in the block and
    // leave this one as it is.
    renderer.Properties().SetColor(ShaderProperty::kColor, kWhite);

    Pass(0.55f);
    // The exact size would be 15.5; font sizes are whole and cut down.
    EXPECT_EQ(text.FontSize(), 15.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 49.0f);
    EXPECT_FLOAT_EQ(material->MainColor().r, 0.45f);
    EXPECT_FLOAT_EQ(renderer.Properties().GetFloat(ShaderProperty::kAlpha), 0.55f);
    EXPECT_EQ(renderer.Properties().GetColor(ShaderProperty::kColor), kWhite);
}

TEST_F(TweenCases, SnapAScrollViewAlongItsAxesOnly) {
    auto& view = Object::Create<RectTransform>("View").AddComponent<ScrollRect>();
    // The view is switched off so that its own scrolling does not move the content during the
    // check.
    view.SetEnabled(false);
    view.horizontal = false;
    view.content = RectOf(Object::Create<RectTransform>("Content", &view.GetTransform()));
    SnapToTarget(view, {70, -300, 0}, 0.1f, 0.0f, 20.0f);
    Pass(0.1f);
    // The vertical way is 300 less the offset of 20. The 70 sideways is dropped because the view
    // does not scroll horizontally.
    EXPECT_TRUE(IsNear(view.content->AnchoredPosition(), Vector2(0, 280)));
}

TEST_F(TweenComponents, LoopAsTheyAreToldAndStartOverWhenEnabled) {
    using enum ScaleTweenBehavior::LoopType;
    struct Case {
        ScaleTweenBehavior::LoopType loopType;
        int loopAmount;
        float endScale;
    };
    // From 1 to 2 each time: a repeat ends at the target, a yoyo ends at its start after an even
    // number of loops, and increments add up to 1 + 3 = 4.
    for (const Case& row : {Case{Repeat, 3, 2.0f}, {Yoyo, 2, 1.0f}, {Yoyo, 3, 2.0f}, {Increment, 3, 4.0f}}) {
        Object& object = Object::Create("Pulse");
        // Adding the component to an active object would start it before its fields are set.
        object.SetActive(false);
        auto& pulse = object.AddComponent<ScaleTweenBehavior>();
        pulse.type = ScaleTweenBehavior::TweenTargetType::To;
        pulse.target = Vector3(2.0f);
        pulse.duration = 0.1f;
        pulse.loopType = row.loopType;
        pulse.loopAmount = row.loopAmount;
        object.SetActive(true);
        RunSeconds(1.0f);
        EXPECT_EQ(object.GetTransform().LocalScale().x, row.endScale);

        pulse.SetEnabled(false);
        pulse.SetEnabled(true);
        // Enabling put the scale back to its start, and disabling at once ends the new tween, so
        // nothing may move it afterwards.
        pulse.SetEnabled(false);
        RunSeconds(0.2f);
        EXPECT_EQ(object.GetTransform().LocalScale(), kOne);
    }
}

TEST_F(TweenComponents, RepeatedBouncesDeepenWithoutAJump) {
    JuicyBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.bounceScaleX = AnimationCurve::Constant(2.0f);
    bounce.bounceScaleY = AnimationCurve::Linear(0, 1, 1, 2);
    bounce.bounceScaleZ = AnimationCurve::Constant(-0.5f);
    bounce.Init(thing);
    bounce.Bounce();
    Pass(0.5f);
    // Two more bounces during the first raise the curves to the power 1.1. The motion goes on from
    // about half way, where the height curve is at 1.5.
    bounce.Bounce();
    bounce.Bounce();
    Pass(0.001f);
    // The sign of the negative z curve is kept outside the power, since a negative number to the
    // power 1.1 is nan.
    EXPECT_TRUE(IsNear(thing.LocalScale(), {std::pow(2.0f, 1.1f), std::pow(1.5f, 1.1f), -std::pow(0.5f, 1.1f)}, 0.02f));

    Pass(1.0f);
    bounce.Bounce();
    Pass(0.001f);
    // A bounce after the last one has ended starts with the plain curve again.
    EXPECT_EQ(thing.LocalScale().x, 2.0f);
}

TEST_F(TweenComponents, ABounceTooSteepToMatchStillStartsAndEndsWithItsOwner) {
    auto bounce = std::make_unique<JuicyBounce>();
    bounce->bounceDuration = 1.0f;
    bounce->bounceScaleY = AnimationCurve::Linear(0, 0, 1, 1e9f);
    bounce->Init(thing);
    bounce->Bounce();
    Pass(0.123457f);
    bounce->Bounce();
    Pass(0.01f);
    const Vector3 scale = thing.LocalScale();
    // The curve had reached about 1.2e8 when the second bounce came. Starting over from zero would
    // give only some 1e7 after a hundredth of a second.
    EXPECT_GT(scale.y, 1e8f);

    // The tween must end with the object that owns it; if it ran on, it would use freed memory and
    // the scale would change.
    bounce.reset();
    Pass(0.1f);
    EXPECT_EQ(thing.LocalScale(), scale);
}
