/*
 * Exercises two ways of pooling: pools built from a template and registered under a name, and the
 * Halvek functions that spawn and recycle copies by template. In the first a copy is released by
 * deactivating it, in the second by recycling it, which deactivates it as well; the tests then
 * compare pointers to see that the same copy comes back. Where objects are not destroyed with
 * DestroyNow, frames have to run before the tests can see them gone.
 */
#include <gtest/gtest.h>

#include "core/components/auto_destroy.h"
#include "core/pools/pool.h"
#include "core/pools/pool_extensions.h"
#include "core/pools/pool_multiple.h"
#include "core/pools/pool_register.h"
#include "core/pools/runtime_generic_pool.h"
#include "core/pools/studio_pool_extensions.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"

using namespace Corvane;

namespace {

struct Plain : Component {};

struct Counting : Component, Halvek::IPoolable {
    void OnSpawnCallback() override { ++spawns; }
    void OnRecycleCallback() override { ++recycles; }

    int spawns = 0;
    int recycles = 0;
};

// The object is built without a name; the template carries it, and a pool names its copies after
// it, as in "Bullet e2".
template <class T = Plain>
ObjectTemplate TemplateWith(std::string name) {
    return {std::move(name),
            [](Transform* parent) -> Object& { return Object::Create("", parent).AddComponent<T>().GetObject(); }};
}

}  // namespace

TEST(Pool, GrowsToItsCapAndReusesTheFirstFreeCopy) {
    Transform& container = Object::Create("Container").GetTransform();
    Pool pool(TemplateWith("Bullet"), &container);
    pool.capSize = true;
    pool.maxSize = 3;
    pool.CreatePoolObjects(2);
    const std::array copies{pool.GetPooledObject(), pool.GetPooledObject(), pool.GetPooledObject()};
    // Two copies were made ahead and the cap of 3 allows one more. Numbering starts at 0, so the
    // third is e2, and a fourth request gets null.
    EXPECT_EQ(copies[2]->Name(), "Bullet e2");
    EXPECT_EQ(pool.GetPooledObject(), nullptr);

    copies[2]->SetActive(false);
    copies[1]->SetActive(false);
    // Copy 2 was released first, yet copy 1 comes back: the search follows the order of creation,
    // not of release.
    EXPECT_EQ(pool.GetPooledObject(), copies[1]);

    copies[0]->GetTransform().SetParent(nullptr);
    PoolManager::ReturnToPool();
    EXPECT_EQ(copies[0]->GetTransform().Parent(), &container);
    EXPECT_FALSE(copies[0]->IsActiveSelf());

    PoolManager::DestroyPool(&pool);
    RunFrames();
    EXPECT_EQ(container.ChildCount(), 0);
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
}

TEST(Pool, ACopyDestroyedFromOutsideIsReportedAtEveryRequest) {
    PoolGeneric<Plain> pool(TemplateWith("Bullet"));
    DestroyNow(pool.GetPooledObject());
    const LogCapture log;
    // The lost e0 is replaced under the next number, e1. Each of the two requests reports the loss
    // and ReturnToPoolEverything adds no report, hence the count of 2.
    EXPECT_EQ(pool.GetPooledComponent()->ObjectName(), "Bullet e1");
    pool.GetPooledComponent();
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(log.Count("destroyed externally"), 2);
}

TEST(Pool, ABadPoolSaysWhyAndHandsOutNothing) {
    const LogCapture log;
    EXPECT_EQ(Pool(TemplateWith("")).GetPooledObject(), nullptr);
    EXPECT_TRUE(log.Has("A unique name (ID) must be provided"));
    EXPECT_EQ(Pool(ObjectTemplate(), "Empty").GetPooledObject(), nullptr);
    EXPECT_TRUE(log.Has("no attached prefab at pool: Empty."));
    EXPECT_EQ(PoolGeneric<Counting>(TemplateWith("Bare")).GetPooledComponent(), nullptr);
    EXPECT_TRUE(log.Has("component (Counting) to prefab at pool: Bare."));
}

TEST(Pool, ANameBelongsToTheFirstPoolUntilThatOneEnds) {
    const ObjectTemplate bullet = TemplateWith("Bullet");
    auto first = std::make_unique<Pool>(bullet);
    const LogCapture log;
    Pool second(bullet);
    EXPECT_TRUE(log.Has("'Bullet' already exists"));
    EXPECT_EQ(second.GetPooledObject(), nullptr);
    // Ending the refused pool must not take the name away from the pool that holds it.
    PoolManager::DestroyPool(&second);
    EXPECT_EQ(&PoolExtensions::GetPool(bullet), first.get());

    first.reset();
    // Once the first pool has ended, the second works from its next request on, without being
    // built again.
    EXPECT_NE(second.GetPooledObject(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &second);
}

TEST(PoolMultiple, PicksTemplatesByWeight) {
    PoolMultiple pool({{TemplateWith("A"), 1}, {TemplateWith<AutoDestroy>("B"), 0}, {TemplateWith<Counting>("C"), 3}},
                      "Mixed");
    int heavy = 0;
    for (int draw = 0; draw < 400; ++draw) {
        Object* copy = pool.GetPooledObject();
        ASSERT_EQ(copy->GetComponent<AutoDestroy>(), nullptr);
        heavy += copy->GetComponent<Counting>() ? 1 : 0;
        copy->SetActive(false);
    }
    // Weights 1, 0 and 3 give C a share of 3/4, or 300 of 400 draws. The standard deviation is
    // about 8.7, so a margin of 40 makes a failure by chance very rare.
    EXPECT_NEAR(heavy, 300, 40);
}

TEST(RuntimeGenericPool, GrowsPastItsFirstSize) {
    RuntimeGenericPool<Plain> pool(TemplateWith("Spark"), 1, nullptr);
    Plain* first = pool.GetComponent();
    EXPECT_NE(pool.GetComponent(), first);
    first->SetActive(false);
    EXPECT_EQ(pool.GetComponent(), first);
    EXPECT_EQ(pool.Count(), 2);
}

TEST(StudioPool, ParksARecycledCopyAndPlacesItAnew) {
    const ObjectTemplate cell = TemplateWith<Counting>("Cell");
    Transform& list = Object::Create("List").GetTransform();
    list.SetPosition({5, 0, 0});
    auto* copy = Halvek::Spawn<Counting>(cell, {.scale = Vector3(2.0f), .registerPoolIfNeed = false});
    Halvek::RecycleAll(cell);
    EXPECT_FALSE(copy->GetObject().IsActiveSelf());
    EXPECT_FALSE(Halvek::HasSpawned(copy));

    EXPECT_EQ(Halvek::Spawn<Counting>(cell, {.parent = &list, .position = {1, 2, 3}}), copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &list);
    // The list stands at x = 5, so a position taken relative to the parent would give 6 here;
    // Spawn takes it as a world position.
    EXPECT_TRUE(IsNear(copy->GetTransform().Position(), {1, 2, 3}));
    // The scale of 2 from the first life must not carry over into a spawn that names none.
    EXPECT_TRUE(IsNear(copy->GetTransform().LocalScale(), kOne));
    EXPECT_EQ(std::pair(copy->spawns, copy->recycles), std::pair(2, 1));
}

TEST(StudioPool, DestroysWhatItDoesNotTrackAndWhatIsUnregistered) {
    const ObjectTemplate cell = TemplateWith("Cell");
    const Ref<Object> untracked = Halvek::Spawn(cell, {.registerPoolIfNeed = false});
    Halvek::Recycle(untracked);
    RunFrames();
    EXPECT_FALSE(untracked);

    auto& registrar = Object::Create("Pools").AddComponent<Halvek::PoolRegister>();
    registrar.pools = {{cell, 3}, {}};
    registrar.RegisterPools();
    const Transform& parking = Halvek::PoolManager::Instance()->GetTransform();
    DestroyNow(parking.Child(0).GetObject());
    const Ref<Object> spawned = Halvek::Spawn(cell);
    // Three copies were parked, one was destroyed and one spawned, which takes it out of the
    // parking object: 3 - 1 - 1 = 1.
    EXPECT_EQ(parking.ChildCount(), 1);

    registrar.UnRegisterPools(false);
    RunFrames();
    EXPECT_FALSE(spawned);
    EXPECT_EQ(parking.ChildCount(), 0);
}

TEST(AutoDestroy, ReturnsItsObjectToThePoolAndCountsAnewInItsNextLife) {
    const ObjectTemplate puff = TemplateWith<AutoDestroy>("Puff");
    const Ref<AutoDestroy> copy = Halvek::Spawn<AutoDestroy>(puff);
    copy->StartAutoDestroy(1.0f, AutoDestroy::HideType::Pool);
    // The timer was started once, before the loop. The second pass shows that a respawn begins the
    // full second again: the copy is still active at 0.9 s and put away by 1.1 s.
    for (int life = 0; life < 2; ++life) {
        RunSeconds(0.9f);
        EXPECT_TRUE(copy->GetObject().IsActiveSelf());
        RunSeconds(0.2f);
        EXPECT_FALSE(copy->GetObject().IsActiveSelf());
        EXPECT_EQ(Halvek::Spawn<AutoDestroy>(puff), copy.Get());
    }
}
