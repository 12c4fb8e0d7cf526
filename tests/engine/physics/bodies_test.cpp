/*
 * Drops balls and blows over jointed figures, then checks where they come to lie and that they
 * stay whole. Tests place colliders and bodies, push them and run frames, during which the physics
 * steps happen. Results of a fall are given as ranges, except where two equal falls must agree
 * exactly.
 */
#include "support/frames.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"

namespace {

Rigidbody& PlaceBall(Vector3 position) {
    Object& ball = PlaceOnLayer("Ball", "Debris", position);
    ball.AddComponent<SphereCollider>(0.25f);
    return ball.AddComponent<Rigidbody>();
}

// Takes the center of the bone's collider, which need not be where its transform is. The bone must
// exist and have a collider, as neither is checked.
Vector3 BonePosition(const Object& figure, std::string_view bone) {
    return figure.GetTransform().Find(bone)->GetComponent<Collider>()->Shape().center;
}

TEST(Rigidbody, ComesToRestOnSolidsThatItMeetsAndWakesWhenMoved) {
    PlaceFloor();
    PlaceBox("Enemy", {0, 1, 0}, kOne);
    // Neither this trigger nor the enemy box, whose layer does not stop the ball, may hold it up.
    // The floor must, even at 100 units per second; the ball then rests at its radius, 0.25.
    PlaceBox("Obstacle", {0, 2, 0}, kOne).SetTrigger(true);
    Rigidbody& ball = PlaceBall({0, 4, 0});
    ball.SetVelocity({0, -100, 0});
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }));
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {0, 0.25f, 0}, 0.05f));

    // A body still asleep would hang here in the air.
    ball.GetTransform().SetPosition({5, 3, 0});
    RunSeconds(2.0f);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {5, 0.25f, 0}, 0.05f));
}

TEST(Rigidbody, AForceActsForOneStepAndNeverOnAKinematicBody) {
    Rigidbody& ball = PlaceBall({0, 0, 50});
    ball.useGravity = false;
    ball.mass = 2.0f;
    ball.SetKinematic(true);
    // This push is dropped, not saved up: the velocity at the end has no part along x.
    ball.AddForce({500, 0, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(0, 0, 50));

    ball.SetKinematic(false);
    // At 50 of 100 units half the force is left, 350. On a mass of 2 for one step of 0.02 s that
    // gives 3.5, and the later steps add nothing.
    ball.AddExplosionForce(700.0f, kZero, 100.0f);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(ball.Velocity(), {0, 0, 3.5f}));
}

TEST(Ragdoll, TopplesAwayFromTheBlastAndHoldsTogether) {
    PlaceFloor();
    struct Case {
        float force;
        Vector3 from;
        float nearest, farthest;  // where the head comes to lie
    };
    for (const Case& blast : {Case{700, {0, 0, 1}, 1.5f, 5}, {7000, {0, 1.2f, 1.5f}, 2.5f, 8}}) {
        Object& figure = PlaceFigure(kZero);
        const Transform& hips = *figure.GetTransform().Find("Hips");
        BlowOver(figure, blast.force, blast.from);
        // The joints are checked in each frame, since a figure torn apart in the blast could have
        // drawn together by the end.
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            ASSERT_NEAR(Distance(hips.Position(), hips.Find("Head")->Position()), 0.85f, 0.15f);
            ASSERT_NEAR(Distance(hips.Position(), hips.Find("LeftLeg")->Position()), 0.25f, 0.15f);
        }
        const Vector3 head = BonePosition(figure, "Head");
        EXPECT_NEAR(head.y, 0.65f, 0.1f);
        EXPECT_LT(BonePosition(figure, "Hips").y, 0.7f);
        // Both blasts come from the side of positive z, so the head must lie on the negative side.
        EXPECT_THAT(-head.z, testing::AllOf(testing::Gt(blast.nearest), testing::Lt(blast.farthest)));
        EXPECT_LT(Length(hips.GetComponent<Rigidbody>()->Velocity()), 0.5f);
        // Clears the floor for the next figure.
        DestroyNow(figure);
    }
}

TEST(Ragdoll, FallsTheSameWayEveryTime) {
    const auto fall = [] {
        Object& floor = PlaceFloor().GetObject();
        Object& figure = PlaceFigure(kZero);
        BlowOver(figure, 7000.0f, {0.3f, 1, 1});
        for (int step = 0; step < 60; ++step) FrameLoop::Step(0.02f);
        const Vector3 head = BonePosition(figure, "Head");
        DestroyNow(figure);
        // The floor is made anew as well, so that both falls begin from the same scene.
        DestroyNow(floor);
        return head;
    };
    // Puts the clock between two physics steps, so that rounding cannot decide whether a step
    // falls into a frame. Both falls add whole steps and so begin at the same phase.
    FrameLoop::Step(0.01f);
    const Vector3 first = fall();
    EXPECT_EQ(fall(), first);
}

TEST(Ragdoll, SurvivesLosingPartsAndShrinkingToNothingInMidAir) {
    PlaceFloor();
    Object& figure = PlaceFigure(kZero);
    // The blast starts in the very middle of the hips, where there is no direction to push in.
    BlowOver(figure, 7000.0f, BonePosition(figure, "Hips"));
    RunFrames(5);
    DestroyNow(figure.GetTransform().Find("Head")->GetObject());
    RunFrames(5);
    // The limbs lose the body they hang from while still in flight.
    Destroy(figure.GetTransform().Find("Hips")->GetComponent<Rigidbody>());
    RunFrames(5);
    figure.GetTransform().SetLocalScale(0.0f);
    RunFrames(30);
    figure.GetTransform().SetLocalScale(1.0f);
    RunFrames(5);
    for (const Transform* bone : figure.GetComponentsInChildren<Transform>()) EXPECT_TRUE(IsFinite(bone->Position()));
}

}  // namespace
