/*
 * Asks the physics which colliders a ray hits and which a sphere touches, and compares the answers
 * with geometry worked out by hand. Most tests place a few colliders and ask at once, without
 * running a step, because queries must see the scene as it stands. Others change, disable or
 * destroy colliders between questions, which checks the bounds and lists that queries keep.
 */
#include <functional>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/storage/assets.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Layers, TheTableIsSymmetricAndMasksAreListsOfNames) {
    // 0x148 has bits 3, 6 and 8 set, one for each of the three names.
    EXPECT_EQ(LayerMask::Named({"Obstacle", "Enemy", "Player"}), LayerMask(0x148));
    EXPECT_EQ(Layers::Name(14), "Ragdoll");
    EXPECT_TRUE(Layers::MetBy(Layers::Number("Enemy")).Has(Layers::Number("PlayerBullet")));
    EXPECT_EQ(Layers::MetBy(Layers::Number("PlayerBullet")), LayerMask::Named({"Enemy", "Obstacle"}));
    EXPECT_THROW(Layers::Number("Lava"), AssetError);

    EXPECT_EQ(FromJson<LayerMask>(ToJson(LayerMask(0x148))), LayerMask(0x148));
    // An unknown name is a fault of the record when read from JSON, but an AssetError when asked
    // for directly.
    EXPECT_THROW(FromJson<LayerMask>(R"(["Lava"])"), RecordError);
}

TEST(Raycast, GivesThePointAndNormalOnEveryKindOfCollider) {
    // Doubled in scale, the box reaches 1 unit each way, so its near face is at z = 9.
    PlaceBox("Obstacle", {0, 0, 10}, {1, 1, 1}).GetTransform().SetLocalScale(2.0f);
    // A sheet with no thickness, turned by 45 degrees: one unit to the right of its center it is
    // one unit nearer, so the ray at x = 11 meets it at z = 9.
    PlaceBox("Obstacle", {10, 0, 10}, {8, 2, 0}).GetTransform().SetEulerAngles({0, 45, 0});
    // A ray 0.6 beside the center of a ball of radius 1 meets it 0.8 in front of the center, at z
    // = 9.2. On the capsule, 0.3 aside with a radius of 0.5 gives 0.4 and z = 9.6.
    PlaceTrigger("Enemy", {20, 0, 10}, 1.0f);
    PlaceOnLayer("Capsule", "Enemy", {30, 0, 10}).AddComponent<CapsuleCollider>(0.5f, 3.0f, Vector3(0, 1.5f, 0));

    struct Case {
        Vector3 origin, direction, point, normal;
    };
    for (const Case& ray : std::vector<Case>{
             {{0.5f, 0, 0}, {0, 0, 3}, {0.5f, 0, 9}, {0, 0, -1}},
             {{0, 5, 10}, -kUp, {0, 1, 10}, kUp},
             {{11, 0, 0}, kForward, {11, 0, 9}, {-0.7071f, 0, -0.7071f}},
             {{20.6f, 0, -100}, kForward, {20.6f, 0, 9.2f}, {0.6f, 0, -0.8f}},
             {{30.3f, 1, 0}, kForward, {30.3f, 1, 9.6f}, {0.6f, 0, -0.8f}},
             {{30, 9, 10}, -kUp, {30, 3, 10}, kUp},
         }) {
        const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity);
        ASSERT_TRUE(hit) << ray.origin.x;
        EXPECT_TRUE(IsNear(hit->point, ray.point, 0.005f));
        EXPECT_TRUE(IsNear(hit->normal, ray.normal, 0.01f));
        EXPECT_NEAR(hit->distance, Distance(ray.origin, ray.point), 0.005f);
    }
    // Passes through a corner of the ball's bounds, but 1.27 from its center, so it misses the
    // ball itself.
    EXPECT_FALSE(Physics::Raycast({20.9f, 0.9f, 0}, kForward, 300.0f));
    // The face is at 9, just out of range.
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 8.9f));
}

TEST(Raycast, TakesTheNearestInItsMaskButNotWhatItStartsIn) {
    // The rays start inside this ball and the box after it, so neither may be reported, although
    // both are in the full mask.
    PlaceTrigger("Enemy", kZero, 1.0f);
    PlaceBox("Obstacle", kZero, kOne);
    Collider& player = PlaceTrigger("Player", {0, 0, 10}, 1.0f);
    Collider& wall = PlaceBox("Obstacle", {0, 0, 5}, kOne);
    // Looks into the result without a check, so it is good only for rays that hit something.
    const auto firstHit = [](LayerMask mask) { return Physics::Raycast(kZero, kForward, 50.0f, mask)->collider.Get(); };

    EXPECT_EQ(firstHit(LayerMask::All()), &wall);
    EXPECT_EQ(firstHit(LayerMask::Named({"Player"})), &player);
    wall.GetTransform().SetPosition({3, 0, 5});
    EXPECT_EQ(firstHit(LayerMask::All()), &player) << "a move counts before the next step";
    player.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 50.0f));
}

// A turned bar's bounds reach the ray long before the bar does, so the ball behind them is still the nearest; of two
// equal balls, the one enabled first is.
TEST(Raycast, GoesByTheShapesAndNotTheOrderOfTheirBounds) {
    for (const bool isBarFirst : {true, false}) {
        // Objects of the first round stay in the scene, so the second is set up 20 units to the
        // side.
        const Vector3 origin(isBarFirst ? 0.0f : 20.0f, 0.0f, 0.0f);
        const auto placeBar = [&] {
            PlaceBox("Obstacle", origin + Vector3(3, 0, 6), {8, 1, 0.2f}).GetTransform().SetEulerAngles({0, 45, 0});
        };
        if (isBarFirst) placeBar();
        // Equal to the ball placed next, so order alone decides between them. Its front is at 5 -
        // 0.5 = 4.5.
        Collider& ball = PlaceTrigger("Enemy", origin + Vector3(0, 0, 5), 0.5f);
        PlaceTrigger("Enemy", origin + Vector3(0, 0, 5), 0.5f);
        if (!isBarFirst) placeBar();

        const auto hit = Physics::Raycast(origin, kForward, 50.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider.Get(), &ball) << isBarFirst;
        EXPECT_NEAR(hit->distance, 4.5f, 0.001f);
    }
}

// Queries keep each collider's bounds from one question to the next; whatever changes the collider's place or size
// after a question must count at the next. Each change brings the ball, which the ray first misses, onto the ray.
TEST(Raycast, SeesWhatMovedOrGrewSinceTheLastQuery) {
    // One change and its name for the failure message. Each make is given the ball and its holder
    // and uses what it needs.
    struct Case {
        const char* change;
        std::function<void(SphereCollider& ball, Transform& holder)> make;
    };
    const std::vector<Case> cases{
        {"its own move",
         [](SphereCollider& ball, Transform&) {
             ball.GetTransform().SetPosition({0, 0, 10});
         }},
        {"its holder's move",
         [](SphereCollider&, Transform& holder) {
             holder.SetPosition({-2, 0, 10});
         }},
        {"its holder's turn",
         [](SphereCollider&, Transform& holder) {
             // The ball sits 2 units from its holder, so at 60 degrees it is 2 * 0.5 = 1 to the
             // right: -1 + 1 = 0, on the ray, though nearer than z = 10.
             holder.SetEulerAngles({0, 60, 0});
         }},
        {"its holder's size", [](SphereCollider&, Transform& holder) { holder.SetLocalScale(0.5f); }},
        {"a new holder",
         [](SphereCollider& ball, Transform&) {
             // False keeps the local position, so the ball lands at -2 + 2 = 0.
             ball.GetTransform().SetParent(&PlaceOnLayer("Other", "Default", {-2, 0, 10}).GetTransform(), false);
         }},
        {"its radius", [](SphereCollider& ball, Transform&) { ball.SetRadius(1.5f); }},
        {"its center",
         [](SphereCollider& ball, Transform&) {
             ball.SetCenter({-1, 0, 0});
         }},
        {"a move while it was off",
         [](SphereCollider& ball, Transform&) {
             // The move happens while queries pass the ball by, so its bounds must be renewed when
             // it returns.
             ball.SetEnabled(false);
             ball.GetTransform().SetPosition({0, 0, 10});
             ball.SetEnabled(true);
         }},
    };
    for (const Case& change : cases) {
        Object& holder = PlaceOnLayer("Holder", "Default", {-1, 0, 10});
        auto& ball = PlaceOnLayer("Ball", "Enemy", kZero, &holder.GetTransform()).AddComponent<SphereCollider>(0.5f);
        // Starts at x = -1 + 2 = 1 with a radius of 0.5, so it is 0.5 clear of the ray.
        ball.GetTransform().SetLocalPosition({2, 0, 0});
        ASSERT_FALSE(Physics::Raycast(kZero, kForward, 50.0f)) << change.change;
        // Both kinds of question are asked before the change, so that each has had the chance to
        // keep the old bounds.
        ASSERT_TRUE(Physics::OverlapSphere({0, 0, 10}, 0.4f).empty()) << change.change;

        change.make(ball, holder.GetTransform());
        EXPECT_TRUE(Physics::Raycast(kZero, kForward, 50.0f)) << change.change;
        // Worked out from the ball, as the changes do not all bring it to the same place. Exactly
        // one hit shows that it is neither lost nor listed twice.
        const Vector3 center = ball.GetTransform().TransformPoint(ball.Center());
        EXPECT_EQ(Physics::OverlapSphere(center, 0.1f).size(), 1u) << change.change;
        // Destroyed by itself, because in one case it has left its holder.
        DestroyNow(ball.GetObject());
        DestroyNow(holder);
    }
}

// Colliders are looked at four at a time, so the row runs past one group and ends in the middle of another. Those that
// leave must be passed by at once, and those that stay must still be found once the list has closed up.
TEST(Raycast, FindsEachOfARowAsOthersLeaveAndTheListClosesUp) {
    std::vector<Collider*> row;
    // Eleven make groups of 4, 4 and 3. At 3 units apart with a radius of 1, a ray or small sphere
    // meets just its own.
    for (int i = 0; i < 11; ++i) row.push_back(&PlaceTrigger("Enemy", {3.0f * static_cast<float>(i), 0, 10}, 1.0f));
    const auto expectEachFound = [&](const char* when) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Vector3 origin(3.0f * static_cast<float>(i), 0, 0);
            const auto hit = Physics::Raycast(origin, kForward, 50.0f);
            EXPECT_EQ(hit ? hit->collider.Get() : nullptr, row[i]->IsActiveAndEnabled() ? row[i] : nullptr)
                << when << " " << i;
            // The flag counts as 1 or 0, the number of colliders expected there.
            EXPECT_EQ(Physics::OverlapSphere(origin + Vector3(0, 0, 10), 0.1f).size(), row[i]->IsActiveAndEnabled())
                << when << " " << i;
        }
    };
    expectEachFound("all there");
    // The first and last of the first group, the first of the second and the last of the row. They
    // must be missed even before a step has run.
    for (const std::size_t gone : {0u, 3u, 4u, 10u}) row[gone]->SetEnabled(false);
    expectEachFound("some gone");
    // The list closes up during a physics step, after which the remaining colliders have other
    // places in their groups.
    FrameLoop::Step(Time::kPhysicsStep);
    expectEachFound("closed up");
    row[3]->SetEnabled(true);
    expectEachFound("one back, at the end of the list");
}

TEST(Physics, OverlapsGoByTheShapeAndNotItsBounds) {
    // Its near side is at 1.9, within the radius of 2. The next box has its nearest edge at (1.5,
    // 1.5), which is 2.12 away, although it reaches into the sphere's bounds.
    Collider& near = PlaceBox("Enemy", {2.4f, 0, 0}, kOne);
    PlaceBox("Enemy", {2, 0, 2}, kOne);
    PlaceBox("Obstacle", kZero, kOne);
    // Holds the whole questioned sphere inside it, which counts as touching.
    Collider& round = PlaceTrigger("Enemy", kZero, 10.0f);

    const auto touched = Physics::OverlapSphere(kZero, 2.0f, LayerMask::Named({"Enemy"}));
    EXPECT_EQ(std::vector<Collider*>(touched.begin(), touched.end()), (std::vector<Collider*>{&near, &round}));
    EXPECT_TRUE(IsNear(near.ClosestPoint(kZero), {1.9f, 0, 0}));
    // A point inside a collider is its own closest point.
    EXPECT_TRUE(IsNear(round.ClosestPoint(kOne), kOne));
}

TEST(Physics, CollapsedCollidersAndSenselessQuestionsFindNothing) {
    PlaceBox("Enemy", kForward, kOne).GetTransform().SetLocalScale(0.0f);
    PlaceTrigger("Enemy", kForward, 0.0f);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 10.0f));
    EXPECT_TRUE(Physics::OverlapSphere(kZero, 10.0f).empty());

    // A sound box in the way, so that from here on the questions themselves must be the reason for
    // finding nothing.
    PlaceBox("Enemy", kForward, kOne);
    EXPECT_FALSE(Physics::Raycast(kZero, kZero, 10.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(std::nanf("")), kForward, 10.0f));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(kInfinity), 1.0f).empty());
}

}  // namespace
