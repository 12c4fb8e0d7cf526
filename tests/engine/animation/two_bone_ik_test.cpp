/*
 * Moves a target, lets one frame run and checks where a two-bone arm puts its tip and elbow. The
 * solver and the Rig that weights it sit on the same figure, with the joints as a chain below it.
 */
#include "engine/animation/two_bone_ik.h"

#include "engine/scene/object.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

// An arm of two unit bones that hangs straight down from the origin.
class TwoBoneIKTest : public testing::Test {
protected:
    TwoBoneIKTest() {
        arm.root = Joint(figure.GetTransform(), kZero);
        arm.mid = Joint(*arm.root, -kUp);
        arm.tip = Joint(*arm.mid, -kUp);
        arm.target = Object::Create("Target").GetTransform();
        arm.rig = figure.AddComponent<Rig>();
    }

    static Transform& Joint(Transform& parent, Vector3 offset) {
        Transform& joint = Object::Create("Joint", &parent).GetTransform();
        joint.SetLocalPosition(offset);
        return joint;
    }

    Vector3 Reach(Vector3 goal) {
        arm.target->SetPosition(goal);
        RunFrames();
        return arm.tip->Position();
    }

    Object& figure = Object::Create("Figure");
    TwoBoneIK& arm = figure.AddComponent<TwoBoneIK>();
};

TEST_F(TwoBoneIKTest, ReachesWhatItCanAndPointsAtTheRest) {
    for (const Vector3 goal : {Vector3(1, 0.3f, 0.8f), Vector3(0, -1, 0), Vector3(0, 1.5f, 0)}) {
        EXPECT_TRUE(IsNear(Reach(goal), goal, 0.005f));
    }
    // Out of reach, the arm stretches to its full length of 2 towards the target.
    EXPECT_TRUE(IsNear(Reach({0, 0, 9}), {0, 0, 2}, 0.005f));

    arm.hint = Joint(figure.GetTransform(), kRight);
    arm.target->SetEulerAngles({10, 70, 0});
    Reach({0, 0, 1.2f});
    // With the goal 1.2 away, the elbow sits 0.6 along the line and sqrt(1 - 0.36) = 0.8 towards
    // the hint.
    EXPECT_TRUE(IsNear(arm.mid->Position(), {0.8f, 0, 0.6f}));
    EXPECT_TRUE(IsNear(arm.tip->Forward(), arm.target->Forward()));
}

TEST_F(TwoBoneIKTest, APartialWeightHoldsStillAndNoWeightLetsGo) {
    arm.rig->SetWeight(0.5f);
    const Vector3 halfway = Reach({0, 0, 2});
    // Half a weight turns the arm by 45 of the 90 degrees and keeps its length. Blending positions
    // instead would shorten it to 1.41.
    EXPECT_TRUE(IsNear(halfway, Normalized(Vector3(0, -1, 1)) * 2.0f, 0.005f));
    // Each frame has to blend from the unsolved pose; starting from the last result, the arm would
    // creep on to the goal.
    RunFrames(10);
    EXPECT_TRUE(IsNear(arm.tip->Position(), halfway));

    arm.rig->SetWeight(0);
    EXPECT_TRUE(IsNear(Reach({0, 0, 2}), {0, -2, 0}));
}

TEST_F(TwoBoneIKTest, SurvivesATargetAtTheShoulderAndAScaleOfZero) {
    EXPECT_TRUE(IsFinite(Reach(kZero)));
    figure.GetTransform().SetLocalScale(0);
    EXPECT_TRUE(IsFinite(Reach(kOne)));
    // The arm must reach again, so the frame at zero scale may leave no broken rotation behind.
    figure.GetTransform().SetLocalScale(1);
    EXPECT_TRUE(IsNear(Reach(kOne), kOne, 0.005f));
}

}  // namespace
