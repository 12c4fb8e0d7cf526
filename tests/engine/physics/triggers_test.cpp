/*
 * Runs physics steps and checks which trigger events each collider hears, and in what order. A
 * Witness on a collider writes down its events and can also fly forward or act on an entry. Tests
 * mostly step once and compare the list from that step, so one event too many fails as surely as
 * one missing. Fast bullets, pooled objects, callbacks that change the scene and flat colliders
 * each have a test.
 */
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the names of what its collider enters, stays in and leaves. The callback does nothing
// unless a test sets it, so it can be called unchecked.
class Witness : public Component {
public:
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    float speed = 0.0f;

    // Moves within the physics step, so at a speed of 60 it goes 1.2 units between one check for
    // contacts and the next.
    void OnPhysicsStep() override {
        GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * speed * Time::Delta());
    }
    void OnTriggerEnter(Collider& other) override {
        // Written down before the callback, which may switch off or destroy this object.
        heard.push_back("enter " + other.ObjectName());
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.ObjectName()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.ObjectName()); }

    // Forgets what came before, then runs a single step. Another witness in the scene keeps adding
    // to its own list meanwhile.
    std::vector<std::string> HeardInNextStep() {
        heard.clear();
        FrameLoop::Step(Time::kPhysicsStep);
        return heard;
    }
};

Witness& Watch(Collider& collider) {
    return collider.GetObject().AddComponent<Witness>();
}

TEST(Triggers, BothSidesHearEnterStayAndExitIfTheirLayersMeet) {
    Witness& detector = Watch(PlaceTrigger("Detector", kZero, 3.0f));
    Witness& enemy = Watch(PlaceBox("Enemy", {0, 0, 3}, kOne));
    // Lies inside the detector, but their layers do not meet, so the detector must not hear of it.
    PlaceTrigger("PlayerBullet", kZero, 0.2f);
    // Overlaps the next box, but neither is a trigger, so nothing is heard.
    Witness& solid = Watch(PlaceBox("Default", {50, 0, 0}, kOne));
    PlaceBox("Default", {50, 0, 0}, kOne);

    EXPECT_THAT(detector.HeardInNextStep(), ElementsAre("enter Box"));
    EXPECT_THAT(detector.HeardInNextStep(), ElementsAre("stay Box"));
    // The radius shrinks from 3 to 1.5, while the enemy's near side is at 2.5.
    detector.GetTransform().SetLocalScale(0.5f);
    EXPECT_THAT(detector.HeardInNextStep(), ElementsAre("exit Box"));
    EXPECT_THAT(detector.HeardInNextStep(), IsEmpty());
    EXPECT_THAT(enemy.heard, ElementsAre("enter Trigger", "stay Trigger", "exit Trigger"));
    EXPECT_THAT(solid.heard, IsEmpty());
}

TEST(Triggers, APooledObjectEntersAnewAndIsNotSweptFromWhereItWas) {
    Witness& bullet = Watch(PlaceTrigger("PlayerBullet", kZero, 0.2f));
    PlaceBox("Enemy", kZero, kOne);
    PlaceBox("Obstacle", {0, 0, 2}, kOne);
    // Switches the bullet on before moving it, so the old place is still known when it comes back;
    // the way from there must not count as flown.
    const auto reuseAt = [&](Vector3 position) {
        bullet.SetActive(false);
        bullet.SetActive(true);
        bullet.GetTransform().SetPosition(position);
    };

    EXPECT_THAT(bullet.HeardInNextStep(), ElementsAre("enter Box"));
    reuseAt(kZero);
    EXPECT_THAT(bullet.HeardInNextStep(), ElementsAre("enter Box"));
    // The obstacle at z = 2 lies between the old place and the new one. The enemy left behind
    // gives no exit either.
    reuseAt({0, 0, 4});
    EXPECT_THAT(bullet.HeardInNextStep(), IsEmpty());
    bullet.GetTransform().SetPosition({0, 0, -20});
    EXPECT_THAT(bullet.HeardInNextStep(), IsEmpty()) << "a jump meets nothing on its way";
}

TEST(Triggers, AFastBulletStopsAtAThinWallBeforeTheEnemyBehindIt) {
    PlaceTrigger("Enemy", {0, 0, 10.3f}, 0.2f);
    PlaceBox("Obstacle", {0, 0, 10}, {40, 4, 0.02f});
    for (int shot = 0; shot < 60; ++shot) {
        // Five angles from 0 to 60 degrees and ranges from 0.5 to 6.99 make the wall fall at
        // different points of a step.
        const Vector3 aim = Euler(0, static_cast<float>(shot % 5) * 15.0f, 0) * kForward;
        const float range = 0.5f + static_cast<float>(shot) * 0.11f;
        // Set back from the wall's middle along the aim, so that each shot is headed for the same
        // point, with the enemy's ball close behind it.
        Witness& bullet = Watch(PlaceTrigger("PlayerBullet", Vector3(0, 0, 10) - aim * range, 0.05f));
        bullet.GetTransform().SetRotation(LookRotation(aim));
        bullet.speed = 60.0f;
        bullet.onEnter = [&](Collider&) { bullet.SetActive(false); };
        RunSeconds(0.3f);
        // Were the enemy told first, the list would begin with its name, as switching off the
        // bullet ends the events.
        ASSERT_THAT(bullet.heard, ElementsAre("enter Box")) << "shot " << shot;
    }
}

TEST(Triggers, WhatPassesThroughInOneStepLeavesInTheNext) {
    PlaceBox("Obstacle", {0, 0, 0.6f}, {4, 4, 0.02f});
    Witness& bullet = Watch(PlaceTrigger("EnemyBullet", kZero, 0.1f));
    // One step carries the bullet from 0 to 1.2, past the wall at 0.6. It never rests inside, so
    // an enter is followed by an exit with no stay between.
    bullet.speed = 60.0f;
    EXPECT_THAT(bullet.HeardInNextStep(), ElementsAre("enter Box"));
    EXPECT_THAT(bullet.HeardInNextStep(), ElementsAre("exit Box"));
}

TEST(Triggers, ACallbackMayDestroyAndCreateColliders) {
    Witness& zone = Watch(PlaceTrigger("Ability", kZero, 3.0f));
    const Ref<Object> second = PlaceBox("Enemy", kZero, kOne).GetObject();
    const Ref<Object> third = PlaceBox("Enemy", kZero, kOne).GetObject();
    // Destroys both enemies, including the one just reported, and adds many colliders while the
    // step's events are still being given out. The other enemy must not be heard of any more, and
    // the new ones wait for a later step.
    zone.onEnter = [&](Collider&) {
        DestroyNow(second);
        DestroyNow(third);
        for (int i = 0; i < 100; ++i) PlaceBox("Enemy", kZero, kOne);
    };
    EXPECT_THAT(zone.HeardInNextStep(), ElementsAre("enter Box"));

    // Counted outside the witness, which is destroyed at the first entry although a hundred
    // enemies lie in its zone.
    int entries = 0;
    zone.onEnter = [&](Collider&) {
        ++entries;
        DestroyNow(zone.GetObject());
    };
    RunFrames(5);
    EXPECT_EQ(entries, 1);
}

TEST(Triggers, FlatCollidersMeetOnlyEachOtherWhateverTheirDepth) {
    auto& needle = PlaceOnLayer("Needle", "UIBody", {0, 300, 0}).AddComponent<BoxCollider2D>(Vector2(20, 100));
    needle.SetTrigger(true);
    // Turned by 45 degrees, the needle points up and to the left. The peg at (30, 330) is well off
    // it, but at (-30, 330) it is on its axis, 42 of 50 units from the middle.
    needle.GetTransform().SetEulerAngles({0, 0, 45});
    Witness& witness = Watch(needle);
    // A solid collider in the same place and layer, which the flat needle must not notice.
    PlaceBox("UIBody", {0, 300, 0}, kOne);
    Object& peg = PlaceOnLayer("Peg", "UIBody", {30, 330, 500});
    peg.AddComponent<CircleCollider2D>(10.0f);

    EXPECT_THAT(witness.HeardInNextStep(), IsEmpty());
    // The move is carried out by the next step and changes x and y alone; the depth of 500 stays
    // and does not keep the two apart.
    peg.AddComponent<Rigidbody2D>().MovePosition({-30, 330});
    EXPECT_THAT(witness.HeardInNextStep(), ElementsAre("enter Peg"));
    EXPECT_EQ(peg.GetTransform().Position().z, 500.0f);
}

}  // namespace
