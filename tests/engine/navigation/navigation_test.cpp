/*
 * Checks where a built navigation mesh can be walked and how agents move over it. The fixture lays
 * out a floor and a crate, tests add their own blocks, and Build then runs the frames that the
 * mesh takes to arrive. After that, tests place agents, send them off and read positions and
 * velocities as frames pass. Blocks go in before the build that should see them, while an agent
 * may be given its destination earlier.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"

namespace {

// A floor with a crate in its middle.
class Navigation : public testing::Test {
protected:
    Navigation() {
        surface.layerMask = LayerMask::Named({"Ground"});
        PlaceFloor(&room);
        // The crate covers x and z from -2 to 2 and y from 0 to 1. Many points below are chosen
        // against these numbers.
        Block({0, 0.5f, 0}, {4, 1, 4});
    }

    Collider& Block(Vector3 center, Vector3 size) { return PlaceBox("Ground", center, size, &room); }

    // Runs exactly as many frames as the mesh needs, so it can be queried on return. Agents that
    // are already placed live through those frames too.
    void Build() {
        surface.BuildAsync();
        RunFrames(NavMeshSurface::kBuildFrames);
    }

    static NavMeshAgent& PlaceAgent(Vector3 position) {
        auto& agent = PlaceOnLayer("Agent", "Enemy", position).AddComponent<NavMeshAgent>();
        agent.speed = 6.0f;
        return agent;
    }

    static Vector3 Where(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }
    // The small search radius makes this a question about the point itself; a larger one would
    // accept open ground nearby.
    static bool IsWalkable(Vector3 point) { return NavMesh::SamplePosition(point, 0.05f).has_value(); }

    Transform& room = Object::Create("Room").GetTransform();
    // Must stay declared after room, which its initializer uses. Both exist before the constructor
    // body sets the mask.
    NavMeshSurface& surface = room.GetObject().AddComponent<NavMeshSurface>();
};

TEST_F(Navigation, TheMeshArrivesOnAFixedFrameEvenWhilePausedAndGoesWithItsSurface) {
    Time::SetScale(0.0f);
    const NavMeshBuild replaced = surface.BuildAsync();
    const NavMeshBuild build = surface.BuildAsync();
    // A second build takes the place of the first, whose handle reports done at once so that
    // nobody waits on it forever.
    EXPECT_TRUE(replaced.IsDone());
    RunFrames(NavMeshSurface::kBuildFrames - 1);
    // One frame too early, neither may hold: the handle is not done and the ground is not yet
    // walkable.
    EXPECT_FALSE(build.IsDone() || IsWalkable({5, 0, 5}));
    RunFrames();
    EXPECT_TRUE(build.IsDone() && IsWalkable({5, 0, 5}));

    const NavMeshBuild abandoned = surface.BuildAsync();
    // The surface is a component of the room, so this ends a build under way and also takes away
    // the mesh that had already arrived.
    DestroyNow(room.GetObject());
    EXPECT_TRUE(abandoned.IsDone());
    RunFrames(10);
    EXPECT_FALSE(IsWalkable({5, 0, 5}));
}

TEST_F(Navigation, OnlySolidGroundUnderTheSurfaceThatStandsInTheWayBlocks) {
    // Turned by 45 degrees, the bar runs from about (2.9, 12.1) to (7.1, 7.9) in x and z. So (7,
    // 8) is shut and (7, 12) is open, though both lie within the bar's bounds; unturned, it would
    // leave both open.
    Block({5, 1, 10}, {6, 2, 1}).GetTransform().SetEulerAngles({0, 45, 0});
    // Its underside is at 3.5, which leaves room to walk beneath it.
    Block({-5, 4, 10}, {2, 1, 2});
    Block({-5, 1, 5}, kOne).SetTrigger(true);
    Block({0, 1, -1000}, {40, 2, 1});
    // This box is on a layer outside the mask, and the next has the right layer but no place under
    // the room, so neither blocks.
    PlaceBox("Obstacle", {-5, 1, -5}, kOne, &room);
    PlaceBox("Ground", {-5, 1, -10}, kOne);
    PlaceOnLayer("Barrel", "Ground", {5, 1, -10}, &room).AddComponent<CapsuleCollider>(1.0f, 3.0f);
    Build();

    for (const Vector3 open : {Vector3(-5, 0, 10), {-5, 0, 5}, {-5, 0, -5}, {-5, 0, -10}, {7, 0, 12}, {3, 0, 0}}) {
        // A miss gives kUp, which is near none of these points, so it fails the check.
        EXPECT_TRUE(IsNear(NavMesh::SamplePosition(open, 0.5f).value_or(kUp), open));
    }
    // The mesh keeps a margin from solids: 2.3 is 0.3 clear of the crate's side, and 6.2 is 0.2
    // clear of the barrel's. The crate's top is shut as well, although it is on the right layer.
    for (const Vector3 shut : {kZero, {0, 1, 0}, {2.3f, 0, 0}, {7, 0, 8}, {6.2f, 0, -10}, {9.8f, 0, 0}}) {
        EXPECT_FALSE(IsWalkable(shut)) << shut.x << ", " << shut.z;
    }
}

TEST_F(Navigation, APathBendsRoundTheCrateAndEndsBeforeAWall) {
    Block({0, 1, 15}, {20, 2, 0.02f});
    Build();
    const std::vector<Vector3> round = NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8});
    // A start, two corners and an end make four. The first bend may be on either side of the
    // crate, hence the absolute value below.
    ASSERT_GE(round.size(), 4U);
    EXPECT_TRUE(IsNear(round.front(), {0, 0, -8}));
    EXPECT_GT(std::abs(round[1].x), 2.3f);
    EXPECT_TRUE(IsNear(round.back(), {0, 0, 8}));

    // The wall stands at z = 15, so the path to 18 stops short of it by the mesh's margin instead
    // of failing.
    EXPECT_NEAR(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 18}).back().z, 14.3f, 0.3f);
    // Where there is no path the list is empty, so back() may be used only where one is known to
    // exist.
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -80}, kZero).empty());
}

TEST_F(Navigation, AnAgentWalksRoundTheCrateFacingItsWayAndHaltsAtItsStoppingDistance) {
    NavMeshAgent& agent = PlaceAgent({0, 0, 10});
    agent.stoppingDistance = 2.0f;
    EXPECT_FALSE(agent.SetDestination({0, 0, -10})) << "it sets out when the mesh arrives";
    Build();
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        // Looked at in every frame, as an agent that cut a corner of the crate would be back on
        // the mesh by the end.
        ASSERT_TRUE(IsWalkable(Where(agent)));
        ASSERT_LE(Length(agent.Velocity()), 6.01f);
    }
    EXPECT_NEAR(Distance(Where(agent), {0, 0, -10}), 2.0f, 0.1f);
    EXPECT_TRUE(IsNear(agent.Velocity(), kZero));
    EXPECT_LT(Angle(agent.GetTransform().Forward(), Vector3(0, 0, -10) - Where(agent)), 5.0f);
}

TEST_F(Navigation, StoppingKeepsTheDestinationAndWarpingForgetsIt) {
    Build();
    NavMeshAgent& agent = PlaceAgent({5, 0, -15});
    agent.SetDestination({5, 0, 15});
    RunSeconds(1.0f);
    agent.isStopped = true;
    // Half a second is enough to brake. The destination outlives it: with no new order, the agent
    // is back at its full 6 units per second along z.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(agent.Velocity(), kZero));
    agent.isStopped = false;
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(agent.Velocity(), {0, 0, 6}, 0.01f));

    // The target is one unit up and the agent lands on the mesh below it. With its old destination
    // it would walk some 2.4 units in the next half second.
    EXPECT_TRUE(agent.Warp({-5, 1, 0}));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(Where(agent), {-5, 0, 0}));
}

TEST_F(Navigation, ATransformMovedDirectlySlidesAlongAThinWallButCanJumpIt) {
    Block({0, 1, 10}, {20, 2, 0.02f});
    Build();
    NavMeshAgent& player = PlaceAgent({-5, 0, 8});
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty steps add 10 to x and would add 20 to z. The wall at z = 10 takes away the rest
        // of z while x goes on, so the agent ends near (5, 9.3).
        player.GetTransform().SetPosition(Where(player) + Vector3(0.5f, 0, 1.0f));
        RunFrames();
    }
    EXPECT_TRUE(IsNear(Where(player), {5, 0, 9.3f}, 0.25f));
    // Being moved from outside does not turn the agent.
    EXPECT_EQ(player.GetTransform().Rotation(), kNoRotation);

    // A step of about 1.1 units slides along the wall, but this one of almost 7 lands beyond it.
    player.GetTransform().SetPosition({5, 0, 16});
    RunFrames();
    EXPECT_TRUE(IsNear(Where(player), {5, 0, 16}));
    player.SetEnabled(false);
    // Inside the crate, where an enabled agent would not be left; disabled, it stays exactly
    // there.
    player.GetTransform().SetPosition(kZero);
    RunFrames();
    EXPECT_EQ(Where(player), kZero);
}

TEST_F(Navigation, APackThatAimsEveryFrameSurroundsAPlayerWithoutShovingIt) {
    Build();
    NavMeshAgent& player = PlaceAgent({0, 0, -6});
    std::vector<NavMeshAgent*> pack;
    // All four start on one spot and have to part on the way.
    for (int i = 0; i < 4; ++i) pack.push_back(&PlaceAgent({0, 0, 8}));
    for (int frame = 0; frame < 300; ++frame) {
        for (NavMeshAgent* chaser : pack) {
            chaser->stoppingDistance = 1.2f;
            chaser->SetDestination(Where(player));
        }
        RunFrames();
    }
    EXPECT_TRUE(IsNear(Where(player), {0, 0, -6}));
    // They started 14 away. How closely the last one squeezes in differs between processors, as the crowd
    // library's arithmetic does.
    for (std::size_t i = 0; i < pack.size(); ++i) {
        EXPECT_LT(Distance(Where(*pack[i]), Where(player)), 2.5f);
        // Compares 0 with 1, 1 with 2, 2 with 3 and 3 with 0; the two opposite pairs are not
        // checked.
        EXPECT_GT(Distance(Where(*pack[i]), Where(*pack[(i + 1) % pack.size()])), 0.8f);
    }
}

// Beyond what a room holds, each avoids the others more coarsely; they still get round the crate and do not pile up.
TEST_F(Navigation, AHugeCrowdCrossesTheRoomWithoutPilingUp) {
    Build();
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        // Five rows of eight, with x from -4.5 to 4.6 and z from 6 to 10.
        crowd.push_back(&PlaceAgent({-4.5f + static_cast<float>(i % 8) * 1.3f, 0, 6.0f + static_cast<float>(i / 8)}));
    }
    for (NavMeshAgent* walker : crowd) walker->SetDestination({0, 0, -8});
    RunFrames(600);

    float closest = 100.0f;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // The crate's far side is at z = -2, so whoever is below that has got round it.
        EXPECT_LT(Where(*crowd[i]).z, -2.0f) << i;
        for (std::size_t j = i + 1; j < crowd.size(); ++j) {
            closest = std::min(closest, Distance(Where(*crowd[i]), Where(*crowd[j])));
        }
    }
    EXPECT_GT(closest, 0.4f);
}

// In a crowd that big, each finds its way only every other frame and keeps to its last velocity between; walking
// apart, they all keep the pace of one alone and end where they were sent.
TEST_F(Navigation, InAHugeCrowdEachKeepsItsPaceAndItsWay) {
    Build();
    std::vector<NavMeshAgent*> crowd;
    std::vector<Vector3> starts;
    // Six columns of seven make 42 walkers. The columns are 2 or more apart and pass the crate
    // with at least 1 unit to spare, so no one has to give way.
    for (float x : {-7.0f, -5.0f, -3.0f, 3.0f, 5.0f, 7.0f}) {
        for (int row = 0; row < 7; ++row) {
            starts.emplace_back(x, 0.0f, 6.0f + 2.0f * static_cast<float>(row));
            crowd.push_back(&PlaceAgent(starts.back()));
            crowd.back()->SetDestination(starts.back() - Vector3(0, 0, 6));
        }
    }
    RunSeconds(0.5f);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // Up to speed after 0.2 s, which takes 0.6 units.
        EXPECT_NEAR(Distance(Where(*crowd[i]), starts[i]), 0.6f + 0.3f * 6.0f, 0.1f) << i;
    }
    // At most 3.7 units remain, which take little over 0.6 s at full speed; the rest is for
    // braking and standing still.
    RunSeconds(2.0f);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_TRUE(IsNear(Where(*crowd[i]), starts[i] - Vector3(0, 0, 6), 0.05f)) << i;
    }
}

// Forty walk to one point and press round it. Where the crowd is thickest, each must still tell its nearest neighbours
// among the many about it, or they walk into each other. The layouts are starts a little apart.
class CrowdPress : public Navigation, public testing::WithParamInterface<int> {};

TEST_P(CrowdPress, NobodyWalksIntoAnother) {
    Build();
    const int layout = GetParam();
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        // The remainder is 0 to 10, so the shift is at most 0.5, to the right in odd layouts and
        // to the left in even ones. In layout 3, walker 1 gets (7 + 39) % 11 = 2, so 0.1 to the
        // right. Neighbours in a row thus start at least 0.8 apart.
        const float sideways = (layout % 2 ? 0.05f : -0.05f) * static_cast<float>((i * 7 + layout * 13) % 11);
        const float x = -4.5f + static_cast<float>(i % 8) * 1.3f + sideways;
        crowd.push_back(&PlaceAgent({x, 0, 6.0f + static_cast<float>(i / 8) + 0.1f * static_cast<float>(layout)}));
    }
    for (NavMeshAgent* walker : crowd) walker->SetDestination({0.1f * static_cast<float>(layout), 0, -8});
    RunFrames(300);

    for (int look = 0; look < 6; ++look) {
        RunFrames(50);
        // Begins anew at each look, so a failure names the frames after which it was seen.
        float closest = 100.0f;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            for (std::size_t j = i + 1; j < crowd.size(); ++j) {
                closest = std::min(closest, Distance(Where(*crowd[i]), Where(*crowd[j])));
            }
        }
        EXPECT_GT(closest, 0.4f) << "after " << 350 + 50 * look << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CrowdPress, testing::Values(2, 3, 4, 5, 8, 9));

TEST_F(Navigation, AgentsOffTheMeshOrOnAnEmptyOneAreLeftAlone) {
    Build();
    NavMeshAgent& stray = PlaceAgent({100, 0, 0});
    EXPECT_FALSE(stray.SetDestination(kZero));
    NavMeshAgent& walker = PlaceAgent({5, 0, 0});
    // A scale of zero must not upset the agent, which still takes orders afterwards.
    walker.GetTransform().SetLocalScale(0.0f);
    EXPECT_FALSE(walker.SetDestination(Vector3(std::nanf(""))));
    EXPECT_TRUE(walker.SetDestination(Where(walker)));
    RunFrames(5);

    // With no layer in the mask the new mesh is empty, and it replaces the one the walker stood
    // on.
    surface.layerMask = {};
    Build();
    EXPECT_FALSE(walker.IsOnNavMesh() || walker.SetDestination(kZero));
    RunFrames(5);
    EXPECT_TRUE(IsNear(Where(walker), {5, 0, 0}));
    EXPECT_EQ(Where(stray), Vector3(100, 0, 0));
}

}  // namespace
